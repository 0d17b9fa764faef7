// Services that differ between desktop platforms, answered once for the whole program: where the computation kernels
// are found, how a file address maps to a path, the per-user data folder and the system document viewer.
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

class Platform
{
public:
    // File name of a kernel library from its base name ("elastcore" -> "libelastcore.so").
    static QString kernelFileName(const QString &baseName);

    // Folders searched for a kernel library, in order: the program's own folder, then the installed library folder.
    // Never the working directory nor a folder named by the environment: a library found there would run as our code.
    static QStringList kernelSearchDirs();

    // First regular file named after the kernel in the given folders; empty when there is none.
    static QString findKernelLibrary(const QString &baseName, const QStringList &dirs);
    static QString findKernelLibrary(const QString &baseName);

    // A path decoded from a file address on a drive-letter system reads "/C:/dir/file": the leading slash is cut in
    // that form only. Absolute paths of this system ("/home/...") keep theirs.
    static QString withoutDriveSlash(const QString &path);

    // File address <-> local path: the one conversion of the program. An address without a scheme is a bare path (as
    // project files and the configuration keep them); any other non-file address has no local path.
    static QString localPath(const QUrl &address);
    static QUrl fileAddress(const QString &path);
    // One spelling per file: "//home/u/./a.zasp" and "/home/u/a.zasp" are the same file, and an address built by
    // gluing "file:///" to an absolute path names it with a doubled slash. Paths are cleaned (doubled and trailing
    // slashes, "." and ".." steps removed); an address that is not a local file is kept as it is.
    static QString normalPath(const QString &path);
    static QUrl normalAddress(const QUrl &address);

    // Per-user application data folder, as the platform reports it at the time of the call.
    static QString userDataDir();

    // Opens a document in the system viewer; a failure is traced on the console and is never fatal.
    static bool openInViewer(const QString &path);
    // Whether the last call of openInViewer on this thread reached a viewer: when it did not, the screens say where
    // the document was written instead.
    static bool lastViewerOpened();
};
