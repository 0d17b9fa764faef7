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
    // The counting pass draws the same pages as the real one; its file goes to a folder removed on return, so that
    // nothing of it is left beside the note.
    QTemporaryDir countingDir;
    if (!countingDir.isValid()) {
        ConsoleTrace::line(QStringLiteral("Note de calcul : pas de dossier temporaire pour compter les pages"));
        return false;
    }
    int pageCount = 0;
    for (int pass = 0; pass < 2; ++pass) {
        const QString path = pass == 0 ? countingDir.filePath(QStringLiteral("pages.pdf")) : outputPath;
        std::unique_ptr<CalculationNoteHandler> handler(new CalculationNoteHandler(path, label, kind, parent));
        handler->setPortrait();
        pageCount += 1;
        handler->setTotalPages(pageCount);
        if (!handler->beginPainting()) {
            if (pass == 1)
                SafeFileWriter(outputPath).fail(SafeFileWriter::probe(outputPath));
            return false;
        }
        draw(*handler);
        if (pass == 0) {
            handler->abortPrinting();
            handler->endPainting();
            pageCount = handler->getPageIndex();
        } else {
            if (!handler->endPainting()) {
                ConsoleTrace::line(QStringLiteral("La note de calcul n'a pas pu être écrite : ") + outputPath);
                // The screens say why; a note cut short is no note and does not stay beside the others.
                const SafeFileWriter::Failure why = SafeFileWriter::probe(outputPath);
                QFile::remove(outputPath);
                SafeFileWriter(outputPath).fail(why);
                return false;
            }
            handler->openReport();
        }
    }
    return true;
}
