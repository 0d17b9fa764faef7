// Writes a file so that a failed save never costs the file that was there. The content is gathered in memory; commit()
// then writes it to a temporary file beside the target, checks that every byte reached the disk and puts it in the
// target's place only then (an append writes at the end and cuts the file back to its old length on failure). A
// failure is reported with its reason, in the user's language, and the target keeps its previous content byte for byte.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QString>

class SafeFileWriter
{
public:
    enum class Mode { Replace, Append };
    enum class Failure {
        NoFailure,
        NoPath,
        NotAFile,
        FolderMissing,
        FolderNotMade,
        FolderNotWritable,
        FileNotWritable,
        DiskFull,
        WriteError,
        // The writer would not write the content (a value the file cannot hold); the text given to fail says why.
        Refused
    };

    explicit SafeFileWriter(const QString &path, Mode mode = Mode::Replace);
    SafeFileWriter(const SafeFileWriter &) = delete;
    SafeFileWriter &operator=(const SafeFileWriter &) = delete;

    // Where the content goes: an in-memory device, open for writing. Nothing reaches the disk before commit().
    QIODevice *device() { return &m_buffer; }
    QString path() const { return m_path; }
    // A missing folder is a failure unless this is turned on: a project's first save makes the folder it proposed
    // (the documents folder of a fresh account); an export goes to a folder the user chose, which exists.
    void setCreateFolder(bool create) { m_createFolder = create; }

    // Puts the whole content in place. False, with the reason, when any step failed; the target is then as it was.
    bool commit();
    // Records why the content was not produced (for a writer that gives up before commit), so that the screens can
    // say it; the target is untouched.
    void fail(Failure failure, const QString &systemText = QString());

    // The content in one piece; same outcome as commit().
    static bool write(const QString &path, const QByteArray &bytes, Mode mode = Mode::Replace,
                      bool createFolder = false);

    Failure failure() const { return m_failure; }
    // Why the file could not be written ("le disque est plein"), in the user's language; empty after a success.
    QString reason() const;
    // One sentence for the screens: which file, why, and that the file already there is unchanged.
    QString message() const;

    // Creates folder and its parents when missing: NoFailure when it exists afterwards, else why it cannot be made.
    static Failure makeFolder(const QString &folder);
    static QString reasonText(Failure failure, const QString &path, const QString &systemText = QString());
    // The likely reason a file written by another means (a PDF printer) did not reach the disk: a folder that cannot
    // be written, else a disk with little room left, else a write error.
    static Failure probe(const QString &path);

    // The message of the last write that failed on this thread; empty once a later one succeeded or after
    // clearLastFailure. The screens ask for it after an operation reported a failure.
    static QString lastFailureMessage();
    static void clearLastFailure();

private:
    bool replace(const QByteArray &bytes);
    bool append(const QByteArray &bytes);
    bool failWith(Failure failure, int error);

    QString m_path;
    Mode m_mode;
    QByteArray m_bytes;
    QBuffer m_buffer;
    Failure m_failure = Failure::NoFailure;
    QString m_systemText;
    bool m_hadFile = false;
    bool m_createFolder = false;
};
