/*
 * Gathers text in the writer's memory through a stream between open and finish, which commits it,
 * while fail and refuse give up and return false for the caller to pass on.
 */
#include "texttarget.h"

#include "consoletrace.h"

#include <QLocale>

TextTarget::TextTarget(const QString &operation, const QString &path, const QString &historyLogPath)
    : TextTarget(operation, path.isEmpty() ? historyLogPath : path,
                 path.isEmpty() ? SafeFileWriter::Mode::Append : SafeFileWriter::Mode::Replace)
{}

TextTarget::TextTarget(const QString &operation, const QString &path, SafeFileWriter::Mode mode)
    : m_operation(operation), m_writer(path, mode)
{
    m_out.setCodec("UTF-8");
    m_out.setLocale(QLocale::c());
}

bool TextTarget::open()
{
    if (m_writer.path().isEmpty()) {
        m_writer.fail(SafeFileWriter::Failure::NoPath);
        return fail();
    }
    m_out.setDevice(m_writer.device());
    m_opened = true;
    return true;
}

bool TextTarget::finish()
{
    // Moves the text still buffered in the stream into the writer's device, which commit closes
    // before it writes what was gathered.
    m_out.flush();
    // A text that is not whole goes nowhere.
    if (m_out.status() != QTextStream::Ok)
        return fail();
    return m_writer.commit() || fail();
}

bool TextTarget::fail(const QString &why)
{
    // What was gathered is dropped; the screens learn why through the writer's last failure.
    if (m_opened && m_writer.failure() == SafeFileWriter::Failure::NoFailure) {
        // Reached only while the writer holds no reason, so a full disk found by commit stays
        // reported; the status makes a later finish fail.
        m_out.setStatus(QTextStream::WriteFailed);
        m_writer.fail(SafeFileWriter::Failure::WriteError);
    }
    ConsoleTrace::line(QStringLiteral("ERREUR : ") + m_operation +
                       (why.isEmpty() ? QString() : QStringLiteral(" : ") + why));
    return false;
}

bool TextTarget::refuse(const QString &why)
{
    m_writer.fail(SafeFileWriter::Failure::Refused, why);
    return fail(why);
}
