// Writes one pass of an A4 PDF calculation note: the page geometry, the page header and footers, the numbered
// headings, the conclusion text flow and the cover pages. The modules draw their own sections through the page state
// and primitives below; a note is drawn twice (a counting pass, then the file), each time by a new handler.
#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPen>
#include <QString>
#include <QUrl>

#include <functional>
#include <initializer_list>
#include <memory>

class QPainter;
class QPaintDevice;
class QPrinter;

// Fonts and pens shared by every page of the notes.
namespace NoteStyle {
// The notes' "Times" at the given size in points: Liberation Serif, loaded from its files.
QFont times(int points, bool bold = false);
// A solid pen with square caps and bevelled joins; width in device units.
QPen pen(const QColor &colour, int width);
} // namespace NoteStyle

class CalculationNoteHandler : public QObject
{
    Q_OBJECT

public:
    // CalculationNoteKind: selects the page footer and the cover subtitle.
    static constexpr int KIND_ROAD = 0;
    static constexpr int KIND_AIRFIELD = 1;
    static constexpr int KIND_FROST = 10;

    // The pen colour of the headings and covers, RGB(0, 90, 155).
    static constexpr int TITLE_RED = 0;
    static constexpr int TITLE_GREEN = 90;
    static constexpr int TITLE_BLUE = 155;

    // outputPath is the local path of the PDF file to write.
    CalculationNoteHandler(const QString &outputPath, const QString &label, int kind, QObject *parent = nullptr);
    ~CalculationNoteHandler() override;

    // CalculationNoteSections.
    void setSectionFlags(bool b0, bool b1, bool b2, bool b3, bool b4, bool b5, bool b6, bool b7);
    void setSectionFlagsAero(bool b0, bool b1, bool b2, bool b3, bool b4, bool b5);
    int getSections() const { return m_sections; }
    void setSections(int sections) { m_sections = sections; }
    bool hasSection(int bit) const { return (m_sections >> bit) & 1; }
    void setPlatformConfig(int config) { m_platformConfig = config; }
    int getPlatformConfig() const { return m_platformConfig; }
    void setTotalPages(int total) { m_totalPages = total; }
    int getTotalPages() const { return m_totalPages; }
    int getPageIndex() const { return m_pageIndex; }
    void setPageIndex(int index) { m_pageIndex = index; }
    int getNoteKind() const { return m_noteKind; }
    QString getOutputPath() const { return m_outputPath; }
    QUrl getOutputUrl() const { return m_outputUrl; }

    // Draws the PDF into another file than the note's own (a draft, put in the note's place once whole); the note's
    // path stays the one traced and opened. Called before beginPainting.
    void setDrawingPath(const QString &path);

    void setPortrait();
    void setLandscape();
    // False when the PDF file cannot be opened for writing: nothing is drawn then, and the caller must not report
    // the note as written.
    bool beginPainting();
    bool isPainting() const;
    void abortPrinting();
    // False when the file could not be finished.
    bool endPainting();
    // Asks the system viewer to open the written note; false when it could not.
    bool openReport() const;

    void computePageLayout();
    void startPage();
    bool nextPage();
    void writeHeader();
    void writeFooter();
    void writeFooterAero();
    void writeSection(const QString &title);
    void writeSubSection(const QString &title);
    void writeSubSubSection(const QString &title);
    void writeConclusion(const QString &text);

    // Covers.
    void writeCoverPage(const QString &name, const QString &author, const QString &date, const QString &time,
                        const QString &description, const QString &warning);
    void writeCoverPageAero(const QString &name, const QString &author, const QString &date, const QString &time,
                            const QString &description, const QString &warning, bool damageOk, bool userMaterials);
    void writeCoverPagePCR(const QString &name, const QString &author, const QString &date, const QString &time,
                           const QString &description, const QString &warning);

    // A landscape section of graphs, one to a sheet: the section heading, then drawGraph(i) for each i below count,
    // with a new sheet after each graph drawn but the last. drawGraph returns false when graph i is not drawn, and
    // the sheet is kept for the next one. topGap (device pixels) is left free at the top of every sheet.
    void writeGraphSheets(const QString &title, int count, int topGap, const std::function<bool(int)> &drawGraph);

    // The label of a code among texts marked QT_TRANSLATE_NOOP("CalculationNoteHandler", ...), translated; empty for
    // a code outside the list.
    static QString labelOf(int code, std::initializer_list<const char *> texts);

    // Short standard label of a material library.
    static QString normLabel(const QString &libraryName);

    // Ticks of a graph axis: the multiples first * step .. last * step that cover [min, max].
    struct AxisTicks
    {
        double step = 1.0;
        int first = 0;
        int last = 1;
    };
    static AxisTicks axisTicks(double min, double max, double n);
    // Colour of the k-th curve of a frost graph, packed as 0xRRGGBB.
    static unsigned curveColour(int index);

    // Page state for the section writers of the modules (device pixels of the printer).
    QPainter &painter() { return *m_painter; }
    QPaintDevice *paintDevice() const;
    int cursorX() const { return m_cursorX; }
    int cursorY() const { return m_cursorY; }
    void setCursorY(int y) { m_cursorY = y; }
    int lineHeight() const { return m_lineHeight; }
    int usableWidth() const { return m_usableWidth; }
    int usableHeight() const { return m_usableHeight; }
    int pageRectWidth() const { return m_pageRectWidth; }
    int pageRectHeight() const { return m_pageRectHeight; }
    int leftMargin() const { return m_leftMargin; }
    int rightMargin() const { return m_rightMargin; }
    int topMargin() const { return m_topMargin; }
    int bottomMargin() const { return m_bottomMargin; }
    // The lowest y a block may reach on the current sheet.
    int pageBottomLimit() const { return m_pageRectHeight - m_bottomMargin; }
    // Starts a new sheet when a block of height h does not fit under the cursor; true when it did.
    bool ensureSpace(int h);

private:
    void writeHeading(const QString &text, bool framed);
    void drawFooterImage(const QString &resource, int x, int y, int width, int height, Qt::AspectRatioMode mode);
    void writeSecondSheet(const QString &description, const QString &warning);
    void writeTitledBlock(const QString &heading, const QString &text, double height);
    void writeCoverTitle(const QString &name, int points);
    void writeAirfieldCover(const QString &name, const QString &credit, const QString &author, const QString &date,
                            const QString &time);

    QUrl m_outputUrl;
    QString m_outputPath;
    QString m_drawingPath;
    int m_pageIndex = 0;
    int m_totalPages = 1;
    int m_cursorX = 0;
    int m_cursorY = 0;
    int m_pageRectHeight = 0;
    int m_pageRectWidth = 0;
    int m_usableHeight = 0;
    int m_usableWidth = 0;
    int m_leftMargin = 0;
    int m_rightMargin = 0;
    int m_topMargin = 0;
    int m_bottomMargin = 0;
    int m_lineHeight = 0;
    int m_sectionNumber = 0;
    int m_subSectionNumber = 0;
    int m_subSubSectionNumber = 0;
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QPainter> m_painter;
    QString m_headerText;
    int m_noteKind = KIND_ROAD;
    int m_sections = 0;
    int m_platformConfig = 0;
    QString m_versionLabel;
    bool m_aborted = false;
};
