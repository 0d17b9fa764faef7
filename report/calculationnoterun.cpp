#include "calculationnoterun.h"

#include "calculationnotehandler.h"
#include "consoletrace.h"
#include "safefilewriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <unistd.h>

namespace {

// A free hidden name beside the note for its drawing pass: in the same folder, so that putting it in the note's
// place is one rename, and hidden, so that a file browser never shows a note half drawn.
QString draftPath(const QString &outputPath)
{
    const QFileInfo note(outputPath);
    for (;;) {
        const QString candidate =
            note.absoluteDir().filePath(QStringLiteral(".%1.%2.part")
                                            .arg(note.fileName())
                                            .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
        const QFileInfo info(candidate);
        if (!info.exists() && !info.isSymLink())
            return candidate;
    }
}

// Flushes the draft to the disk: a full disk on a file system that allocates late shows only here. A file system
// that cannot sync says so with EINVAL, which is no failure of the draft.
int syncError(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return EIO;
    return ::fsync(file.handle()) == 0 || errno == EINVAL ? 0 : errno;
}

// Why a note cannot take the place of what is at its path, before anything is drawn: the same refusals as every
// other writer's.
SafeFileWriter::Failure refusal(const QString &outputPath)
{
    const QFileInfo target(outputPath);
    if (!target.exists())
        return SafeFileWriter::Failure::NoFailure;
    if (!target.isFile())
        return SafeFileWriter::Failure::NotAFile;
    if (!target.isWritable())
        return SafeFileWriter::Failure::FileNotWritable;
    return SafeFileWriter::Failure::NoFailure;
}

} // namespace

bool CalculationNoteRun::generate(const QString &outputPath, const QString &label, int kind, QObject *parent,
                                  const Draw &draw)
{
    if (const SafeFileWriter::Failure refused = refusal(outputPath); refused != SafeFileWriter::Failure::NoFailure) {
        SafeFileWriter(outputPath).fail(refused);
        return false;
    }
    // The counting pass draws the same pages as the real one; its file goes to a folder removed on return, so that
    // nothing of it is left beside the note.
    QTemporaryDir countingDir;
    if (!countingDir.isValid()) {
        ConsoleTrace::line(QStringLiteral("Note de calcul : pas de dossier temporaire pour compter les pages"));
        return false;
    }
    // The drawing pass writes a draft that replaces the note only once whole: a note that fails keeps the one
    // already at its path, as every other file the program writes does.
    const QString draft = draftPath(outputPath);
    // Said with the note's path, whatever happened to the draft, which goes.
    const auto failed = [&](SafeFileWriter::Failure why, const QString &systemText = QString()) {
        QFile::remove(draft);
        SafeFileWriter(outputPath).fail(why, systemText);
        return false;
    };
    int pageCount = 0;
    for (int pass = 0; pass < 2; ++pass) {
        std::unique_ptr<CalculationNoteHandler> handler(new CalculationNoteHandler(outputPath, label, kind, parent));
        handler->setDrawingPath(pass == 0 ? countingDir.filePath(QStringLiteral("pages.pdf")) : draft);
        handler->setPortrait();
        pageCount += 1;
        handler->setTotalPages(pageCount);
        if (!handler->beginPainting()) {
            if (pass == 1)
                return failed(SafeFileWriter::probe(outputPath));
            return false;
        }
        draw(*handler);
        if (pass == 0) {
            handler->abortPrinting();
            handler->endPainting();
            pageCount = handler->getPageIndex();
            continue;
        }
        if (!handler->endPainting()) {
            ConsoleTrace::line(QStringLiteral("La note de calcul n'a pas pu être écrite : ") + outputPath);
            // The screens say why; a note cut short is no note.
            return failed(SafeFileWriter::probe(outputPath));
        }
        if (const int error = syncError(draft); error != 0) {
            const bool full = error == ENOSPC || error == EDQUOT || error == EFBIG;
            return failed(full ? SafeFileWriter::Failure::DiskFull : SafeFileWriter::Failure::WriteError,
                          QString::fromLocal8Bit(std::strerror(error)));
        }
        // One step: the note there stays whole until the new one takes its name, with its permissions.
        if (QFileInfo::exists(outputPath))
            QFile::setPermissions(draft, QFile::permissions(outputPath));
        if (std::rename(QFile::encodeName(draft).constData(), QFile::encodeName(outputPath).constData()) != 0) {
            const int error = errno;
            return failed(SafeFileWriter::Failure::WriteError, QString::fromLocal8Bit(std::strerror(error)));
        }
        handler->openReport();
    }
    return true;
}
