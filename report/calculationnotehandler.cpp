/*
 * Draws a calculation note as a PDF, sheet by sheet, with a QPainter working on a QPrinter. The
 * writing methods share a cursor, page measures in printer pixels and section counters; nextPage
 * turns the sheet, measures it again, and draws its header and footer. Output path and orientation
 * are to be set before beginPainting, the text methods need an active painter, and endPainting
 * closes the file and checks that it was written whole. Static helpers give axis graduations,
 * curve colours, fonts and pens.
 */
#include "calculationnotehandler.h"

#include "consoletrace.h"
#include "platform.h"

#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cmath>

// The note pictures are compiled into this static library: register them before the first page needs them.
static void initNotePictures()
{
    // The static local makes this run once, whatever the number of notes. Q_INIT_RESOURCE cannot
    // be used inside a namespace, which is why this function stands outside the anonymous one.
    // Without the registration the linker may drop the pictures, and drawFooterImage would then
    // draw nothing.
    static const bool done = [] {
        Q_INIT_RESOURCE(report);
        return true;
    }();
    Q_UNUSED(done);
}

namespace {

QColor titleColour()
{
    return QColor(CalculationNoteHandler::TITLE_RED, CalculationNoteHandler::TITLE_GREEN,
                  CalculationNoteHandler::TITLE_BLUE);
}

using NoteStyle::times;

QPen solidPen(const QColor &colour, int width)
{
    return NoteStyle::pen(colour, width);
}

} // namespace

CalculationNoteHandler::CalculationNoteHandler(const QString &outputPath, const QString &label, int kind,
                                               QObject *parent)
    : QObject(parent), m_outputUrl(QUrl::fromLocalFile(outputPath)), m_outputPath(outputPath),
      m_drawingPath(outputPath), m_printer(new QPrinter(QPrinter::HighResolution)), m_painter(new QPainter),
      m_noteKind(kind), m_versionLabel(label)
{
    initNotePictures();
    m_printer->setOutputFormat(QPrinter::PdfFormat);
    m_printer->setPageSize(QPageSize(QPageSize::A4));
    m_printer->setOutputFileName(outputPath);
    ConsoleTrace::line(QStringLiteral("Note de calcul : ") + outputPath);
    // Measured only now because the paint rectangle depends on the page size set above. A later
    // change of orientation is not seen until startPage or nextPage measures again.
    computePageLayout();
    m_cursorX = m_leftMargin;
    m_cursorY = m_topMargin;
}

CalculationNoteHandler::~CalculationNoteHandler()
{
    // Ends a painting left open while the printer it draws on still exists. The result is lost
    // here, so a caller who needs to know whether the file is whole must call endPainting.
    if (m_painter->isActive())
        m_painter->end();
}

// Packs the choices into one integer, b0 as the lowest bit: b0 and b2 alone give 1 + 4 = 5.
void CalculationNoteHandler::setSectionFlags(bool b0, bool b1, bool b2, bool b3, bool b4, bool b5, bool b6, bool b7)
{
    m_sections = b0 + 2 * b1 + 4 * b2 + 8 * b3 + 16 * b4 + 32 * b5 + 64 * b6 + 128 * b7;
}

void CalculationNoteHandler::setSectionFlagsAero(bool b0, bool b1, bool b2, bool b3, bool b4, bool b5)
{
    m_sections = b0 + 2 * b1 + 4 * b2 + 8 * b3 + 16 * b4 + 32 * b5;
}

void CalculationNoteHandler::setPortrait()
{
    m_printer->setPageOrientation(QPageLayout::Portrait);
}

// Changes the printer only: margins, usable size and cursor keep their former values until
// startPage or nextPage.
void CalculationNoteHandler::setLandscape()
{
    m_printer->setPageOrientation(QPageLayout::Landscape);
}

// Redirects the drawing and the check made by endPainting, but not openReport, which keeps the
// path given to the constructor. QPrinter refuses a new file name while it is printing, so call
// this before beginPainting.
void CalculationNoteHandler::setDrawingPath(const QString &path)
{
    m_drawingPath = path;
    m_printer->setOutputFileName(path);
}

bool CalculationNoteHandler::beginPainting()
{
    if (m_painter->begin(m_printer.get()))
        return true;
    ConsoleTrace::line(QStringLiteral("Impossible d'écrire la note de calcul ") + m_outputPath);
    return false;
}

bool CalculationNoteHandler::isPainting() const
{
    return m_painter->isActive();
}

// The flag lets endPainting skip its look at the file, since an aborted print need not leave a
// whole PDF.
void CalculationNoteHandler::abortPrinting()
{
    m_printer->abort();
    m_aborted = true;
}

// True means the painter closed well and, unless printing was aborted, that the PDF on disc looks
// complete. It is false when no painting was under way.
bool CalculationNoteHandler::endPainting()
{
    if (!m_painter->isActive())
        return false;
    const bool ended = m_painter->end();
    if (m_aborted)
        return ended;
    // The PDF is written when painting ends, and the printer does not report a failed write: a full disc or a
    // vanished folder shows as a missing file or one without the end-of-file mark a whole PDF closes with.
    const QFileInfo written(m_drawingPath);
    if (!ended || !written.isFile() || written.size() == 0)
        return false;
    QFile pdf(m_drawingPath);
    // Only the tail is read: for a file of 500 bytes, from byte 436. The lower bound of 0 keeps
    // the position valid for a file shorter than 64 bytes.
    if (!pdf.open(QIODevice::ReadOnly) || !pdf.seek(std::max<qint64>(0, pdf.size() - 64)))
        return false;
    return pdf.read(64).contains("%%EOF");
}

bool CalculationNoteHandler::openReport() const
{
    const QString path = m_outputUrl.toLocalFile();
    ConsoleTrace::line(QStringLiteral("file://") + m_outputUrl.path(QUrl::FullyDecoded));
    return Platform::openInViewer(path);
}

// The printer stays owned by this object; the pointer must not be deleted or kept beyond it.
QPaintDevice *CalculationNoteHandler::paintDevice() const
{
    return m_printer.get();
}

// Derives every measure from the printable rectangle, in pixels at the printer's resolution. For
// 2000 by 3000: side margins 240, top 300, bottom 450, usable area 1520 by 2250, line height 100.
void CalculationNoteHandler::computePageLayout()
{
    const QRect page = m_printer->pageLayout().paintRectPixels(m_printer->resolution());
    m_pageRectHeight = page.height();
    m_pageRectWidth = page.width();
    m_leftMargin = static_cast<int>(0.12 * m_pageRectWidth);
    m_rightMargin = m_leftMargin;
    m_topMargin = static_cast<int>(0.10 * m_pageRectHeight);
    m_bottomMargin = static_cast<int>(0.15 * m_pageRectHeight);
    m_usableHeight = m_pageRectHeight - m_topMargin - m_bottomMargin;
    m_usableWidth = m_pageRectWidth - 2 * m_leftMargin;
    // Taken from the longer side, so that turning the sheet to landscape keeps practically the
    // same line height.
    m_lineHeight = std::max(m_pageRectHeight, m_pageRectWidth) / 30;
}

// For the first sheet, which exists as soon as painting begins: it measures and sets the cursor
// without turning a page, counting one, or drawing header and footer.
void CalculationNoteHandler::startPage()
{
    computePageLayout();
    m_cursorX = m_leftMargin;
    m_cursorY = m_topMargin;
}

// The order matters: the layout is read after the page turn, the index grows before the footer
// prints it, and the cursor is reset before the header uses its x. Font and pen are left as the
// footer set them, so callers choose theirs again afterwards.
bool CalculationNoteHandler::nextPage()
{
    m_printer->newPage();
    computePageLayout();
    m_pageIndex += 1;
    m_cursorX = m_leftMargin;
    m_cursorY = m_topMargin;
    writeHeader();
    if (m_noteKind == KIND_AIRFIELD)
        writeFooterAero();
    else
        writeFooter();
    return true;
}

// Returns true when it had to turn the page. A block ending exactly on the limit still fits; one
// taller than a sheet causes a single turn, not a loop.
bool CalculationNoteHandler::ensureSpace(int h)
{
    if (m_cursorY + h <= pageBottomLimit())
        return false;
    return nextPage();
}

// Stays inside the top margin and does not move the cursor: with a margin of 300 and lines of 100,
// the title occupies 75 to 175 and the rule lies at 175, above the text.
void CalculationNoteHandler::writeHeader()
{
    m_painter->setFont(times(16, true));
    m_painter->setPen(titleColour());
    m_painter->drawText(QRect(m_cursorX, m_topMargin / 4, m_usableWidth, m_lineHeight), Qt::AlignCenter, m_headerText);
    const int y = m_topMargin / 4 + m_lineHeight;
    m_painter->drawLine(m_cursorX, y, m_pageRectWidth - m_rightMargin, y);
}

void CalculationNoteHandler::drawFooterImage(const QString &resource, int x, int y, int width, int height,
                                             Qt::AspectRatioMode mode)
{
    const QImage image(resource);
    // A picture that cannot be loaded is left out, and the rest of the footer is still drawn.
    if (image.isNull())
        return;
    m_painter->drawImage(QPoint(x, y), image.scaled(width, height, mode, Qt::FastTransformation));
}

// Placed from the bottom of the page, leaving the cursor alone. On a page 3000 high with a bottom
// margin of 450, the page number's box starts at 2775, and the pictures and the credit at 2888.
void CalculationNoteHandler::writeFooter()
{
    m_painter->setFont(times(10));
    m_painter->setPen(Qt::black);
    const int imageY = m_pageRectHeight - m_bottomMargin / 4;
    drawFooterImage(QStringLiteral(":/ihm/images/logoTolvane.png"), m_cursorX, imageY, 2 * m_topMargin / 5,
                    m_topMargin / 5, Qt::KeepAspectRatioByExpanding);
    // The index counts from 0, hence the + 1. The total is printed as it stands, so it must be
    // known before the first footer is drawn.
    m_painter->drawText(QRect(m_cursorX, m_pageRectHeight - m_bottomMargin / 2, m_usableWidth, m_lineHeight),
                        Qt::AlignRight | Qt::AlignVCenter,
                        QString::number(m_pageIndex + 1) + QLatin1Char('/') + QString::number(m_totalPages));
    m_painter->drawText(QRect(m_cursorX, imageY, m_usableWidth, m_lineHeight), Qt::AlignCenter,
                        tr("Rapport généré par le logiciel Vorel-Mirt 2.0"));
    // The x is the usable width without the left margin, so the picture starts one margin before
    // the right edge of the text: 1520 against 1760 on a page 2000 wide.
    drawFooterImage(QStringLiteral(":/ihm/images/titreNoir.png"), m_usableWidth, imageY, 2 * m_topMargin / 5,
                    m_topMargin / 5, Qt::KeepAspectRatioByExpanding);
}

// Uses the same positions as writeFooter, but prints the version label given to the constructor,
// and fits its pictures inside their boxes instead of letting them overflow to keep their
// proportions.
void CalculationNoteHandler::writeFooterAero()
{
    m_painter->setFont(times(10));
    m_painter->setPen(Qt::black);
    const int imageY = m_pageRectHeight - m_bottomMargin / 4;
    drawFooterImage(QStringLiteral(":/ihm/images/logoPaluEtTolvane.png"), m_cursorX, imageY, m_topMargin, m_topMargin,
                    Qt::KeepAspectRatio);
    m_painter->drawText(QRect(m_cursorX, m_pageRectHeight - m_bottomMargin / 2, m_usableWidth, m_lineHeight),
                        Qt::AlignRight | Qt::AlignVCenter,
                        QString::number(m_pageIndex + 1) + QLatin1Char('/') + QString::number(m_totalPages));
    m_painter->drawText(QRect(m_cursorX, imageY, m_usableWidth, m_lineHeight), Qt::AlignCenter,
                        tr("Rapport généré par le logiciel Vorel-Mirt ") + m_versionLabel);
    drawFooterImage(QStringLiteral(":/ihm/images/titreNoir.png"), m_usableWidth, imageY, m_topMargin / 2,
                    m_topMargin / 4, Qt::KeepAspectRatio);
}

void CalculationNoteHandler::writeHeading(const QString &text, bool framed)
{
    // Comes before font and pen are set, because a page turn would replace both.
    ensureSpace(2 * m_lineHeight);
    m_painter->setFont(times(12, true));
    m_painter->setPen(titleColour());
    m_painter->drawText(QRect(m_cursorX, m_cursorY, m_usableWidth, 2 * m_lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                        text);
    if (framed) {
        // The thick pen serves the frame only; restoring gives the title pen back to whatever is
        // drawn next.
        m_painter->save();
        m_painter->setPen(solidPen(titleColour(), 20));
        m_painter->setBrush(Qt::NoBrush);
        // The frame is one line high, centred on the two-line heading, and widened on the left
        // only: with a cursor at 240 and a width of 1520 it runs from 192 to 1760, the right edge
        // of the text.
        m_painter->drawRect(QRectF(m_cursorX - 0.2 * m_cursorX, m_cursorY + (2 * m_lineHeight) / 4,
                                   m_usableWidth + 0.2 * m_cursorX, m_lineHeight));
        m_painter->restore();
    }
    m_cursorY += 2 * m_lineHeight;
}

// Opening a section restarts both lower counters, so the first subsection of section 3 is numbered
// 3-1.
void CalculationNoteHandler::writeSection(const QString &title)
{
    m_sectionNumber += 1;
    m_subSectionNumber = 0;
    m_subSubSectionNumber = 0;
    writeHeading(QString::number(m_sectionNumber) + QStringLiteral("  ") + title, true);
}

void CalculationNoteHandler::writeSubSection(const QString &title)
{
    m_subSectionNumber += 1;
    m_subSubSectionNumber = 0;
    writeHeading(QString::number(m_sectionNumber) + QLatin1Char('-') + QString::number(m_subSectionNumber) +
                     QStringLiteral("  ") + title,
                 false);
}

void CalculationNoteHandler::writeSubSubSection(const QString &title)
{
    m_subSubSectionNumber += 1;
    writeHeading(QString::number(m_sectionNumber) + QLatin1Char('-') + QString::number(m_subSectionNumber) +
                     QLatin1Char('-') + QString::number(m_subSubSectionNumber) + QStringLiteral("  ") + title,
                 false);
}

// Pours the text over as many sheets as needed, filling each word by word until the next would not
// fit. The cursor is not moved past the last chunk, so the caller must place whatever follows.
void CalculationNoteHandler::writeConclusion(const QString &text)
{
    writeSection(tr("Conclusion"));
    const QFont font = times(12);
    m_painter->setFont(font);
    m_painter->setPen(Qt::black);
    // Only spaces separate words: line breaks stay inside them and are still honoured when drawn.
    // An empty text gives one empty word, so the loop runs once.
    const QStringList words = text.split(QLatin1Char(' '));
    // Measured for the printer, not the screen: the heights must be in the same pixels as the page
    // measures they are compared with.
    const QFontMetrics metrics(font, m_printer.get());
    const int flags = Qt::AlignJustify | Qt::AlignTop | Qt::TextWordWrap;
    // The heading just written has taken two lines: 2250 - 200 = 2050 on a page 3000 high.
    int available = m_usableHeight - 2 * m_lineHeight;
    int next = 0;
    while (next < words.size()) {
        // A chunk holds at least one word, so the flow always advances, even past a word taller than the page.
        QString chunk = words.at(next++);
        while (next < words.size()) {
            const QString tried = chunk + QLatin1Char(' ') + words.at(next);
            // The whole chunk is measured again for each word, since one more word can change the
            // wrapping; the zero height of the rectangle lets the text grow downwards freely.
            const int height = metrics.boundingRect(QRect(0, 0, m_usableWidth, 0), flags, tried).height();
            ConsoleTrace::Line() << "hauteurTexte" << height << "pageHeight" << available << "textSplit"
                                 << words.at(next);
            if (height >= available)
                break;
            chunk = tried;
            ++next;
        }
        // Set again for each chunk because nextPage leaves the footer's font.
        m_painter->setFont(font);
        m_painter->setPen(Qt::black);
        m_painter->drawText(QRect(m_cursorX, m_cursorY, m_usableWidth, available), flags, chunk);
        if (next < words.size()) {
            nextPage();
            available = m_usableHeight - 5 * m_lineHeight;
        }
    }
}

// The year 2019 is looked for first, so a name holding both years is labelled 2019; a name with
// neither is returned unchanged.
QString CalculationNoteHandler::normLabel(const QString &libraryName)
{
    if (libraryName.contains(QLatin1String("2019")))
        return QStringLiteral("NF P98-086 v2019");
    if (libraryName.contains(QLatin1String("2011")))
        return QStringLiteral("NF P98-086 v2011");
    return libraryName;
}

// Finds a round step of 1, 2 or 5 times a power of ten, and the indices whose multiples enclose
// the range. For 0 to 47 with n = 10: the raw step 4.7 becomes 5, first is 0 and last is 10, so
// the axis runs from 0 to 50. Limits that are not finite give the default ticks.
CalculationNoteHandler::AxisTicks CalculationNoteHandler::axisTicks(double min, double max, double n)
{
    AxisTicks ticks;
    if (!std::isfinite(min) || !std::isfinite(max))
        return ticks;
    if (max < min)
        std::swap(min, max);
    // A flat axis has no tick step of its own: give it a small range around its one value.
    if (max - min <= 0.0) {
        // A single value of 50 becomes 45 to 55; 0, of which a tenth would still be 0, becomes -1
        // to 1.
        const double half = min == 0.0 ? 1.0 : std::fabs(min) * 0.1;
        min -= half;
        max += half;
    }
    if (n > 100.0)
        n = 100.0;
    if (n < 1.0)
        n = 10.0;
    double d = (max - min) / n;
    int e = 0;
    // The two loops bring d between 1 and 10 and keep the power of ten in e. The first may go one
    // step too far, which the second undoes: 47 becomes 0.47 with e = 2, then 4.7 with e = 1.
    while (d > 1.0) {
        d /= 10.0;
        e += 1;
    }
    while (d < 1.0) {
        d *= 10.0;
        e -= 1;
    }
    // From 7.5 upwards the step is rounded to the next power of ten: f stays 1 and e grows, so 8
    // becomes 10.
    double f = 1.0;
    if (d < 1.5)
        f = 1.0;
    else if (d < 3.5)
        f = 2.0;
    else if (d < 7.5)
        f = 5.0;
    else
        e += 1;
    double step = f * std::pow(10.0, e);
    // Tick indices are ints: an axis far from 0 compared with its range takes coarser steps rather than overflow.
    while (std::max(std::fabs(min), std::fabs(max)) / step > 1e9)
        step *= 10.0;
    // The cast truncates towards zero, so this is only a starting point near max; the loops then
    // walk first down to min or below, and last up to max or above.
    int first = static_cast<int>(max / step);
    while (first * step > min)
        --first;
    int last = first;
    while (last * step < max)
        ++last;
    ticks.step = step;
    ticks.first = first;
    ticks.last = last;
    return ticks;
}

unsigned CalculationNoteHandler::curveColour(int index)
{
    static const unsigned colours[] = {0x003f00, 0x0000ff, 0xff00ff, 0x007f3f, 0x7f3333, 0xff003f,
                                       0x00ffff, 0x7f0000, 0xff3f3f, 0xff8080, 0x80ff80, 0x00ff80};
    // The bound follows the size of the table. An index outside it gives black instead of starting
    // the colours again.
    if (index < 0 || index >= static_cast<int>(sizeof(colours) / sizeof(colours[0])))
        return 0x000000;
    return colours[index];
}

// The notes are drawn in the metric-compatible free face of Times. Asking for "Times" would take whatever the
// machine's font configuration maps it to (another Times clone where one is installed), so the faces are loaded
// from their files and asked for by their own family name: every machine embeds the same font.
static QString noteSerifFamily()
{
    // Loaded once, at the first font asked for, and kept for the whole run. QFontDatabase needs
    // the application object, so no font may be requested before that exists.
    static const QString family = [] {
        const QString fallback = QStringLiteral("Liberation Serif");
        QString loaded;
        for (const char *face : {"Regular", "Bold", "Italic", "BoldItalic"}) {
            const QString file = QStringLiteral(VOREL_NOTE_FONT_DIR "/LiberationSerif-%1.ttf").arg(face);
            const int id = QFontDatabase::addApplicationFont(file);
            const QStringList families = QFontDatabase::applicationFontFamilies(id);
            // A face that fails is only reported and the others are still tried; the family name
            // comes from the first one that loads.
            if (id < 0 || families.isEmpty())
                ConsoleTrace::line(QStringLiteral("font not loaded : ") + file);
            else if (loaded.isEmpty())
                loaded = families.first();
        }
        return loaded.isEmpty() ? fallback : loaded;
    }();
    return family;
}

// The size is in points, so the text keeps its printed size whatever the printer's resolution,
// unlike the pens, whose widths are in painter units.
QFont NoteStyle::times(int points, bool bold)
{
    QFont font(noteSerifFamily(), points);
    font.setBold(bold);
    return font;
}

QPen NoteStyle::pen(const QColor &colour, int width)
{
    return QPen(QBrush(colour, Qt::SolidPattern), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}
