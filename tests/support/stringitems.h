// The string items of a file or of bytes, as the tests of our binary formats read them back.
#pragma once

#include "stringitemreader.h"

#include <QBuffer>
#include <QFile>
#include <QStringList>

namespace stringitems {

// Every whole item of the device, up to the end or the first damage.
inline QStringList readAll(QIODevice &device)
{
    StringItemReader reader(&device);
    QStringList items;
    QString item;
    while (reader.readItem(item))
        items << item;
    return items;
}

// The items of a file; none when it cannot be opened.
inline QStringList ofFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return readAll(f);
}

inline QStringList ofBytes(const QByteArray &bytes)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return readAll(buffer);
}

} // namespace stringitems
