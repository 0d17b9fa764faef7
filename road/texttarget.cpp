/*
 * Streams text into the writer's device; open() must succeed before out() is used, and only
 * finish() commits the result.
 */
#include "texttarget.h"

TextTarget::TextTarget(const QString &path, const QString &historyLogPath)
    : m_writer(path.isEmpty() ? historyLogPath : path,
               path.isEmpty() ? SafeFileWriter::Mode::Append : SafeFileWriter::Mode::Replace)
{
    m_out.setCodec("UTF-8");
}

bool TextTarget::open()
{
    if (m_writer.path().isEmpty()) {
        m_writer.fail(SafeFileWriter::Failure::NoPath);
        return false;
    }
    m_out.setDevice(m_writer.device());
    return true;
}

bool TextTarget::finish()
{
    // Pushes text still buffered in the stream to the device first, so the status below covers the
    // last write too.
    m_out.flush();
    if (m_out.status() != QTextStream::Ok) {
        // The text is not whole: nothing of it goes to the disk.
        m_writer.fail(SafeFileWriter::Failure::WriteError);
        return false;
    }
    return m_writer.commit();
}
