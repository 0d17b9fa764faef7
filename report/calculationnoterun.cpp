#include "calculationnoterun.h"

#include "calculationnotehandler.h"
#include "consoletrace.h"
#include "safefilewriter.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>

bool CalculationNoteRun::generate(const QString &outputPath, const QString &label, int kind, QObject *parent,
                                  const Draw &draw)
{
    // Both passes draw into a folder removed on return: the counting pass's pages are thrown away, and the note is put
    // at its path in one safe write once whole, so that a note that fails keeps the one already there, as every other
    // file the program writes does, and nothing of a draft is left beside it.
    QTemporaryDir drawingDir;
    if (!drawingDir.isValid()) {
        ConsoleTrace::line(QStringLiteral("Note de calcul : pas de dossier temporaire pour dessiner les pages"));
        SafeFileWriter(outputPath).fail(SafeFileWriter::Failure::WriteError, drawingDir.errorString());
        return false;
    }
    int pageCount = 0;
    for (int pass = 0; pass < 2; ++pass) {
        const QString drawing =
            drawingDir.filePath(pass == 0 ? QStringLiteral("pages.pdf") : QStringLiteral("note.pdf"));
        std::unique_ptr<CalculationNoteHandler> handler(new CalculationNoteHandler(outputPath, label, kind, parent));
        handler->setDrawingPath(drawing);
        handler->setPortrait();
        pageCount += 1;
        handler->setTotalPages(pageCount);
        if (!handler->beginPainting()) {
            if (pass == 1)
                SafeFileWriter(outputPath).fail(SafeFileWriter::probe(drawing));
            return false;
        }
        draw(*handler);
        if (pass == 0) {
            handler->abortPrinting();
            handler->endPainting();
            pageCount = handler->getPageIndex();
            continue;
        }
        QFile drawn(drawing);
        if (!handler->endPainting() || !drawn.open(QIODevice::ReadOnly)) {
            ConsoleTrace::line(QStringLiteral("La note de calcul n'a pas pu être écrite : ") + outputPath);
            // The screens say why; a note cut short is no note.
            SafeFileWriter(outputPath).fail(SafeFileWriter::probe(drawing));
            return false;
        }
        if (!SafeFileWriter::write(outputPath, drawn.readAll()))
            return false;
        handler->openReport();
    }
    return true;
}
