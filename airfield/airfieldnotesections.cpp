/*
 * Lays out the sections of the airfield calculation note (layer structure, criteria, traffic,
 * damage graphs, synthesis) as tables and curves drawn with QPainter. Each section writer first
 * asks the handler m_h whether its section is wanted, then draws at the handler's cursor and moves
 * that cursor down, so the writers share one position and run in the order of the note. A call to
 * ensureSpace may start a new page, after which a table draws its header again and reads the
 * cursor afresh. The list from CalculGrille::calculatedPlanes ties the plane titles to the groups
 * of curves held in CanvasData.
 */
#include "airfieldnotesections.h"

#include "aeroscreens.h"
#include "avion2.h"
#include "aviondb.h"
#include "avstdroad.h"
#include "calculationnotehandler.h"
#include "calculavion.h"
#include "calculgrille.h"
#include "canvasdata.h"
#include "consoletrace.h"
#include "layer.h"
#include "messagenumber.h"
#include "structure.h"
#include "trafic.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

using NoteStyle::times;

// Numbers as the note prints them, in the decimal mark of the language it is written in.
QString g6(double v)
{
    // Six significant digits in the 'g' format: 73500 prints as 73500, but 1234567 becomes
    // 1.23457e+06, so large values lose digits here.
    return MessageNumber::marked(QString::number(v, 'g', 6));
}

// Takes a number of decimals, where g6 keeps a number of significant digits; coefficients, damages
// and axis labels go through this one.
QString f(double v, int n)
{
    return MessageNumber::cellFixed(v, n);
}

// The painter keeps its pen between calls, so the drawing steps set the pen they need instead of
// relying on the one left by the previous step.
QPen blackPen()
{
    return NoteStyle::pen(Qt::black, 15);
}

const int CENTRE = Qt::AlignCenter;
// AlignLeft alone would leave the text at the top of its box; AlignVCenter puts it at mid-height,
// level with the CENTRE cells.
const int LEFT = Qt::AlignLeft | Qt::AlignVCenter;

QFont font(int points, bool bold)
{
    QFont font = times(points, bold);
    // Set after times() so that the weight follows the flag exactly, whatever weight times() gave
    // the font.
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    return font;
}

void line(QPainter &p, int x1, int y1, int x2, int y2)
{
    p.drawLine(x1, y1, x2, y2);
}

void text(QPainter &p, const QRectF &box, int flags, const QString &s)
{
    p.drawText(box, flags, s);
}

// The three catalogue labels of an aircraft, the type named as the pages name it; empty when the catalogue does not
// hold it.
QStringList aircraftLabels(const Avion2 *a, const AvionDB *db)
{
    // Both paths return three strings, so callers may read at(0) to at(2) without a size check,
    // even for a null aircraft or a null catalogue.
    if (!a || !db || !db->getAvion(a->getMarque(), a->getModele(), a->getType()))
        return {QString(), QString(), QString()};
    return {db->marqueLabel(a->getMarque()), db->getStrModele(a->getMarque(), a->getModele()),
            AeroScreens::typeLabel(db, a->getMarque(), a->getModele(), a->getType())};
}

// The painter and where a table header starts: the cursor, the line height and the usable width of the sheet.
struct SheetPlace
{
    // A reference, so pen and font changes made through a SheetPlace act on the note's own
    // painter. The other members are copies and go stale once the cursor moves or the page
    // changes.
    QPainter &p;
    int x;
    int y;
    int L;
    int W;
};

// Reads the handler at the moment of the call. A header works from this y and stores the new
// position with setCursorY, so it has to be called again to see that position.
SheetPlace sheetAt(CalculationNoteHandler &h)
{
    return {h.painter(), h.cursorX(), h.cursorY(), h.lineHeight(), h.usableWidth()};
}

// Zero means no criterion and also covers a null layer or one without an AVStdRoad record. A
// non-zero result therefore guarantees that the record exists, which criteriaLaws relies on when
// it dereferences it.
int critereOf(const Layer *l)
{
    return l && l->getAVStdRoad() ? l->getAVStdRoad()->getCritere() : 0;
}

// Criterion codes of a calculated plane.
constexpr int NOTE_PLANE_TENSILE_STRAIN = 0;
// Both codes belong to CalculatedPlane::critere and differ from a layer's getCritere(), where 1 is
// the tensile strain law and 3 the vertical one. The two numberings must not be mixed.
constexpr int NOTE_PLANE_VERTICAL_STRAIN = 1;

// The plane the calculation computes for layer i, 0 upper or 1 lower; -1 when it computes none there.
int computedSide(const Structure *structure, int i)
{
    // The first plane found for the layer decides, by the parity of its number: plane 4 gives 0,
    // upper, and plane 5 gives 1, lower.
    for (const CalculGrille::CalculatedPlane &p : CalculGrille::calculatedPlanes(structure)) {
        if (p.layer == i)
            return p.plane % 2;
    }
    return -1;
}

} // namespace

// ---- texts

QString AirfieldNoteSections::subgradeCategory(double modulus)
{
    // Each bound belongs to the category above it: 59.9 gives D, 60 gives C, 100 gives B and 150
    // gives A.
    if (modulus < 60.0)
        return QStringLiteral("D");
    if (modulus < 100.0)
        return QStringLiteral("C");
    if (modulus < 150.0)
        return QStringLiteral("B");
    return QStringLiteral("A");
}

QString AirfieldNoteSections::pcrText(double pcr, double modulus)
{
    // A modulus that is not a number falls to the last category.
    const QString category = std::isnan(modulus) ? QStringLiteral("A") : subgradeCategory(modulus);
    // No rating (never computed, dropped with its inputs, or not possible) reads "XXX", as on the rating page: a 0
    // printed as a number would read as a rating.
    QString value = std::isfinite(pcr) && pcr > 0.0 ? f(pcr, 0) : QString();
    // A small positive rating can still round to zero: 0.3 printed without decimals is "0" and is
    // replaced too, although it passed the test pcr > 0.0.
    if (value.isEmpty() || value == QLatin1String("0"))
        value = QStringLiteral("XXX");
    // A rating of 52 on a modulus of 80 reads "52 F/C/W/T".
    return value + QStringLiteral(" F/") + category + QStringLiteral("/W/T");
}

QString AirfieldNoteSections::riskText(double risk)
{
    // The risk is held as a fraction, so 0.05 prints as 5 percent, with two decimals.
    return CalculationNoteHandler::tr("Risque : ") + f(100.0 * risk, 2) + QStringLiteral(" %");
}

// Titles of the strain planes, in the order of calculatedPlanes. planeGroups applies the same
// filter to the same list, so entry j of both results describes one plane; a change to one filter
// needs the same change in the other.
QStringList AirfieldNoteSections::planeTitles(const Structure *structure)
{
    QStringList titles;
    for (const CalculGrille::CalculatedPlane &p : CalculGrille::calculatedPlanes(structure)) {
        if (p.critere != NOTE_PLANE_TENSILE_STRAIN && p.critere != NOTE_PLANE_VERTICAL_STRAIN)
            continue;
        // Layers are counted from 0 in the list and from 1 in the note: layer 1, plane 3, critere
        // 0 reads as "Couche 2", lower plane, EpsilonT.
        titles << CalculationNoteHandler::tr("Couche ") + QString::number(p.layer + 1) + QStringLiteral(" - ") +
                      structure->getLayer(p.layer)->getMateriau() + QStringLiteral(", ") +
                      (p.plane % 2 == 1 ? CalculationNoteHandler::tr("plan inférieur")
                                        : CalculationNoteHandler::tr("plan supérieur")) +
                      (p.critere == NOTE_PLANE_TENSILE_STRAIN ? QStringLiteral(", EpsilonT")
                                                              : QStringLiteral(", EpsilonZ"));
    }
    return titles;
}

// Returns positions in the full list, not among the planes kept, because the store also has groups
// for the planes left out. Planes whose critere values are 1, 2, 0 give the positions 0 and 2.
QList<int> AirfieldNoteSections::planeGroups(const Structure *structure)
{
    QList<int> groups;
    const QList<CalculGrille::CalculatedPlane> planes = CalculGrille::calculatedPlanes(structure);
    for (int k = 0; k < planes.size(); ++k) {
        if (planes.at(k).critere == NOTE_PLANE_TENSILE_STRAIN || planes.at(k).critere == NOTE_PLANE_VERTICAL_STRAIN)
            groups << k;
    }
    return groups;
}

// Counts the planes that planeTitles leaves out as well, since the size of a group in the store is
// worked out from the full number of planes.
int AirfieldNoteSections::calculatedPlaneCount(const Structure *structure)
{
    return CalculGrille::calculatedPlanes(structure).size();
}

QString AirfieldNoteSections::rserLine(bool rserCalculated, double rser)
{
    return (rserCalculated ? CalculationNoteHandler::tr("RseR calculée : ")
                           : CalculationNoteHandler::tr("RseR saisie : ")) +
           f(rser, 2) + QStringLiteral(" t");
}

QString AirfieldNoteSections::lifeText(double years, int decimals)
{
    // Tested first because isfinite is false for NaN too: the next test would print a dash where
    // the value is to stay blank.
    if (std::isnan(years))
        return QString();
    // Negative and infinite lives share the dash, while a life of 0 goes on and prints as a
    // number.
    if (years < 0.0 || !std::isfinite(years))
        return QStringLiteral("-");
    return f(years, decimals);
}

QColor AirfieldNoteSections::totalColour(double damage)
{
    // A damage of exactly 1.0 stays black; red starts above it.
    return damage > 1.0 ? QColor(255, 0, 0) : QColor(Qt::black);
}

// Width of the damage axis. A maximum below 0.01 is drawn against an axis that reaches 1: from 0
// to 0.004 the range is 1.0, whereas from 0 to 0.4 it is 0.4. damageGraph passes extents that
// include 0, so the result is at least 0.01 and can be divided by.
double AirfieldNoteSections::damageRange(double xmin, double xmax)
{
    return xmax < 0.01 ? 1.0 - xmin : xmax - xmin;
}

// The code is matched to the labels by their order in the list, so inserting or moving an entry
// changes what stored codes print. trafficTable passes -1 for a null aircraft.
QString AirfieldNoteSections::typeMasseLabel(int code)
{
    // The three named masses read the same in every language.
    return CalculationNoteHandler::labelOf(
        code, {QT_TRANSLATE_NOOP("CalculationNoteHandler", "Autre"), "Mrw", "Mtow", "Mlw"});
}

QString AirfieldNoteSections::mvtUnitLabel(int code)
{
    // QT_TRANSLATE_NOOP marks the literals for extraction and leaves them in the source language
    // here; a label without the mark would not be offered to translators.
    return CalculationNoteHandler::labelOf(code, {QT_TRANSLATE_NOOP("CalculationNoteHandler", "Mvts/jour"),
                                                  QT_TRANSLATE_NOOP("CalculationNoteHandler", "Mvts/semaine"),
                                                  QT_TRANSLATE_NOOP("CalculationNoteHandler", "Mvts/mois"),
                                                  QT_TRANSLATE_NOOP("CalculationNoteHandler", "Mvts/années"),
                                                  QT_TRANSLATE_NOOP("CalculationNoteHandler", "Mvts\ncumulés")});
}

QString AirfieldNoteSections::interfaceLabel(int code)
{
    return CalculationNoteHandler::labelOf(code, {QT_TRANSLATE_NOOP("CalculationNoteHandler", "Glissant"),
                                                  QT_TRANSLATE_NOOP("CalculationNoteHandler", "Collé"),
                                                  QT_TRANSLATE_NOOP("CalculationNoteHandler", "1/2 Collé")});
}

// ---- structure

void AirfieldNoteSections::structureHeader(int a)
{
    const auto [p, x, y, L, W] = sheetAt(m_h);
    p.setPen(blackPen());
    line(p, x, y, x + W, y);
    line(p, x, y + 2 * L, x + W, y + 2 * L);
    // The header is seven units of width a. Boundary 5 is left out because the library column
    // covers units 4 and 5.
    for (int k : {0, 1, 2, 3, 4, 6, 7})
        line(p, x + k * a, y, x + k * a, y + 2 * L);
    p.setFont(font(10, true));
    const int lefts[] = {0, 1, 2, 3, 4, 6};
    const int widths[] = {1, 1, 1, 1, 2, 1};
    const QString titles[] = {
        CalculationNoteHandler::tr("N° de la\nCouche"), CalculationNoteHandler::tr("Epaisseur\n(m)"),
        CalculationNoteHandler::tr("Module\n(MPa)"),    CalculationNoteHandler::tr("Nu\n(-)"),
        CalculationNoteHandler::tr("Bibliothèque"),     CalculationNoteHandler::tr("Matériau")};
    for (int c = 0; c < 6; ++c)
        text(p, QRectF(x + lefts[c] * a, y, widths[c] * a, 2 * L), CENTRE, titles[c]);
    m_h.setCursorY(y + 2 * L);
    p.setFont(font(10, false));
}

void AirfieldNoteSections::writeStructureAero(const Structure *structure)
{
    if (!m_h.hasSection(0))
        return;
    m_h.nextPage();
    m_h.writeSection(CalculationNoteHandler::tr("Structure"));
    const int W = m_h.usableWidth();
    const int L = m_h.lineHeight();
    // Integer division: with W = 1000, a is 142 and the seven columns end at 994, while the
    // horizontal rules run to x + W.
    const int a = W / 7;
    // Two lines for the header and two for the first layer, so that the header does not stand
    // alone at the foot of a page. The return value can be dropped because the header is drawn
    // next in either case.
    m_h.ensureSpace(4 * L);
    structureHeader(a);
    const int n = structure ? structure->getLayerNb() : 0;
    QPainter &p = m_h.painter();
    for (int i = 0; i < n; ++i) {
        // A true result means the rows go on elsewhere, so the headings are repeated. Cursor, pen
        // and font are taken after this step because the header changes all three.
        if (m_h.ensureSpace(2 * L))
            structureHeader(a);
        const Layer *layer = structure->getLayer(i);
        const int x = m_h.cursorX();
        const int y = m_h.cursorY();
        p.setPen(blackPen());
        p.setFont(font(10, false));
        line(p, x, y, x + W, y);
        // The bottom layer is shown with an infinite thickness and has no interface under it,
        // which is why it differs in both the thickness cell and the rules.
        const bool last = i == n - 1;
        const QString cells[] = {QString::number(i + 1),
                                 last ? CalculationNoteHandler::tr("Inf.") : g6(layer->getEpaisseur()),
                                 g6(layer->getModule()),
                                 g6(layer->getNu()),
                                 CalculationNoteHandler::normLabel(layer->getBibName()),
                                 layer->getMateriau()};
        const int lefts[] = {0, 1, 2, 3, 4, 6};
        const int widths[] = {1, 1, 1, 1, 2, 1};
        for (int c = 0; c < 6; ++c)
            text(p, QRectF(x + lefts[c] * a, y, widths[c] * a, L), CENTRE, cells[c]);
        line(p, x, y + L, x + W, y + L);
        // Above the last layer, the second line is a band over the full width that gives the bond
        // with the layer below. The inner column rules therefore stop at y + L and only the outer
        // edges run on to y + 2 * L.
        if (!last) {
            text(p, QRectF(x, y + L, W, L), CENTRE, interfaceLabel(layer->getInterface()));
            line(p, x, y, x, y + 2 * L);
            line(p, x + 7 * a, y, x + 7 * a, y + 2 * L);
            for (int k : {1, 2, 3, 4, 6})
                line(p, x + k * a, y, x + k * a, y + L);
            line(p, x, y + 2 * L, x + W, y + 2 * L);
        } else {
            for (int k : {0, 1, 2, 3, 4, 6, 7})
                line(p, x + k * a, y, x + k * a, y + L);
        }
        // The last layer also moves the cursor by two lines though it draws one, which leaves a
        // blank line under the table.
        m_h.setCursorY(y + 2 * L);
    }
}

// ---- criteria

void AirfieldNoteSections::criteriaHeader(int b)
{
    const auto [p, x, y, L, W] = sheetAt(m_h);
    p.setPen(blackPen());
    line(p, x, y, x + 4 * b, y);
    line(p, x, y + L, x + 4 * b, y + L);
    for (int k = 0; k <= 4; ++k)
        line(p, x + k * b, y, x + k * b, y + L);
    p.setFont(times(12));
    const QString titles[] = {CalculationNoteHandler::tr("N° Couche"), CalculationNoteHandler::tr("Plan"),
                              CalculationNoteHandler::tr("Matériau"), CalculationNoteHandler::tr("Critère")};
    for (int c = 0; c < 4; ++c)
        text(p, QRectF(x + c * b, y, b, L), CENTRE, titles[c]);
    m_h.setCursorY(y + L);
}

void AirfieldNoteSections::writeCriteres(const Structure *structure, double rser)
{
    if (!m_h.hasSection(2))
        return;
    // When the structure section is chosen it has already opened a page, and the criteria follow
    // below its table; otherwise they need a page of their own.
    if (!m_h.hasSection(0))
        m_h.nextPage();
    const int n = structure ? structure->getLayerNb() : 0;
    int withCriterion = 0;
    for (int i = 0; i < n; ++i)
        withCriterion += critereOf(structure->getLayer(i)) != 0 ? 1 : 0;
    // A null structure gives n = 0 and so leaves here, which lets the loop below and criteriaLaws
    // use the pointer without testing it.
    if (withCriterion == 0)
        return;
    const int L = m_h.lineHeight();
    const int W = m_h.usableWidth();
    // Asked for before the title is written, so that the title and the top of the table stay on
    // one page.
    m_h.ensureSpace(5 * L);
    m_h.writeSection(CalculationNoteHandler::tr("Critères de calcul"));
    const int b = W / 4;
    criteriaHeader(b);
    QPainter &p = m_h.painter();
    for (int i = 0; i < n; ++i) {
        const Layer *layer = structure->getLayer(i);
        const int c = critereOf(layer);
        if (c == 0)
            continue;
        if (m_h.ensureSpace(L))
            criteriaHeader(b);
        const int x = m_h.cursorX();
        const int y = m_h.cursorY();
        p.setPen(blackPen());
        for (int k = 0; k <= 4; ++k)
            line(p, x + k * b, y, x + k * b, y + L);
        line(p, x, y, x + 4 * b, y);
        line(p, x, y + L, x + 4 * b, y + L);
        p.setFont(times(12));
        // Codes 1 and 3 are the ones with text to show; another non-zero code leaves an empty
        // framed row here and a bare heading in criteriaLaws.
        if (c == 1 || c == 3) {
            // The plane the damage is computed on.
            const QString cells[] = {QString::number(i + 1),
                                     computedSide(structure, i) == 1 ? CalculationNoteHandler::tr("Inférieur")
                                                                     : CalculationNoteHandler::tr("Supérieur"),
                                     layer->getMateriau(), c == 1 ? QStringLiteral("εT") : QStringLiteral("εZ")};
            for (int k = 0; k < 4; ++k)
                text(p, QRectF(x + k * b, y, b, L), CENTRE, cells[k]);
        }
        m_h.setCursorY(y + L);
    }
    criteriaLaws(structure, rser);
}

// Needs a structure that is not null, which writeCriteres ensures by returning early when no layer
// has a criterion. Each layer with a criterion gets a heading, then a block whose height depends
// on its law.
void AirfieldNoteSections::criteriaLaws(const Structure *structure, double rser)
{
    const int L = m_h.lineHeight();
    const int W = m_h.usableWidth();
    const int cw = W / 3;
    QPainter &p = m_h.painter();
    for (int i = 0; i < structure->getLayerNb(); ++i) {
        const Layer *layer = structure->getLayer(i);
        const int c = critereOf(layer);
        if (c == 0)
            continue;
        // Enough for the tallest block, a heading and three rows, so a layer's parameters are not
        // split over two pages. There is no table header to repeat, so the result is not used.
        m_h.ensureSpace(5 * L);
        const int x = m_h.cursorX();
        const int y = m_h.cursorY();
        p.setPen(QPen(Qt::black));
        p.setFont(times(12));
        text(p, QRectF(x, y, W, L), LEFT, CalculationNoteHandler::tr("Couche ") + QString::number(i + 1));
        const AVStdRoad *av = layer->getAVStdRoad();
        if (c == 1) {
            // The tensile strain law of an airfield layer has no Ks, and its Kc follows from the reference wheel
            // load (with the layer's Kc(RseR) choice), not from the material: the note prints the Kc the damages
            // were counted with, and neither a Kc nor a Ks the calculation did not use.
            const QString kc = std::isfinite(rser)
                                   ? QStringLiteral("Kc : ") + f(CalculAvion::kc(rser, layer->getCritKcRseR()), 3)
                                   : QString();
            const QString cells[3][3] = {
                {QStringLiteral("ε_6 : ") + f(av->getDblEpsi6(), 3), QStringLiteral("-1/b : ") + f(av->getDblMUnB(), 3),
                 riskText(av->getDblR())},
                {QStringLiteral("E(Eq,f)(MPa) : ") + f(av->getDblETF(), 0),
                 QStringLiteral("S_h : ") + f(av->getDblSh(), 3), QStringLiteral("S_n : ") + f(av->getDblSn(), 3)},
                {QStringLiteral("Kr : ") + f(av->getDblKr(), 3), kc, QString()},
            };
            // Row r sits at r + 1 lines because the first line holds the layer heading.
            for (int r = 0; r < 3; ++r) {
                for (int k = 0; k < 3; ++k)
                    text(p, QRectF(x + k * cw, y + (r + 1) * L, cw, L), LEFT, cells[r][k]);
            }
            // The heading and three rows fill four of these lines; the other three separate the
            // block from the next layer.
            m_h.setCursorY(y + 7 * L);
        } else if (c == 3) {
            // The law the damage is counted with, whatever the layer's record holds.
            text(p, QRectF(x, y + L, cw, L), LEFT,
                 CalculationNoteHandler::tr("Coeff K : ") + f(CalculAvion::verticalLawCoefficient(av->getDblA()), 3));
            text(p, QRectF(x + cw, y + L, cw, L), LEFT,
                 CalculationNoteHandler::tr("Pente b : ") + f(CalculAvion::VERTICAL_LAW_SLOPE, 3));
            // Two lines are filled and two are left as the gap.
            m_h.setCursorY(y + 4 * L);
        } else {
            m_h.setCursorY(y + L);
        }
    }
}

// ---- traffic

void AirfieldNoteSections::trafficHeader(int x, int u, bool withAcr)
{
    QPainter &p = m_h.painter();
    const int y = m_h.cursorY();
    const int L = m_h.lineHeight();
    // Widths are counted in units of u, not in titles: the design table has 12 titles over 14
    // units, and the ACR column adds unit 14.
    const int columns = withAcr ? 15 : 14;
    const int t = columns * u;
    p.setPen(blackPen());
    // The upper band holds group headings over units 5 to 14 only: mass over 5 to 7, movements
    // over 7 to 11, other parameters over 11 to 14. The aircraft names and the ACR have no group.
    line(p, x + 5 * u, y, x + 14 * u, y);
    line(p, x, y + L, x + t, y + L);
    line(p, x, y + 3 * L, x + t, y + 3 * L);
    for (int k : {5, 7, 11, 14})
        line(p, x + k * u, y, x + k * u, y + L);
    for (int k = 0; k <= columns; ++k) {
        // No rule at 1 and 3, which fall inside the two-unit columns of manufacturer and model.
        // trafficTable skips the same positions, so rows and header stay aligned.
        if (k != 1 && k != 3)
            line(p, x + k * u, y + L, x + k * u, y + 3 * L);
    }
    p.setFont(font(10, true));
    text(p, QRectF(x + 5 * u, y, 2 * u, L), CENTRE, CalculationNoteHandler::tr("Masse"));
    text(p, QRectF(x + 7 * u, y, 4 * u, L), CENTRE, CalculationNoteHandler::tr("Mouvements"));
    text(p, QRectF(x + 11 * u, y, 3 * u, L), CENTRE, CalculationNoteHandler::tr("Autres paramètres"));
    struct Title
    {
        int left;
        int width;
        QString title;
    };
    // Two columns bear the title "Type": the one at unit 4 is the aircraft type, the one at unit 5
    // the kind of mass, under the mass heading.
    QList<Title> titles = {{0, 2, CalculationNoteHandler::tr("Constructeur")},
                           {2, 2, CalculationNoteHandler::tr("Modèle")},
                           {4, 1, CalculationNoteHandler::tr("Type")},
                           {5, 1, CalculationNoteHandler::tr("Type")},
                           {6, 1, CalculationNoteHandler::tr("Valeur\n(kg)")},
                           {7, 1, CalculationNoteHandler::tr("Nombre")},
                           {8, 1, CalculationNoteHandler::tr("Unités")},
                           {9, 1, CalculationNoteHandler::tr("Ta\n(%)")},
                           {10, 1, CalculationNoteHandler::tr("Trafic\ncumulé")},
                           {11, 1, CalculationNoteHandler::tr("Balayage\n(m)")},
                           {12, 1, CalculationNoteHandler::tr("Vitesse\n(km/h)")},
                           {13, 1, CalculationNoteHandler::tr("Teta eq.\n(°C)")}};
    if (withAcr)
        titles.append({14, 1, CalculationNoteHandler::tr("ACR")});
    for (const Title &c : titles)
        text(p, QRectF(x + c.left * u, y + L, c.width * u, 2 * L), CENTRE, c.title);
    m_h.setCursorY(y + 3 * L);
}

void AirfieldNoteSections::trafficTable(const QList<Avion2 *> &avions, const AvionDB *db, int period, TrafficKind kind)
{
    const bool withAcr = kind != TrafficKind::Design;
    // The orientation is set before nextPage so that the new page takes it, and width and line
    // height are read afterwards, when they belong to that page. The handler stays in landscape on
    // return; writeSynthese sets portrait for itself.
    m_h.setLandscape();
    m_h.nextPage();
    m_h.writeSection(CalculationNoteHandler::tr("Trafic"));
    const int W = m_h.usableWidth();
    const int L = m_h.lineHeight();
    // With the ACR and W = 1300, u is 100 and the 15 units span 1500. Without it and W = 1200, u
    // is again 100 and the 14 units span 1400. Both exceed the text width by two units.
    const int u = withAcr ? W / 13 : W / 12;
    // The table is about two units wider than the text: it overhangs the margins by about one unit on each side.
    const int x = m_h.leftMargin() - u;
    QPainter &p = m_h.painter();
    p.setPen(QPen(Qt::black));
    text(p, QRectF(m_h.cursorX(), m_h.cursorY(), W, L), LEFT,
         CalculationNoteHandler::tr("Période de calcul : ") + QString::number(period));
    m_h.setCursorY(m_h.cursorY() + L);
    text(p, QRectF(m_h.cursorX(), m_h.cursorY(), W, L), LEFT,
         CalculationNoteHandler::tr("Base de données avion : Nomek2020"));
    m_h.setCursorY(m_h.cursorY() + 2 * L);
    trafficHeader(x, u, withAcr);
    const int columns = withAcr ? 15 : 14;
    for (const Avion2 *a : avions) {
        if (m_h.ensureSpace(2 * L))
            trafficHeader(x, u, withAcr);
        const int y = m_h.cursorY();
        p.setPen(blackPen());
        for (int k = 0; k <= columns; ++k) {
            if (k != 1 && k != 3)
                line(p, x + k * u, y, x + k * u, y + L);
        }
        line(p, x, y + L, x + columns * u, y + L);
        // A null aircraft, or one without traffic, keeps its ruled row, and the numbers that
        // cannot be read are left blank.
        const Trafic *t = a ? a->getTrafic() : nullptr;
        const QStringList labels = aircraftLabels(a, db);
        struct Cell
        {
            int left;
            int width;
            QString text;
            int points;
        };
        QList<Cell> cells = {
            {0, 2, labels.at(0), 8},
            {2, 2, labels.at(1), 8},
            {4, 1, labels.at(2), 8},
            {5, 1, typeMasseLabel(a ? a->getTypeMasse() : -1), 10},
            {6, 1, a ? g6(a->getMasse()) : QString(), 10},
            {7, 1, t ? QString::number(t->getNbMvtU()) : QString(), 10},
            {8, 1, mvtUnitLabel(t ? t->getMvtUnit() : -1), 8},
            {9, 1, t ? growthText(t->getTauxAcc()) : QString(), 10},
            {10, 1, t ? QString::number(t->getNbMvtT()) : QString(), 10},
            {11, 1, t ? wanderText(t->getBalayage()) : QString(), 10},
            {12, 1, t ? g6(t->getVitesse()) : QString(), 10},
            {13, 1, a ? g6(a->getTetaEq()) : QString(), 10},
        };
        if (withAcr)
            cells.append({14, 1, a ? g6(a->getAcr()) : QString(), 10});
        p.setPen(QPen(Qt::black));
        for (const Cell &c : cells) {
            p.setFont(font(c.points, false));
            text(p, QRectF(x + c.left * u, y, c.width * u, L), CENTRE, c.text);
        }
        m_h.setCursorY(y + L);
    }
}

void AirfieldNoteSections::writeTraficAero(const QList<Avion2 *> &avions, const AvionDB *db, int period)
{
    if (!m_h.hasSection(1))
        return;
    trafficTable(avions, db, period, TrafficKind::Design);
}

void AirfieldNoteSections::writeTraficPCR(const QList<Avion2 *> &avions, const AvionDB *db, int period, double pcr,
                                          double platformModulus, double residualLife, const QString &ratingNote)
{
    // The same section number as writeTraficAero: the choice between the two calls decides whether
    // the traffic page carries the ACR column and the rating.
    if (!m_h.hasSection(1))
        return;
    trafficTable(avions, db, period, TrafficKind::Pcr);
    const int L = m_h.lineHeight();
    const int W = m_h.usableWidth();
    QPainter &p = m_h.painter();
    p.setPen(QPen(Qt::black));
    p.setFont(font(16, true));
    int y = m_h.cursorY() + L;
    text(p, QRectF(m_h.cursorX(), y, W, L), LEFT, CalculationNoteHandler::tr("PCR : ") + pcrText(pcr, platformModulus));
    y += L;
    text(p, QRectF(m_h.cursorX(), y, W, L), LEFT,
         CalculationNoteHandler::tr("Durée de vie résiduelle : ") + lifeText(residualLife, 1));
    m_h.setCursorY(y + L);
    // What the rating needed beyond the critical aircraft's data, each sentence in its own wrapped paragraph.
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    // Blank lines are dropped, so an empty note adds no paragraph and leaves the cursor where the
    // residual life ended.
    for (const QString &sentence : ratingNote.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        p.setFont(font(12, false));
        // For a rectangle of width W and no height, Qt returns the height the wrapped text needs.
        // The font must be set on the painter first, as the metrics come from it. The same height
        // serves for the space request, the box and the cursor.
        const int height = p.fontMetrics().boundingRect(QRect(0, 0, W, 0), flags, sentence).height();
        m_h.ensureSpace(height);
        p.setPen(QPen(Qt::black));
        // Set again because ensureSpace may have started a page between measuring and drawing, and
        // the text has to be drawn in the font it was measured in.
        p.setFont(font(12, false));
        text(p, QRectF(m_h.cursorX(), m_h.cursorY(), W, height), flags, sentence);
        m_h.setCursorY(m_h.cursorY() + height);
    }
}

void AirfieldNoteSections::writeTraficAdmPCR(const QList<Avion2 *> &avions, const AvionDB *db, int period,
                                             double residualLife)
{
    // Has its own section number, so this table can be chosen apart from the traffic of sections
    // writeTraficAero and writeTraficPCR.
    if (!m_h.hasSection(3))
        return;
    trafficTable(avions, db, period, TrafficKind::Admissible);
    const int L = m_h.lineHeight();
    QPainter &p = m_h.painter();
    p.setPen(QPen(Qt::black));
    p.setFont(font(16, true));
    const int y = m_h.cursorY() + 2 * L;
    text(p, QRectF(m_h.cursorX(), y, m_h.usableWidth(), L), CENTRE,
         CalculationNoteHandler::tr("Durée de vie résiduelle : ") + lifeText(residualLife, 2));
    m_h.setCursorY(y + L);
}

// ---- results graphs

void AirfieldNoteSections::writeResultsAero(CanvasData *store, const Structure *structure)
{
    if (!m_h.hasSection(4))
        return;
    const QStringList planes = planeTitles(structure);
    QStringList titles;
    // Each plane gives two graphs, so its title goes in twice to keep titles.at(j) in step with
    // indices.at(j).
    for (const QString &t : planes)
        titles << t << t;
    const int nbFct = store ? store->getNbFct() : 0;
    // Each titled plane shows the two cumulative curves of its own group. A store that does not hold one group per
    // calculated plane (no damage computed yet) gives frames without curves.
    const int groupCount = calculatedPlaneCount(structure);
    // With three calculated planes and 18 functions, a group holds 6, and the plane at position 2
    // takes functions 12 and 13. A count that does not divide evenly gives 0 and so no curves.
    const int groupSize = groupCount > 0 && nbFct % groupCount == 0 ? nbFct / groupCount : 0;
    QList<int> indices;
    for (int g : planeGroups(structure)) {
        // Starting at nbFct puts both indices past the last function, which damageGraph recognises
        // and answers with an empty frame.
        const int first = groupSize >= 2 ? g * groupSize : nbFct;
        indices << first << first + 1;
    }
    m_h.writeGraphSheets(CalculationNoteHandler::tr("Résultats"), indices.size(), 0, [&](int j) {
        m_h.writeSubSection(titles.at(j));
        damageGraph(store, indices.at(j));
        return true;
    });
}

void AirfieldNoteSections::damageGraph(CanvasData *store, int fct)
{
    QPainter &p = m_h.painter();
    const int nbFct = store ? store->getNbFct() : 0;
    // A store without the groups of the titled planes (a note asked for before any damage calculation) gives the
    // graph frame without a curve.
    const bool present = store && fct < nbFct;
    if (present)
        store->addFctAffich(fct);
    const int n = present ? store->getNbP(fct) : 0;
    // The extents start from 0 and not from the first point, so both axes include zero. A NaN
    // coordinate fails the comparison inside std::min and std::max and leaves the extent as it
    // was.
    double xmin = 0.0, xmax = 0.0, ymin = 0.0, ymax = 0.0;
    for (int k = 0; k < n; ++k) {
        xmin = std::min(xmin, store->getX(fct, k));
        xmax = std::max(xmax, store->getX(fct, k));
        ymin = std::min(ymin, store->getY(fct, k));
        ymax = std::max(ymax, store->getY(fct, k));
    }
    const double rx = damageRange(xmin, xmax);
    double ry = ymax - ymin;
    // Positions that span no range get a unit span, so that the graph keeps to its frame.
    if (!(ry > 0.0)) {
        // As the extents include 0, an empty range means that both are 0, and the labels then run
        // from 1 at the top to 0 at the bottom. Without this, sy would divide by zero.
        ry = 1.0;
        ymax = ymin + 1.0;
    }
    const double gw = m_h.usableWidth();
    const double gk = 0.65 * m_h.usableHeight();
    // The scales make each range fill the frame exactly, so xr is x0 + gw and yb is y0 + gk.
    const double sx = gw / rx;
    const double sy = gk / ry;
    const int x0 = m_h.cursorX();
    const int y0 = m_h.cursorY();
    const double xr = x0 + rx * sx;
    const double yb = y0 + ry * sy;
    const int L = m_h.lineHeight();
    p.setPen(blackPen());
    p.setFont(times(12));
    line(p, x0, y0, x0, int(yb));
    line(p, x0, y0, int(xr), y0);
    // Four short strokes form the arrowheads: one pointing up at the top left corner, one pointing
    // right at the bottom right corner.
    line(p, x0 + 40, y0 + 40, x0, y0);
    line(p, x0 - 40, y0 + 40, x0, y0);
    line(p, int(xr) - 40, int(yb) - 40, int(xr), int(yb));
    line(p, int(xr) - 40, int(yb) + 40, int(xr), int(yb));
    for (int k = 0; k <= 10; ++k) {
        const double yk = y0 + k * (yb - y0) / 10.0;
        const double xk = x0 + k * (xr - x0) / 10.0;
        p.setPen(blackPen());
        line(p, x0 - 20, int(yk), int(x0 + gw), int(yk));
        line(p, int(xk), y0 - 20, int(xk), int(y0 + gk));
        p.setPen(QPen(Qt::black));
        // A box one tenth of the frame wide, shifted left by half of that, centres the label under
        // its grid line.
        text(p, QRectF(xk - gw / 20.0, yb, gw / 10.0, gk / 10.0), CENTRE, f(xmin + k * rx / 10.0, 3));
        // Painter y grows downwards, so the labels count down from ymax: for positions from -3 to
        // 0, k = 0 prints 0, k = 5 prints -1.5 and k = 10 prints -3.
        text(p, QRectF(x0 - gw / 10.0, yk - gk / 20.0, gw / 10.0, gk / 10.0), CENTRE, f(ymax - k * ry / 10.0, 3));
    }
    const QString name = present ? store->getNomFct(fct) + store->getUnit(fct) : QString();
    text(p, QRectF(x0, yb + gk / 10.0, xr - x0, L), CENTRE, name);
    text(p, QRectF(x0 - gw / 5.0, (y0 + yb) / 2.0 - gk / 20.0, gw / 10.0, L), Qt::AlignRight | Qt::AlignVCenter,
         CalculationNoteHandler::tr("y (m)"));
    p.setPen(NoteStyle::pen(QColor(0, 90, 155), 25));
    // Segments join each point to the one before it, so a function with no point or a single one
    // draws nothing.
    for (int k = 1; k < n; ++k) {
        const auto at = [&](int i) {
            // Subtracting from y0 + gk turns the axis over, placing ymin at the bottom of the
            // frame and ymax at the top, in agreement with the labels.
            return QPoint(int((store->getX(fct, i) - xmin) * sx + x0),
                          int(y0 + gk - (store->getY(fct, i) - ymin) * sy));
        };
        p.drawLine(at(k - 1), at(k));
    }
}

// ---- synthesis

void AirfieldNoteSections::syntheseHeader(int c)
{
    const auto [p, x, y, L, W] = sheetAt(m_h);
    p.setPen(blackPen());
    // The upper line of the header exists only over the two damage columns, so its rule starts at
    // unit 5; the aircraft headings begin one line lower.
    line(p, x + 5 * c, y, x + W, y);
    line(p, x, y + L, x + W, y + L);
    line(p, x, y + 2 * L, x + W, y + 2 * L);
    line(p, x + 5 * c, y, x + 5 * c, y + L);
    line(p, x + 7 * c, y, x + 7 * c, y + L);
    for (int k : {0, 2, 4, 5, 6, 7})
        line(p, x + k * c, y + L, x + k * c, y + 2 * L);
    p.setPen(QPen(Qt::black));
    p.setFont(font(10, true));
    text(p, QRectF(x + 5 * c, y, 2 * c, L), CENTRE, CalculationNoteHandler::tr("Dommage"));
    text(p, QRectF(x, y + L, 2 * c, L), CENTRE, CalculationNoteHandler::tr("Constructeur"));
    // The aircraft's catalogue labels under the headings the traffic page gives them.
    text(p, QRectF(x + 2 * c, y + L, 2 * c, L), CENTRE, CalculationNoteHandler::tr("Modèle"));
    text(p, QRectF(x + 4 * c, y + L, c, L), CENTRE, CalculationNoteHandler::tr("Type"));
    text(p, QRectF(x + 5 * c, y + L, c, L), CENTRE, CalculationNoteHandler::tr("Absolu (-)"));
    text(p, QRectF(x + 6 * c, y + L, c, L), CENTRE, CalculationNoteHandler::tr("Relatif (%)"));
    m_h.setCursorY(y + 2 * L);
}

void AirfieldNoteSections::writeSynthese(const CanvasData *store, const QList<Avion2 *> &avions, const AvionDB *db,
                                         const Structure *structure, bool rserCalculated, double rser,
                                         bool verifStatique)
{
    if (!m_h.hasSection(5))
        return;
    // Set before nextPage because the traffic pages leave the handler in landscape.
    m_h.setPortrait();
    m_h.nextPage();
    m_h.writeSection(CalculationNoteHandler::tr("Synthèse des résultats"));
    const int n = avions.size();
    // Entry 0 stands for the whole traffic and entries 1 to n for the aircraft, in the order of
    // avions.
    const CanvasData::CriterionMaxima table = store ? store->tabulateCriterionMaxima(n) : CanvasData::CriterionMaxima();
    const int W = m_h.usableWidth();
    const int L = m_h.lineHeight();
    const int c = W / 7;
    QPainter &p = m_h.painter();
    p.setPen(QPen(Qt::black));
    if (!verifStatique) {
        text(p, QRectF(m_h.cursorX(), m_h.cursorY(), W, L), LEFT, rserLine(rserCalculated, rser));
        m_h.setCursorY(m_h.cursorY() + L);
    }
    const QStringList titles = planeTitles(structure);
    const QList<int> groups = planeGroups(structure);
    // The table holds one group per calculated plane only when the store matches the structure and the traffic.
    const bool matching = store && store->getNbFct() == calculatedPlaneCount(structure) * (2 + 2 * n);
    m_h.writeSubSection(CalculationNoteHandler::tr("Contribution au dommage maximal avec balayage"));
    // Entry [e][plane][wander][value or share], read only where the table holds it.
    const auto entry = [&](int e, int j, int v) {
        // With three planes and two aircraft a matching store has 3 * (2 + 4) = 18 functions; with
        // another count every damage prints as 0. The chained value() calls return defaults for an
        // absent index, and groups.at(j) is in range because titles and groups have the same
        // length.
        return matching ? table.value(e).value(groups.at(j)).value(0).value(v, 0.0) : 0.0;
    };
    for (int j = 0; j < titles.size(); ++j) {
        ConsoleTrace::line(QStringLiteral("DENOMINATION COUCHE : ") + titles.at(j));
        m_h.writeSubSubSection(titles.at(j));
        syntheseHeader(c);
        for (int a = 1; a <= n; ++a) {
            // Two lines cover this row and, after the last aircraft, the total row, which is drawn
            // below the loop without asking for space itself.
            if (m_h.ensureSpace(2 * L))
                syntheseHeader(c);
            const int x = m_h.cursorX();
            const int y = m_h.cursorY();
            p.setPen(blackPen());
            for (int k : {0, 2, 4, 5, 6, 7})
                line(p, x + k * c, y, x + k * c, y + L);
            line(p, x, y + L, x + W, y + L);
            p.setPen(QPen(Qt::black));
            p.setFont(font(8, false));
            const QStringList labels = aircraftLabels(avions.at(a - 1), db);
            text(p, QRectF(x, y, 2 * c, L), CENTRE, labels.at(0));
            text(p, QRectF(x + 2 * c, y, 2 * c, L), CENTRE, labels.at(1));
            text(p, QRectF(x + 4 * c, y, c, L), CENTRE, labels.at(2));
            text(p, QRectF(x + 5 * c, y, c, L), CENTRE, f(entry(a, j, 0), 3));
            // The second value is a share between entries, held as a fraction: 0.25 prints as 25
            // with one decimal.
            text(p, QRectF(x + 6 * c, y, c, L), CENTRE, f(entry(a, j, 1) * 100.0, 1));
            m_h.setCursorY(y + L);
        }
        const int x = m_h.cursorX();
        const int y = m_h.cursorY();
        p.setFont(font(10, true));
        p.setPen(QPen(Qt::black));
        text(p, QRectF(x, y, 5 * c, L), CENTRE, CalculationNoteHandler::tr("Ensemble du trafic"));
        const double total = entry(0, j, 0);
        // Changed only after the row's heading is drawn, so that the figure alone takes the
        // colour.
        p.setPen(QPen(totalColour(total)));
        text(p, QRectF(x + 5 * c, y, c, L), CENTRE, totalText(total));
        m_h.setCursorY(y + 2 * L);
    }
}
