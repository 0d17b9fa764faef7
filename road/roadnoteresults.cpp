/*
 * Draws the tables of one quick result as bordered cells with the note handler's painter.
 * writeResultats checks the section bit, splits the calculation planes into one block per layer
 * with blockRows, then draws a header and, block by block, the merged layer cells and the value
 * cells of each plane. The header and cell helpers draw at the positions they are given and leave
 * the cursor alone, so writeResultats must advance it by exactly the height drawn. Whenever
 * ensureSpace returns true the header is drawn again before the block. The static text functions
 * fix the rounding of what is printed.
 */
#include "roadnoteresults.h"

#include "calculationnotehandler.h"
#include "consoletrace.h"
#include "handoverline.h"
#include "layer.h"
#include "messagenumber.h"
#include "noyau5layertable.h"
#include "resultcomponent.h"
#include "stdroadresults.h"
#include "structure.h"

#include <QPainter>

#include <cmath>

namespace {

using NoteStyle::times;

// Pen of the borders and rules. The drawing helpers switch from it to plain black before they draw
// text.
QPen rulePen()
{
    return NoteStyle::pen(Qt::black, 15);
}

// Column order of the six component columns. It must stay in step with the last six titles of
// componentHeader, because writeResultats fills column 5 + j from entry j.
const ResultComponent PRINTED[] = {ResultComponent::X,  ResultComponent::Y,  ResultComponent::Z,
                                   ResultComponent::XY, ResultComponent::YZ, ResultComponent::ZX};

} // namespace

// Six significant digits without padding zeros: 0.35 stays 0.35, while 1234567 goes to exponent
// form as 1.23457e+06. The language's decimal mark is put in last.
QString RoadNoteResults::plainText(double value)
{
    return MessageNumber::marked(QString::number(value, 'g', 6));
}

// Rounds to a tenth first, then to six digits: 123.456 gives 1234.56, 1235 and prints 123.5. From
// 100000 upwards the six digits leave no room for the tenth, so 123456.78 prints 123457.
QString RoadNoteResults::strainText(double microStrain)
{
    return plainText(std::round(microStrain * 10.0) / 10.0);
}

// Same two steps with thousandths: 1.23456 gives 1234.56, 1235 and prints 1.235. Zeros at the end
// are not kept, so 0.5 prints as 0.5 and not 0.500.
QString RoadNoteResults::stressText(double mpa)
{
    return plainText(std::round(mpa * 1000.0) / 1000.0);
}

QString RoadNoteResults::thicknessText(double metres)
{
    // Only the platform, which the calculation makes semi-infinite, is; a thick layer shows its own thickness.
    return metres >= SEMI_INFINITE_THICKNESS ? CalculationNoteHandler::tr("infini") : plainText(metres);
}

// Both codes arrive as doubles from the result row. The direction is rounded before the switch, so
// a value a hair off 3 still reads X/Y; the location is compared with exactly 0, and anything else
// counts as J. Direction 3 with location 0 gives "X/Y-R"; a direction outside 0 to 3 gives "ERROR"
// followed by the location.
QString RoadNoteResults::directionLocation(double direction, double location)
{
    QString text;
    switch (static_cast<long>(std::round(direction))) {
    case 0:
        text = QStringLiteral("X");
        break;
    case 1:
        text = QStringLiteral("Y");
        break;
    case 2:
        text = QStringLiteral("Z");
        break;
    case 3:
        text = QStringLiteral("X/Y");
        break;
    default:
        text = QStringLiteral("ERROR");
        break;
    }
    return text + (location == 0.0 ? QStringLiteral("-R") : QStringLiteral("-J"));
}

// Five planes give 2, 2, 1 and four give 2, 2; zero planes give an empty list, so no rows are
// drawn. Every block but the last has two rows, which is why the callers can take 2 * k as the
// first plane of block k.
QList<int> RoadNoteResults::blockRows(int planes)
{
    QList<int> rows;
    for (int k = 0; k < planes / 2; ++k)
        rows.append(2);
    // An even plane count is not a quick result; its blocks stop at the last plane rather than read past it.
    if (planes % 2 == 1)
        rows.append(1);
    return rows;
}

// Draws the border and then the centred text, in the font currently set on the painter. It leaves
// the pen black, so code that draws rules afterwards has to set the rule pen again.
void RoadNoteResults::cell(int x, int y, int w, int h, const QString &text)
{
    QPainter &p = m_h.painter();
    p.setPen(rulePen());
    // Without this, a brush left on the painter would fill the rectangle.
    p.setBrush(Qt::NoBrush);
    p.drawRect(x, y, w, h);
    p.setPen(Qt::black);
    p.drawText(QRect(x, y, w, h), Qt::AlignCenter, text);
}

// Three lines high and 13 columns wide: the group names stand on the first line above columns 5 to
// 12, and the column titles take the two lines below. The first five columns have no group, so the
// top rule starts at column 5. The cursor is not moved; the caller adds the three lines.
void RoadNoteResults::designHeader(int y, int c)
{
    QPainter &p = m_h.painter();
    const int x = m_h.cursorX();
    const int w = m_h.usableWidth();
    const int l = m_h.lineHeight();
    p.setPen(rulePen());
    p.drawLine(x + 5 * c, y, x + 13 * c, y);
    p.drawLine(x, y + l, x + w, y + l);
    p.drawLine(x, y + 3 * l, x + w, y + 3 * l);
    for (int j = 0; j <= 4; ++j)
        p.drawLine(x + j * c, y + l, x + j * c, y + 3 * l);
    // These verticals bound the groups and start at the top; the next ones split a group into
    // value and direction, and start one line lower so as not to cut through its name.
    for (int j : {5, 7, 9, 11, 13})
        p.drawLine(x + j * c, y, x + j * c, y + 3 * l);
    for (int j : {6, 8, 10, 12})
        p.drawLine(x + j * c, y + l, x + j * c, y + 3 * l);
    p.setPen(Qt::black);
    p.setFont(times(10, true));
    const QString groups[] = {QStringLiteral("εT"), QStringLiteral("σT"), QStringLiteral("εZ"), QStringLiteral("σZ")};
    // Group g covers columns 5 + 2g and 6 + 2g, so the third one (g = 2) stands above columns 9
    // and 10.
    for (int g = 0; g < 4; ++g)
        p.drawText(QRect(x + (5 + 2 * g) * c, y, 2 * c, l), Qt::AlignCenter, groups[g]);
    // One title per column, in the order in which layerCells and writeResultats fill them: four
    // layer columns, the depth, then a value and its direction-location for each group.
    const QString titles[] = {QStringLiteral("Mat."),        CalculationNoteHandler::tr("Ép.\n(m)"),
                              QStringLiteral("Mod.\n(MPa)"), QStringLiteral("Nu\n(-)"),
                              QStringLiteral("Zcalc\n(m)"),  QStringLiteral("val\n(µ)"),
                              QStringLiteral("dir-loc"),     QStringLiteral("val\n(MPa)"),
                              QStringLiteral("dir-loc"),     QStringLiteral("val\n(µ)"),
                              QStringLiteral("dir-loc"),     QStringLiteral("val\n(MPa)"),
                              QStringLiteral("dir-loc")};
    for (int j = 0; j < 13; ++j)
        p.drawText(QRect(x + j * c, y + l, c, 2 * l), Qt::AlignCenter, titles[j]);
    p.setFont(times(10));
}

// Two lines high and 11 columns wide: five columns for the layer and depth, then six components
// whose symbols and unit depend on `stresses`. As with the design header, the caller moves the
// cursor.
void RoadNoteResults::componentHeader(int y, int c, bool stresses)
{
    QPainter &p = m_h.painter();
    const int x = m_h.cursorX();
    const int w = m_h.usableWidth();
    const int l = m_h.lineHeight();
    p.setPen(rulePen());
    p.drawLine(x, y, x + w, y);
    p.drawLine(x, y + 2 * l, x + w, y + 2 * l);
    // Twelve verticals enclose eleven columns.
    for (int j = 0; j <= 11; ++j)
        p.drawLine(x + j * c, y, x + j * c, y + 2 * l);
    p.setPen(Qt::black);
    p.setFont(times(10, true));
    QStringList titles{CalculationNoteHandler::tr("Matériau"), CalculationNoteHandler::tr("Ép.\n(m)")};
    if (stresses) {
        titles << CalculationNoteHandler::tr("Mod.\n(MPa)") << CalculationNoteHandler::tr("Nu\n(-)")
               << CalculationNoteHandler::tr("Zcalc\n(m)") << QStringLiteral("σX\n(MPa)") << QStringLiteral("σY\n(MPa)")
               << QStringLiteral("σZ\n(MPa)") << QStringLiteral("σXY\n(MPa)") << QStringLiteral("σYZ\n(MPa)")
               << QStringLiteral("σZX\n(MPa)");
    } else {
        titles << QStringLiteral("Mod.\n(MPa)") << QStringLiteral("Nu\n(-)") << QStringLiteral("Zcalc\n(m)")
               << QStringLiteral("εX\n(µ)") << QStringLiteral("εY\n(µ)") << QStringLiteral("εZ\n(µ)")
               << QStringLiteral("εXY\n(µ)") << QStringLiteral("εYZ\n(µ)") << QStringLiteral("εZX\n(µ)");
    }
    for (int j = 0; j < titles.size(); ++j)
        p.drawText(QRect(x + j * c, y, c, 2 * l), Qt::AlignCenter, titles.at(j));
    // Back to the regular weight, or the cells that follow would be printed in bold.
    p.setFont(times(10));
}

// Draws the four cells that all rows of a block share, each `rows` lines high. The thickness,
// modulus and Poisson ratio come from the result, at the block's first plane, so they are the
// figures the calculation holds; only the name is taken from the structure.
void RoadNoteResults::layerCells(int y, int c, int rows, const StdRoadResults *result, const Structure *structure,
                                 int block)
{
    const int x = m_h.cursorX();
    const int h = rows * m_h.lineHeight();
    const int firstRow = 2 * block;
    // A missing structure, or one with fewer layers than the result has blocks, leaves the name
    // empty instead of asking for a layer beyond the end.
    const Layer *layer = (structure && block < structure->getLayerNb()) ? structure->getLayer(block) : nullptr;
    m_h.painter().setFont(times(10));
    cell(x, y, c, h, layer ? HandOverLine::layerName(*layer) : QString());
    cell(x + c, y, c, h, thicknessText(result->getUResult(firstRow, 0)));
    cell(x + 2 * c, y, c, h, plainText(result->getUResult(firstRow, 1)));
    cell(x + 3 * c, y, c, h, plainText(result->getUResult(firstRow, 2)));
}

// Table 0 takes its own path and ignores `points`; tables 1 and 2 share the second path and differ
// in titles, rounding and the array read.
void RoadNoteResults::writeResultats(const StdRoadResults *result, const Structure *structure, int table, int points)
{
    // The range test comes first, so only bits 4, 5 and 6 are ever asked for.
    if (table < 0 || table > 2 || !m_h.hasSection(4 + table) || !result)
        return;
    const int l = m_h.lineHeight();
    const int x = m_h.cursorX();
    const QList<int> blocks = blockRows(result->getNbPlan());
    const int firstBlockRows = blocks.isEmpty() ? 0 : blocks.first();

    if (table == 0) {
        // Whole units only: a width of 1000 gives columns of 76 that end at 988.
        const int c = m_h.usableWidth() / 13;
        m_h.ensureSpace((firstBlockRows + 2) * l);
        m_h.writeSubSection(CalculationNoteHandler::tr("Valeurs de dimensionnement"));
        designHeader(m_h.cursorY(), c);
        m_h.setCursorY(m_h.cursorY() + 3 * l);
        for (int k = 0; k < blocks.size(); ++k) {
            const int rows = blocks.at(k);
            if (m_h.ensureSpace(rows * l)) {
                designHeader(m_h.cursorY(), c);
                m_h.setCursorY(m_h.cursorY() + 3 * l);
            }
            // Read after ensureSpace and the header, since both can change the cursor.
            const int y = m_h.cursorY();
            layerCells(y, c, rows, result, structure, k);
            for (int r = 0; r < rows; ++r) {
                // Row 1 of block 1 is plane 3. This holds because only the last block can be
                // shorter than two rows.
                const int plane = 2 * k + r;
                const int ry = y + r * l;
                cell(x + 4 * c, ry, c, l, plainText(result->getUResult(plane, 3)));
                // Groups in column order: horizontal strain, horizontal stress, vertical strain, vertical stress,
                // each as (first column of its location, direction, value) triple in the result row.
                const struct
                {
                    int triple;
                    bool strain;
                } groups[] = {{10, true}, {4, false}, {13, true}, {7, false}};
                for (int g = 0; g < 4; ++g) {
                    // For the first group t is 10: location in column 10, direction in 11, value
                    // in 12.
                    const int t = groups[g].triple;
                    const double value = result->getUResult(plane, t + 2);
                    cell(x + (5 + 2 * g) * c, ry, c, l, groups[g].strain ? strainText(value) : stressText(value));
                    // The row stores the location before the direction, while directionLocation
                    // takes the direction first.
                    cell(x + (6 + 2 * g) * c, ry, c, l,
                         directionLocation(result->getUResult(plane, t + 1), result->getUResult(plane, t)));
                }
            }
            m_h.setCursorY(y + rows * l);
        }
        m_h.painter().setPen(rulePen());
        return;
    }

    const bool stresses = (table == 1);
    QList<int> observed;
    switch (points) {
    case POINT_WHEEL:
        observed = {0};
        break;
    case POINT_MIDDLE:
        observed = {1};
        break;
    case POINT_BOTH:
        observed = {0, 1};
        break;
    // An unknown selection leaves a trace line and draws nothing, not even the title.
    default:
        ConsoleTrace::line(QStringLiteral("Erreur !"));
        return;
    }
    // A single wheel has no middle of the twin: its sub-table is left out rather than read a point that is not there.
    for (int i = observed.size() - 1; i >= 0; --i) {
        // Going backwards keeps the indexes still to visit valid after a removal. With one
        // observed point, {0, 1} becomes {0} and {1} becomes empty; then the loop below does not
        // run and no section title is written.
        if (observed.at(i) >= result->getObsNb())
            observed.removeAt(i);
    }
    const QString pointNames[] = {CalculationNoteHandler::tr("centre de la roue"),
                                  CalculationNoteHandler::tr("milieu de jumelage")};
    const int c = m_h.usableWidth() / 11;
    for (int i = 0; i < observed.size(); ++i) {
        const int obs = observed.at(i);
        // Asks for the titles, the header and the first block together, so that they are not
        // parted. With a two-row block that is 6 lines, and 8 for the first sub-table, which also
        // carries the section title.
        m_h.ensureSpace((4 + firstBlockRows) * l + (i == 0 ? 2 * l : 0));
        if (i == 0)
            m_h.writeSubSection(stresses ? CalculationNoteHandler::tr("Contraintes")
                                         : CalculationNoteHandler::tr("Déformations"));
        // Indexed by the point and not by i: when only the middle is selected, i is 0 but obs is
        // 1.
        m_h.writeSubSubSection(pointNames[obs]);
        componentHeader(m_h.cursorY(), c, stresses);
        m_h.setCursorY(m_h.cursorY() + 2 * l);
        for (int k = 0; k < blocks.size(); ++k) {
            const int rows = blocks.at(k);
            if (m_h.ensureSpace(rows * l)) {
                componentHeader(m_h.cursorY(), c, stresses);
                m_h.setCursorY(m_h.cursorY() + 2 * l);
            }
            const int y = m_h.cursorY();
            layerCells(y, c, rows, result, structure, k);
            for (int r = 0; r < rows; ++r) {
                const int plane = 2 * k + r;
                const int ry = y + r * l;
                cell(x + 4 * c, ry, c, l, plainText(result->getUResult(plane, 3)));
                for (int j = 0; j < 6; ++j) {
                    const int comp = componentIndex(PRINTED[j]);
                    const QString text = stresses ? stressText(result->getSigma(plane, obs, comp))
                                                  : strainText(result->getEpsi(plane, obs, comp));
                    cell(x + (5 + j) * c, ry, c, l, text);
                }
            }
            m_h.setCursorY(y + rows * l);
        }
    }
    // The last cell left the pen black, so the rule pen is set again for whatever is drawn next.
    m_h.painter().setPen(rulePen());
}
