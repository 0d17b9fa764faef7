/*
 * Looks for kernel libraries in an ordered list of folders, converts between file addresses and
 * cleaned local paths, and hands documents to the desktop's viewer. Normalising an address chains
 * the smaller conversions: localPath decodes it, normalPath trims the drive slash and cleans the
 * path, and the result is made a file address again. openInViewer records its outcome per thread,
 * which lastViewerOpened then reports.
 */
#include "platform.h"

#include "consoletrace.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#ifndef VOREL_INSTALL_PREFIX
#define VOREL_INSTALL_PREFIX "/usr/local"
#endif

QString Platform::kernelFileName(const QString &baseName)
{
    return QStringLiteral("lib") + baseName + QStringLiteral(".so");
}

QStringList Platform::kernelSearchDirs()
{
    QStringList dirs;
    // applicationDirPath needs the application object; before it exists only the installed folder
    // is searched.
    if (QCoreApplication::instance())
        dirs << QCoreApplication::applicationDirPath();
    dirs << QStringLiteral(VOREL_INSTALL_PREFIX "/lib");
    return dirs;
}

QString Platform::findKernelLibrary(const QString &baseName, const QStringList &dirs)
{
    const QString fileName = kernelFileName(baseName);
    for (const QString &dir : dirs) {
        // A relative or empty folder would be resolved against the working directory, so it is
        // skipped.
        if (dir.isEmpty() || QDir::isRelativePath(dir))
            continue;
        const QFileInfo candidate(QDir(dir).filePath(fileName));
        if (candidate.exists() && candidate.isFile())
            return candidate.absoluteFilePath();
    }
    return QString();
}

QString Platform::findKernelLibrary(const QString &baseName)
{
    return findKernelLibrary(baseName, kernelSearchDirs());
}

QString Platform::withoutDriveSlash(const QString &path)
{
    static const QRegularExpression driveForm(QStringLiteral("^/[A-Za-z]:/"));
    return driveForm.match(path).hasMatch() ? path.mid(1) : path;
}

QString Platform::localPath(const QUrl &address)
{
    if (address.isLocalFile())
        return address.toLocalFile();
    // Project files and the user configuration keep bare paths, which read back as addresses without a scheme.
    if (address.scheme().isEmpty())
        return address.path(QUrl::FullyDecoded);
    return QString();
}

QUrl Platform::fileAddress(const QString &path)
{
    return QUrl::fromLocalFile(normalPath(path));
}

QString Platform::normalPath(const QString &path)
{
    if (path.isEmpty())
        return path;
    return QDir::cleanPath(withoutDriveSlash(path));
}

QUrl Platform::normalAddress(const QUrl &address)
{
    const QString path = localPath(address);
    // A relative path, or an address with no local path, comes back unchanged; the bare
    // "/home/u/./a.zasp" becomes the file address of /home/u/a.zasp.
    if (path.isEmpty() || !QDir::isAbsolutePath(withoutDriveSlash(path)))
        return address;
    return QUrl::fromLocalFile(normalPath(path));
}

QString Platform::userDataDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

namespace {
// Starts true, so a thread that has opened nothing yet reports no failure.
thread_local bool viewerOpened = true;
} // namespace

bool Platform::lastViewerOpened()
{
    return viewerOpened;
}

bool Platform::openInViewer(const QString &path)
{
    const bool opened = QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    viewerOpened = opened;
    if (!opened)
        ConsoleTrace::line(QStringLiteral("Impossible d'ouvrir ") + path +
                           QStringLiteral(" dans le visualiseur du système"));
    return opened;
}
