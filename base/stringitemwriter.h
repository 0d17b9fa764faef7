// Writes the string items of our binary files with Qt's data stream in the settings these files have always used
// (stream version of Qt 5.13, big-endian), so that the bytes stay those of the stored format.
#pragma once

#include <QDataStream>
#include <QString>

class QIODevice;

class StringItemWriter
{
public:
    explicit StringItemWriter(QIODevice *device);

    // Writes one item; a null string is written as the count 0xFFFFFFFF, an empty one as the count 0.
    StringItemWriter &operator<<(const QString &item);
    StringItemWriter &operator<<(const char *item) { return *this << QString::fromUtf8(item); }

    // False once any write failed.
    bool ok() const { return m_stream.status() == QDataStream::Ok; }

private:
    QDataStream m_stream;
};
