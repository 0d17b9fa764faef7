// Pieces of the note sections that several modules draw alike: a run of graph sheets, and the labels of coded values.
#include "calculationnotehandler.h"

void CalculationNoteHandler::writeGraphSheets(const QString &title, int count, int topGap,
                                              const std::function<bool(int)> &drawGraph)
{
    setLandscape();
    nextPage();
    writeSection(title);
    m_cursorY += topGap;
    for (int i = 0; i < count; ++i) {
        if (!drawGraph(i))
            continue;
        // No sheet after the last graph: the next section opens its own.
        if (i != count - 1) {
            nextPage();
            m_cursorY += topGap;
        }
    }
}

QString CalculationNoteHandler::labelOf(int code, std::initializer_list<const char *> texts)
{
    if (code < 0 || code >= static_cast<int>(texts.size()))
        return QString();
    return tr(texts.begin()[code]);
}
