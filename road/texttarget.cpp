#include "texttarget.h"

TextTarget::TextTarget(const QString &path, const QString &historyLogPath)
    : m_appending(path.isEmpty()), m_log(historyLogPath), m_file(path)
{
    m_out.setCodec("UTF-8");
}

bool TextTarget::open()
{
    QIODevice *device = nullptr;
    if (m_appending) {
        if (m_log.fileName().isEmpty() || !m_log.open(QIODevice::WriteOnly | QIODevice::Append))
            return false;
        device = &m_log;
    } else {
        if (m_file.fileName().isEmpty() || !m_file.open(QIODevice::WriteOnly))
            return false;
        device = &m_file;
    }
    m_out.setDevice(device);
    return true;
}

bool TextTarget::finish()
{
    m_out.flush();
    const bool streamed = m_out.status() == QTextStream::Ok;
    if (m_appending) {
        m_log.close();
        return streamed && m_log.error() == QFileDevice::NoError;
    }
    if (!streamed) {
        m_file.cancelWriting();
        m_file.commit();
        return false;
    }
    return m_file.commit();
}
