#include "safefilewriter.h"

#include "consoletrace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

thread_local QString lastFailure;

// The texts this file shows, under their context in the English catalogue; a struct, since the translation tool
// files a text by the class its call names.
struct WriterTexts
{
    Q_DECLARE_TR_FUNCTIONS(SafeFileWriter)
};

QString folderOf(const QString &path)
{
    return QFileInfo(path).absolutePath();
}

// The system's own words for an error number, kept for the errors we have no sentence of our own for.
QString systemText(int error)
{
    return error != 0 ? QString::fromLocal8Bit(std::strerror(error)) : QString();
}

bool diskFullError(int error)
{
    return error == ENOSPC || error == EDQUOT || error == EFBIG;
}

bool permissionError(int error)
{
    return error == EACCES || error == EPERM || error == EROFS;
}

// What went wrong when the file could not be opened or written: the error number says it when it is one we know,
// else the file's and its folder's state do.
SafeFileWriter::Failure classify(int error, const QString &path, qint64 needed)
{
    if (diskFullError(error))
        return SafeFileWriter::Failure::DiskFull;
    const QFileInfo target(path);
    if (permissionError(error) || error == 0) {
        if (target.exists() && !target.isWritable())
            return SafeFileWriter::Failure::FileNotWritable;
        if (!QFileInfo(folderOf(path)).isWritable())
            return SafeFileWriter::Failure::FolderNotWritable;
        if (permissionError(error))
            return SafeFileWriter::Failure::FileNotWritable;
    }
    // A write cut short without an error number: the free space tells whether the disk was full.
    const QStorageInfo storage(folderOf(path));
    if (storage.isValid() && storage.bytesAvailable() < needed)
        return SafeFileWriter::Failure::DiskFull;
    return SafeFileWriter::Failure::WriteError;
}

// Flushes what the system holds of the file to the disk: a full disk on a file system that allocates late shows only
// here. A file system that cannot sync says so with EINVAL, which is no failure of ours.
int syncError(int handle)
{
    if (handle < 0 || ::fsync(handle) == 0)
        return 0;
    return errno == EINVAL || errno == EROFS ? 0 : errno;
}

} // namespace

SafeFileWriter::SafeFileWriter(const QString &path, Mode mode) : m_path(path), m_mode(mode), m_buffer(&m_bytes)
{
    m_buffer.open(QIODevice::WriteOnly);
}

bool SafeFileWriter::write(const QString &path, const QByteArray &bytes, Mode mode, bool createFolder)
{
    SafeFileWriter writer(path, mode);
    writer.setCreateFolder(createFolder);
    writer.device()->write(bytes);
    return writer.commit();
}

bool SafeFileWriter::commit()
{
    m_buffer.close();
    m_failure = Failure::NoFailure;
    m_systemText.clear();
    m_hadFile = !m_path.isEmpty() && QFileInfo::exists(m_path);
    if (m_path.isEmpty())
        return failWith(Failure::NoPath, 0);
    const QFileInfo target(m_path);
    if (target.exists() && !target.isFile())
        return failWith(Failure::NotAFile, 0);
    const Failure folder = m_createFolder                        ? makeFolder(folderOf(m_path))
                           : QFileInfo(folderOf(m_path)).isDir() ? Failure::NoFailure
                                                                 : Failure::FolderMissing;
    if (folder != Failure::NoFailure)
        return failWith(folder, 0);
    const bool written = m_mode == Mode::Append ? append(m_bytes) : replace(m_bytes);
    if (written)
        lastFailure.clear();
    return written;
}

bool SafeFileWriter::replace(const QByteArray &bytes)
{
    QSaveFile out(m_path);
    // Unbuffered: each write reaches the system at once and its error number is the one we read. The save file's own
    // buffer is flushed by commit() without a look at the result, so it must hold nothing by then.
    errno = 0;
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failWith(classify(errno, m_path, bytes.size()), errno);
    errno = 0;
    const qint64 count = out.write(bytes);
    int error = errno;
    bool whole = count == bytes.size() && out.error() == QFileDevice::NoError && out.flush();
    if (whole) {
        error = syncError(out.handle());
        whole = error == 0;
    }
    if (!whole) {
        // Nothing replaces the target: the temporary file is removed.
        out.cancelWriting();
        out.commit();
        return failWith(classify(error, m_path, bytes.size()), error);
    }
    errno = 0;
    if (!out.commit())
        return failWith(classify(errno, m_path, 0), errno);
    return true;
}

bool SafeFileWriter::append(const QByteArray &bytes)
{
    QFile file(m_path);
    const qint64 before = m_hadFile ? QFileInfo(m_path).size() : 0;
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return failWith(classify(errno, m_path, bytes.size()), errno);
    errno = 0;
    const qint64 count = file.write(bytes);
    int error = errno;
    bool whole = count == bytes.size() && file.error() == QFileDevice::NoError;
    if (whole) {
        error = syncError(file.handle());
        whole = error == 0;
    }
    if (!whole) {
        // What was there before stays; the part of the text that got through goes.
        if (m_hadFile)
            file.resize(before);
        file.close();
        if (!m_hadFile)
            QFile::remove(m_path);
        return failWith(classify(error, m_path, bytes.size()), error);
    }
    file.close();
    return true;
}

void SafeFileWriter::fail(Failure failure, const QString &text)
{
    m_hadFile = !m_path.isEmpty() && QFileInfo::exists(m_path);
    m_failure = failure;
    m_systemText = text;
    lastFailure = message();
    ConsoleTrace::line(lastFailure);
}

bool SafeFileWriter::failWith(Failure failure, int error)
{
    m_failure = failure;
    m_systemText = systemText(error);
    lastFailure = message();
    ConsoleTrace::line(lastFailure);
    return false;
}

SafeFileWriter::Failure SafeFileWriter::makeFolder(const QString &folder)
{
    if (folder.isEmpty())
        return Failure::NoPath;
    const QFileInfo info(folder);
    if (info.isDir())
        return Failure::NoFailure;
    errno = 0;
    if (info.exists()) {
        lastFailure = WriterTexts::tr("Le répertoire « %1 » n'existe pas et n'a pas pu être créé.")
                          .arg(QDir::toNativeSeparators(folder));
        return Failure::FolderNotMade;
    }
    if (QDir().mkpath(folder) && QFileInfo(folder).isDir())
        return Failure::NoFailure;
    const Failure failure = diskFullError(errno) ? Failure::DiskFull : Failure::FolderNotMade;
    // Said for the callers that make a folder without writing a file of their own in it (a calculation note).
    lastFailure = failure == Failure::DiskFull
                      ? WriterTexts::tr("Le répertoire « %1 » n'a pas pu être créé : le disque est plein.")
                            .arg(QDir::toNativeSeparators(folder))
                      : WriterTexts::tr("Le répertoire « %1 » n'existe pas et n'a pas pu être créé.")
                            .arg(QDir::toNativeSeparators(folder));
    ConsoleTrace::line(lastFailure);
    return failure;
}

SafeFileWriter::Failure SafeFileWriter::probe(const QString &path)
{
    // Less room than a page of a note needs.
    constexpr qint64 LOW_ROOM = 256 * 1024;
    if (path.isEmpty())
        return Failure::NoPath;
    const QString folder = folderOf(path);
    if (!QFileInfo(folder).isDir())
        return Failure::FolderMissing;
    if (!QFileInfo(folder).isWritable())
        return Failure::FolderNotWritable;
    const QStorageInfo storage(folder);
    if (storage.isValid() && storage.bytesAvailable() < LOW_ROOM)
        return Failure::DiskFull;
    return Failure::WriteError;
}

QString SafeFileWriter::reason() const
{
    return m_failure == Failure::NoFailure ? QString() : reasonText(m_failure, m_path, m_systemText);
}

QString SafeFileWriter::reasonText(Failure failure, const QString &path, const QString &systemText)
{
    const QString folder = path.isEmpty() ? QString() : QDir::toNativeSeparators(folderOf(path));
    switch (failure) {
    case Failure::NoFailure:
        return QString();
    case Failure::NoPath:
        return WriterTexts::tr("aucun fichier n'est désigné");
    case Failure::NotAFile:
        return WriterTexts::tr("ce nom est celui d'un répertoire ou d'un fichier spécial, pas d'un fichier ordinaire");
    case Failure::FolderMissing:
        return WriterTexts::tr("le répertoire « %1 » n'existe pas").arg(folder);
    case Failure::FolderNotMade:
        return WriterTexts::tr("le répertoire « %1 » n'existe pas et n'a pas pu être créé").arg(folder);
    case Failure::FolderNotWritable:
        return WriterTexts::tr("on ne peut pas écrire dans le répertoire « %1 »").arg(folder);
    case Failure::FileNotWritable:
        return WriterTexts::tr("le fichier est protégé en écriture");
    case Failure::DiskFull:
        return WriterTexts::tr("le disque est plein");
    case Failure::WriteError:
        break;
    case Failure::Refused:
        return systemText;
    }
    return systemText.isEmpty() ? WriterTexts::tr("erreur d'écriture")
                                : WriterTexts::tr("erreur d'écriture (%1)").arg(systemText);
}

QString SafeFileWriter::message() const
{
    if (m_failure == Failure::NoFailure)
        return QString();
    if (m_path.isEmpty())
        return WriterTexts::tr("Le fichier n'a pas pu être écrit : %1.").arg(reason());
    QString text = WriterTexts::tr("Le fichier « %1 » n'a pas pu être écrit : %2.")
                       .arg(QDir::toNativeSeparators(m_path), reason());
    if (m_hadFile)
        text += QLatin1Char(' ') + WriterTexts::tr("Le fichier déjà présent n'a pas été modifié.");
    return text;
}

QString SafeFileWriter::lastFailureMessage()
{
    return lastFailure;
}

void SafeFileWriter::clearLastFailure()
{
    lastFailure.clear();
}
