/*
 * Writes the input data of a road calculation into the note: the structure table, the load, the
 * traffic, and the admissible values with their parameters. Each section is gated by its own bit
 * of the note handler, 0 to 3, and reads its model object without changing it. All of them draw
 * with the handler's painter at the handler's cursor: they ask for space, read the cursor again,
 * since a new page moves it, draw, then move the cursor past what they drew. The header helpers
 * draw at the y they are given and leave the cursor to their caller, which lets a table repeat its
 * header on each new page.
 */
#include "roadnotedata.h"

#include "avstdroad.h"
#include "calculationnotehandler.h"
#include "consoletrace.h"
#include "handoverline.h"
#include "jumelage.h"
#include "layer.h"
#include "layerlimits.h"
#include "libraryvalues.h"
#include "roadnumbers.h"
#include "structure.h"
#include "traficroutier.h"

#include <QImage>
#include <QPainter>

namespace {

using NoteStyle::times;

QPen gridPen()
{
    return NoteStyle::pen(Qt::black, 15);
}

const int DATA_LEFT = Qt::AlignLeft | Qt::AlignVCenter;

} // namespace

// --- Structure ---------------------------------------------------------------------------------------------------

void RoadNoteData::structureHeader(int y)
{
    QPainter &p = m_h.painter();
    const int x = m_h.cursorX();
    const int w = m_h.usableWidth();
    const int l = m_h.lineHeight();
    // The table has eight columns of width m. The library name spans columns 3 and 4, which is why
    // no vertical line is drawn at 4, here or in the rows.
    const int m = w / 8;
    p.setPen(gridPen());
    p.drawLine(x, y, x + w, y);
    p.drawLine(x, y + 2 * l, x + w, y + 2 * l);
    for (int k : {0, 1, 2, 3, 5, 6, 7, 8})
        p.drawLine(x + k * m, y, x + k * m, y + 2 * l);
    p.setPen(Qt::black);
    p.setFont(times(10, true));
    // left and span count columns, not pixels: {3, 2} starts at x + 3 * m and is 2 * m wide.
    const struct
    {
        int left;
        int span;
        QString label;
    } cells[] = {
        {0, 1, CalculationNoteHandler::tr("Epaisseur\n(m)")}, {1, 1, CalculationNoteHandler::tr("Module\n(MPa)")},
        {2, 1, CalculationNoteHandler::tr("Nu\n(-)")},        {3, 2, CalculationNoteHandler::tr("Bibliothèque")},
        {5, 1, CalculationNoteHandler::tr("Matériau")},       {6, 1, CalculationNoteHandler::tr("Temp.\n(°C)")},
        {7, 1, CalculationNoteHandler::tr("Fréq.\n(Hz)")},
    };
    for (const auto &c : cells)
        p.drawText(QRect(x + c.left * m, y, c.span * m, 2 * l), Qt::AlignCenter, c.label);
}

void RoadNoteData::writeStructure(const Structure *structure)
{
    if (!m_h.hasSection(0))
        return;
    m_h.writeSection(CalculationNoteHandler::tr("Structure"));
    QPainter &p = m_h.painter();
    // A null structure counts as no layers: the section title and the table header are still
    // printed.
    const int n = structure ? structure->getLayerNb() : 0;
    const int x = m_h.cursorX();
    const int w = m_h.usableWidth();
    const int l = m_h.lineHeight();
    const int m = w / 8;
    // Room for the two-line header and the two lines of a first layer, so that the header does not
    // stand alone at the foot of a page.
    m_h.ensureSpace(4 * l);
    structureHeader(m_h.cursorY());
    // structureHeader leaves a bold font and a plain black pen on the shared painter, so both are
    // set again before the rows, here and after a page change.
    p.setPen(gridPen());
    p.setFont(times(10));
    m_h.setCursorY(m_h.cursorY() + 2 * l);

    for (int i = 0; i < n; ++i) {
        const Layer *layer = structure->getLayer(i);
        if (!layer)
            continue;
        // A layer takes two lines, its values and its interface, and is kept whole: with the
        // cursor at 9000, lines of 200 and a limit of 9300, it would end at 9400 and goes to the
        // next page.
        if (m_h.cursorY() + 2 * l > m_h.pageBottomLimit()) {
            m_h.nextPage();
            structureHeader(m_h.cursorY());
            p.setPen(gridPen());
            p.setFont(times(10));
            m_h.setCursorY(m_h.cursorY() + 2 * l);
        }
        const int y = m_h.cursorY();
        // The last layer has nothing beneath it: its thickness reads "Inf." and it gets no
        // interface line.
        const bool last = (i == n - 1);
        p.drawLine(x, y, x + w, y);
        const QString library = CalculationNoteHandler::normLabel(layer->getBibName());
        // A layer the page shows without temperature and frequency has none in the note either.
        const bool thermal = LibraryValues::hasThermalValues(layer);
        const struct
        {
            int left;
            int span;
            QString text;
        } cells[] = {
            {0, 1, last ? CalculationNoteHandler::tr("Inf.") : g6(layer->getEpaisseur())},
            // A modulus still to be typed is said so, not by the 0 that marks it.
            {1, 1, LayerLimits::modulusGiven(layer->getModule()) ? g6(layer->getModule()) : LayerLimits::notGiven()},
            {2, 1, g6(layer->getNu())},
            {3, 2, library},
            {5, 1, HandOverLine::layerName(*layer)},
            {6, 1, thermal ? g6(layer->getTemperature()) : QStringLiteral("-")},
            {7, 1, thermal ? g6(layer->getFrequence()) : QStringLiteral("-")},
        };
        for (const auto &c : cells)
            p.drawText(QRect(x + c.left * m, y, c.span * m, l), Qt::AlignCenter, c.text);
        // The trace shows the stored library name beside the label printed, so the conversion by
        // normLabel can be followed.
        ConsoleTrace::line(QStringLiteral("BibName : ") + layer->getBibName() + QStringLiteral(", unifié : ") +
                           library);
        p.drawLine(x, y + l, x + w, y + l);
        // The vertical lines stop after one text line here, since no interface row follows to
        // close the table.
        if (last) {
            for (int k : {0, 1, 2, 3, 5, 6, 7, 8})
                p.drawLine(x + k * m, y, x + k * m, y + l);
        } else {
            // An interface code other than 0, 1 or 2 leaves the text empty, but the row is still
            // drawn, so the rows keep the same height.
            QString interfaceLabel;
            switch (layer->getInterface()) {
            case 0:
                interfaceLabel = CalculationNoteHandler::tr("Glissant");
                break;
            case 1:
                interfaceLabel = CalculationNoteHandler::tr("Collé");
                break;
            case 2:
                interfaceLabel = CalculationNoteHandler::tr("1/2 Collé");
                break;
            default:
                break;
            }
            p.drawText(QRect(x, y + l, 8 * m, l), Qt::AlignCenter, interfaceLabel);
            // Only the two outer borders run through both lines; the inner ones stop after the
            // first, so that the interface label has the full width to itself.
            p.drawLine(x, y, x, y + 2 * l);
            p.drawLine(x + 8 * m, y, x + 8 * m, y + 2 * l);
            for (int k : {1, 2, 3, 5, 6, 7})
                p.drawLine(x + k * m, y, x + k * m, y + l);
            p.drawLine(x, y + 2 * l, x + w, y + 2 * l);
        }
        // The last layer also moves the cursor by two lines, which leaves a blank line under the
        // table.
        m_h.setCursorY(y + 2 * l);
    }
}

// --- Load --------------------------------------------------------------------------------------------------------

void RoadNoteData::writeChargement(const Jumelage *load)
{
    if (!m_h.hasSection(1))
        return;
    // A null load takes the same path as an unknown option, -1. That path returns before the first
    // getter below, so load is not dereferenced when null.
    const int option = load ? load->getOptionJum() : -1;
    const int l = m_h.lineHeight();
    const bool known = option >= 0 && option <= 2;
    // The space is asked for before the heading is written, so that the heading stays on the same
    // page as its data.
    m_h.ensureSpace((known ? 7 : 3) * l);
    m_h.writeSection(CalculationNoteHandler::tr("Chargement"));
    QPainter &p = m_h.painter();
    p.setFont(times(12));
    const int x = m_h.cursorX();
    const int y = m_h.cursorY();
    const int w = m_h.usableWidth();

    QString title;
    QString image;
    switch (option) {
    case 0:
        title = CalculationNoteHandler::tr("Jumelage français standard");
        image = QStringLiteral(":/ihm/images/jumStand.png");
        break;
    case 1:
        title = CalculationNoteHandler::tr("Autre jumelage");
        image = QStringLiteral(":/ihm/images/jumAutre.png");
        break;
    case 2:
        title = CalculationNoteHandler::tr("Roue isolée");
        image = QStringLiteral(":/ihm/images/roueIsolee.png");
        break;
    default:
        title = CalculationNoteHandler::tr("Charge non définie");
        break;
    }
    p.setPen(Qt::red);
    p.drawText(QRect(x, y, w, l), DATA_LEFT, title);
    p.setPen(Qt::black);
    // An undefined load prints its title line only, without values or picture.
    if (!known) {
        m_h.setCursorY(y + l);
        return;
    }
    // A wheel load held as 0.0325 MN is printed as 32.5 kN.
    QStringList lines{CalculationNoteHandler::tr("Rayon (m) = ") + g6(load->getRayon()),
                      CalculationNoteHandler::tr("Pression (MPa) = ") + g6(load->getPression()),
                      // The wheel load is held in MN and read in kN.
                      CalculationNoteHandler::tr("Poids/roue (kN) = ") + g6(1000.0 * load->getPoidsRoue())};
    // A single wheel has no twin, hence no spacing to print.
    if (option != 2)
        lines << CalculationNoteHandler::tr("Entraxe (m) = ") + g6(load->getEntreAxe());
    for (int k = 0; k < lines.size(); ++k)
        p.drawText(QRect(x, y + (k + 1) * l, w, l), DATA_LEFT, lines.at(k));
    const QImage picture(image);
    if (!picture.isNull()) {
        // The picture fits in a square of five text lines, the height of the title and the four
        // values of a twin load, and starts level with the title.
        p.drawImage(QPoint(static_cast<int>(0.75 * w), y),
                    picture.scaled(5 * l, 5 * l, Qt::KeepAspectRatio, Qt::FastTransformation));
    }
    // The extra line counts the title: five lines for a twin load, four for a single wheel.
    m_h.setCursorY(y + (lines.size() + 1) * l);
}

// --- Traffic -----------------------------------------------------------------------------------------------------

void RoadNoteData::writeTrafic(const TraficRoutier *trafic)
{
    if (!m_h.hasSection(2) || !trafic)
        return;
    QPainter &p = m_h.painter();
    p.setFont(times(12));
    p.setPen(Qt::black);
    // Without cumulated traffic the section is dropped whole, heading included, because the test
    // comes before writeSection.
    if (trafic->getPl() == 0.0)
        return;
    const int l = m_h.lineHeight();
    QStringList lines{CalculationNoteHandler::tr("Trafic cumulé PL : ") + g6(trafic->getPl())};
    // Configuration 1 prints the cumulated figure alone. Any other also prints the daily mean, the
    // growth rate and the service life.
    if (trafic->getConfigPl() != 1) {
        lines << CalculationNoteHandler::tr("Moyenne journalière annuelle : ") + g6(trafic->getMJA());
        // One growth rate is printed, arithmetic or geometric, according to this flag.
        if (trafic->getConfigAccArit() != 0)
            lines << CalculationNoteHandler::tr("Taux d'accroissement Arithmétique : ") + g6(trafic->getAccArit());
        else
            lines << CalculationNoteHandler::tr("Taux d'accroissement Géométrique : ") + g6(trafic->getAccGeom());
        lines << CalculationNoteHandler::tr("Durée de service : ") + g6(trafic->getService());
    }
    // lines holds one or four entries, and the space is two lines more than the text, so that the
    // heading fits with it.
    m_h.ensureSpace((lines.size() == 1 ? 3 : 6) * l);
    m_h.writeSection(CalculationNoteHandler::tr("Trafic"));
    // The heading is written with the same painter, so font and pen are set again rather than
    // expected to have survived it.
    p.setFont(times(12));
    p.setPen(Qt::black);
    const int y = m_h.cursorY();
    for (int k = 0; k < lines.size(); ++k)
        p.drawText(QRect(m_h.cursorX(), y + k * l, m_h.usableWidth(), l), DATA_LEFT, lines.at(k));
    m_h.setCursorY(y + lines.size() * l);
}

// --- Admissible values -------------------------------------------------------------------------------------------

void RoadNoteData::admissibleHeader(int y)
{
    QPainter &p = m_h.painter();
    const int x = m_h.cursorX();
    const int w = m_h.usableWidth();
    const int l = m_h.lineHeight();
    const int q = w / 4;
    p.setPen(gridPen());
    p.drawLine(x, y, x + w, y);
    p.drawLine(x, y + l, x + w, y + l);
    // The vertical lines run through the header and one line below it, where the first row goes.
    // Each row draws its own borders as well.
    for (int k = 0; k <= 4; ++k)
        p.drawLine(x + k * q, y, x + k * q, y + 2 * l);
    p.setPen(Qt::black);
    const QString labels[] = {CalculationNoteHandler::tr("N° Couche"), CalculationNoteHandler::tr("Matériau"),
                              CalculationNoteHandler::tr("Critère"), CalculationNoteHandler::tr("Valeur calculée")};
    for (int k = 0; k < 4; ++k)
        p.drawText(QRect(x + k * q, y, q, l), Qt::AlignCenter, labels[k]);
}

void RoadNoteData::writeValeursAdmissibles(const Structure *structure, const QHash<int, QStringList> &dropped)
{
    if (!m_h.hasSection(3) || !structure)
        return;
    struct Verified
    {
        int index;
        const Layer *layer;
        const AVStdRoad *av;
    };
    QList<Verified> verified;
    // Two conditions are kept apart: one checked layer is enough to open the section, but a layer
    // gets a row only if its criterion is not 0. With checked layers that all have criterion 0,
    // the heading and the table header are printed without rows.
    bool anyChecked = false;
    for (int i = 0; i < structure->getLayerNb(); ++i) {
        const Layer *layer = structure->getLayer(i);
        const AVStdRoad *av = layer ? layer->getAVStdRoad() : nullptr;
        if (!av || !av->getBoxChecked())
            continue;
        anyChecked = true;
        // The layer's zero-based index is stored because null, unchecked and criterion-less layers
        // are skipped: the position in verified is not the layer number, and dropped is looked up
        // by that index.
        if (av->getCritere() != 0)
            verified.append({i, layer, av});
    }
    if (!anyChecked)
        return;
    QPainter &p = m_h.painter();
    p.setFont(times(12));
    p.setPen(Qt::black);
    const int l = m_h.lineHeight();
    const int x = m_h.cursorX();
    const int w = m_h.usableWidth();
    const int q = w / 4;
    m_h.ensureSpace(7 * l);
    m_h.writeSection(CalculationNoteHandler::tr("Valeurs admissibles"));
    p.setFont(times(12));
    admissibleHeader(m_h.cursorY());
    m_h.setCursorY(m_h.cursorY() + l);

    for (const Verified &v : verified) {
        // A row is one line high. The test comes before anything is drawn, and the new page starts
        // with the header again.
        if (m_h.cursorY() + l > m_h.pageBottomLimit()) {
            m_h.nextPage();
            p.setFont(times(12));
            admissibleHeader(m_h.cursorY());
            m_h.setCursorY(m_h.cursorY() + l);
        }
        const int y = m_h.cursorY();
        p.setPen(gridPen());
        for (int k = 0; k <= 4; ++k)
            p.drawLine(x + k * q, y, x + k * q, y + l);
        p.drawLine(x, y, x + w, y);
        p.drawLine(x, y + l, x + w, y + l);
        p.setPen(Qt::black);
        // A criterion outside 1 to 3 leaves the symbol empty, and the row then shows its borders
        // without text.
        QString symbol;
        double value = 0.0;
        switch (v.av->getCritere()) {
        case 1:
            symbol = QStringLiteral("εT");
            value = v.av->getEpsiT();
            break;
        case 2:
            symbol = QStringLiteral("σT");
            value = v.av->getSigmaT();
            break;
        case 3:
            symbol = QStringLiteral("εZ");
            value = v.av->getEpsiZ();
            break;
        default:
            break;
        }
        if (!symbol.isEmpty()) {
            // A value of exactly 0 has not been computed yet: the cell stays empty, or says that the value was
            // withdrawn when an input changed since it was calculated (why is said under the table).
            const bool withdrawn = value == 0.0 && !dropped.value(v.index).isEmpty();
            // Layer index 2 is printed as 3. A value of 0 gives "retirée" when dropped lists
            // changed inputs for that index, and an empty cell otherwise; QHash returns an empty
            // list for an index it does not hold.
            const QString cells[] = {QString::number(v.index + 1), HandOverLine::layerName(*v.layer), symbol,
                                     value != 0.0 ? f(value, 3)
                                     : withdrawn  ? CalculationNoteHandler::tr("retirée")
                                                  : QString()};
            for (int k = 0; k < 4; ++k)
                p.drawText(QRect(x + k * q, y, q, l), Qt::AlignCenter, cells[k]);
        }
        m_h.setCursorY(y + l);
    }
    // Why each value withdrawn is not there, set off from the table above and the parameters below.
    bool said = false;
    // A second pass, so that the explanations stand together under the finished table instead of
    // breaking its rows.
    for (const Verified &v : verified) {
        // Must pick the same value as the table does for criteria 1 to 3, or a row could say
        // "retirée" with no reason given below it.
        const double value = v.av->getCritere() == 1   ? v.av->getEpsiT()
                             : v.av->getCritere() == 2 ? v.av->getSigmaT()
                                                       : v.av->getEpsiZ();
        const QStringList changed = dropped.value(v.index);
        if (value != 0.0 || changed.isEmpty())
            continue;
        // The half line of space goes before the first sentence only; its counterpart after the
        // loop follows the last. Without a withdrawn value neither is added.
        if (!said)
            m_h.setCursorY(m_h.cursorY() + l / 2);
        said = true;
        // The layer number goes in first: each arg call searches the text already filled in, and a
        // number cannot bring in a marker of its own.
        paragraph(CalculationNoteHandler::tr("Couche %1 : valeur admissible retirée, ses données ont changé depuis "
                                             "son calcul (%2) ; elle n'est pas calculée dans cette note.")
                      .arg(v.index + 1)
                      .arg(changed.join(QStringLiteral(", "))));
    }
    if (said)
        m_h.setCursorY(m_h.cursorY() + l / 2);

    // The parameter blocks follow in the order of the table, one per row, withdrawn or uncomputed
    // values included.
    for (const Verified &v : verified)
        admissibleParameters(v.index, v.av->getCritere(), v.av);
}

// A sentence under a table, wrapped to the width of the page.
void RoadNoteData::paragraph(const QString &text)
{
    QPainter &p = m_h.painter();
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    // The font must be set before the measurement, because fontMetrics describes the painter's
    // current font.
    p.setFont(times(12));
    // The rectangle fixes the width for wrapping, and its height of 0 is only a start: the
    // returned bounds grow with the number of lines. Measuring and drawing share the same flags,
    // so the height reserved suits the text drawn.
    const int height = p.fontMetrics().boundingRect(QRect(0, 0, m_h.usableWidth(), 0), flags, text).height();
    m_h.ensureSpace(height);
    // Set again because ensureSpace may start a new page with the shared painter.
    p.setFont(times(12));
    p.setPen(Qt::black);
    p.drawText(QRect(m_h.cursorX(), m_h.cursorY(), m_h.usableWidth(), height), flags, text);
    m_h.setCursorY(m_h.cursorY() + height);
}

// The risk in percent, as the page shows it with its tenth (a fraction to two decimals would print 7.5 % as 0.07). A
// risk the page did not round (a project file, a guide) may carry a hundredth, as the guides give it: the note prints
// it too, since the calculation used it (7.25 %, not 7.2 %).
QString RoadNoteData::riskText(const AVStdRoad *av)
{
    const double percent = av->getDblR() * 100.0;
    // The second decimal decides the format: 0.075 gives 7.50 and is printed as 7.5, 0.0725 gives
    // 7.25 and stays so, and 0.05 is printed as 5.0. The short form is rounded from the percentage
    // itself, not from the text.
    const QString hundredths = RoadNumbers::fixed(percent, 2);
    const QString shown = hundredths.endsWith(QLatin1Char('0')) ? RoadNumbers::fixed(percent, 1) : hundredths;
    return CalculationNoteHandler::tr("Risque: ") + shown + QStringLiteral(" %");
}

void RoadNoteData::admissibleParameters(int index, int critere, const AVStdRoad *av)
{
    QPainter &p = m_h.painter();
    const int l = m_h.lineHeight();
    const int x = m_h.cursorX();
    const int w = m_h.usableWidth();
    // The parameters stand in three columns of equal width.
    const int u = w / 3;
    p.setFont(times(12));
    p.setPen(Qt::black);
    m_h.ensureSpace(l);
    p.setFont(times(12));
    p.setPen(Qt::black);
    p.drawText(QRect(x, m_h.cursorY(), w, l), DATA_LEFT,
               CalculationNoteHandler::tr("Couche ") + QString::number(index + 1));

    // 1/Kd is printed as its name says: the holder keeps Kd.
    const QString inverseKd = av->getDblKd() != 0.0 ? f(1.0 / av->getDblKd(), 3) : QStringLiteral("-");
    // Kr goes with the value it was calculated for: none printed beside a value not calculated.
    const double value = critere == 1 ? av->getEpsiT() : av->getSigmaT();
    // Kr needs both a calculated value and a positive coefficient; otherwise a dash is printed.
    // Under criterion 3 value reads getSigmaT, which has no effect because those rows do not print
    // Kr.
    const QString kr = value != 0.0 && av->getDblKr() > 0.0 ? f(av->getDblKr(), 3) : QStringLiteral("-");
    QList<QStringList> rows;
    // Both count text lines. space covers the layer's title line and its rows, and advance is how
    // far the cursor moves from the title, blank lines included. Four rows give 5 and 7, so two
    // lines stay blank; the two rows of criterion 3 give 3 and 4, so one does.
    int space = 1;
    int advance = 1;
    switch (critere) {
    case 1:
        rows = {{QStringLiteral("CAM: ") + f(av->getDblCAM(), 2), QStringLiteral("NE: ") + f(av->getDblNE(), 0),
                 riskText(av)},
                {QStringLiteral("ε_6: ") + f(av->getDblEpsi6(), 3), QStringLiteral("-1/b: ") + f(av->getDblMUnB(), 3),
                 QStringLiteral("E(T,f)(MPa): ") + f(av->getDblEDD(), 0)},
                {QStringLiteral("E(Eq,f)(MPa): ") + f(av->getDblETF(), 0),
                 QStringLiteral("S_h: ") + f(av->getDblSh(), 3), QStringLiteral("S_n: ") + f(av->getDblSn(), 3)},
                {QStringLiteral("Kr: ") + kr, QStringLiteral("Kc: ") + f(av->getDblKc(), 3),
                 QStringLiteral("Ks: ") + f(av->getDblKs(), 3)}};
        space = 5;
        advance = 7;
        break;
    case 2:
        // Each row must hold exactly three texts, because the drawing loop reads at(0) to at(2)
        // unchecked. Unused cells are filled with an empty QString.
        rows = {
            {QStringLiteral("CAM: ") + f(av->getDblCAM(), 2), QStringLiteral("NE: ") + f(av->getDblNE(), 0),
             riskText(av)},
            {QStringLiteral("σ_6: ") + f(av->getDblSigma6(), 3), QStringLiteral("-1/b: ") + f(av->getDblMUnB(), 3),
             QStringLiteral("1/Kd: ") + inverseKd},
            {QStringLiteral("S_h: ") + f(av->getDblSh(), 3), QStringLiteral("S_n: ") + f(av->getDblSn(), 3),
             QStringLiteral("Kr: ") + kr},
            {QStringLiteral("Kc: ") + f(av->getDblKc(), 3), QStringLiteral("Ks: ") + f(av->getDblKs(), 3), QString()}};
        space = 5;
        advance = 7;
        break;
    case 3:
        rows = {{QStringLiteral("CAM: ") + f(av->getDblCAM(), 2), QStringLiteral("NE: ") + f(av->getDblNE(), 0),
                 CalculationNoteHandler::tr("Coeff A: ") + f(av->getDblA(), 3)},
                {CalculationNoteHandler::tr("Pente b: ") + f(av->getDblb(), 3), QString(), QString()}};
        space = 3;
        advance = 4;
        break;
    // An unknown criterion leaves rows empty: the title line stands alone and the cursor moves by
    // one line.
    default:
        break;
    }
    if (!rows.isEmpty()) {
        m_h.ensureSpace(space * l);
        p.setFont(times(12));
        p.setPen(Qt::black);
    }
    // Read after ensureSpace, which may have moved the cursor.
    const int y = m_h.cursorY();
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < 3; ++c)
            p.drawText(QRect(x + c * u, y + (r + 1) * l, u, l), DATA_LEFT, rows.at(r).at(c));
    }
    m_h.setCursorY(y + advance * l);
}
