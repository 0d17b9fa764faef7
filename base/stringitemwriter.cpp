/*
 * Passes each string item to a QDataStream whose version and byte order the constructor fixes.
 */
#include "stringitemwriter.h"

StringItemWriter::StringItemWriter(QIODevice *device) : m_stream(device)
{
    m_stream.setVersion(QDataStream::Qt_5_13);
    m_stream.setByteOrder(QDataStream::BigEndian);
}

StringItemWriter &StringItemWriter::operator<<(const QString &item)
{
    m_stream << item;
    return *this;
}
