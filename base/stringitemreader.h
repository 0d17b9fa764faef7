// Reads the string items of our binary files (the per-user configuration, the project files): each item is a 32-bit
// big-endian byte count followed by UTF-16 big-endian code units, 0xFFFFFFFF standing for a null string. Every count is
// checked against the bytes that are left before anything is allocated, so a damaged file can neither crash the reader
// nor make it allocate more than the file holds.
#pragma once

#include <QString>

class QIODevice;

class StringItemReader
{
public:
    enum class Status { Ok, AtEnd, Corrupt };

    explicit StringItemReader(QIODevice *device);

    // Reads the next item into item. False at the end of the data (status AtEnd) or on an item that cannot be
    // decoded (status Corrupt: a count cut short, an odd count, more bytes than the data holds).
    bool readItem(QString &item);

    Status status() const { return m_status; }
    bool atEnd() const;
    // How many items were read from the device so far: the number (from 1) of the last one read, as a refusal names
    // an item.
    int itemsRead() const { return m_itemsRead; }

    // The keyword an item holds when it is one: the item without the line feeds around it. A keyword is a whole item,
    // so a text that only holds a keyword (a structure title "Couplage des essais") never reads as that keyword.
    static QString keyOf(const QString &item);

    // The words of a refusal where a file of items cannot be read on, for the readers that walk one: the item
    // (numbered from 1) that starts at byte and cannot be decoded; a file that ends after the key of item number,
    // before its value; a file that ends inside block (as "la couche 3") of the count announced, before its end key.
    static QString unreadable(int number, qint64 byte);
    static QString endsBeforeValue(const QString &key, int number);
    static QString endsInBlock(const QString &block, int count, const QString &endKey);

    // Largest item accepted from a device whose size is unknown (a pipe, a socket).
    static constexpr qint64 MAX_SEQUENTIAL_ITEM_BYTES = 16 * 1024 * 1024;

private:
    QIODevice *m_device;
    Status m_status = Status::Ok;
    int m_itemsRead = 0;
};
