// The cover pages of the calculation notes: the first sheet with the title block, the author and the date, and a
// second sheet for the project's description and warning when it has any.
#include "calculationnotehandler.h"

#include <QDate>
#include <QPainter>

namespace {

using NoteStyle::times;

QColor coverTitleColour()
{
    return QColor(CalculationNoteHandler::TITLE_RED, CalculationNoteHandler::TITLE_GREEN,
                  CalculationNoteHandler::TITLE_BLUE);
}

// Width is in the painter's units, which on the high-resolution printer are very small dots: that
// is why the title rule asks for 40 while ordinary text uses 2.
QPen coverPen(const QColor &colour, int width)
{
    return QPen(QBrush(colour, Qt::SolidPattern), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

// Neither flag set holds Qt::TextDontClip, so a text is cut at the edges of its rectangle.
// COVER_LEFT does not wrap either: each such call must fit one line of the usable width.
const int COVER_LEFT = Qt::AlignLeft | Qt::AlignVCenter;
const int BLOCK = Qt::AlignLeft | Qt::AlignTop | Qt::AlignJustify | Qt::TextWordWrap;

} // namespace

// Every cover opens alike: the note's name becomes the sheet header, and "Rapport de calcul" stands half a margin below
// the top in bold Times of the given size and the title colour, which the painter keeps.
void CalculationNoteHandler::writeCoverTitle(const QString &name, int points)
{
    // Has to be set before any nextPage, whose writeHeader prints it at the top of the following
    // sheets; the cover itself does not call writeHeader.
    m_headerText = name;
    m_painter->setFont(times(points, true));
    m_painter->setPen(coverTitleColour());
    m_painter->drawText(QRect(m_cursorX, m_cursorY + m_topMargin / 2, m_usableWidth, m_lineHeight), COVER_LEFT,
                        tr("Rapport de calcul"));
}

// Lays the title block out as offsets from a cursor that does not move until the author line, so
// the cursor must stand at the top margin on entry. Painting must already have begun.
void CalculationNoteHandler::writeCoverPage(const QString &name, const QString &author, const QString &date,
                                            const QString &time, const QString &description, const QString &warning)
{
    // The kind number alone picks the subtitle: 9 still gives the mechanical check, 10 the frost
    // one.
    const QString subtitle = m_noteKind <= 9 ? tr("Vérification mécanique") : tr("Vérification au gel");
    writeCoverTitle(name, 18);
    const int x = m_cursorX;
    const int t = m_topMargin;
    const int l = m_lineHeight;
    const int w = m_usableWidth;
    QPainter &p = *m_painter;
    p.drawText(QRect(x, m_cursorY + t / 2 + l, w, l), COVER_LEFT, subtitle);
    p.setFont(times(25, true));
    p.drawText(QRect(x, m_cursorY + t / 2 + 4 * l, w, l), COVER_LEFT, name);
    p.setPen(coverPen(coverTitleColour(), 40));
    // The rule stops at the middle of the whole page rectangle, not of the text width, and lies
    // two lines under the top of the name's box.
    p.drawLine(x, m_cursorY + t / 2 + 6 * l, m_pageRectWidth / 2, m_cursorY + t / 2 + 6 * l);

    p.setFont(times(12));
    p.setPen(coverPen(Qt::black, 2));
    // From here the cursor itself moves. The rule was drawn at t / 2 + 6 * l, so the author line
    // begins half a top margin below it.
    m_cursorY += t + 6 * l;
    p.drawText(QRect(x, m_cursorY, w, l), COVER_LEFT, tr("Auteur : ") + author);
    m_cursorY += 12 * l;
    p.drawText(QRect(x, m_cursorY, w, l), COVER_LEFT, tr("Édité le : ") + date + tr(" à ") + time);
    m_cursorY += 2 * l;
    // The footer belongs to this sheet and must be drawn before writeSecondSheet, which may turn
    // the page. It is placed from the page bottom, so the cursor does not matter to it.
    writeFooter();
    writeSecondSheet(description, warning);
}

// Adds a sheet only if there is something to print: with both texts empty no page is turned, and
// the cursor stays on the cover where the caller left it.
void CalculationNoteHandler::writeSecondSheet(const QString &description, const QString &warning)
{
    if (description.isEmpty() && warning.isEmpty())
        return;
    // Besides putting the cursor back at the top, this leaves the footer's font and pen, Times 10
    // in black, and the blocks below are printed with them.
    nextPage();
    const int hu = m_usableHeight;
    if (!description.isEmpty() && !warning.isEmpty()) {
        writeTitledBlock(tr("Description de l'étude : \n"), description, 0.45 * hu);
        m_cursorY += hu / 2;
        writeTitledBlock(tr("Avertissement : \n"), warning, 0.45 * hu);
    } else if (!description.isEmpty()) {
        // Alone, the text gets the full usable height below its heading, so its box reaches one
        // line into the bottom margin: down to 2650 on a page 3000 high, above the page number at
        // 2775.
        writeTitledBlock(tr("Description de l'étude : \n"), description, hu);
    } else {
        writeTitledBlock(tr("Avertissement : \n"), warning, hu);
    }
}

// A heading line at the cursor and the text justified in a block of the given height below it; the cursor stays.
void CalculationNoteHandler::writeTitledBlock(const QString &heading, const QString &text, double height)
{
    m_painter->drawText(QRect(m_cursorX, m_cursorY, m_usableWidth, m_lineHeight), COVER_LEFT, heading);
    m_painter->drawText(QRectF(m_cursorX, m_cursorY + m_lineHeight, m_usableWidth, height), BLOCK, text);
}

// The first sheet of both airfield notes: the title block, the line saying which module produced the note and by what
// method, the author, the date and time as given, and the airfield footer.
void CalculationNoteHandler::writeAirfieldCover(const QString &name, const QString &credit, const QString &author,
                                                const QString &date, const QString &time)
{
    const int x = m_cursorX;
    const int t = m_topMargin;
    const int l = m_lineHeight;
    const int w = m_usableWidth;
    QPainter &p = *m_painter;
    writeCoverTitle(name, 25);
    p.setFont(times(14, true));
    p.drawText(QRect(x, m_cursorY + t / 2 + l, w, l), COVER_LEFT, name);
    p.setPen(coverPen(coverTitleColour(), 40));
    p.drawLine(x, m_cursorY + t / 2 + 2 * l, m_pageRectWidth / 2, m_cursorY + t / 2 + 2 * l);
    p.setFont(times(12));
    p.setPen(coverPen(Qt::black, 2));
    m_cursorY += t / 2 + 3 * l;
    p.drawText(QRect(x, m_cursorY, w, 3 * l), Qt::AlignLeft | Qt::TextWordWrap, credit);
    // The credit's box is three lines high. On a portrait page the top margin is about three lines
    // as well, so this step of about five lines leaves two free before the author.
    m_cursorY += t + 2 * l;
    p.drawText(QRect(x, m_cursorY, w, l), COVER_LEFT, tr("Auteur : ") + author);
    m_cursorY += 2 * l;
    p.drawText(QRect(x, m_cursorY, w, l), COVER_LEFT, tr("Date : ") + date);
    m_cursorY += l;
    p.drawText(QRect(x, m_cursorY, w, l), COVER_LEFT, tr("Heure : ") + time);
    m_cursorY += 2 * l;
    writeFooterAero();
}

void CalculationNoteHandler::writeCoverPageAero(const QString &name, const QString &author, const QString &date,
                                                const QString &time, const QString &description, const QString &warning,
                                                bool damageOk, bool userMaterials)
{
    // The design cover spells the date out; a text that is not a dd/MM/yyyy date is printed as it came.
    const QDate parsed = QDate::fromString(date, QStringLiteral("dd/MM/yyyy"));
    // A text such as 30/02/2024 has the right pattern but is no real date, so it too is printed
    // unchanged.
    writeAirfieldCover(name,
                       tr("Rapport généré par le logiciel Vorel-Mirt 2.0.8 Module Aéronautique. Calcul réalisé selon "
                          "la méthode rationnelle de dimensionnement des chaussées aéronautiques souples développée "
                          "par le Palurane (Palu)."),
                       author, parsed.isValid() ? parsed.toString(Qt::TextDate) : date, time);

    // Either notice forces a second sheet, even when description and warning are both empty;
    // without one, the ordinary rule of writeSecondSheet applies.
    const bool notices = !damageOk || userMaterials;
    if (!notices) {
        writeSecondSheet(description, warning);
        return;
    }
    nextPage();
    const int x = m_cursorX;
    const int l = m_lineHeight;
    const int w = m_usableWidth;
    const int hu = m_usableHeight;
    QPainter &p = *m_painter;
    // True when there is a description: the warning part is printed in either case here, since at
    // least one notice has to appear under it.
    const bool both = !description.isEmpty();
    if (both) {
        writeTitledBlock(tr("Description de l'étude : \n"), description, 0.45 * hu);
        m_cursorY += static_cast<int>(0.5 * hu);
    }
    p.drawText(QRect(x, m_cursorY, w, l), COVER_LEFT, tr("Avertissement : \n"));
    p.setPen(coverPen(Qt::red, 2));
    p.drawText(QRect(x, m_cursorY + l, w, l), BLOCK, tr("Attention!!"));
    // The notices and the warning are drawn one line below the cursor. Counted from the heading,
    // the first notice falls at 2.5 lines, a second at 3.5, and the warning one line after the
    // last notice.
    m_cursorY += static_cast<int>(1.5 * l);
    if (!damageOk) {
        p.setPen(coverPen(Qt::black, 2));
        // The quotation marks are joined outside tr(), so the guide's title is translated as a
        // text of its own.
        p.drawText(QRect(x, m_cursorY + l, w, l), BLOCK,
                   tr("Dommage supérieur à 1 pour au moins une couche. Le dimensionnement n’est pas conforme au "
                      "guide technique ") +
                       QLatin1Char('"') +
                       tr("Méthode rationnelle de dimensionnement des chaussées aéronautiques souples") +
                       QLatin1Char('"') + QStringLiteral(".\n"));
        m_cursorY += l;
    }
    if (userMaterials) {
        p.setPen(coverPen(Qt::black, 2));
        p.drawText(QRect(x, m_cursorY + l, w, l), BLOCK,
                   both ? tr("Ce projet utilise des matériaux saisis par l'utilisateur.\n")
                        : tr("Cette structure utilise des matériaux saisis par l'utilisateur.\n"));
        m_cursorY += l;
    }
    p.setPen(coverPen(Qt::black, 2));
    const double height = both ? 0.45 * hu - l : 0.85 * hu - l;
    p.drawText(QRectF(x, m_cursorY + l, w, height), BLOCK, warning);
}

// Unlike the design cover, this one prints the date exactly as given, and its second sheet depends
// on the two texts alone.
void CalculationNoteHandler::writeCoverPagePCR(const QString &name, const QString &author, const QString &date,
                                               const QString &time, const QString &description, const QString &warning)
{
    writeAirfieldCover(name,
                       tr("Rapport généré par le logiciel Vorel-Mirt 2.0.8 Module ACR/PCR. Calcul réalisé selon la "
                          "méthode rationnelle de dimensionnement des chaussées aéronautiques souples développée par "
                          "le Palurane (Palu)."),
                       author, date, time);
    writeSecondSheet(description, warning);
}
