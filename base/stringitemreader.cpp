/*
 * Decodes length-prefixed UTF-16 strings one at a time from a device it does not own, and words
 * the refusals for files that cannot be read on. The first failed read fixes the status, and later
 * reads return false without touching the device. A caller loops on readItem, then asks the status
 * whether the data ended or was damaged.
 */
#include "stringitemreader.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QtEndian>

namespace {
constexpr quint32 NULL_STRING_COUNT = 0xFFFFFFFFu;

// The texts this file shows, under their context in the English catalogue; a struct, since the translation tool
// files a text by the class its call names.
struct ReaderTexts
{
    Q_DECLARE_TR_FUNCTIONS(StringItemReader)
};
} // namespace

StringItemReader::StringItemReader(QIODevice *device) : m_device(device) {}

bool StringItemReader::atEnd() const
{
    return !m_device || m_device->atEnd();
}

bool StringItemReader::readItem(QString &item)
{
    if (m_status != Status::Ok)
        return false;
    if (!m_device || !m_device->isReadable()) {
        m_status = Status::Corrupt;
        return false;
    }

    uchar countBytes[4];
    const qint64 got = m_device->read(reinterpret_cast<char *>(countBytes), 4);
    // No byte at all is AtEnd; one to three bytes, or -1 from a read error, make the item Corrupt.
    if (got == 0) {
        m_status = Status::AtEnd;
        return false;
    }
    if (got != 4) {
        m_status = Status::Corrupt;
        return false;
    }
    const quint32 count = qFromBigEndian<quint32>(countBytes);
    // Tested before the parity check, which would refuse this odd value as corrupt.
    if (count == NULL_STRING_COUNT) {
        item = QString();
        ++m_itemsRead;
        return true;
    }
    if (count % 2 != 0) {
        m_status = Status::Corrupt;
        return false;
    }
    // The position is already past the count: in a 10-byte file, a first count of 6 fits the 6
    // bytes left and 8 is refused.
    const qint64 left = m_device->isSequential() ? MAX_SEQUENTIAL_ITEM_BYTES : m_device->size() - m_device->pos();
    if (qint64(count) > left) {
        m_status = Status::Corrupt;
        return false;
    }

    const QByteArray bytes = m_device->read(count);
    if (bytes.size() != int(count)) {
        m_status = Status::Corrupt;
        return false;
    }
    QString text(int(count / 2), Qt::Uninitialized);
    const uchar *src = reinterpret_cast<const uchar *>(bytes.constData());
    for (int i = 0; i < text.size(); ++i)
        text[i] = QChar(qFromBigEndian<quint16>(src + 2 * i));
    // A count of 0 gives an empty string that is not null, unlike the null item above.
    item = text.isNull() ? QString(QLatin1String("")) : text;
    ++m_itemsRead;
    return true;
}

QString StringItemReader::keyOf(const QString &item)
{
    int from = 0;
    int to = item.size();
    // "\nAB\r\n" gives "AB"; line breaks inside stay, and an item of line breaks alone gives an
    // empty key.
    while (from < to && (item.at(from) == QLatin1Char('\n') || item.at(from) == QLatin1Char('\r')))
        ++from;
    while (to > from && (item.at(to - 1) == QLatin1Char('\n') || item.at(to - 1) == QLatin1Char('\r')))
        --to;
    return item.mid(from, to - from);
}

QString StringItemReader::unreadable(int number, qint64 byte)
{
    return ReaderTexts::tr("l'élément n°%1, à l'octet %2, ne se lit pas : le fichier est endommagé")
        .arg(number)
        .arg(byte);
}

QString StringItemReader::endsBeforeValue(const QString &key, int number)
{
    return ReaderTexts::tr("le fichier s'arrête après la clé « %1 » (élément n°%2), avant sa valeur")
        .arg(key)
        .arg(number);
}

QString StringItemReader::endsInBlock(const QString &block, int count, const QString &endKey)
{
    return ReaderTexts::tr("le fichier s'arrête dans %1 de %2 annoncées, avant la clé « %3 »")
        .arg(block)
        .arg(count)
        .arg(endKey);
}
