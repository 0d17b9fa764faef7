/*
 * Draws the frost verification note's text and tables through the page handler m_h: road
 * structure, temperature model, weather assumptions, determination of Qpf, and the verdict
 * comparing Ia with Ir. The int-returning writers first test their section flag and return 0
 * without drawing when it is off; otherwise they draw at the handler's cursor, move it down and
 * return 1. That cursor and the painter's current pen and font are the state the writers share, so
 * positions are read only after space is reserved and headings are written. writeQpf hands the
 * layered platforms to writeSoilTable and then the roadway part to writeQm, while
 * writeFrostResults only lays out the wording built by resultsText.
 */
#include "frostnotesections.h"

#include "calculationnotehandler.h"
#include "frostmat.h"
#include "layer.h"
#include "materialdb.h"
#include "messagenumber.h"
#include "structure.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPair>

#include <cmath>

namespace {

using NoteStyle::times;

QPen tablePen()
{
    // One pen for the table rules of the note, so that borders drawn by different methods match
    // where they meet. Drawing text needs the pen put back to plain black afterwards, which the
    // callers do themselves.
    return NoteStyle::pen(Qt::black, 15);
}

// Numbers as the note prints them, in the decimal mark of the language it is written in.
QString g6(double v)
{
    // Six significant digits with trailing zeros dropped: 0.25 stays 0.25, 0.123456789 becomes
    // 0.123457 and 1234567 becomes 1.23457e+06. It suits input values shown as entered; computed
    // results go through f() to get a fixed number of decimals.
    return MessageNumber::marked(QString::number(v, 'g', 6));
}

QString f(double v, int n)
{
    return MessageNumber::cellFixed(v, n);
}

// A frost quantity with n decimals; one that could not be computed (-1) is said so, never printed as a number.
QString quantity(double v, int n)
{
    // The test takes in every negative value, not just -1. Zero is a real quantity and is printed
    // as a number.
    return v < 0.0 ? CalculationNoteHandler::tr("non calculable") : f(v, n);
}

// Flags for one-line text set against the left edge and centred in the height of its rectangle.
const int LEFT = Qt::AlignLeft | Qt::AlignVCenter;

// A layer without a library, as the frost structure page names it.
QString other()
{
    // The translation context is that of the structure page's model, not of this note, so that
    // both places show the same word once translated.
    return QCoreApplication::translate("FrostStructureModel", "autre");
}

// The library and the frost category of a layer as the frost structure page shows them: the library's name in the
// material base and the category's name, whatever material the road side gave the layer.
QString frostLibrary(const Layer *layer)
{
    // Library numbers count from 1 and the material base is indexed from 0. With three libraries,
    // number 3 reads index 2; number 4 is out of range and falls back to the name held by the
    // layer, as does a layer with no material base. Zero or a negative number means no library.
    const int bib = layer->getBibNum();
    if (bib <= 0)
        return other();
    const MaterialDB *db = layer->materialDB();
    return db && bib <= db->get_nbBib() ? db->get_bibName(bib - 1) : layer->getBibName();
}

QString frostCategory(const Layer *layer)
{
    // The library number is 1-based and loses one before the lookup, while the category number is
    // already 0-based, so 0 is a valid category and only a negative one is refused. A missing
    // base, number or frost material all end in the same fallback word.
    const MaterialDB *db = layer->materialDB();
    const FrostMat *f = db && layer->getBibNum() > 0 && layer->getBibNumMatType() >= 0
                            ? db->getFrostMat(layer->getBibNum() - 1, layer->getBibNumMatType())
                            : nullptr;
    return f ? f->getName() : other();
}

} // namespace

QString FrostNoteSections::urbanText(double ki)
{
    // The coefficient stands for the size of the town: 1.0 gives the first sentence, 0.9 the
    // second. The values are doubles, hence the tolerance of 1e-6 instead of an exact comparison.
    // Whatever matches neither, 0.8 for example, is described as the largest town size.
    if (std::fabs(ki - 1.0) < 1e-6)
        return CalculationNoteHandler::tr("Hors agglomération ou agglomération de moins de 100 000 habitants.");
    if (std::fabs(ki - 0.9) < 1e-6)
        return CalculationNoteHandler::tr("Agglomération comprenant entre 100 000 et 1 000 000 d'habitants.");
    return CalculationNoteHandler::tr("Agglomération de plus de 1 000 000 d'habitants.");
}

// Turns a slash-separated material text into the class printed in the soil table and reports
// through mtlh whether a treated material was among the parts. "A/mtlh/B" gives "(A)B" with mtlh
// true, "A" gives "A", and a text holding only the mtlh part gives an empty string with mtlh true.
QString FrostNoteSections::classification(const QString &materialText, bool *mtlh)
{
    // Empty parts are skipped, so leading, trailing or doubled slashes do not shift the positions
    // used below.
    QStringList parts = materialText.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    bool treated = false;
    // Going from the end to the start keeps the indices still to be visited valid when a part is
    // removed. The match is case-sensitive and accepts the letters anywhere in the part.
    for (int i = parts.size() - 1; i >= 0; --i) {
        if (parts.at(i).contains(QLatin1String("mtlh"))) {
            parts.removeAt(i);
            treated = true;
        }
    }
    // The flag is written before the early returns, so the caller gets it even when no class is
    // left. A null pointer is accepted by callers that only want the text.
    if (mtlh)
        *mtlh = treated;
    if (parts.isEmpty())
        return QString();
    if (parts.size() == 1)
        return parts.first();
    // Only the first two remaining parts are shown, the first in brackets.
    return QLatin1Char('(') + parts.at(0) + QLatin1Char(')') + parts.at(1);
}

QString FrostNoteSections::noQngLine(int platformConfig)
{
    // The spaces line the two values of the part up under each other in the proportional font.
    const int spaces = platformConfig == 5 ? 20 : 22;
    // The value is a literal zero: this line is for platforms made of a single frost-susceptible
    // part, where there is no layer to contribute Qng.
    return CalculationNoteHandler::tr("Il n'y a pas de partie non gélive :") + QString(spaces, QLatin1Char(' ')) +
           QStringLiteral("Qng = ") + f(0.0, 3) + QLatin1Char(' ') + unitQ();
}

QString FrostNoteSections::quantityWithUnit(double v)
{
    // The unit is left out when the value is negative, so that the words for a quantity that
    // cannot be computed are not followed by a unit.
    return v < 0.0 ? quantity(v, 3) : quantity(v, 3) + QLatin1Char(' ') + unitQ();
}

QString FrostNoteSections::unitQ()
{
    return CalculationNoteHandler::tr("(°C.j)^(1/2)");
}

QString FrostNoteSections::unitProtection()
{
    // The unit of a frost quantity divided by metres, used for the thermal protections An and Ap
    // of the soil table.
    return CalculationNoteHandler::tr("(°C.j)^(1/2).m^-1");
}

// Builds the whole results paragraph from eight pieces, p1 to p8. They are first filled for the
// ordinary case, then the branches below replace or empty those that do not fit the outcome. The
// order of the tests matters: a platform that needs no check comes first, then a Qpf that could
// not be computed, then a run that stopped before Qpf, and only then is r.ia compared with ir.
QString FrostNoteSections::resultsText(int platformConfig, const Result &r, const QString &stationName, double ir)
{
    // Degree-days and days are written in the note's language (°C.j and j in French).
    const QString degreeDays = CalculationNoteHandler::tr(" °C.j");
    QString p1 = CalculationNoteHandler::tr("Caractéristiques calculées :\n");
    QString p2 = CalculationNoteHandler::tr("\t- Quantité de gel admissible au niveau de la plateforme : Qpf = ") +
                 f(r.qpf, 2) + QLatin1Char(' ') + unitQ() + QLatin1Char('\n');
    QString p3 = CalculationNoteHandler::tr("\t- Temps = ") + f(r.time, 2) + CalculationNoteHandler::tr(" j") +
                 QLatin1Char('\n');
    QString p4 = CalculationNoteHandler::tr("\t- Profondeur de gel : Zgel = ") + f(r.depth, 2) + QStringLiteral(" m\n");
    QString p5 = CalculationNoteHandler::tr("\t- Indice de gel atmosphérique admissible : Ia = ") + f(r.ia, 2) +
                 degreeDays + QStringLiteral("\n\n");
    // This piece is constant because the chosen reference and its station are stated in every
    // outcome, even when no comparison is made.
    const QString p6 =
        CalculationNoteHandler::tr("Référence choisie :\n\t- Valeur de l'indice de gel de référence Ir = ") + g6(ir) +
        CalculationNoteHandler::tr(" °C.j\n\t- Station météorologique correspondante : ") + stationName;
    QString p7 = CalculationNoteHandler::tr(
        "\n\nPour que la vérification au gel-dégel soit satisfaite, il faut que la valeur de l’indice de gel "
        "atmosphérique admissible Ia soit supérieure ou égale à celle de l’indice de gel Ir choisie.\n\n");
    QString p8;
    const QString noRisk = CalculationNoteHandler::tr(
        "\n\nEn conséquence, la vérification est inutile dans ce cas : pour ce qui concerne le gel-dégel, la "
        "structure est automatiquement validée.");
    // No Ia to compare with Ir: the reason replaces the computed characteristics and nothing is concluded.
    const auto inconclusive = [&](const QString &why) {
        // The lambda changes the pieces by reference. The heading p1 and the reference p6 stay,
        // the reason takes the place of the figures, p5 is reduced to the blank line before the
        // reference, and p8 is emptied so that no verdict follows.
        p2 = why;
        p3.clear();
        p4.clear();
        p5 = QStringLiteral("\n\n");
        p7 = CalculationNoteHandler::tr(
            "\n\nDans ce cas, il est impossible de conclure la vérification avec les hypothèses émises.");
        p8.clear();
    };
    // None of the figures in r are used here, so they may hold anything for this configuration.
    // The two single blanks in p2 and p3 indent the word in p4 that says there is no computed
    // characteristic.
    if (platformConfig == 2) {
        p1 = CalculationNoteHandler::tr("Caractéristique calculée :\n");
        p2 = QStringLiteral(" ");
        p3 = QStringLiteral(" ");
        p4 = CalculationNoteHandler::tr("Aucune\n\n");
        p5.clear();
        p7 = CalculationNoteHandler::tr(
            "\n\nLa configuration choisie correspond à une plateforme non gélive ; le gel et le dégel ne risquent pas "
            "de provoquer de défaut sensible de portance pour l'ensemble du sol et de la structure.");
        p8 = noRisk;
    } else if (!r.qpfComputable) {
        // Ia is read where the frost reaching the platform equals Qpf: without Qpf there is no Ia to compare.
        inconclusive(CalculationNoteHandler::tr(
            "\tLa quantité de gel admissible Qpf n'est pas calculable avec les paramètres indiqués pour la plateforme "
            "et la chaussée (voir « Détermination de Qpf ») : l'indice de gel atmosphérique admissible Ia ne peut pas "
            "être déterminé."));
    } else if (r.beyondRun) {
        // Nothing was read at Qpf: where the curves end bounds Ia from below when they rose all along.
        const QString end = CalculationNoteHandler::tr("les courbes simulées s'arrêtent à Qpf = ") + f(r.lastQpf, 2) +
                            QLatin1Char(' ') + unitQ() + CalculationNoteHandler::tr(" au bout de ") + f(r.lastTime, 2) +
                            CalculationNoteHandler::tr(" j, où Ia vaut ") + f(r.lastIa, 2) + degreeDays;
        // The last simulated Ia serves as a lower bound, which holds only if Ia rose along the
        // whole run; after a fall, a larger Qpf could match a smaller Ia. A bound under 0.01 is
        // treated as no information.
        const QString bound = QStringLiteral("Ia ≥ ") + f(r.lastIa, 2) + degreeDays;
        const bool boundMeets = r.risingRun && r.lastIa >= 0.01;
        // A lower bound can prove success but never failure. With lastIa = 120 and Ir = 100, Ia is
        // at least 120 and the check passes; with lastIa = 80 the true Ia may lie on either side
        // of 100, so that case goes on to the inconclusive branch.
        if (boundMeets && std::fabs(ir) >= 0.01 && r.lastIa >= ir) {
            p3 = CalculationNoteHandler::tr("\t- Cette quantité dépasse les courbes simulées : ") + end +
                 QStringLiteral("\n");
            // No time or frost depth was read at Qpf, so the depth line is removed and the time
            // line above now says where the curves end. Qpf itself is known and p2 keeps printing
            // it.
            p4.clear();
            p5 = CalculationNoteHandler::tr("\t- Indice de gel atmosphérique admissible : ") + bound +
                 CalculationNoteHandler::tr(" (Ia croît avec Qpf le long de la simulation)") + QStringLiteral("\n\n");
            p8 =
                bound + QStringLiteral("   ≥   Ir = ") + g6(ir) +
                CalculationNoteHandler::tr(" °C.j\n\nVérification satisfaite a fortiori.\nLa capacité de l'ensemble du "
                                           "sol et de la structure à résister aux cycles de gel-dégel est vérifiée "
                                           "dans la limite des hypothèses émises.");
        } else if (boundMeets && std::fabs(ir) < 0.01) {
            // Same figures as in the branch above, but with a reference index of practically zero
            // there is nothing to compare: p7 gives that reason instead of the requirement on Ia,
            // and p8 declares the check needless.
            p3 = CalculationNoteHandler::tr("\t- Cette quantité dépasse les courbes simulées : ") + end +
                 QStringLiteral("\n");
            p4.clear();
            p5 = CalculationNoteHandler::tr("\t- Indice de gel atmosphérique admissible : ") + bound +
                 CalculationNoteHandler::tr(" (Ia croît avec Qpf le long de la simulation)") + QStringLiteral("\n\n");
            p7 = CalculationNoteHandler::tr(
                "\n\nLa référence choisie correspond à un endroit où il ne gèle pratiquement pas ; le gel et le dégel "
                "ne "
                "risquent pas de provoquer de défaut sensible de portance pour l'ensemble du sol et de la structure.");
            p8 = noRisk;
        } else {
            const QString qpfText = f(r.qpf, 2) + QLatin1Char(' ') + unitQ();
            // Both arguments are passed in a single arg() call, so the text put in for %1 is not
            // searched again for %2.
            QString why = CalculationNoteHandler::tr("\tLa quantité de gel admissible Qpf = %1 dépasse les courbes "
                                                     "simulées : %2. L'indice de gel atmosphérique admissible Ia n'est "
                                                     "pas connu à cette quantité")
                              .arg(qpfText, end);
            // Two different reasons lead here. Without a steady rise no bound can be given at all;
            // with one, the bound exists but is too low to settle the comparison, and it is quoted
            // so that the reader can see how far the simulation got.
            if (!r.risingRun)
                why += CalculationNoteHandler::tr(" et ne peut pas être borné, Ia ne croissant pas avec Qpf le long de "
                                                  "la simulation.");
            else
                why += CalculationNoteHandler::tr(" ; on sait seulement que %1, ce qui ne suffit pas face à Ir.")
                           .arg(bound);
            inconclusive(why);
        }
    } else if (std::fabs(ir) >= 0.01 && r.ia >= ir) {
        // Equality is accepted: Ia = Ir = 100 passes. The comparison uses the full values, while
        // the text shows Ia with two decimals and Ir with six significant digits.
        p8 = QStringLiteral("Ia = ") + f(r.ia, 2) + degreeDays + QStringLiteral("   ≥   Ir = ") + g6(ir) +
             CalculationNoteHandler::tr(" °C.j\n\nVérification satisfaite.\nLa capacité de l'ensemble du sol et de la "
                                        "structure à résister aux cycles de gel-dégel est vérifiée dans la limite des "
                                        "hypothèses émises.");
    } else if (std::fabs(ir) < 0.01 && r.ia >= 0.01) {
        // With Ir under 0.01 in absolute value the check is moot, but a usable Ia of at least 0.01
        // is still required, since the characteristics printed above include it.
        p7 = CalculationNoteHandler::tr(
            "\n\nLa référence choisie correspond à un endroit où il ne gèle pratiquement pas ; le gel et le dégel ne "
            "risquent pas de provoquer de défaut sensible de portance pour l'ensemble du sol et de la structure.");
        p8 = noRisk;
    } else if (r.ia > 0.01 && r.ia < ir) {
        // Rejection needs a meaningful Ia, above 0.01. With Ir = 100, an Ia of 60 is rejected,
        // whereas an Ia of 0 or -1 is taken as not computed and falls to the last branch.
        p8 = QStringLiteral("Ia = ") + f(r.ia, 2) + degreeDays + QStringLiteral("   <   Ir = ") + g6(ir) +
             CalculationNoteHandler::tr(" °C.j\n\nVérification rejetée.\nLa capacité de l'ensemble du sol et de la "
                                        "structure à résister aux cycles de gel-dégel n'est pas vérifiée vis-à-vis des "
                                        "hypothèses émises.");
    } else {
        // Catches what no comparison could settle: an Ia that is negative or nearly zero, and also
        // a NaN, for which every comparison above is false.
        inconclusive(CalculationNoteHandler::tr(
            "\tLe traitement implémenté ne permet pas de calculer l'indice de gel Ia avec les paramètres indiqués pour "
            "le sol, la structure et les conditions météorologiques."));
    }
    // The pieces carry their own line breaks, so a piece that is emptied leaves no gap, and the
    // ones that must keep a blank line hold it explicitly.
    return p1 + p2 + p3 + p4 + p5 + p6 + p7 + p8;
}

// Draws the two-line heading of the structure table with its top at y. It does not move the
// cursor; the caller adds the two lines. The same method serves the first page and each page the
// table continues on, where continued selects the longer thickness label.
void FrostNoteSections::structureHeader(int y, bool continued)
{
    QPainter &p = m_h.painter();
    const int x = m_h.cursorX();
    // The table is laid on eight equal columns, and every edge is a multiple of c. The integer
    // division may leave the table slightly narrower than the page: a width of 1003 gives c = 125
    // and a right edge at 1000. Using the full width for the horizontal lines would make them
    // overshoot the last vertical.
    const int c = m_h.usableWidth() / 8;
    const int h = m_h.lineHeight();
    p.setPen(tablePen());
    p.drawLine(x, y, x + 8 * c, y);
    p.drawLine(x, y + 2 * h, x + 8 * c, y + 2 * h);
    // Multiple 1 is absent because the library name spans the first two columns.
    for (int k : {0, 2, 3, 4, 5, 6, 7, 8})
        p.drawLine(x + k * c, y, x + k * c, y + 2 * h);
    p.setPen(Qt::black);
    p.setFont(times(10, true));
    // left and span are counted in columns of width c, so each label is centred in exactly the
    // cell that the rules above enclose.
    const struct
    {
        int left;
        int span;
        QString label;
    } cells[] = {
        {0, 2, CalculationNoteHandler::tr("Bibliothèque")},
        {2, 1, CalculationNoteHandler::tr("Type")},
        {3, 1, continued ? CalculationNoteHandler::tr("Epaisseur\n(m)") : CalculationNoteHandler::tr("Ep\n(m)")},
        {4, 1, QStringLiteral("ρ\n(kg/m3)")},
        {5, 1, QStringLiteral("W\n(%)")},
        {6, 1, QStringLiteral("λng\n(W/m.°C)")},
        {7, 1, QStringLiteral("λg\n(W/m.°C)")}};
    for (const auto &cell : cells)
        p.drawText(QRect(x + cell.left * c, y, cell.span * c, 2 * h), Qt::AlignCenter, cell.label);
    p.setFont(times(10));
}

// Prints one row per layer, breaking the page between rows and repeating the heading. The row of
// the last layer closes the table, and a band naming the top of the platform is inserted under the
// layer that the structure designates.
int FrostNoteSections::writeStructureFrost(const Structure *structure)
{
    if (!m_h.hasSection(0))
        return 0;
    m_h.writeSection(CalculationNoteHandler::tr("Structure"));
    m_h.ensureSpace(4 * m_h.lineHeight());
    QPainter &p = m_h.painter();
    const int x = m_h.cursorX();
    const int c = m_h.usableWidth() / 8;
    const int h = m_h.lineHeight();
    structureHeader(m_h.cursorY(), false);
    m_h.setCursorY(m_h.cursorY() + 2 * h);
    // A null structure counts as one without layers: the heading is still printed, with no rows
    // below it.
    const int n = structure ? structure->getLayerNb() : 0;
    for (int i = 0; i < n; ++i) {
        const Layer *layer = structure->getLayer(i);
        if (!layer)
            continue;
        // Two lines are required although a row takes one, because the platform band may follow
        // the row and must stay on the same page as its layer.
        if (m_h.pageBottomLimit() < m_h.cursorY() + 2 * h) {
            m_h.nextPage();
            structureHeader(m_h.cursorY(), true);
            m_h.setCursorY(m_h.cursorY() + 2 * h);
        }
        const int y = m_h.cursorY();
        p.setPen(tablePen());
        p.drawLine(x, y, x + 8 * c, y);
        p.setPen(Qt::black);
        p.setFont(times(10));
        // The left and span values must stay those of structureHeader, otherwise the values drift
        // away from their headings.
        const struct
        {
            int left;
            int span;
            QString text;
        } cells[] = {{0, 2, frostLibrary(layer)}, {2, 1, frostCategory(layer)}, {3, 1, g6(layer->getEpaisseur())},
                     {4, 1, g6(layer->getRo())},  {5, 1, g6(layer->getW())},    {6, 1, g6(layer->getLdang())},
                     {7, 1, g6(layer->getLdag())}};
        for (const auto &cell : cells)
            p.drawText(QRect(x + cell.left * c, y, cell.span * c, h), Qt::AlignCenter, cell.text);
        p.setPen(tablePen());
        // The last row draws its own bottom edge and skips the rest of the loop, so the platform
        // band appears only between two layers, never after the last one.
        if (i == n - 1) {
            for (int k : {0, 2, 3, 4, 5, 6, 7, 8})
                p.drawLine(x + k * c, y, x + k * c, y + h);
            p.drawLine(x, y + h, x + 8 * c, y + h);
            m_h.setCursorY(y + h);
            continue;
        }
        // The outer edges are drawn two lines high so that they also enclose the platform band.
        // When no band follows, the next row starts one line down and its edges fall on the same
        // place.
        p.drawLine(x, y, x, y + 2 * h);
        p.drawLine(x + 8 * c, y, x + 8 * c, y + 2 * h);
        for (int k : {2, 3, 4, 5, 6, 7})
            p.drawLine(x + k * c, y, x + k * c, y + h);
        p.drawLine(x, y + h, x + 8 * c, y + h);
        // The band has no inner verticals, and the cursor moves two lines instead of one so that
        // the next row begins under it.
        if (i == structure->getIndexLayerZpf()) {
            p.setPen(Qt::black);
            p.drawText(QRect(x, y + h, 9 * c, h), Qt::AlignCenter,
                       CalculationNoteHandler::tr("Sommet de la plateforme Zpf"));
            m_h.setCursorY(y + 2 * h);
        } else {
            m_h.setCursorY(y + h);
        }
    }
    // One blank line separates the table from whatever is written next.
    m_h.setCursorY(m_h.cursorY() + h);
    return 1;
}

int FrostNoteSections::writeModelTemp(int specialModel)
{
    // This part shares flag 0 with the structure table, so the two are printed or left out
    // together.
    if (!m_h.hasSection(0))
        return 0;
    QPainter &p = m_h.painter();
    const int h = m_h.lineHeight();
    p.setFont(times(12));
    m_h.ensureSpace(7 * h);
    m_h.writeSection(CalculationNoteHandler::tr("Modèle de température"));
    if (specialModel) {
        // Special assumptions are written in red to stand out from the standard temperature model.
        p.setPen(Qt::red);
        p.drawText(QRect(m_h.cursorX(), m_h.cursorY(), m_h.usableWidth(), h), LEFT,
                   CalculationNoteHandler::tr("Hypothèses spéciales"));
    } else {
        p.setPen(Qt::black);
        p.drawText(QRect(m_h.cursorX(), m_h.cursorY(), m_h.usableWidth(), h), LEFT,
                   CalculationNoteHandler::tr("Températures : Modèle Mirt-Dolve"));
    }
    // The cursor moves only if it stays within the page. At the very bottom it is left where it
    // is, and the next writer's own request for space decides what happens.
    if (m_h.cursorY() + 2 * h <= m_h.pageBottomLimit())
        m_h.setCursorY(m_h.cursorY() + 2 * h);
    return 1;
}

// Prints seven lines of assumptions: how Ia is calculated, then how the reference Ir was chosen.
// specialA and specialB are used only when special is set, and kcr only when it is not.
int FrostNoteSections::writeMeteo(double kcr, double ki, const QString &stationName, int winterType, double ir,
                                  bool special, double specialA, double specialB)
{
    if (!m_h.hasSection(1))
        return 0;
    QPainter &p = m_h.painter();
    const int h = m_h.lineHeight();
    const int x = m_h.cursorX();
    const int w = m_h.usableWidth();
    m_h.ensureSpace(9 * h);
    m_h.writeSection(CalculationNoteHandler::tr("Conditions météorologiques"));
    p.setPen(Qt::black);
    // Draws one line at the cursor plus offset lines and does not move the cursor; the caller
    // advances it. The font is set on every call because bold headings and plain lines alternate.
    const auto line = [&](const QString &text, bool bold, int offset = 0) {
        p.setFont(times(12, bold));
        p.drawText(QRect(x, m_h.cursorY() + offset * h, w, h), LEFT, text);
    };
    line(CalculationNoteHandler::tr("Paramètres de calcul de l'indice de gel admissible Ia"), true);
    m_h.setCursorY(m_h.cursorY() + h);
    // The special formula replaces the Kcr line, but Ki still applies in it, which is why the
    // town-size sentence below is printed in both cases.
    if (special)
        line(CalculationNoteHandler::tr("Hypothèses spéciales : Ia = (Is / A + B) / Ki avec A = %1 et B = %2")
                 .arg(g6(specialA), g6(specialB)),
             false);
    else
        line(QStringLiteral("Kcr : ") + g6(kcr), false);
    m_h.setCursorY(m_h.cursorY() + h);
    line(urbanText(ki), false);
    m_h.setCursorY(m_h.cursorY() + h);
    line(CalculationNoteHandler::tr("Choix de l'indice de gel de référence Ir"), true);
    m_h.setCursorY(m_h.cursorY() + h);
    // Any non-zero winter type counts as the harsh but not exceptional winter; zero is the
    // exceptional one.
    line(winterType != 0 ? CalculationNoteHandler::tr("Hiver de type rigoureux non exceptionnel")
                         : CalculationNoteHandler::tr("Hiver de type exceptionnel"),
         false);
    line(CalculationNoteHandler::tr("Station : ") + stationName, false, 1);
    line(QStringLiteral("Ir : ") + g6(ir) + CalculationNoteHandler::tr(" °C.j"), false, 2);
    // Winter type, station and Ir were drawn from one cursor position with offsets 0, 1 and 2, so
    // four lines pass these three and leave one blank.
    m_h.setCursorY(m_h.cursorY() + 4 * h);
    return 1;
}

int FrostNoteSections::writeFrostResults(const Result &result, const QString &stationName, double ir)
{
    if (!m_h.hasSection(3))
        return 0;
    QPainter &p = m_h.painter();
    const int h = m_h.lineHeight();
    m_h.ensureSpace(16 * h);
    m_h.writeSection(CalculationNoteHandler::tr("Résultats"));
    p.setPen(Qt::black);
    p.setFont(times(12));
    // The verdict closes the text: a box cut at its bottom would lose it, so the text is never clipped and the
    // cursor goes below what it took. Tabs indent by four spaces: the printer's tab stops are far too wide.
    const QString text = resultsText(m_h.getPlatformConfig(), result, stationName, ir)
                             .replace(QLatin1Char('\t'), QStringLiteral("    "));
    QRectF used;
    p.setFont(times(12));
    // The height given here is nominal: a longer text runs past it, and the rectangle actually
    // filled comes back in used. The cursor is set from that rectangle, so what follows starts
    // below the verdict whichever wording was chosen.
    p.drawText(QRectF(m_h.cursorX(), m_h.cursorY(), m_h.usableWidth(), 0.33 * m_h.usableHeight() + 3 * h),
               Qt::AlignLeft | Qt::AlignJustify | Qt::AlignTop | Qt::TextWordWrap | Qt::TextDontClip, text, &used);
    m_h.setCursorY(static_cast<int>(used.bottom()) + h);
    return 1;
}

// Heights of the horizontal rules of the soil table, in text lines from its top, for the platforms
// of several parts. A gap of 1.5 marks a tall row holding a two-line slope label: for
// configuration 6, row 5 runs from 5 to 6.5. The last two gaps are the totals Qng and Qg. These
// gaps must agree with the tall flags in writeSoilTable. Other configurations have no table and
// give an empty list.
QList<double> FrostNoteSections::soilTableLines(int platformConfig)
{
    switch (platformConfig) {
    case 6:
    case 10:
        return {0, 1, 2, 3, 4, 5, 6.5, 7.5, 8.5};
    case 15:
        return {0, 1, 2, 3.5, 4.5, 5.5, 6.5, 8, 9, 10};
    case 30:
        return {0, 1, 2, 3, 4, 5, 6, 7.5, 8.5, 9.5, 10.5, 12, 13, 14};
    default:
        return {};
    }
}

// For each rule of soilTableLines, the index of the column edge where it begins, so both lists
// must have the same length. 0 crosses the whole table, 1 leaves the soil-part cell undivided over
// several rows, and 2 starts at the value column for the totals. In configuration 6, rules 2 to 4
// start at 1, which keeps one tall cell for the non-frost-susceptible part.
QList<int> FrostNoteSections::soilTableRuleStarts(int platformConfig)
{
    switch (platformConfig) {
    case 6:
    case 10:
        return {0, 0, 1, 1, 1, 0, 0, 2, 2};
    case 15:
        return {0, 0, 1, 1, 1, 1, 0, 0, 2, 2};
    case 30:
        return {0, 0, 1, 1, 1, 0, 1, 1, 1, 1, 0, 0, 2, 2};
    default:
        return {};
    }
}

// The stored layer index counts from 0 and the note numbers layers from 1: index 0 prints as layer
// 1 followed by its name. A negative index means no layer was selected and gives an empty text.
QString FrostNoteSections::eLayerText(const QpfData &qpf)
{
    if (qpf.eLayer < 0)
        return QString();
    return CalculationNoteHandler::tr("Couche") + QLatin1Char(' ') + QString::number(qpf.eLayer + 1) +
           QLatin1Char(' ') + qpf.eLayerName;
}

// The sign selects the symbol: positive is the strain εT, zero the stress σT, and a negative
// value, meaning no criterion, gives an empty text.
QString FrostNoteSections::eCriterionText(int criterion)
{
    if (criterion > 0)
        return QStringLiteral("εT");
    if (criterion == 0)
        return QStringLiteral("σT");
    return QString();
}

// Explains the platform model, then branches on the configuration: 2 needs no calculation, 3 and 5
// are a single soil part written as plain lines, and 6, 10, 15 and 30 combine several parts and
// need the table. All but configuration 2 go on to Qm and the total.
int FrostNoteSections::writeQpf(const QpfData &qpf)
{
    if (!m_h.hasSection(2))
        return 0;
    QPainter &p = m_h.painter();
    const int h = m_h.lineHeight();
    const int x = m_h.cursorX();
    const int w = m_h.usableWidth();
    m_h.ensureSpace(8 * h);
    m_h.writeSection(CalculationNoteHandler::tr("Détermination de Qpf"));
    m_h.writeSubSection(CalculationNoteHandler::tr("Modélisation de la plateforme et calcul de Qpf"));
    p.setFont(times(12));
    p.setPen(Qt::black);
    const QString indent(8, QLatin1Char(' '));
    const QString model =
        CalculationNoteHandler::tr("La modélisation décompose la plateforme en trois parties au plus, chacune ayant "
                                   "une\népaisseur de sol positive ou nulle, ordonnées du haut vers le bas ainsi :") +
        QLatin1Char('\n') + indent +
        CalculationNoteHandler::tr("- SGn : partie non gélive, associée à la quantité de gel Qng ;") +
        QLatin1Char('\n') + indent +
        CalculationNoteHandler::tr("- SGp : partie peu gélive, associée à la quantité de gel Qg ;") +
        QLatin1Char('\n') + indent +
        CalculationNoteHandler::tr("- SGt : partie très gélive, associée à la quantité de gel Qg.") +
        CalculationNoteHandler::tr("\nLa quantité de gel Qpf est la somme des quantités de gel liées à la plateforme "
                                   "(Qng et Qg)\net à la structure de la chaussée (Qm).");
    p.drawText(QRect(x, m_h.cursorY(), w, 4 * h), LEFT, model);
    m_h.setCursorY(m_h.cursorY() + 4 * h);

    m_h.ensureSpace(4 * h);
    m_h.writeSubSection(CalculationNoteHandler::tr("Choix de la configuration de la plateforme"));
    // Writes one line, then moves the cursor by advance lines; an advance of 2 leaves a blank
    // line. Font and pen are set again on every call because the subsection headings written in
    // between may change them.
    const auto line = [&](const QString &text, int advance) {
        p.setFont(times(12));
        p.setPen(Qt::black);
        p.drawText(QRect(x, m_h.cursorY(), w, h), LEFT, text);
        m_h.setCursorY(m_h.cursorY() + advance * h);
    };
    switch (qpf.config) {
    case 2:
        line(CalculationNoteHandler::tr("Plateforme non gélive : type a, SGn"), 1);
        line(CalculationNoteHandler::tr(
                 "Dans le cas d'une plateforme non gélive, la vérification au gel-dégel n'est pas nécessaire."),
             1);
        // Leaves before writeQm: a platform that frost does not affect has no Qpf to sum up, and
        // the page change made at the end of writeQm does not take place either.
        return 1;
    case 3:
    case 5: {
        // The two single-part platforms share one layout; this flag picks the wording and whether
        // the slope comes from pSGp or pSGt.
        const bool slight = qpf.config == 3;
        line((slight ? CalculationNoteHandler::tr("Plateforme peu gélive : type b, SGp")
                     : CalculationNoteHandler::tr("Plateforme très gélive : type b, SGt")),
             1);
        line(CalculationNoteHandler::tr("Pente p de la droite obtenue à l'essai de gonflement au gel : ") +
                 g6(slight ? qpf.pSGp : qpf.pSGt) + QLatin1Char(' ') + unitSlope(),
             2);
        m_h.writeSubSection(CalculationNoteHandler::tr("Quantité de gel Qg relative à un sol gélif"));
        line(noQngLine(qpf.config), 1);
        // The padding differs because the two labels differ in length. Together with the spaces in
        // noQngLine it brings Qg under Qng, so a change to one of these texts calls for a new look
        // at both counts.
        const QString part = slight ? CalculationNoteHandler::tr("Résultat du calcul de la partie peu gélive :") +
                                          QString(9, QLatin1Char(' '))
                                    : CalculationNoteHandler::tr("Résultat du calcul de la partie très gélive :") +
                                          QString(7, QLatin1Char(' '));
        line(part + QStringLiteral("Qg = ") + quantityWithUnit(qpf.qg), 2);
        break;
    }
    case 6:
    case 10:
    case 15:
    case 30:
        writeSoilTable(qpf);
        break;
    default:
        break;
    }
    if (qpf.config >= 3)
        writeQm(qpf);
    return 1;
}

// Draws the table of Qng and Qg. It must be called only with configuration 6, 10, 15 or 30: for
// others the rule lists are empty, and the positions counted back from their end would be out of
// range.
void FrostNoteSections::writeSoilTable(const QpfData &qpf)
{
    QPainter &p = m_h.painter();
    const int h = m_h.lineHeight();
    const int x = m_h.cursorX();
    const int w = m_h.usableWidth();
    QString title;
    switch (qpf.config) {
    case 6:
        title = CalculationNoteHandler::tr("Plateforme composée d'une partie non gélive sur une partie peu gélive :") +
                QLatin1Char('\n') + CalculationNoteHandler::tr("type b, SGn / SGp");
        break;
    case 10:
        title = CalculationNoteHandler::tr("Plateforme composée d'une partie non gélive sur une partie très gélive :") +
                QLatin1Char('\n') + CalculationNoteHandler::tr("type b, SGn / SGt");
        break;
    case 15:
        title = CalculationNoteHandler::tr("Plateforme composée d'une partie peu gélive sur une partie très gélive :") +
                QLatin1Char('\n') + CalculationNoteHandler::tr("type c, SGp / SGt");
        break;
    // Given the configurations this method is called with, the default case here and in the row
    // switch below is configuration 30, the three-part platform.
    default:
        title = CalculationNoteHandler::tr(
                    "Plateforme comportant de haut en bas une partie non gélive, une partie peu gélive") +
                QLatin1Char('\n') + CalculationNoteHandler::tr("et une partie très gélive : type c, SGn / SGp / SGt");
        break;
    }
    p.setFont(times(12));
    p.setPen(Qt::black);
    p.drawText(QRect(x, m_h.cursorY(), w, h), LEFT, title);
    m_h.setCursorY(m_h.cursorY() + h);

    const int u = w / 6;
    // The five vertical edges, from left to right: soil part, parameter, value, unit and the right
    // border. For w = 600 the offsets are 0, 100, 390, 490 and 600. The last is taken from w
    // itself, so rounding in u does not move the right border.
    const int col[] = {x, x + u, x + static_cast<int>(3.9 * u), x + static_cast<int>(4.9 * u), x + w};
    const int pad = w / 54;
    const QList<double> offsets = soilTableLines(qpf.config);
    const QList<int> starts = soilTableRuleStarts(qpf.config);
    const int n = offsets.size();
    m_h.ensureSpace(n * h);
    m_h.writeSubSection(
        CalculationNoteHandler::tr("Quantités de gel Qng et Qg des parties non gélive et gélive de la plateforme"));
    // Line k of the table, in device units below the heading.
    const int top = m_h.cursorY();
    // Each offset is turned into a position once, and rules, texts and totals all read it from
    // this list. With h = 101 the offset 6.5 lands at 656 below the top; computing it separately
    // elsewhere could round differently.
    QList<int> rule;
    for (double offset : offsets)
        rule.append(top + static_cast<int>(offset * h));

    p.setPen(tablePen());
    for (int k = 0; k < n; ++k)
        p.drawLine(col[starts.at(k)], rule.at(k), col[4], rule.at(k));
    // The first two verticals stop where the totals begin, at rule n - 3, and the three others go
    // down to the last rule. The two total rows are therefore boxed only under value and unit. In
    // configuration 6 that is rule 6 for the former and rule 8 for the latter.
    for (int c : {0, 1})
        p.drawLine(col[c], rule.at(0), col[c], rule.at(n - 3));
    for (int c : {2, 3, 4})
        p.drawLine(col[c], rule.at(0), col[c], rule.at(n - 1));

    p.setPen(Qt::black);
    p.setFont(times(10, true));
    p.drawText(QRect(col[0], rule.at(0), col[1] - col[0], h), Qt::AlignCenter,
               CalculationNoteHandler::tr("Partie du sol"));
    p.drawText(QRect(col[1] + pad, rule.at(0), col[2] - col[1], h), LEFT, CalculationNoteHandler::tr("Paramètre"));
    p.drawText(QRect(col[2], rule.at(0), col[3] - col[2], h), Qt::AlignCenter, CalculationNoteHandler::tr("Valeur"));
    p.drawText(QRect(col[3], rule.at(0), col[4] - col[3], h), Qt::AlignCenter, CalculationNoteHandler::tr("Unité"));

    // One row of the table: the soil part (may be empty), parameter, value and unit; tall rows are 1.5 lines high.
    const auto row = [&](int k, const QString &part, const QString &parameter, const QString &value,
                         const QString &unit, bool tall, bool tallPart) {
        // k is both the row number and the index of the rule above it. tallPart is separate from
        // tall because a tall row may carry a one-line part label: row 6 of configuration 30 is
        // 1.5 lines high but its SGp label takes one.
        const int y = rule.at(k);
        const int rh = tall ? static_cast<int>(1.5 * h) : h;
        const int ph = tallPart ? rh : h;
        if (!part.isEmpty()) {
            p.setFont(times(10, true));
            p.drawText(QRect(col[0], y, col[1] - col[0], ph), Qt::AlignCenter, part);
        }
        p.setFont(times(10));
        // The one-line slope label of a two-part platform is longer than its column: it wraps.
        p.drawText(QRect(col[1] + pad, y, col[2] - col[1] - 2 * pad, rh), LEFT | Qt::TextWordWrap, parameter);
        // In a tall row the value gets a leading line break, as the slope unit already has, so
        // that both stand level with the second line of the label.
        p.drawText(QRect(col[2], y, col[3] - col[2], rh), Qt::AlignCenter, tall ? QLatin1Char('\n') + value : value);
        p.drawText(QRect(col[3], y, col[4] - col[3], rh), Qt::AlignCenter, unit);
    };
    const QString slopeLabel = CalculationNoteHandler::tr("Pente p de la droite obtenue à l'essai de") +
                               QLatin1Char('\n') + CalculationNoteHandler::tr("gonflement au gel");
    const QString slopeUnit = QStringLiteral("\n ") + unitSlope();
    const QString thickness = CalculationNoteHandler::tr("Epaisseur Hn");
    const QString classes = CalculationNoteHandler::tr("Classification des matériaux");
    const QString treated = CalculationNoteHandler::tr("MTLH éventuellement associés à de la chaux");
    const auto yesNo = [](bool b) { return b ? CalculationNoteHandler::tr("Oui") : CalculationNoteHandler::tr("Non"); };
    // Each soil part has its own treated flag, filled by classification along with the class. The
    // SGp results are needed only by configurations 15 and 30.
    bool sgnTreated = false;
    const QString sgnClass = classification(qpf.matSGn, &sgnTreated);
    bool sgpTreated = false;
    const QString sgpClass = classification(qpf.matSGp, &sgpTreated);
    const QString veryPart = CalculationNoteHandler::tr("très gélive") + QLatin1Char('\n') + QStringLiteral("SGt (Qg)");

    // Rows 1 to 4 describe the non-frost-susceptible part. Configuration 15 has none, so its SGp
    // part takes the same row numbers from 1.
    if (qpf.config != 15) {
        row(1, CalculationNoteHandler::tr("non gélive"), thickness, f(qpf.hn, 2), QStringLiteral(" m"), false, false);
        row(2, QStringLiteral("SGn"), classes, sgnClass, QStringLiteral("-"), false, false);
        row(3, QStringLiteral("(Qng)"), treated, yesNo(sgnTreated), QStringLiteral("-"), false, false);
        row(4, QString(), CalculationNoteHandler::tr("Protection thermique apportée An"), g6(qpf.an), unitProtection(),
            false, false);
    }
    switch (qpf.config) {
    case 6:
        row(5, CalculationNoteHandler::tr("peu gélive") + QLatin1Char('\n') + QStringLiteral("SGp (Qg)"), slopeLabel,
            g6(qpf.pSGp), slopeUnit, true, true);
        break;
    case 10:
        row(5, veryPart, slopeLabel, g6(qpf.pSGt), slopeUnit, true, true);
        break;
    case 15:
        row(1, CalculationNoteHandler::tr("peu gélive"), CalculationNoteHandler::tr("Epaisseur Hp"), f(qpf.hp, 2),
            QStringLiteral(" m"), false, false);
        // This row is tall in second place only in configuration 15, which matches the gap from 2
        // to 3.5 in its rule list. The label comes without a line break and relies on the wrapping
        // in row().
        row(2, QString(), CalculationNoteHandler::tr("Pente p de la droite obtenue à l'essai de gonflement au gel"),
            g6(qpf.pSGp), slopeUnit, true, true);
        row(3, QStringLiteral("SGp"), classes, sgpClass, QStringLiteral("-"), false, false);
        row(4, QStringLiteral("(Qg)"), treated, yesNo(sgpTreated), QStringLiteral("-"), false, false);
        row(5, QString(), CalculationNoteHandler::tr("Protection thermique apportée Ap"), g6(qpf.ap), unitProtection(),
            false, false);
        row(6, veryPart, slopeLabel, g6(qpf.pSGt), slopeUnit, true, true);
        break;
    default:
        // With three parts the SGp rows follow the four SGn rows, so they run from 5 to 9 and the
        // SGt row is 10, the last one before the totals.
        row(5, CalculationNoteHandler::tr("peu gélive"), CalculationNoteHandler::tr("Epaisseur Hp"), f(qpf.hp, 2),
            QStringLiteral(" m"), false, false);
        row(6, QStringLiteral("SGp"), slopeLabel, g6(qpf.pSGp), slopeUnit, true, false);
        row(7, QString(), classes, sgpClass, QStringLiteral("-"), false, false);
        row(8, QStringLiteral("(Qg)"), treated, yesNo(sgpTreated), QStringLiteral("-"), false, false);
        row(9, QString(), CalculationNoteHandler::tr("Protection thermique apportée Ap"), g6(qpf.ap), unitProtection(),
            false, false);
        row(10, veryPart, slopeLabel, g6(qpf.pSGt), slopeUnit, true, true);
        break;
    }

    // The labels of the totals take the last third of the parameter column, right beside their
    // values and outside the ruled cells.
    const int band = (col[2] - col[1]) / 3;
    // The totals are the last two rows whatever the configuration, so their rules are counted from
    // the end: with n = 9 they are rows 6 and 7, and rule 8 closes the table.
    const struct
    {
        int line;
        QString label;
        double value;
    } totals[] = {{n - 3, CalculationNoteHandler::tr("Valeur de Qng"), qpf.qng},
                  {n - 2, CalculationNoteHandler::tr("Valeur de Qg"), qpf.qg}};
    for (const auto &t : totals) {
        p.setFont(times(10, true));
        p.drawText(QRect(col[2] - band, rule.at(t.line), band, h), LEFT, t.label);
        p.setFont(times(10));
        p.drawText(QRect(col[2], rule.at(t.line), col[3] - col[2], h), Qt::AlignCenter, quantity(t.value, 3));
        p.drawText(QRect(col[3], rule.at(t.line), col[4] - col[3], h), Qt::AlignCenter, unitQ());
    }

    QFont italic = times(10);
    italic.setItalic(true);
    p.setFont(italic);
    p.drawText(QRect(x, rule.at(n - 1) + h, w, h), LEFT,
               CalculationNoteHandler::tr("Pour plus de détails, voir les normes :"));
    p.drawText(QRect(x, rule.at(n - 1) + 2 * h, w, h), LEFT,
               CalculationNoteHandler::tr(
                   "- NF P98-086 : Dimensionnement des chaussées neuves, vérification au gel / dégel,") +
                   QLatin1Char('\n') +
                   CalculationNoteHandler::tr("- NF P11-300 : Exécution des terrassements, classification des "
                                              "matériaux utilisables en construction routière."));
    p.setFont(times(10));
    m_h.setCursorY(rule.at(0) + (n + 2) * h);
}

// Describes the roadway's own share Qm, as a table for a thick roadway or two lines for a thin
// one, then writes the sum giving Qpf and goes to a new page. Whatever is printed after it
// therefore starts at the top of that page.
void FrostNoteSections::writeQm(const QpfData &qpf)
{
    QPainter &p = m_h.painter();
    const int h = m_h.lineHeight();
    const int x = m_h.cursorX();
    const int w = m_h.usableWidth();
    m_h.ensureSpace(11 * h);
    m_h.writeSubSection(CalculationNoteHandler::tr("Quantité de gel Qm liée à la structure de la chaussée"));
    // Must equal the number of cells appended below: type, origin of e, value of e and Qm make
    // four, and an automatic e adds the selected layer and criterion. The borders are drawn from
    // this count before the cells exist.
    const int rows = qpf.eAutomatic ? 6 : 4;
    if (qpf.heavyRoadWay) {
        m_h.ensureSpace((rows + 1) * h);
        const int y = m_h.cursorY();
        p.setPen(tablePen());
        for (int k = 0; k <= rows; ++k)
            p.drawLine(x, y + k * h, x + w, y + k * h);
        // The left column takes a third of the width for the labels and the rest is for the
        // values; the text rectangles below use the same split.
        for (int c : {x, x + w / 3, x + w})
            p.drawLine(c, y, c, y + rows * h);
        QList<QPair<QString, QString>> cells;
        cells.append({CalculationNoteHandler::tr("Type de chaussée"),
                      CalculationNoteHandler::tr("Chaussée épaisse (matériaux liés > 20 cm)")});
        if (qpf.eAutomatic) {
            cells.append(
                {CalculationNoteHandler::tr("Détermination de e"),
                 CalculationNoteHandler::tr("Calcul automatique basé sur la couche et le critère sélectionnés")});
            // eLayerText gives an empty text when no layer is selected, so that case is worded
            // here to avoid a blank cell.
            cells.append({CalculationNoteHandler::tr("Couche sélectionnée"),
                          qpf.eLayer < 0 ? CalculationNoteHandler::tr("aucune") : eLayerText(qpf)});
            cells.append({CalculationNoteHandler::tr("Critère sélectionné"), eCriterionText(qpf.eCriterion)});
        } else {
            // A file that does not say how e was found gives no ground to say the user typed it.
            cells.append({CalculationNoteHandler::tr("Détermination de e"),
                          qpf.eOriginKnown ? CalculationNoteHandler::tr("Valeur saisie par l'utilisateur")
                                           : CalculationNoteHandler::tr("Valeur lue dans le fichier du projet")});
        }
        // A thickness typed out of [0 ; 1] m is kept as -1: said so, never printed as a thickness.
        cells.append({CalculationNoteHandler::tr("Valeur de e"),
                      qpf.e < 0.0 ? CalculationNoteHandler::tr("non valide") : f(qpf.e, 3) + QStringLiteral(" m")});
        cells.append({QStringLiteral("Qm"), quantityWithUnit(qpf.qm)});
        p.setPen(Qt::black);
        for (int k = 0; k < cells.size(); ++k) {
            p.setFont(times(10, true));
            p.drawText(QRect(x, y + k * h, w / 3, h), Qt::AlignCenter, cells.at(k).first);
            p.setFont(times(10));
            p.drawText(QRect(x + w / 3, y + k * h, (2 * w) / 3, h), Qt::AlignCenter, cells.at(k).second);
        }
    } else {
        m_h.ensureSpace(2 * h);
        p.setPen(Qt::black);
        p.setFont(times(10));
        p.drawText(QRect(x, m_h.cursorY(), w, h), LEFT,
                   CalculationNoteHandler::tr("Chaussée peu épaisse (matériaux liés ≤ 20 cm)"));
        m_h.setCursorY(m_h.cursorY() + h);
        // A thin roadway takes no frost quantity from its structure, whatever was stored.
        p.drawText(QRect(x, m_h.cursorY(), w, h), LEFT, QStringLiteral("Qm = 0 ") + unitQ());
    }
    m_h.ensureSpace(static_cast<int>(6.5 * h));
    // The table was drawn from y without moving the cursor, so its rows are passed here with one
    // more line: 7 for six rows, 5 for four. The thin-roadway branch has already moved one line
    // and needs only one more.
    m_h.setCursorY(m_h.cursorY() + (qpf.heavyRoadWay ? (qpf.eAutomatic ? 7 : 5) : 1) * h);
    // Why the automatic e gives no Qm (or a nearly null e), in the words of the Qpf page: a value the table says is
    // not valid, or a Qm not calculable, is not left without its reason.
    if (qpf.heavyRoadWay && qpf.eAutomatic && !qpf.eReason.isEmpty()) {
        p.setPen(Qt::black);
        p.setFont(times(10));
        const int flags = LEFT | Qt::TextWordWrap;
        // Measures the wrapped text before drawing it. The rectangle of 100 lines only gives the
        // measurement room, and its position plays no part because just the height is kept.
        // Knowing the height allows the space to be reserved for the whole paragraph.
        const int height = p.boundingRect(QRect(x, 0, w, 100 * h), flags, qpf.eReason).height();
        m_h.ensureSpace(height + h);
        p.drawText(QRect(x, m_h.cursorY(), w, height), flags, qpf.eReason);
        m_h.setCursorY(m_h.cursorY() + height + h);
        // The reason has used up some of the page, so the room for the closing sum is requested
        // again.
        m_h.ensureSpace(static_cast<int>(6.5 * h));
    }

    m_h.writeSubSection(CalculationNoteHandler::tr("Quantité de gel totale Qpf"));
    p.setFont(times(12));
    p.setPen(Qt::black);
    // Places a label and its value at two fixed positions so that the terms line up as in a
    // written addition. It sets neither pen nor font and relies on those chosen just above.
    const auto total = [&](const QString &label, double value) {
        p.drawText(QRect(x + w / 5, m_h.cursorY(), w / 6, h), LEFT, label + QStringLiteral(" :"));
        p.drawText(QRect(x + w / 3, m_h.cursorY(), w / 3, h), LEFT, quantityWithUnit(value));
    };
    total(QStringLiteral("Qng"), qpf.qng);
    m_h.setCursorY(m_h.cursorY() + h);
    total(QStringLiteral("Qg"), qpf.qg);
    m_h.setCursorY(m_h.cursorY() + h);
    total(QStringLiteral("Qm"), qpf.qm);
    m_h.setCursorY(m_h.cursorY() + h);
    p.setPen(tablePen());
    const int y = m_h.cursorY();
    // Two close lines under the terms mark the result of the sum. The cursor then moves only a
    // quarter of a line, which keeps the total near them, and the pen must be black again before
    // total() writes.
    p.drawLine(x + w / 3, y, x + w / 3 + w / 5, y);
    p.drawLine(x + w / 3, y + 30, x + w / 3 + w / 5, y + 30);
    p.setPen(Qt::black);
    m_h.setCursorY(y + h / 4);
    // The total is printed as it was stored, not added up here, so a negative Qpf is worded as not
    // computable like its terms.
    total(QStringLiteral("Qpf"), qpf.qpf);
    m_h.nextPage();
}
