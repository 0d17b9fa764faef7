// The message table the structure text file readers share: the arguments put in place once, which codes are errors
// and which warnings, and every translatable text found in the English catalogue built from the translation file.
#include "englishcatalogue.h"
#include "structurefilemessage.h"
#include "structuretextreader.h"

#include <QtTest>

class TestStructureFileMessage : public QObject
{
    Q_OBJECT

private slots:
    void arguments();
    void kinds_data();
    void kinds();
    void english_data();
    void english();
};

void TestStructureFileMessage::arguments()
{
    QCOMPARE(StructureFileMessage::text(0, 2), QStringLiteral("chargement OK Vorel2"));
    // An argument holding {P} or {N} is put in as it stands.
    QCOMPARE(StructureFileMessage::text(40, 3, QStringLiteral("{Q}"), QStringLiteral("{N}")),
             QStringLiteral("Avertissement n°28. Le matériau \"{Q}\" n'a pas été trouvé dans la bibliothèque \"{N}\". "
                            "Le type autre a été assigné au matériau de la couche 3"));
    QCOMPARE(StructureFileMessage::fill(QStringLiteral("{N}{X}{P"), 7, QString(), QString()), QStringLiteral("7{X}{P"));
    QCOMPARE(StructureFileMessage::text(-1), QString());
    QCOMPARE(StructureFileMessage::text(StructureFileMessage::COUNT), QString());
}

void TestStructureFileMessage::kinds_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("error");
    QTest::addColumn<bool>("warning");
    QTest::newRow("0 success") << 0 << false << false;
    QTest::newRow("1 base read") << 1 << false << false;
    QTest::newRow("2 first error") << 2 << true << false;
    QTest::newRow("27 last layer error") << 27 << true << false;
    QTest::newRow("28 first warning") << 28 << false << true;
    QTest::newRow("40 last warning") << 40 << false << true;
    QTest::newRow("41 fin") << 41 << false << false;
    QTest::newRow("42 short variant line") << 42 << true << false;
    QTest::newRow("43 long variant line") << 43 << true << false;
    QTest::newRow("44 a module's own code") << 44 << true << false;
}

void TestStructureFileMessage::kinds()
{
    QFETCH(int, code);
    QFETCH(bool, error);
    QFETCH(bool, warning);
    QCOMPARE(StructureFileMessage::isError(code), error);
    QCOMPARE(StructureFileMessage::isWarning(code), warning);
}

void TestStructureFileMessage::english_data()
{
    QTest::addColumn<int>("code");
    for (int code = 0; code < StructureFileMessage::COUNT; ++code)
        QTest::newRow(qPrintable(QString::number(code))) << code;
}

// Every text but the three the pages recognise reads in English with the English catalogue, and so does the library
// name of a free layer.
void TestStructureFileMessage::english()
{
    QFETCH(int, code);
    const QString french = StructureFileMessage::text(code, 3, QStringLiteral("P"), QStringLiteral("Q"));
    const QString english =
        inEnglish([code] { return StructureFileMessage::text(code, 3, QStringLiteral("P"), QStringLiteral("Q")); });
    if (code == 0 || code == 1 || code == 41)
        QCOMPARE(english, french);
    else
        QVERIFY2(english.startsWith(StructureFileMessage::isError(code) ? "Error no. " : "Warning no. "),
                 qPrintable(english));
    QCOMPARE(inEnglish(&StructureTextReader::freeLibraryName), QStringLiteral("other"));
}

QTEST_GUILESS_MAIN(TestStructureFileMessage)
#include "tst_structurefilemessage.moc"
