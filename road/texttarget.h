// Where a text export or a text file goes: an empty path appends to the history log, any other path replaces that
// file. Either way the text reaches the disk whole or not at all: a named file keeps its old content and the log its
// old end when anything fails. Text is UTF-8.
#pragma once

#include "safefilewriter.h"

#include <QString>
#include <QTextStream>

class TextTarget
{
public:
    TextTarget(const QString &path, const QString &historyLogPath);
    TextTarget(const TextTarget &) = delete;
    TextTarget &operator=(const TextTarget &) = delete;

    // False when there is nowhere to write (no log path for an append).
    bool open();
    QTextStream &out() { return m_out; }
    // Flushes and puts the text in place; false when anything failed (the file on disk is then as it was).
    bool finish();

private:
    SafeFileWriter m_writer;
    QTextStream m_out;
};
