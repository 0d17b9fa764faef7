// The airfield project's text exports of detailed results and damages, and the optimisation report.
#include "aeroscreens.h"
#include "avion2.h"
#include "aviondb.h"
#include "calculavion.h"
#include "calculgrille.h"
#include "canvasdata.h"
#include "consoletrace.h"
#include "grid2ddata.h"
#include "layer.h"
#include "platform.h"
#include "projetaero.h"
#include "safefilewriter.h"
#include "structure.h"
#include "texttarget.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>
#include <QTime>

#include <memory>

namespace {

// The two clocks are read separately, and both patterns go through the translation, so a language
// may order the parts its own way.
QString stamp()
{
    return QDate::currentDate().toString(ProjetAero::tr("dd/MM/yyyy")) + QStringLiteral("  ") +
           QTime::currentTime().toString(ProjetAero::tr("hh:mm:ss"));
}

} // namespace

// An empty result means there is no usable target: no file was chosen, or a relative name has no
// project folder to go in. An absolute path is returned untouched, wherever it leads. With the
// folder "/p/", the relative name "out/res.txt" gives "/p/res.txt"; no separator is added between
// folder and name here.
QString ProjetAero::exportFilePath() const
{
    if (m_exportFile.isEmpty())
        return QString();
    if (QDir::isAbsolutePath(m_exportFile))
        return m_exportFile;
    // A relative name never leads out of the project's folder: only its file name is kept.
    const QString name = QFileInfo(m_exportFile).fileName();
    // fileName() is empty for a name ending in a slash, and gives ".." for "a/..", which would
    // otherwise designate the parent folder.
    if (m_projectDirectory.isEmpty() || name.isEmpty() || name == QLatin1String(".."))
        return QString();
    return Platform::withoutDriveSlash(m_projectDirectory) + name;
}

// Formats with a fixed number of decimals, then swaps the point and groups the thousands from
// right to left. With 2 decimals, a comma and a space, 1234567.891 is first "1234567.89" with p =
// 7, then "1234567,89"; spaces go in at 4 and at 1, giving "1 234 567,89".
QString ProjetAero::formaterNombre(double x) const
{
    // QString::number writes a point whatever the locale, so the search below can rely on it. A
    // negative count of decimals is taken as 0.
    QString text = QString::number(x, 'f', std::max(0, m_nbDecimals));
    int p = text.indexOf(QLatin1Char('.'));
    if (p < 0) {
        // With no decimals there is no point, and the integer part ends where the text ends; p
        // marks that end for the grouping.
        p = text.size();
    } else if (m_sepDecimals.isNull()) {
        text.remove(p, 1);
    } else {
        text[p] = m_sepDecimals;
    }
    if (!m_sepMilliers.isNull()) {
        // A separator goes in only if a digit stands before the group. For "-123", p is 4 and the
        // character at 0 is the sign, so the loop stops; without that test the result would be "-
        // 123".
        while (p > 3 && text.at(p - 4) != QLatin1Char('-')) {
            p -= 3;
            text.insert(p, m_sepMilliers);
        }
    }
    return text;
}

// The number shown is the index in the traffic, counted from 0, whereas layerLabel counts layers
// from 1. An index outside the list, or no catalogue, leaves just the number, as in "3- ".
QString ProjetAero::libelleAvion(int i) const
{
    const Avion2 *a = m_avions.value(i);
    if (!a || !m_avionDB)
        return QString::number(i) + QStringLiteral("- ");
    const int marque = a->getMarque();
    const int modele = a->getModele();
    // The type as the lists name it, so that a note or an export tells apart the variants a page tells apart.
    return QString::number(i) + QStringLiteral("- ") + m_avionDB->marqueLabel(marque) + QLatin1Char(' ') +
           m_avionDB->getStrModele(marque, modele) + QLatin1Char(' ') +
           AeroScreens::typeLabel(m_avionDB, marque, modele, a->getType());
}

namespace {
QString layerLabel(const Structure *s, int couche)
{
    const Layer *l = s ? s->getLayer(couche) : nullptr;
    return QString::number(couche + 1) + QStringLiteral("- ") + (l ? l->getMateriau() : QString());
}
} // namespace

// Each point is calculated anew by the grid calculation rather than read from stored results. An
// entry of resultat is the position of the wanted value among those calculated, while strResult
// only supplies the text printed beside it.
bool ProjetAero::exportDetailResultPoint(const QList<int> &avion, const QList<double> &x, const QList<double> &y,
                                         const QList<int> &couche, const QList<double> &z, const QList<int> &resultat,
                                         const QList<QString> &strResult)
{
    // A failure said on screen is this export's: an export with nothing to write leaves no reason behind.
    SafeFileWriter::clearLastFailure();
    // The lists are parallel: only the entries that all of them hold are exported.
    const int n =
        std::min({avion.size(), x.size(), y.size(), couche.size(), z.size(), resultat.size(), strResult.size()});
    if (n == 0 || !m_calculGrille)
        return false;
    // Each export is appended to the export file: it reaches the file whole, or the file keeps its old end.
    TextTarget f(QStringLiteral("ProjetAero::exportDetailResultPoint"), exportFilePath(), SafeFileWriter::Mode::Append);
    if (!f.open())
        return false;
    const QString sep(m_sepColonnes);
    QTextStream &out = f.out();
    out << '\n' << "# " << tr("Résultats détaillés en un point") << '\n';
    out << "# " << stamp() << '\n';
    out << tr("avion ") << sep << " x " << sep << " y " << sep << tr(" couche ") << sep << " z " << sep
        << tr(" résultat ") << sep << tr(" valeur ") << sep << '\n';
    const Structure *s = m_structures.value(0);
    for (int i = 0; i < n; ++i) {
        const QList<double> values =
            m_calculGrille->calculatePoint2(avion.at(i), x.at(i), y.at(i), z.at(i), couche.at(i));
        // value() gives 0 for a position the calculation did not return, so the row keeps all its
        // columns.
        out << libelleAvion(avion.at(i)) << sep << formaterNombre(x.at(i)) << sep << formaterNombre(y.at(i)) << sep
            << layerLabel(s, couche.at(i)) << sep << formaterNombre(z.at(i)) << sep << strResult.at(i) << sep
            << formaterNombre(values.value(resultat.at(i))) << '\n';
    }
    return f.finish();
}

// The heading is decoded from the name of the first curve, whose fields are separated by slashes:
// aircraft, direction, two fixed coordinates, layer. "2/0/1.5/0.06/1" reads as aircraft 2 along X,
// at Y 1.5 and Z 0.06, in the layer labelled 2.
bool ProjetAero::exportDetailResultLine(const QString &abscisse, const QString &ordonne)
{
    SafeFileWriter::clearLastFailure();
    if (!m_dataLine || m_dataLine->getNbFct() == 0)
        return false;
    const QStringList key = m_dataLine->getNomFct(0).split(QLatin1Char('/'));
    // Fields up to index 4 are read below with at(), which does not tolerate an index out of
    // range.
    if (key.size() < 5)
        return false;
    TextTarget f(QStringLiteral("ProjetAero::exportDetailResultLine"), exportFilePath(), SafeFileWriter::Mode::Append);
    if (!f.open())
        return false;
    const int code = key.at(1).toInt();
    QTextStream &out = f.out();
    out << '\n' << "# " << tr("Résultats détaillés suivant une ligne") << '\n';
    out << "# " << stamp() << '\n';
    out << "# " << tr("Direction : ") << (code == 0 ? " X " : code == 1 ? " Y " : " Z ") << '\n';
    const char *names[3][2] = {{"# Y : ", "# Z : "}, {"# X : ", "# Z : "}, {"# X : ", "# Y : "}};
    // Keeps the index inside the three rows of the table: a code above 2 takes the Z row, in line
    // with the direction printed above.
    const int c = std::clamp(code, 0, 2);
    out << names[c][0] << key.at(2) << '\n' << names[c][1] << key.at(3) << '\n';
    if (code == 0 || code == 1)
        out << "# " << tr("Couche : ") << layerLabel(m_structures.value(0), key.at(4).toInt()) << '\n';
    out << "# " << tr("Abscisse : ") << abscisse << '\n';
    out << "# " << tr("Ordonné : ") << ordonne << '\n';
    const QString sep(m_sepColonnes);
    const int nbFct = m_dataLine->getNbFct();
    out << abscisse << sep;
    for (int k = 0; k < nbFct; ++k) {
        // Only the aircraft is taken from each curve's own name; direction, position and layer are
        // assumed to be those of the first.
        const int a = m_dataLine->getNomFct(k).section(QLatin1Char('/'), 0, 0).toInt();
        out << libelleAvion(a) << '(' << ordonne << ')' << sep;
    }
    out << '\n';
    // The first curve gives the number of rows and the abscissas, so the curves must share the
    // same sampling: row j reads point j of each.
    for (int j = 0; j < m_dataLine->getNbP(0); ++j) {
        out << formaterNombre(m_dataLine->getX(0, j)) << sep;
        for (int k = 0; k < nbFct; ++k)
            out << formaterNombre(m_dataLine->getY(k, j)) << sep;
        out << '\n';
    }
    return f.finish();
}

// The plane's key holds aircraft, orientation, fixed coordinate, layer and result name, in that
// order. The layer is used only for an XY plane.
bool ProjetAero::exportDetailResultPlan()
{
    SafeFileWriter::clearLastFailure();
    if (!m_dataPlan || m_dataPlan->getPlanElements().isEmpty())
        return false;
    const QStringList key = m_dataPlan->getPlanKey().split(QLatin1Char('/'));
    if (key.size() < 5)
        return false;
    TextTarget f(QStringLiteral("ProjetAero::exportDetailResultPlan"), exportFilePath(), SafeFileWriter::Mode::Append);
    if (!f.open())
        return false;
    const int code = key.at(1).toInt();
    // The result name may itself contain slashes and was split with the rest: "0/0/0.08/1/a/b"
    // gives back "a/b".
    const QString result = key.mid(4).join(QLatin1Char('/'));
    const QString sep(m_sepColonnes);
    QTextStream &out = f.out();
    out << '\n' << "# " << tr("Résultats détaillés suivant un plan") << '\n';
    out << "# " << stamp() << '\n';
    out << tr("# Avion : ") << libelleAvion(key.at(0).toInt()) << '\n';
    out << tr("# Résultat : ") << result << '\n';
    out << "# " << tr("Direction : ") << (code == 0 ? " XY " : code == 1 ? " XZ " : " YZ ") << '\n';
    if (code == 0) {
        out << "# Z : " << key.at(2) << '\n';
        out << "# " << tr("Couche : ") << layerLabel(m_structures.value(0), key.at(3).toInt()) << '\n';
        out << "X" << sep << "Y" << sep;
    } else if (code == 1) {
        out << "# Y : " << key.at(2) << '\n' << "X" << sep << "Z" << sep;
    } else {
        out << "# X : " << key.at(2) << '\n' << "Y" << sep << "Z" << sep;
    }
    out << result << '\n';
    for (const Grid2DData::Element &e : m_dataPlan->getPlanElements()) {
        if (e.size() < 3)
            continue;
        // An element holds parallel lists, the two coordinates and then the value; the shortest
        // sets how many rows are written.
        const int n = std::min({e.at(0).size(), e.at(1).size(), e.at(2).size()});
        for (int j = 0; j < n; ++j) {
            out << formaterNombre(e.at(0).at(j)) << sep << formaterNombre(e.at(1).at(j)) << sep
                << formaterNombre(e.at(2).at(j)) << sep << '\n';
        }
    }
    return f.finish();
}

bool ProjetAero::exportDamageDatas(bool balayage, int plan, int couche)
{
    SafeFileWriter::clearLastFailure();
    if (!m_calculGrille)
        return false;
    // Planes are numbered through the whole structure, layer after layer, but results are stored
    // by position among the calculated planes. With 2 planes per layer, layer 1 and plane 1 give
    // number 3; if planes 0 and 3 were calculated, index is 1, and it is this index the damage
    // getters take.
    const int wanted = m_calculGrille->getNbPlansParCouches() * couche + plan;
    const int index = m_calculGrille->getCalculatedPlans().indexOf(wanted);
    if (index < 0) {
        ConsoleTrace::line(QStringLiteral("ProjetAero::exportDamageDatas ERROR : plan not found"));
        return false;
    }
    TextTarget f(QStringLiteral("ProjetAero::exportDamageDatas"), exportFilePath(), SafeFileWriter::Mode::Append);
    if (!f.open())
        return false;
    const QString sep(m_sepColonnes);
    QTextStream &out = f.out();
    out << '\n' << "# " << tr("Dommages") << '\n';
    out << stamp() << '\n';
    out << "# " << tr("Couche : ") << layerLabel(m_structures.value(0), couche) << '\n';
    out << "# " << tr("Plan : ") << plan << '\n';
    out << "# " << tr("Balayage") << " : " << (balayage ? tr("avec") : tr("sans")) << '\n';
    out << "# "
        << "y " << sep << tr(" dommages cumulés") << sep;
    for (int i = 0; i < m_avions.size(); ++i)
        out << ' ' << libelleAvion(i) << sep << ' ';
    out << '\n';
    const QList<double> ys = m_calculGrille->getYDomm();
    // The cumulated damage and each aircraft's damage below must follow the same choice of
    // balayage, or the columns of a row would not belong together.
    const QList<double> cumul = balayage ? m_calculGrille->getDommCumAB(index) : m_calculGrille->getDommCumSB(index);
    for (int k = 0; k < ys.size(); ++k) {
        out << formaterNombre(ys.at(k)) << sep << formaterNombre(cumul.value(k)) << sep;
        for (int i = 0; i < m_avions.size(); ++i) {
            const CalculAvion *c = m_calculGrille->getCalculAvion(i);
            // An aircraft without a calculation gets 0 rather than no cell, which keeps the
            // columns under the header written from the same list.
            const double d = c ? (balayage ? c->getDommAB(index, k) : c->getDommSB(index, k)) : 0.0;
            out << formaterNombre(d) << sep;
        }
        out << '\n';
    }
    return f.finish();
}

bool ProjetAero::saveOptimisationInFile(const QString &consoleOptimisation, const QUrl &fichierSauveStructure)
{
    bool append = false;
    // Must come before the target is built: historyTarget sets append, which picks the mode. An
    // empty URL means the history, and its path is empty when the project has no folder.
    const QString path = historyTarget(fichierSauveStructure, append);
    // The report replaces the chosen file, or is appended to the history, whole or not at all.
    TextTarget target(QStringLiteral("ProjetAero::saveOptimisationInFile"), path,
                      append ? SafeFileWriter::Mode::Append : SafeFileWriter::Mode::Replace);
    if (!target.open())
        return false;
    QTextStream &out = target.out();
    out << tr("Vorel 2 Aéronautique") << '\n' << tr("Optimisation") << '\n' << '\n';
    out << QDate::currentDate().toString(tr("dd/MM/yyyy")) << tr(" à ") << QTime::currentTime().toString(tr("hh:mm:ss"))
        << '\n';
    out << tr("Sorties de l'optimisation : ") << '\n' << consoleOptimisation << '\n' << "1\n\n";
    return target.finish();
}
