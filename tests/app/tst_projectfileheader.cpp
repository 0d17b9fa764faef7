/*
 * Pins down the identity head of a project file: the exact bytes written, what reading gives back,
 * and which contents are refused. A file is a flat run of length-prefixed strings in which a key
 * is followed by its value, and the item helper builds the same encoding independently so that
 * writer and reader cannot agree on a shared mistake. Most tests start from knownIdentity, write
 * it to a file, sometimes append or replace items, then read into a header preset with other
 * values to see which fields were really assigned. A refused file must give Damaged with a
 * message, whereas a file broken off in mid-item still gives Done with the fields read so far.
 */
#include "closeenough.h"
#include "projectfileheader.h"
#include "stringitemwriter.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

class tst_ProjectFileHeader : public QObject
{
    Q_OBJECT

private slots:
    void headerBytes_data();
    void headerBytes();
    void roadHeaderStartsWithTheMark();
    void readBack_data();
    void readBack();
    void nameContainingAKeyword();
    void titleContainingAKeyword();
    void numberThatIsNot_data();
    void numberThatIsNot();
    void keyGivenTwiceRefused_data();
    void keyGivenTwiceRefused();
    void damagedTailKeepsWhatWasRead();
    void missingFile();
    void saveOverLongerFile();
    void saveDateAndHourPatterns();

private:
    // One directory serves the whole run, because Qt Test uses a single object for all slots. Rows
    // that share a file name therefore overwrite the file of the row before.
    QTemporaryDir m_dir;
};

namespace {
// Our own encoding of an item, independent of Qt's data stream: byte count (big-endian), then UTF-16BE code units.
QByteArray item(const QString &s)
{
    QByteArray out;
    // A null string has no payload, just the marker ffffffff, which keeps it distinct from an
    // empty one, whose count is 0.
    if (s.isNull())
        return QByteArray::fromHex("ffffffff");
    // The count is in bytes, two per UTF-16 code unit: "0" is 1 unit and becomes 00000002 0030.
    const int count = s.size() * 2;
    out.append(char((count >> 24) & 0xff)).append(char((count >> 16) & 0xff));
    out.append(char((count >> 8) & 0xff)).append(char(count & 0xff));
    for (QChar c : s)
        out.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xff));
    return out;
}

// Fills both coupling and valuePCR whatever the kind, although a file holds just one of them; the
// tests rely on this to see that the other is left out.
ProjectFileHeader knownIdentity(ProjectFileHeader::Kind kind)
{
    ProjectFileHeader h(kind);
    h.name = "Route de Vorel";
    h.author = "A. Ingénieur";
    h.descriptive = "Renforcement\nRN 7";
    h.warning = "";
    h.creationDate = "01/02/2023";
    h.creationHour = "08:09:10";
    h.saveDate = "03/04/2024";
    h.saveHour = "11:12:13";
    h.coupling = 0;
    // Has more digits than the file keeps, so the rounding to "612.346" shows in the tests.
    h.valuePCR = 612.345678;
    return h;
}

QByteArray readAll(const QString &path)
{
    // A file that cannot be opened gives an empty array, so the comparison in the caller fails and
    // shows it.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

void tst_ProjectFileHeader::headerBytes_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("items");
    // Eight key and value pairs. Keys end in a newline and the values here do not; that newline is
    // part of the item and counts in its length.
    const QStringList common{"NameProject\n",        "Route de Vorel",     "NameAuthor\n",      "A. Ingénieur",
                             "DescriptiveProject\n", "Renforcement\nRN 7", "WarningProject\n",  "",
                             "DateCreation\n",       "01/02/2023",         "HeureCreation\n",   "08:09:10",
                             "DateSauvegarde\n",     "03/04/2024",         "HeureSauvegarde\n", "11:12:13"};
    QTest::newRow("road .zmsp") << int(ProjectFileHeader::Kind::Road)
                                << (QStringList{"Vorel2\n", "Version 2.0\n"} + common + QStringList{"Couplage\n", "0"});
    QTest::newRow("airfield .zasp") << int(ProjectFileHeader::Kind::Aero)
                                    << (QStringList{"Vorel2 Aéronautique\n", "Version 2.0.8\n"} + common +
                                        QStringList{"Couplage\n", "0"});
    // The rating value is written with 6 significant digits.
    QTest::newRow("airfield rating .pasp")
        << int(ProjectFileHeader::Kind::AeroPcr)
        << (QStringList{"Vorel2 Aéronautique\n", "Version 2.0.8\n"} + common + QStringList{"valeurPCR\n", "612.346"});
}

void tst_ProjectFileHeader::headerBytes()
{
    QFETCH(int, kind);
    QFETCH(QStringList, items);
    // Guards the table itself: 2 items for mark and version, 16 for the common pairs, 2 for the
    // coupling or the rating.
    QCOMPARE(items.size(), 20);
    QByteArray expected;
    for (const QString &s : items)
        expected += item(s);

    const QString path = m_dir.filePath(QString("header-%1").arg(kind));
    QCOMPARE(knownIdentity(ProjectFileHeader::Kind(kind)).writeFile(path), int(ProjectFileHeader::Done));
    // Compared as hex, so that a failure prints readable bytes.
    QCOMPARE(readAll(path).toHex(), expected.toHex());
}

void tst_ProjectFileHeader::roadHeaderStartsWithTheMark()
{
    const QString path = m_dir.filePath("mark.zmsp");
    // The 18 bytes compared below are the 4-byte count, 0000000e for 14, and the 14 bytes of text
    // it announces.
    QCOMPARE(knownIdentity(ProjectFileHeader::Kind::Road).writeFile(path), int(ProjectFileHeader::Done));
    // "Vorel2\n": 7 code units, 14 bytes.
    QCOMPARE(readAll(path).left(18).toHex(), QByteArray("0000000e0056006f00720065006c0032000a"));
}

void tst_ProjectFileHeader::readBack_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<unsigned>("expectedFields");
    // readFile reports the fields it found as a set of bits. The eight texts are common to the
    // three kinds; the last bit depends on whether the kind stores a coupling or a rating.
    const unsigned texts = ProjectFileHeader::Name | ProjectFileHeader::Author | ProjectFileHeader::Descriptive |
                           ProjectFileHeader::Warning | ProjectFileHeader::CreationDate |
                           ProjectFileHeader::CreationHour | ProjectFileHeader::SaveDate | ProjectFileHeader::SaveHour;
    QTest::newRow("road") << int(ProjectFileHeader::Kind::Road) << (texts | ProjectFileHeader::Coupling);
    QTest::newRow("airfield") << int(ProjectFileHeader::Kind::Aero) << (texts | ProjectFileHeader::Coupling);
    QTest::newRow("rating") << int(ProjectFileHeader::Kind::AeroPcr) << (texts | ProjectFileHeader::ValuePcr);
}

void tst_ProjectFileHeader::readBack()
{
    QFETCH(int, kind);
    QFETCH(unsigned, expectedFields);
    const auto k = ProjectFileHeader::Kind(kind);
    const QString path = m_dir.filePath(QString("back-%1").arg(kind));
    const ProjectFileHeader written = knownIdentity(k);
    QCOMPARE(written.writeFile(path), int(ProjectFileHeader::Done));

    ProjectFileHeader read(k);
    // 7 is no valid coupling, so it tells the two outcomes apart: a road or airfield file must
    // replace it with 0, a rating file must leave it.
    read.coupling = 7;
    unsigned found = 0;
    QCOMPARE(read.readFile(path, &found), int(ProjectFileHeader::Done));
    QCOMPARE(found, expectedFields);
    QCOMPARE(read.name, written.name);
    QCOMPARE(read.author, written.author);
    QCOMPARE(read.descriptive, written.descriptive);
    QCOMPARE(read.warning, written.warning);
    QCOMPARE(read.creationDate, written.creationDate);
    QCOMPARE(read.creationHour, written.creationHour);
    QCOMPARE(read.saveDate, written.saveDate);
    QCOMPARE(read.saveHour, written.saveHour);
    if (k == ProjectFileHeader::Kind::AeroPcr) {
        // Compared with the rounded number and not with written.valuePCR, which is 0.000322 lower.
        QCOMPARE_NEAR(read.valuePCR, 612.346, 1e-9, "stored with 6 significant digits, read back as text");
        QCOMPARE(read.coupling, 7);
    } else {
        QCOMPARE(read.coupling, 0);
    }
}

void tst_ProjectFileHeader::nameContainingAKeyword()
{
    const QString path = m_dir.filePath("keyword.zmsp");
    ProjectFileHeader h = knownIdentity(ProjectFileHeader::Kind::Road);
    // The name begins with a key's text. A reader that matched on the beginning of an item would
    // take the next item, "NameAuthor\n", for the coupling; a key counts only as a whole item.
    h.name = "Couplage des essais";
    h.coupling = 1;
    QCOMPARE(h.writeFile(path), int(ProjectFileHeader::Done));
    ProjectFileHeader read;
    // Differs from both the written 1 and a plain 0, so the final comparison proves that the value
    // was read.
    read.coupling = 5;
    QCOMPARE(read.readFile(path), int(ProjectFileHeader::Done));
    QCOMPARE(read.name, QString("Couplage des essais"));
    QCOMPARE(read.coupling, 1);
}

void tst_ProjectFileHeader::titleContainingAKeyword()
{
    // A text of a body section that holds the coupling or rating keyword, followed as every such text is by the next
    // key of its section: neither is the head's value, which stays as written.
    for (const auto kind : {ProjectFileHeader::Kind::Road, ProjectFileHeader::Kind::AeroPcr}) {
        const QString path = m_dir.filePath("title.zmsp");
        ProjectFileHeader h = knownIdentity(kind);
        h.coupling = 1;
        QCOMPARE(h.writeFile(path), int(ProjectFileHeader::Done));
        {
            // The braces close the file before it is read again: the destructor of QFile flushes
            // what the writer left in its buffer.
            QFile f(path);
            QVERIFY(f.open(QIODevice::Append));
            StringItemWriter w(&f);
            w << "Mech\n"
              << "TitreStructure\n"
              << "Couplage et valeurPCR des essais"
              << "NbCoucheStructure\n"
              << "3";
        }
        ProjectFileHeader read(kind);
        QCOMPARE(read.readFile(path), int(ProjectFileHeader::Done));
        // A rating file stores no coupling, so the field must still have the value of a newly
        // built header, not the 1 set before writing.
        QCOMPARE(read.coupling, kind == ProjectFileHeader::Kind::Road ? 1 : ProjectFileHeader().coupling);
        if (kind == ProjectFileHeader::Kind::AeroPcr)
            QCOMPARE_NEAR(read.valuePCR, 612.346, 1e-9, "the rating the head holds, six significant digits");
    }
}

// The head's coupling (an integer) and rating (a real) as the writer writes them, then replaced: a value that is not
// a number of its kind (a text, an empty value, a decimal comma, "inf" for the coupling) refuses the file with the
// key and the value, never read as 0. A rating not computed is -1: "nan" and "inf", which no writer gives, are refused
// too; blanks around a number are read. A coupling other than 0 or 1, and a rating below 0 (but -1) or beyond what
// the file keeps whole, refuse it with the reason.
void tst_ProjectFileHeader::numberThatIsNot_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("value");
    // Holds the beginning of the expected message, or nothing when the value must be accepted.
    QTest::addColumn<QString>("refusal");
    const int road = int(ProjectFileHeader::Kind::Road);
    const int aero = int(ProjectFileHeader::Kind::Aero);
    const int rating = int(ProjectFileHeader::Kind::AeroPcr);
    QTest::newRow("road coupling abc") << road << "abc"
                                       << "Couplage : la valeur « abc » n'est pas un nombre";
    QTest::newRow("road coupling empty") << road << ""
                                         << "Couplage : la valeur «  » n'est pas un nombre";
    // A decimal comma must be refused outright; reading up to the comma would quietly give 1.
    QTest::newRow("road coupling 1,0") << road << "1,0"
                                       << "Couplage : la valeur « 1,0 » n'est pas un nombre";
    QTest::newRow("road coupling inf") << road << "inf"
                                       << "Couplage : la valeur « inf » n'est pas un nombre";
    QTest::newRow("airfield coupling oui") << aero << "oui"
                                           << "Couplage : la valeur « oui » n'est pas un nombre";
    QTest::newRow("rating abc") << rating << "abc"
                                << "valeurPCR : la valeur « abc » n'est pas un nombre";
    QTest::newRow("rating empty") << rating << ""
                                  << "valeurPCR : la valeur «  » n'est pas un nombre";
    QTest::newRow("rating 612,3") << rating << "612,3"
                                  << "valeurPCR : la valeur « 612,3 » n'est pas un nombre";
    QTest::newRow("read: road coupling between blanks") << road << " 0 "
                                                        << "";
    QTest::newRow("rating nan") << rating << "nan"
                                << "valeurPCR : la valeur « nan » n'est pas un nombre";
    // Number parsers commonly accept "inf" and "nan" as reals, so the rating has to turn them away
    // explicitly.
    QTest::newRow("rating inf") << rating << "inf"
                                << "valeurPCR : la valeur « inf » n'est pas un nombre";
    QTest::newRow("read: rating not computed") << rating << "-1"
                                               << "";
    // A coupling is the state of a check box; a rating is one a rating file keeps whole, or none.
    QTest::newRow("road coupling 2") << road << "2"
                                     << "Couplage : la valeur « 2 » n'est pas un couplage des structures "
                                        "mécanique et gel : 0 (distinctes) ou 1 (identiques) est attendu";
    QTest::newRow("airfield coupling -1") << aero << "-1"
                                          << "Couplage : la valeur « -1 » n'est pas un couplage";
    QTest::newRow("rating 1e308") << rating << "1e308"
                                  << "valeurPCR : la valeur « 1e308 » n'est pas un PCR : un nombre de 0 à "
                                     "999\u00a0999 est attendu, ou -1 pour un PCR non calculé";
    // The first whole number that needs a seventh digit. With six significant digits it would be
    // stored as "1e+06", while 999999, accepted below, keeps its digits.
    QTest::newRow("rating 1000000") << rating << "1000000"
                                    << "valeurPCR : la valeur « 1000000 » n'est pas un PCR";
    // Being negative is not enough to mean "not computed": -1 has that meaning, -5 is refused.
    QTest::newRow("rating -5") << rating << "-5"
                               << "valeurPCR : la valeur « -5 » n'est pas un PCR";
    QTest::newRow("read: rating dropped") << rating << "0"
                                          << "";
    QTest::newRow("read: rating 999999") << rating << "999999"
                                         << "";
    QTest::newRow("read: road coupling 1") << road << "1"
                                           << "";
}

void tst_ProjectFileHeader::numberThatIsNot()
{
    QFETCH(int, kind);
    QFETCH(QString, value);
    QFETCH(QString, refusal);
    const auto k = ProjectFileHeader::Kind(kind);
    // The head is written to memory first, so that its end can be cut off and replaced before
    // anything reaches the disk.
    QBuffer head;
    head.open(QIODevice::WriteOnly);
    QVERIFY(knownIdentity(k).write(&head));
    // The head's last item is the value replaced.
    const QByteArray bytes = head.data();
    const QByteArray last = item(k == ProjectFileHeader::Kind::AeroPcr ? "612.346" : "0");
    // Makes sure that the cut removes exactly the last value. If the head ended differently, the
    // row would test a file broken in some other way.
    QVERIFY(bytes.endsWith(last));
    const QString path = m_dir.filePath("number.zmsp");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // For a coupling, item("0") is 6 bytes: these are dropped and the new value is encoded in
    // their place with its own count, so the file stays well formed and only the value is wrong.
    f.write(bytes.left(bytes.size() - last.size()) + item(value));
    // Closed here so that the bytes are on disk when readFile opens the same path.
    f.close();

    ProjectFileHeader read(k);
    // 7 and 5.0 match no value in the rows, so finding them again after a refusal shows that the
    // header was left alone.
    read.coupling = 7;
    read.valuePCR = 5.0;
    unsigned found = 0;
    const int result = read.readFile(path, &found);
    if (refusal.isEmpty()) {
        QCOMPARE(result, int(ProjectFileHeader::Done));
        QCOMPARE(read.refusal, QString());
        QVERIFY(read.headFound);
        // QString::number gives six significant digits by default, so "-1", "0" and "999999" come
        // back in the spelling of the row.
        if (k == ProjectFileHeader::Kind::AeroPcr)
            QCOMPARE(QString::number(read.valuePCR), value);
        else
            QCOMPARE(read.coupling, value.trimmed().toInt());
        return;
    }
    QCOMPARE(result, int(ProjectFileHeader::Damaged));
    // Compares just the beginning, which lets several rows leave out the end of a long message.
    QVERIFY2(read.refusal.startsWith(refusal), qPrintable(read.refusal));
    QCOMPARE(read.coupling, 7);
    QCOMPARE(read.valuePCR, 5.0);
}

void tst_ProjectFileHeader::keyGivenTwiceRefused_data()
{
    // The key column holds the item as written, newline included, while the message quotes the key
    // without it.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("refusal"); // empty when read
    const int road = int(ProjectFileHeader::Kind::Road);
    const int rating = int(ProjectFileHeader::Kind::AeroPcr);
    QTest::newRow("author") << road << "NameAuthor\n"
                            << "B. Autre"
                            << "la clé « NameAuthor » est donnée deux fois, « A. Ingénieur » puis « B. Autre » : le "
                               "fichier ne dit pas laquelle vaut";
    QTest::newRow("coupling") << road << "Couplage\n"
                              << "1"
                              << "la clé « Couplage » est donnée deux fois, « 0 » puis « 1 »";
    // The first value quoted is the text in the file, "612.346", not the 612.345678 held in
    // memory.
    QTest::newRow("rating") << rating << "valeurPCR\n"
                            << "700"
                            << "la clé « valeurPCR » est donnée deux fois, « 612.346 » puis « 700 »";
    // A text of the body that holds a key's name is no key: the head keeps its values.
    QTest::newRow("read: a text holding the author's key") << road << "NameAuthor de la structure"
                                                           << "B. Autre"
                                                           << "";
}

// The scan runs over the body sections too: an unknown item is skipped, and a key found a second time refuses the
// file with both its values.
void tst_ProjectFileHeader::keyGivenTwiceRefused()
{
    QFETCH(int, kind);
    QFETCH(QString, key);
    QFETCH(QString, second);
    QFETCH(QString, refusal);
    const auto k = ProjectFileHeader::Kind(kind);
    const QString path = m_dir.filePath("twice.zmsp");
    QCOMPARE(knownIdentity(k).writeFile(path), int(ProjectFileHeader::Done));
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::Append));
        StringItemWriter w(&f);
        w << "MechSection\n"
          << "whatever" << key << second;
    }
    ProjectFileHeader read(k);
    // Differs from the author in the file, so the accepted row proves that the field was assigned.
    read.author = "avant";
    const int result = read.readFile(path);
    if (refusal.isEmpty()) {
        QCOMPARE(result, int(ProjectFileHeader::Done));
        QCOMPARE(read.author, QString("A. Ingénieur"));
        QCOMPARE(read.name, QString("Route de Vorel"));
        return;
    }
    QCOMPARE(result, int(ProjectFileHeader::Damaged));
    QVERIFY2(read.refusal.startsWith(refusal), qPrintable(read.refusal));
}

void tst_ProjectFileHeader::damagedTailKeepsWhatWasRead()
{
    const QString path = m_dir.filePath("damaged.zmsp");
    // The author's key is intact but its value is not, so the name is complete and the author must
    // keep what it had.
    QByteArray bytes = item("NameProject\n") + item("Projet A") + item("NameAuthor\n");
    // 7ffffff0 announces 2147483632 bytes and is still positive as a signed 32-bit number, so it
    // cannot pass for the null marker. Reading has to stop there and must not go on to the item
    // after it.
    bytes += QByteArray::fromHex("7ffffff0"); // a length far past the end
    bytes += item("never read");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();

    ProjectFileHeader read;
    read.author = "before";
    unsigned found = 0;
    QCOMPARE(read.readFile(path, &found), int(ProjectFileHeader::Done));
    QCOMPARE(read.name, QString("Projet A"));
    QCOMPARE(read.author, QString("before"));
    // A key without its value does not count as found: the author's bit stays clear.
    QCOMPARE(found, unsigned(ProjectFileHeader::Name));
}

void tst_ProjectFileHeader::missingFile()
{
    ProjectFileHeader h;
    QCOMPARE(h.readFile(m_dir.filePath("absent.zmsp")), int(ProjectFileHeader::CannotOpen));
    // Missing parent folders are not created by writeFile; the result is the same code as for a
    // file that cannot be read.
    QCOMPARE(h.writeFile(m_dir.filePath("no/such/folder/x.zmsp")), int(ProjectFileHeader::CannotOpen));
}

void tst_ProjectFileHeader::saveOverLongerFile()
{
    const QString path = m_dir.filePath("longer.zmsp");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Far longer than the head that replaces it, so bytes left over from the old file would show.
    f.write(QByteArray(5000, 'z'));
    f.close();
    const ProjectFileHeader h = knownIdentity(ProjectFileHeader::Kind::Road);
    QCOMPARE(h.writeFile(path), int(ProjectFileHeader::Done));
    // The same header written to memory gives the expected content, and comparing whole files
    // catches both a wrong head and a leftover tail.
    QBuffer expected;
    expected.open(QIODevice::WriteOnly);
    QVERIFY(h.write(&expected));
    QCOMPARE(readAll(path), expected.data());
}

void tst_ProjectFileHeader::saveDateAndHourPatterns()
{
    // The clock decides the values, so just their shape is checked: two digits, two digits and
    // four for the date, three pairs for the hour.
    QVERIFY(QRegularExpression("^\\d\\d/\\d\\d/\\d{4}$").match(ProjectFileHeader::currentSaveDate()).hasMatch());
    QVERIFY(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d$").match(ProjectFileHeader::currentSaveHour()).hasMatch());
}

QTEST_GUILESS_MAIN(tst_ProjectFileHeader)
#include "tst_projectfileheader.moc"
