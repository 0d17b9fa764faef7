// Where a text export or a text record goes: a file the user chose, which it replaces, or a log that it is appended
// to. Either way the text reaches the disk whole or not at all: a named file keeps its old content and a log its old
// end when anything fails. Text is UTF-8, numbers in the C locale. A failure is traced with the name of the operation
// that gave up, after the writer's own line on why the file could not be written.
#pragma once

#include "safefilewriter.h"

#include <QString>
#include <QTextStream>

class TextTarget
{
public:
    // operation: the writer in the trace of a failure ("ProjetAero::saveTraficInFile"). An empty path appends to
    // historyLogPath; any other path replaces that file.
    TextTarget(const QString &operation, const QString &path, const QString &historyLogPath);
    // The text replaces the file at path, or is appended to it.
    TextTarget(const QString &operation, const QString &path, SafeFileWriter::Mode mode);
    TextTarget(const TextTarget &) = delete;
    TextTarget &operator=(const TextTarget &) = delete;

    // False, traced, when there is nowhere to write (no path, or no log for an append).
    bool open();
    // The stream encodes to UTF-8 what it is given as QString; a `const char *` it reads as Latin-1, so a text
    // with an accent goes in as QStringLiteral or tr(), never as a bare literal.
    QTextStream &out() { return m_out; }
    // Flushes and puts the text in place; false, traced, when anything failed (the file on disk is then as it was).
    bool finish();
    // Gives up, why added to the trace when given: nothing reaches the disk. Always false, for the caller to return.
    bool fail(const QString &why = QString());
    // Gives up before writing, because the content cannot be written as it stands: why is the reason the screens
    // show (in the user's language). Nothing reaches the disk; always false.
    bool refuse(const QString &why);

private:
    QString m_operation;
    SafeFileWriter m_writer;
    QTextStream m_out;
    bool m_opened = false;
};
