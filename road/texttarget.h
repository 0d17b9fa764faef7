// Where a text export or a text file goes: an empty path appends to the history log, any other path replaces that
// file through a temporary file that takes its place only once everything was written. Text is UTF-8.
#pragma once

#include <QFile>
#include <QSaveFile>
#include <QString>
#include <QTextStream>

class TextTarget
{
public:
    TextTarget(const QString &path, const QString &historyLogPath);
    TextTarget(const TextTarget &) = delete;
    TextTarget &operator=(const TextTarget &) = delete;

    bool open();
    QTextStream &out() { return m_out; }
    // Flushes and puts the text in place; false when anything failed (a named file then keeps its old content).
    bool finish();

private:
    bool m_appending;
    QFile m_log;
    QSaveFile m_file;
    QTextStream m_out;
};
