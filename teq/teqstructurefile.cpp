// The structure text file of the equivalent-temperature project: the long form of the road structure file widened by
// 22 columns that carry each layer's base-course place, criterion, calculation plane and admissible-value inputs.
#include "avstdroad.h"
#include "consoletrace.h"
#include "layer.h"
#include "layerlimits.h"
#include "libraryrebinding.h"
#include "libraryvalues.h"
#include "material.h"
#include "modelcodes.h"
#include "projetteq.h"
#include "safefilewriter.h"
#include "structure.h"
#include "structuretextreader.h"
#include "teqfiles.h"
#include "teqlimits.h"
#include "teqstructuremessage.h"
#include "textnumber.h"
#include "texttarget.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QMap>
#include <QTextStream>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

using TextNumber::toInteger;
using TextNumber::toReal;

namespace {

constexpr int COLUMNS = 33;
// The last layer is semi-infinite; the kernel takes it 10 m thick.
constexpr double LAST_THICKNESS = 10.0;
// The library's ratio, written with 3 decimals, and its modulus, read back.
constexpr StructureTextReader::Tolerance LIBRARY_MATCH{0.0001, 0.01};

const QString TITLES_11 = QStringLiteral("épaisseur\tmatériau\tmodule\tnu\ttype mat\tbibliothèque mat\tcode biblio\t"
                                         "index bdd mat\ttempérature\tfréquence\tinterface inférieure");
const QString TITLES_33 = QStringLiteral(
    "\tassise\tCritère\tPlan\tCAM\trisque\tNE\tEpsi6\tSigma6\tmoins1surb\tE(10°C, 10 Hz)\tE(Temp, Freq)\t"
    "Hs\tRF\tSh\tSn\tKr\tKc\tKs\tKd\tA\tb\tsélectionné ?");

// The line that names the values typed on a layer: the key, the layer (from 1), the names.
const QString TYPED_KEY = QStringLiteral("SaisiesCouche");

QString fixed(double v, int decimals)
{
    return QString::number(v, 'f', decimals);
}

// A fatigue-law input at the step the page takes it and the reader reads it.
QString written(TEqLimits::Quantity q, double v)
{
    return TEqLimits::rule(q).write(v);
}

void writeRow(QTextStream &out, const Layer *l, bool last, bool wide)
{
    const QChar tab = QLatin1Char('\t');
    out << (last ? QStringLiteral("infini") : fixed(l->getEpaisseur(), 3)) << tab << l->getMateriau() << tab
        << fixed(l->getModule(), 0) << tab << fixed(l->getNu(), 3) << tab << l->getMatType() << tab << l->getBibName()
        << tab << l->getBibNum() << tab << StructureTextReader::fileMaterialIndex(l->getBibNum(), l->getMatNum()) << tab
        << fixed(l->getTemperature(), 1) << tab << fixed(l->getFrequence(), 1) << tab << l->getInterface();
    if (wide) {
        const AVStdRoad defaults;
        const AVStdRoad *a = l->getAVStdRoad() ? l->getAVStdRoad() : &defaults;
        out << tab << l->getAssise() << tab << a->getCritere() << tab << l->getCalcPlan() << tab
            << fixed(a->getDblCAM(), 3) << tab << fixed(a->getDblR(), 3) << tab << fixed(a->getDblNE(), 0) << tab
            << written(TEqLimits::Epsi6, a->getDblEpsi6()) << tab << written(TEqLimits::Sigma6, a->getDblSigma6())
            << tab << written(TEqLimits::MinusOneOverB, a->getDblMUnB()) << tab << fixed(a->getDblEDD(), 1) << tab
            << fixed(a->getDblETF(), 1) << tab << fixed(a->getHs(), 3) << tab << a->getRF() << tab
            << fixed(a->getDblSh(), 3) << tab << fixed(a->getDblSn(), 3) << tab << fixed(a->getDblKr(), 3) << tab
            << fixed(a->getDblKc(), 3) << tab << fixed(a->getDblKs(), 3) << tab << fixed(a->getDblKd(), 3) << tab
            << written(TEqLimits::A, a->getDblA()) << tab << written(TEqLimits::B, a->getDblb()) << tab
            << (a->getBoxChecked() ? 1 : 0);
    }
    out << '\n';
}

void writeStructure(QTextStream &out, const Structure *s, const QString &title, const QString &dateLine, bool wide)
{
    const int n = s->getLayerNb();
    out << "Vorel 2\n"
        << "Structure" << (wide ? QStringLiteral(" (Module température équivalente)") : QString()) << '\n'
        << '\n'
        << dateLine << '\n'
        << title << '\n'
        << "Nombre de couches :\t" << n << '\n'
        << TITLES_11 << (wide ? TITLES_33 : QString()) << '\n';
    for (int j = 0; j < n; ++j)
        writeRow(out, s->getLayer(j), j == n - 1, wide);
    out << "Nombre de variantes :\t0\n"
        << QStringLiteral("Code de variante (0: pas de variante, 1: épaisseur, 2: module E) :\t") << 0 << '\n'
        << "1\n";
    // The values typed over a library's, which a layer keeps when its library changes: after the structure, where a
    // reader of the rows alone does not look. The narrow form carries no fatigue-law input, nor these.
    if (!wide)
        return;
    for (int j = 0; j < n; ++j) {
        const QStringList typed = s->getLayer(j)->typedAmong(TypedValue::mechanical());
        if (!typed.isEmpty())
            out << TYPED_KEY << '\t' << j + 1 << '\t' << typed.join(QLatin1Char(' ')) << '\n';
    }
}

// What the wide file would hold, but the date: two structures that save to the same file are the same.
QString signatureOf(const Structure *s)
{
    QString text;
    QTextStream out(&text);
    writeStructure(out, s, s->getTitleText(), QString(), true);
    out.flush();
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex());
}

// A layer of a user library as read holds its values as the file writes them (whole MPa, ν to the thousandth, the
// fatigue-law inputs at their steps): one the library gives, rounded so, is the library's value, not another.
void takeUnrounded(Layer &layer, const MaterialDB &db)
{
    const Material *m =
        layer.getBibNum() > LibraryIndex::FirstAdded ? LibraryValues::roadMaterialOf(&layer, &db) : nullptr;
    AVStdRoad *av = layer.getAVStdRoad();
    if (!m || !av)
        return;
    const auto same = [](double held, double library, const std::function<QString(double)> &write) {
        return std::isfinite(library) && write(held) == write(library);
    };
    const auto decimals = [](int n) { return [n](double v) { return fixed(v, n); }; };
    const auto rule = [](TEqLimits::Quantity q) { return [q](double v) { return written(q, v); }; };
    const double modulus =
        StructureTextReader::libraryModulus(*m, layer.getMatType(), layer.getTemperature(), layer.getFrequence());
    if (same(layer.getModule(), modulus, decimals(0)))
        layer.setModule(modulus);
    if (same(layer.getNu(), m->getNu(), decimals(3)))
        layer.setNu(m->getNu());
    AVStdRoad library;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (auto set : {&AVStdRoad::setDblEpsi6, &AVStdRoad::setDblSigma6, &AVStdRoad::setDblMUnB, &AVStdRoad::setDblEDD,
                     &AVStdRoad::setDblETF, &AVStdRoad::setDblSh, &AVStdRoad::setDblSn, &AVStdRoad::setDblKc,
                     &AVStdRoad::setDblKd, &AVStdRoad::setDblA, &AVStdRoad::setDblb})
        (library.*set)(nan);
    library.setDblNE(av->getDblNE());
    LibraryValues::take(library, *m, layer.getModule());
    struct Column
    {
        double (AVStdRoad::*get)() const;
        void (AVStdRoad::*set)(double);
        std::function<QString(double)> write;
    };
    const Column columns[] = {
        {&AVStdRoad::getDblEpsi6, &AVStdRoad::setDblEpsi6, rule(TEqLimits::Epsi6)},
        {&AVStdRoad::getDblSigma6, &AVStdRoad::setDblSigma6, rule(TEqLimits::Sigma6)},
        {&AVStdRoad::getDblMUnB, &AVStdRoad::setDblMUnB, rule(TEqLimits::MinusOneOverB)},
        {&AVStdRoad::getDblEDD, &AVStdRoad::setDblEDD, decimals(1)},
        {&AVStdRoad::getDblETF, &AVStdRoad::setDblETF, decimals(1)},
        {&AVStdRoad::getDblSh, &AVStdRoad::setDblSh, decimals(3)},
        {&AVStdRoad::getDblSn, &AVStdRoad::setDblSn, decimals(3)},
        {&AVStdRoad::getDblKc, &AVStdRoad::setDblKc, decimals(3)},
        {&AVStdRoad::getDblKd, &AVStdRoad::setDblKd, decimals(3)},
        {&AVStdRoad::getDblA, &AVStdRoad::setDblA, rule(TEqLimits::A)},
        {&AVStdRoad::getDblb, &AVStdRoad::setDblb, rule(TEqLimits::B)},
    };
    for (const Column &c : columns) {
        const double is = (library.*c.get)();
        if (same((av->*c.get)(), is, c.write))
            (av->*c.set)(is);
    }
}

// Reads one structure file into a structure; the messages in the order they arose, the caller adds the head and
// "fin".
class Reader : public StructureTextReader
{
public:
    Reader(MaterialDB *db, Structure *structure) : StructureTextReader(db), m_structure(structure) {}

    bool read(const QStringList &lines);

protected:
    QString text(int code, int n, const QString &p, const QString &q) const override
    {
        return TEqStructureMessage::text(code, n, p, q);
    }

private:
    bool readRow(const QStringList &f, const QStringList &titles, int k, int line, bool last);
    bool readTyped(const QStringList &lines, int from, int n);

    Structure *m_structure;
};

bool Reader::read(const QStringList &lines)
{
    if (lines.size() < 2 || !lines.at(1).contains(QLatin1String("Structure"))) {
        message(3);
        return false;
    }
    if (lines.size() <= 4)
        return true;
    m_structure->setTitleText(QString(lines.at(4)).replace(QLatin1Char(','), QLatin1Char('.')));
    if (lines.size() <= 5)
        return true;
    int n = 0;
    if (!readLayerCount(lines.at(5), n))
        return false;
    if (lines.size() <= 6)
        return true;
    const QStringList titles = lines.at(6).split(QLatin1Char('\t'));
    if (titles.size() != COLUMNS) {
        message(46, titles.size());
        return false;
    }
    for (int L = 7; L <= n + 6; ++L) {
        if (L >= lines.size())
            return true;
        const QStringList f = QString(lines.at(L)).replace(QLatin1Char(','), QLatin1Char('.')).split(QLatin1Char('\t'));
        if (f.size() != titles.size()) {
            message(TEqStructureMessage::ROW_FIELD_COUNT, f.size(), QString::number(L + 1), lines.at(L));
            return false;
        }
        if (!readRow(f, titles, L - 6, L + 1, L == n + 6))
            return false;
    }
    // The project has no variants: the count and the code are checked, their values not kept.
    int v = 0;
    int c = 0;
    bool present = false;
    if (!readVariantCount(lines, n, v, present))
        return false;
    if (present && !readVariantCode(lines, n, c, present))
        return false;
    return readTyped(lines, n + 7, n);
}

// The lines naming the values typed on a layer, after the structure: each of a layer of the structure, once, naming
// modulus, ν or fatigue-law inputs, each once. Any other line there is not this reader's.
bool Reader::readTyped(const QStringList &lines, int from, int n)
{
    QList<int> seen;
    for (int L = from; L < lines.size(); ++L) {
        const QStringList f = lines.at(L).split(QLatin1Char('\t'));
        if (f.first() != TYPED_KEY)
            continue;
        const auto refuse = [&](const QString &why) {
            message(TEqStructureMessage::TYPED_LINE, L + 1, lines.at(L), why);
            return false;
        };
        int k = 0;
        if (f.size() != 3 || !toInteger(f.at(1), k) || k < 1 || k > n)
            return refuse(QCoreApplication::translate("ProjetTEq",
                                                      "« %1 », le numéro d'une couche de 1 à %2, puis les "
                                                      "noms des valeurs saisies, séparés par une tabulation")
                              .arg(TYPED_KEY)
                              .arg(n));
        if (seen.contains(k))
            return refuse(QCoreApplication::translate("ProjetTEq", "la couche %1 est nommée une deuxième fois").arg(k));
        seen << k;
        const QStringList names = f.at(2).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (const QString why = TypedValue::namesRefusal(names, TypedValue::Kind::Mechanical); !why.isEmpty())
            return refuse(why);
        if (Layer *layer = m_structure->getLayer(k - 1))
            layer->setTypedValues(names);
    }
    return true;
}

bool Reader::readRow(const QStringList &f, const QStringList &titles, int k, int line, bool last)
{
    Row r;
    if (!readLayerColumns(f, k, line, last, LAST_THICKNESS, r))
        return false;
    int assise = 0;
    int critere = 0;
    int plan = 0;

    auto describe = [&](int column) {
        return QLatin1Char('\'') + titles.at(column - 1) + QStringLiteral("' (col.") + QString::number(column) +
               QStringLiteral(" = ") + f.at(column - 1) + QLatin1Char(')');
    };
    // The column's description names the value; the line where it is follows the message.
    auto refuse = [&](int code, int column, const QString &range = QString()) {
        message(code, k, describe(column), range);
        extendLast(QCoreApplication::translate("ProjetTEq", " (ligne %1)").arg(line));
        return false;
    };
    auto integer = [&](int column, int low, int high, const QString &range, int &value) {
        if (!toInteger(f.at(column - 1), value))
            return refuse(45, column);
        if (value < low || value > high)
            return refuse(44, column, range);
        return true;
    };
    // The plane is one of the page's list (0 top, 1 bottom, 2 both): another would calculate the damage on a plane
    // of another layer, or on none.
    if (!integer(12, -1, 4, QStringLiteral("[-1 , 4]"), assise) ||
        !integer(13, 0, 3, QStringLiteral("[0 , 3]"), critere) || !integer(14, 0, 2, QStringLiteral("[0 , 2]"), plan))
        return false;
    auto holder = std::make_unique<AVStdRoad>();
    void (AVStdRoad::*setters[])(double) = {&AVStdRoad::setDblCAM,   &AVStdRoad::setDblR,      &AVStdRoad::setDblNE,
                                            &AVStdRoad::setDblEpsi6, &AVStdRoad::setDblSigma6, &AVStdRoad::setDblMUnB,
                                            &AVStdRoad::setDblEDD,   &AVStdRoad::setDblETF,    &AVStdRoad::setHs};
    // The fatigue-law inputs the page shows are read by their rules: a value beyond them, or between the steps the
    // file is written with, is refused rather than shown as another.
    const QMap<int, TEqLimits::Quantity> ruled = {{18, TEqLimits::Epsi6},
                                                  {19, TEqLimits::Sigma6},
                                                  {20, TEqLimits::MinusOneOverB},
                                                  {31, TEqLimits::A},
                                                  {32, TEqLimits::B}};
    auto real = [&](int column, double &x) {
        if (!toReal(f.at(column - 1), x))
            return refuse(45, column);
        if (ruled.contains(column) && !TEqLimits::rule(ruled.value(column)).takes(x))
            return refuse(44, column, TEqLimits::expected(ruled.value(column)));
        return true;
    };
    for (int column = 15; column <= 23; ++column) {
        double x = 0.0;
        if (!real(column, x))
            return false;
        (holder.get()->*setters[column - 15])(x);
    }
    int rf = 0;
    if (!integer(24, 0, 1, QStringLiteral("[0 , 1]"), rf))
        return false;
    holder->setRF(rf);
    void (AVStdRoad::*more[])(double) = {&AVStdRoad::setDblSh, &AVStdRoad::setDblSn, &AVStdRoad::setDblKr,
                                         &AVStdRoad::setDblKc, &AVStdRoad::setDblKs, &AVStdRoad::setDblKd,
                                         &AVStdRoad::setDblA,  &AVStdRoad::setDblb};
    for (int column = 25; column <= 32; ++column) {
        double x = 0.0;
        if (!real(column, x))
            return false;
        (holder.get()->*more[column - 25])(x);
    }
    int selected = 0;
    if (!integer(33, 0, 1, QStringLiteral("[0, 1]"), selected))
        return false;
    holder->setBoxChecked(selected == 1);

    // The page lets the user type the modulus or ratio of some library layers and keeps their material: such a
    // value is the layer's own, not a mismatch with its library. Only a value the page could not have given (a
    // built-in library's ratio, a bituminous modulus away from the material's law) unbinds the layer.
    const bool named = r.bibNum != 0;
    StructureTextReader::Tolerance tolerance = LIBRARY_MATCH;
    if (ProjetTEq::modulusTypedOn(r.bibNum, r.matType))
        tolerance.module = std::numeric_limits<double>::infinity();
    if (ProjetTEq::nuTypedOn(r.bibNum))
        tolerance.nu = std::numeric_limits<double>::infinity();
    const int said = messages().size();
    bind(r, k, tolerance);
    // A layer of no library keeps its base-course place and plane as the user chose them; one whose library
    // material could not be found takes the defaults, and the warning already given says so.
    if (r.free && named) {
        assise = 0;
        plan = 0;
        if (messages().size() > said)
            extendLast(
                QCoreApplication::translate("ProjetTEq", " (couche %1 : hors assise, plan de calcul « Sup. »)").arg(k));
        ConsoleTrace::line(QStringLiteral("ERREUR Ligne ") + QString::number(k) +
                           QStringLiteral(" : une erreur a ete detectee, des valeurs par defaut ont ete assignees"));
    }
    m_structure->addLayer(r.epaisseur, r.module, r.nu, r.bibNum, r.bibName, r.matNum, r.materiau, r.matType,
                          r.temperature, r.frequence, r.interface, critere);
    Layer *layer = m_structure->getLayer(k - 1);
    layer->setAVStdRoad(holder.get());
    if (layer->getAVStdRoad())
        layer->getAVStdRoad()->setCritere(critere);
    layer->setAssise(assise);
    layer->setCalcPlan(plan);
    return true;
}

} // namespace

bool ProjetTEq::saveStructureInFile(const QString &structureTitle, const QUrl &fichierSauveStructure, int format)
{
    if (!m_structure)
        return false;
    // Without a file the structure is appended to the history; either way the text reaches the disk whole or the file
    // stays as it was.
    const bool toHistory = fichierSauveStructure.isEmpty();
    TextTarget target(QStringLiteral("ProjetTEq::saveStructureInFile"),
                      toHistory ? QStringLiteral("historique.out") : TeqFiles::localPath(fichierSauveStructure),
                      toHistory ? SafeFileWriter::Mode::Append : SafeFileWriter::Mode::Replace);
    // A file that would read back other values than the structure's, or be refused, is not written.
    if (!toHistory) {
        QString refusal = LayerLimits::structureRefusal(m_structure);
        const int count = m_structure->getLayerNb();
        for (int j = 0; j < count && refusal.isEmpty(); ++j) {
            const Layer *l = m_structure->getLayer(j);
            refusal = StructureTextReader::integerRefusal(j + 1, l->getBibNum(), l->getMatNum(), l->getInterface(),
                                                          j == count - 1);
            // The narrow form carries no fatigue-law input.
            if (refusal.isEmpty() && format != 0 && l->getAVStdRoad())
                refusal = TEqLimits::layerRefusal(j + 1, *l->getAVStdRoad());
        }
        if (!refusal.isEmpty())
            return target.refuse(refusal);
    }
    if (!target.open())
        return false;
    const QDateTime now = QDateTime::currentDateTime();
    writeStructure(target.out(), m_structure, structureTitle,
                   now.toString(tr("dd/MM/yyyy")) + QStringLiteral(" à ") + now.toString(tr("hh:mm:ss")), format != 0);
    return target.finish();
}

QString ProjetTEq::getStructureSignature() const
{
    return m_structure ? signatureOf(m_structure) : QString();
}

QString ProjetTEq::getLoadErrorMessage(int code, int n, const QString &p, const QString &q) const
{
    return TEqStructureMessage::text(code, n, p, q);
}

QStringList ProjetTEq::loadStructureFromFile(const QUrl &fichierLireStructure)
{
    const QStringList fin{TEqStructureMessage::text(41)};
    QStringList lines;
    if (const int failure = StructureTextReader::readLines(TeqFiles::localPath(fichierLireStructure), lines))
        return QStringList{TEqStructureMessage::text(failure)} + fin;
    // Only the long form carries the admissible-value columns: a short-form file (or any other) would give an empty
    // structure announced as read, so it is refused.
    if (lines.isEmpty() || lines.first() != QLatin1String("Vorel 2"))
        return QStringList{TEqStructureMessage::text(3)} + fin;
    // The file is read into a structure of its own: the project's structure is replaced only by a whole one, so a
    // damaged or cut file leaves the structure on screen as it was.
    auto fresh = std::make_unique<Structure>(nullptr, m_materialDB);
    fresh->initTEqStruct(0);
    fresh->setTitleText(QString());
    Reader reader(m_materialDB, fresh.get());
    const bool whole = reader.read(lines) && reader.baseRead();
    QStringList messages = reader.messages();
    if (!reader.hasError() && !reader.baseRead())
        messages << TEqStructureMessage::text(TEqStructureMessage::CUT_SHORT, lines.size());
    QStringList front;
    if (whole && !reader.hasError()) {
        fresh->updateAssise();
        m_readStructureSignature = signatureOf(fresh.get());
        // A user library may have changed since the file was written: its layers take what it now gives, as on the
        // library's loading, and the messages say it.
        for (int i = 0; i < fresh->getLayerNb(); ++i)
            takeUnrounded(*fresh->getLayer(i), *m_materialDB);
        LibraryRebinding::Rules rules;
        rules.shFromBaseCourse = m_isShAutomatic;
        rules.programLibraryAsHeld = true;
        const QStringList said = LibraryRebinding::rebindStructure(*fresh, *m_materialDB, rules).said;
        if (!said.isEmpty())
            messages << tr("La bibliothèque de matériaux utilisateurs a changé depuis l'enregistrement du fichier ; "
                           "ses couches prennent ce qu'elle donne maintenant, sauf les valeurs saisies, et la "
                           "structure n'est plus celle du fichier :")
                     << said;
        makeStructure(0, false);
        setStructure(fresh.release());
        front << TEqStructureMessage::text(0, 2) << TEqStructureMessage::text(1);
    }
    return front + messages + fin;
}
