/*
 * Strings are written through StringItemWriter into an in-memory QBuffer and read back through
 * StringItemReader, and hand-made bytes are given to each class's side of the format on its own.
 * Qt Test runs roundTrip and damaged once per row laid out by the function of the same name ending
 * in _data. A refused read is followed by a look at the reader's status, which must tell a clean
 * end between two items (AtEnd) from a broken item (Corrupt).
 */
#include "stringitemreader.h"
#include "stringitemwriter.h"

#include <QBuffer>
#include <QtTest>

class tst_StringItemReader : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void bytesOfOneItem();
    void damaged_data();
    void damaged();
};

void tst_StringItemReader::roundTrip_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::newRow("keywords and values") << QStringList{"NameProject\n", "Route A", "Couplage\n", "1"};
    QTest::newRow("accents and surrogates") << QStringList{"Vorel2 Aéronautique\n", "chaussée 𝄞 ß"};
    // The null string sits between two others, so "x" is read correctly only if the null took up
    // its count and nothing more.
    QTest::newRow("empty and null") << QStringList{QString(""), QString(), "x"};
    QTest::newRow("nothing") << QStringList{};
}

void tst_StringItemReader::roundTrip()
{
    QFETCH(QStringList, items);
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    StringItemWriter writer(&buffer);
    for (const QString &s : items)
        writer << s;
    QVERIFY(writer.ok());

    // Writing leaves the position at the end of the shared buffer; without this the reader would
    // find no items.
    buffer.seek(0);
    StringItemReader reader(&buffer);
    QString item;
    for (const QString &expected : items) {
        QVERIFY(reader.readItem(item));
        QCOMPARE(item, expected);
        // QString's == holds a null and an empty string equal, so the line above cannot tell them
        // apart.
        QCOMPARE(item.isNull(), expected.isNull());
    }
    QVERIFY(!reader.readItem(item));
    QCOMPARE(reader.status(), StringItemReader::Status::AtEnd);
}

void tst_StringItemReader::bytesOfOneItem()
{
    // A 32-bit big-endian byte count, then UTF-16 big-endian code units; a null string is the count 0xFFFFFFFF.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    StringItemWriter writer(&buffer);
    writer << QString("Aé") << QString() << QString("");
    QCOMPARE(buffer.data().toHex(), QByteArray("00000004004100e9"
                                               "ffffffff"
                                               "00000000"));
}

void tst_StringItemReader::damaged_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("goodItems");
    // One good item "ab", then the damage.
    const QByteArray good = QByteArray::fromHex("0000000400610062");
    QTest::newRow("count cut short") << good + QByteArray::fromHex("0000") << 1;
    // A count of 3 would cut a two-byte code unit in half.
    QTest::newRow("odd count") << good + QByteArray::fromHex("0000000300610062") << 1;
    QTest::newRow("count past the end") << good + QByteArray::fromHex("0000000600610062") << 1;
    // Even, so parity does not rule it out: it claims 2147483646 bytes where 2 follow.
    QTest::newRow("huge count") << good + QByteArray::fromHex("7ffffffe0061") << 1;
    // One below the null marker, and -2 if taken as a signed 32-bit number.
    QTest::newRow("count near 4 GiB") << good + QByteArray::fromHex("fffffffe0061") << 1;
    QTest::newRow("damaged first item") << QByteArray::fromHex("8000000000") << 0;
}

void tst_StringItemReader::damaged()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, goodItems);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    StringItemReader reader(&buffer);
    QString item;
    for (int i = 0; i < goodItems; ++i)
        QVERIFY(reader.readItem(item));
    QVERIFY(!reader.readItem(item));
    QCOMPARE(reader.status(), StringItemReader::Status::Corrupt);
    // Once damaged, the reader stays stopped.
    QVERIFY(!reader.readItem(item));
}

QTEST_GUILESS_MAIN(tst_StringItemReader)
#include "tst_stringitemreader.moc"
