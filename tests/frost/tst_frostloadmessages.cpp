// The structure import's message catalogue: every entry with its arguments in place, the pieces that are translated
// and those that are not, and a code outside the catalogue.
#include "frostloadmessages.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <QTranslator>
#include <QtTest>

namespace {

// Marks every text of the frost project's context, so that a test sees which pieces went through translation.
class MarkingTranslator : public QTranslator
{
public:
    // The base class answers true as long as no translation file is loaded, and none is loaded
    // here. Answering false tells Qt that this translator has texts to give.
    bool isEmpty() const override { return false; }
    // A null string means "no translation" to Qt, which then asks the next translator and falls
    // back on the source text. Texts of other contexts therefore stay unmarked, while "fin" in the
    // FrostProject context comes back as "[fin]".
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (QByteArray(context) != "FrostProject")
            return QString();
        return QLatin1Char('[') + QString::fromUtf8(source) + QLatin1Char(']');
    }
};

} // namespace

// Qt Test runs the private slots as tests. edgeCases_data is tied to edgeCases by its name alone:
// it fills the table, and edgeCases then runs once per row.
class TestFrostLoadMessages : public QObject
{
    Q_OBJECT

private slots:
    void everyEntry();
    void edgeCases_data();
    void edgeCases();
    void translatedPieces();
};

// The reference holds each entry with n = 7, p = "pp", q = "qq"; a line feed is written \n.
void TestFrostLoadMessages::everyEntry()
{
    QFile file(QStringLiteral(TEST_DATA_DIR "/load-messages-ref.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QTextStream in(&file);
    // Must come before the first read: without it the stream decodes with the system's codec, and
    // the accents of the French texts could differ from one machine to another.
    in.setCodec("UTF-8");
    int count = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        // Only the first tab separates the code from the text, so a later tab would belong to the
        // text.
        const int tab = line.indexOf(QLatin1Char('\t'));
        const int code = line.left(tab).toInt();
        QString expected = line.mid(tab + 1);
        // readLine cuts at real line feeds, so a line feed inside an entry stands in the file as a
        // backslash and an n, and is put back here.
        expected.replace(QLatin1String("\\n"), QLatin1String("\n")).replace(QLatin1String("\\\\"), QLatin1String("\\"));
        QCOMPARE(FrostLoadMessages::message(code, 7, QStringLiteral("pp"), QStringLiteral("qq")), expected);
        // Line k of the reference, counted from 0, must hold code k; a gap, a duplicate or two
        // swapped lines fail here.
        QCOMPARE(code, count);
        ++count;
    }
    // Catches a reference that is too short, or empty, in which case the loop would have compared
    // nothing.
    QCOMPARE(count, FrostLoadMessages::COUNT);
}

void TestFrostLoadMessages::edgeCases_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("p");
    QTest::addColumn<QString>("q");
    QTest::addColumn<QString>("text");

    QTest::newRow("0") << 0 << 2 << ""
                       << "" << QStringLiteral("chargement OK Vorel2");
    QTest::newRow("6") << 6 << 3 << "abc"
                       << ""
                       << QStringLiteral("Erreur n°14.0. Le champ n°1 (épaisseur) de la couche 3 est invalide : abc");
    // Here n is the count found, p the line number, and q the raw line, set after a line feed with
    // its semicolons untouched.
    QTest::newRow("5") << 5 << 4 << "9"
                       << "a;b;c"
                       << QStringLiteral("Erreur n°13. Le nombre de champs trouvé (= 4) pour lire les paramètres d'une "
                                         "couche est différent du nombre (= 5) de paramètres à lire ligne 9\na;b;c");
    QTest::newRow("18 ignores p and q") << 18 << 2 << "p"
                                        << "q"
                                        << QStringLiteral(
                                               "Erreur n°24.3. Le champ n°4 (W) de la couche 2 est invalide");
    // The number directly follows "couche", so the sign of -5 reads like a hyphen.
    QTest::newRow("33 without a space") << 33 << -5 << "p"
                                        << "q"
                                        << QStringLiteral("Avertissement n°22. Le nom et le code de la bibliothèque ne "
                                                          "correspondent pas pour la couche-5");
    QTest::newRow("44") << 44 << 0 << ""
                        << "" << QStringLiteral("fin");
    // QCOMPARE treats a null and an empty QString as equal, so this row asks for no text, not for
    // a null string.
    QTest::newRow("45 is no entry") << 45 << 0 << ""
                                    << "" << QString();
    QTest::newRow("-1 is no entry") << -1 << 0 << ""
                                    << "" << QString();
}

void TestFrostLoadMessages::edgeCases()
{
    QFETCH(int, code);
    QFETCH(int, n);
    QFETCH(QString, p);
    QFETCH(QString, q);
    QFETCH(QString, text);
    QCOMPARE(FrostLoadMessages::message(code, n, p, q), text);
}

// Entries 0 and 1 and the single pieces ")" and line feed are never translated; every other literal piece is.
void TestFrostLoadMessages::translatedPieces()
{
    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    QCOMPARE(FrostLoadMessages::message(0, 1, QString(), QString()), QStringLiteral("chargement OK Vorel1"));
    QCOMPARE(FrostLoadMessages::message(1, 1, QString(), QString()), QStringLiteral("Lecture Structure de base OK"));
    // The arguments 3 and 4 stand outside the brackets: each literal piece is translated by itself
    // and the values are put between the results.
    QCOMPARE(FrostLoadMessages::message(12, 3, QStringLiteral("4"), QString()),
             QStringLiteral("[Erreur n°17.0. Le nombre de champs (]3[) trouvé pour les variantes est différent du "
                            "nombre de variantes-1 (]4)"));
    // The 11 lies inside the brackets because it is part of the literal text, unlike the 2 that
    // comes from n.
    QCOMPARE(FrostLoadMessages::message(15, 2, QStringLiteral("8"), QStringLiteral("line")),
             QStringLiteral("[Erreur n°23. Le nombre de champs trouvé (= ]2[) pour lire les paramètres d'une couche "
                            "est différent du nombre (= 11) de paramètres à lire ligne ]8\nline"));
    QCOMPARE(FrostLoadMessages::message(41, 0, QString(), QString()), QStringLiteral("[Extension inapropriée]"));
    // The translator lives on the stack and Qt does not own it. If a comparison fails and returns
    // early, its destructor takes it out of the application.
    QCoreApplication::removeTranslator(&translator);
}

// The translator test needs the QCoreApplication that this macro creates.
QTEST_GUILESS_MAIN(TestFrostLoadMessages)
#include "tst_frostloadmessages.moc"
