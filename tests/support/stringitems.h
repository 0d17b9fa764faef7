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

// The place of the value item that follows the occurrence-th item equal to key (counted from 0), or -1.
inline int valueIndex(const QStringList &items, const QString &key, int occurrence = 0)
{
    for (int i = 0, seen = 0; i + 1 < items.size(); ++i) {
        if (items.at(i) == key && seen++ == occurrence)
            return i + 1;
    }
    return -1;
}

// The value item that follows the occurrence-th item equal to key, or an empty text.
inline QString valueOf(const QStringList &items, const QString &key, int occurrence = 0)
{
    const int at = valueIndex(items, key, occurrence);
    return at < 0 ? QString() : items.at(at);
}

} // namespace stringitems
