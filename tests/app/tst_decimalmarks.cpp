// One decimal mark in every message, the one of the language shown: the French texts of the catalogue write a
// decimal comma, their English a decimal point, and a message built with numbers writes them through the one helper
// that knows the language, so that a French refusal never says "99.1" beside "99,1" and an English one never "0,5".
#include "avtrafficform.h"
#include "englishcatalogue.h"
#include "layerlimits.h"
#include "messagenumber.h"
#include "riskrange.h"
#include "roadadmissibleform.h"
#include "roadstructuremodel.h"
#include "roadtrafficrules.h"
#include "traficroutier.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtTest>

#include <functional>

namespace {

enum class Language { French, English };

// The text a message shows of its own: what it quotes (a text the user typed, a file's field) is theirs, and an
// interval's bounds are parted by a comma in the notation of both languages ("[20,50[").
QString ownWords(QString text)
{
    static const QRegularExpression quoted(QStringLiteral("«[^»]*»|“[^”]*”"));
    static const QRegularExpression interval(QStringLiteral("([\\[\\]]\\s*-?[\\d.]+)\\s*,\\s*(-?[\\d.]+\\s*[\\[\\]])"));
    // Numbers that name rather than measure: an error's number, a version, a section of a standard, a field as a
    // file writes it ("z=0.05"), a dotted number of three parts or more.
    static const QRegularExpression names(
        QStringLiteral("(n°|no\\.)\\s*\\d+(\\.\\d+)*|Vorel(-Mirt)?\\s*\\d+(\\.\\d+)*|"
                       "(Section|Sec\\.)\\s*\\d+(\\.\\d+)*|"
                       "version\\s*\\d+(\\.\\d+)*|\\w=\\d+\\.\\d+|\\d+(\\.\\d+){2,}"));
    text.remove(quoted);
    text.replace(interval, QStringLiteral("\\1 ; \\2"));
    text.remove(names);
    return text;
}

// The numbers of a text that carry the other language's decimal mark: a point between digits in French, a comma
// between digits in English (where the whole part's groups are parted by a space).
QStringList foreignMarks(const QString &text, Language language)
{
    static const QRegularExpression french(QStringLiteral("\\d+\\.\\d+"));
    static const QRegularExpression english(QStringLiteral("\\d+,\\d+"));
    QStringList found;
    auto it = (language == Language::French ? french : english).globalMatch(ownWords(text));
    while (it.hasNext())
        found << it.next().captured();
    return found;
}

// Texts the design gives word for word, which name a choice or a bound rather than say a message: the traffic
// classes of the guides and of the catalogue, the Ks choices, a check box and the slopes' tips. They keep the marks
// they are given with.
struct DesignWords
{
    const char *context;
    // The source text, or its start where a family of texts shares it; empty: every text of the context.
    const char *source;
};

const DesignWords DESIGN_WORDS[] = {
    {"CamRiskGuide", ""},
    {"StructureDB", "tc"},
    {"MM_valAdmV2", "1/1."},
    {"RoadAdmissibleForm", "PF réglage fin +/- 0.015 m"},
    {"va_ext", "PF réglage fin +/- 0.015 m"},
    {"MG_qpf", "pente de l'essai de gonflement du matériau"},
};

bool givenByTheDesign(const QString &context, const QString &source)
{
    for (const DesignWords &w : DESIGN_WORDS) {
        if (context == QLatin1String(w.context) && source.startsWith(QString::fromUtf8(w.source)))
            return true;
    }
    return false;
}

struct Message
{
    QString context;
    QString source;
    QString translation;
};

QList<Message> catalogue(const QString &path, QString &failure)
{
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        failure = QStringLiteral("%1 does not open").arg(path);
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message m;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.isStartElement() && xml.name() == QLatin1String("message")) {
            m = Message{context, QString(), QString()};
        } else if (xml.isStartElement() && xml.name() == QLatin1String("source")) {
            m.source = xml.readElementText();
        } else if (xml.isStartElement() && xml.name() == QLatin1String("translation")) {
            m.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            messages << m;
        }
    }
    if (xml.hasError())
        failure = QStringLiteral("%1 is no catalogue: %2").arg(path, xml.errorString());
    return messages;
}

// A message built by the program with numbers in it, and a number it must show in each language.
struct Built
{
    const char *name;
    std::function<QString()> make;
    const char *french;
    const char *english;
};

// The calculator's traffic section after MJA 100, a growth of 2 % and 20 years, with text typed into `field` and
// left.
QString calculatorRefusal(int field, const QString &text)
{
    TraficRoutier traffic;
    AVTrafficForm form;
    form.setTrafic(&traffic);
    for (int q : {AVTrafficForm::Mja, AVTrafficForm::AccGeom, AVTrafficForm::Service})
        form.setTicked(q, true);
    form.setText(AVTrafficForm::Mja, QStringLiteral("100"));
    form.setText(AVTrafficForm::AccGeom, QStringLiteral("2.5"));
    form.setText(AVTrafficForm::Service, QStringLiteral("20"));
    const QString onEntry = form.texts().at(field);
    form.setText(field, text);
    return form.leaveField(field, onEntry);
}

const Built BUILT[] = {
    {"a period of 1,5e3 years", [] { return RoadTrafficRules::refusal(RoadTrafficRules::Service, "1,5e3"); },
     "1\u00a0500 n'est pas", "1\u00a0500 is not"},
    {"a rate of 100,5 %", [] { return RoadTrafficRules::refusal(RoadTrafficRules::Rate, "100,5"); }, "100,5 n'est",
     "100.5 is"},
    {"a traffic beyond the calculation", [] { return RoadTrafficRules::totalRefusal(2.5e10); },
     "10\u00a0000\u00a0000\u00a0000 PL", "10\u00a0000\u00a0000\u00a0000 HV"},
    {"the risks of a box in tenths", [] { return RiskRange::expected(1); }, "de 0,9 à 99,1", "from 0.9 to 99.1"},
    {"the risks of a field in hundredths", [] { return RiskRange::expected(2); }, "de 0,82 à 99,18",
     "from 0.82 to 99.18"},
    {"a risk of 0,5 typed", [] { return RoadAdmissibleForm::riskRefusal(QStringLiteral("0,5"), 750); },
     "0,5 : le risque", "0.5: the risk"},
    {"a thickness of 0,0004 typed",
     [] { return LayerLimits::typedRefusal(LayerLimits::Thickness, QStringLiteral("0,0004")); }, "0,0004 est hors",
     "0.0004 is"},
    {"a modulus a file cannot hold", [] { return LayerLimits::refusal(LayerLimits::Modulus, 2, 167063.5); },
     "167\u00a0063,5 MPa", "167\u00a0063.5 MPa"},
    {"the calculator's rate 1,5e3 left", [] { return calculatorRefusal(AVTrafficForm::AccGeom, "1,5e3"); },
     "La valeur 2,5 est conservée", "The value 2.5 is kept"},
    {"the calculator's MJA 1e9 left", [] { return calculatorRefusal(AVTrafficForm::Mja, "1e9"); },
     "1\u00a0000\u00a0000\u00a0000 n'est pas", "1\u00a0000\u00a0000\u00a0000 is not"},
};

} // namespace

class tst_DecimalMarks : public QObject
{
    Q_OBJECT

private slots:
    void checkSeesAForeignMark_data();
    void checkSeesAForeignMark();
    void catalogueKeepsEachLanguagesMark();
    void helperWritesTheLanguagesMark_data();
    void helperWritesTheLanguagesMark();
    void typedTextNamedInTheLanguage_data();
    void typedTextNamedInTheLanguage();
    void builtMessagesInBothLanguages_data();
    void builtMessagesInBothLanguages();
};

// The check itself, on texts made to fail it and texts it must pass.
void tst_DecimalMarks::checkSeesAForeignMark_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QStringList>("found");
    QTest::newRow("a point in French") << "la valeur 99.1 est conservée" << false << QStringList{"99.1"};
    QTest::newRow("a comma in French") << "la valeur 99,1 est conservée" << false << QStringList();
    QTest::newRow("a comma in English") << "0,5: the risk" << true << QStringList{"0,5"};
    QTest::newRow("a comma grouping in English") << "fewer than 100,000 inhabitants" << true << QStringList{"100,000"};
    QTest::newRow("a space grouping in English") << "fewer than 100 000 inhabitants" << true << QStringList();
    QTest::newRow("a text the user typed") << "« 1.5 » refusé" << false << QStringList();
    QTest::newRow("an interval's bounds") << "within [20,50[" << true << QStringList();
    QTest::newRow("an interval's bounds with decimals") << "[1.0 ; 3.5]" << false << QStringList{"1.0", "3.5"};
    QTest::newRow("an error's number") << "Erreur n°24.13. La ligne" << false << QStringList();
    QTest::newRow("a version") << "au format Vorel 1.5" << false << QStringList();
    QTest::newRow("a section") << "NF P98-086 2019, Section 3.3.2.2" << false << QStringList();
    QTest::newRow("a file's field") << "champs de la forme z=0.05" << false << QStringList();
}

void tst_DecimalMarks::checkSeesAForeignMark()
{
    QFETCH(QString, text);
    QFETCH(bool, english);
    QFETCH(QStringList, found);
    QCOMPARE(foreignMarks(text, english ? Language::English : Language::French), found);
}

// The catalogue whole: each French source with the comma in its numbers, each English translation with the point,
// save the words the design gives as they are.
void tst_DecimalMarks::catalogueKeepsEachLanguagesMark()
{
    QString failure;
    const QList<Message> messages = catalogue(QStringLiteral(SOURCE_CATALOGUE), failure);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QVERIFY(messages.size() > 1000);
    QStringList faults;
    for (const Message &m : messages) {
        if (givenByTheDesign(m.context, m.source))
            continue;
        const QStringList french = foreignMarks(m.source, Language::French);
        const QStringList english = foreignMarks(m.translation, Language::English);
        if (!french.isEmpty())
            faults
                << QStringLiteral("%1: « %2 » writes %3").arg(m.context, m.source, french.join(QStringLiteral(", ")));
        if (!english.isEmpty())
            faults << QStringLiteral("%1: “%2” writes %3")
                          .arg(m.context, m.translation, english.join(QStringLiteral(", ")));
    }
    for (const QString &fault : faults)
        qWarning().noquote() << fault;
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 text(s), listed above, with the other language's "
                                                         "decimal mark")
                                              .arg(faults.size())));
    // The helper's mark is the catalogue's word.
    const auto mark = [] { return QString(MessageNumber::decimalMark()); };
    QCOMPARE(mark(), QStringLiteral(","));
    QCOMPARE(inEnglish(mark), QStringLiteral("."));
}

void tst_DecimalMarks::helperWritesTheLanguagesMark_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("french");
    QTest::addColumn<QString>("english");
    const QString nb(QChar::Nbsp);
    QTest::newRow("text, trailing zeros dropped") << "text" << 7.50 << 2 << "7,5"
                                                  << "7.5";
    QTest::newRow("text, grouped") << "text" << 1234567.5 << 6 << "1" + nb + "234" + nb + "567,5"
                                   << "1" + nb + "234" + nb + "567.5";
    QTest::newRow("text, whole") << "text" << 100000.0 << 6 << "100" + nb + "000"
                                 << "100" + nb + "000";
    QTest::newRow("text, negative") << "text" << -100.0 << 0 << "-100"
                                    << "-100";
    QTest::newRow("text, negative zero") << "text" << -0.0001 << 2 << "0"
                                         << "0";
    QTest::newRow("fixed") << "fixed" << 0.0 << 3 << "0,000"
                           << "0.000";
    QTest::newRow("fixed, rounded") << "fixed" << 0.8174 << 2 << "0,82"
                                    << "0.82";
    QTest::newRow("significant, small") << "significant" << 0.000312345 << 3 << "0,000312"
                                        << "0.000312";
    QTest::newRow("significant, large") << "significant" << 1234567.0 << 3 << "1" + nb + "230" + nb + "000"
                                        << "1" + nb + "230" + nb + "000";
    QTest::newRow("held, every digit") << "held" << 676.07025 << 0 << "676,07025"
                                       << "676.07025";
    QTest::newRow("held, a rounding error off") << "held" << 0.1 + 0.2 << 0 << "0,3"
                                                << "0.3";
    QTest::newRow("held, beyond a double's whole digits") << "held" << 1e300 << 0 << "1e+300"
                                                          << "1e+300";
}

void tst_DecimalMarks::helperWritesTheLanguagesMark()
{
    QFETCH(QString, kind);
    QFETCH(double, value);
    QFETCH(int, digits);
    QFETCH(QString, french);
    QFETCH(QString, english);
    const auto write = [&] {
        if (kind == QLatin1String("text"))
            return MessageNumber::text(value, digits);
        if (kind == QLatin1String("fixed"))
            return MessageNumber::fixed(value, digits);
        if (kind == QLatin1String("significant"))
            return MessageNumber::significant(value, digits);
        return MessageNumber::held(value);
    };
    // Whatever the locale the program runs in: the language shown decides.
    for (const char *locale : {"C", "fr_FR", "de_DE"}) {
        QLocale::setDefault(QLocale(QLatin1String(locale)));
        QCOMPARE(write(), french);
        QCOMPARE(inEnglish(write), english);
    }
    QLocale::setDefault(QLocale::c());
}

// A text typed, or shown in a cell, as a message names it: the number it is read as, with the decimals it was written
// with, or written out where an exponent made it; a text that holds no number as it was typed.
void tst_DecimalMarks::typedTextNamedInTheLanguage_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("french");
    QTest::addColumn<QString>("english");
    const QString nb(QChar::Nbsp);
    QTest::newRow("a cell's decimals") << "1.0"
                                       << "1,0"
                                       << "1.0";
    QTest::newRow("a decimal comma typed") << "0,0004"
                                           << "0,0004"
                                           << "0.0004";
    QTest::newRow("a whole number") << " 100000 "
                                    << "100" + nb + "000"
                                    << "100" + nb + "000";
    QTest::newRow("a negative zero") << "-0"
                                     << "0"
                                     << "0";
    QTest::newRow("an exponent") << "1,5e3"
                                 << "1" + nb + "500"
                                 << "1" + nb + "500";
    QTest::newRow("letters") << " abc "
                             << "abc"
                             << "abc";
}

void tst_DecimalMarks::typedTextNamedInTheLanguage()
{
    QFETCH(QString, text);
    QFETCH(QString, french);
    QFETCH(QString, english);
    QCOMPARE(MessageNumber::typed(text), french);
    QCOMPARE(inEnglish([&] { return MessageNumber::typed(text); }), english);
}

void tst_DecimalMarks::builtMessagesInBothLanguages_data()
{
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(std::size(BUILT)); ++i)
        QTest::newRow(BUILT[i].name) << i;
}

// The messages the pages show of what was typed, built as the pages build them: in French with the comma, in English
// with the point, each with the number it must name.
void tst_DecimalMarks::builtMessagesInBothLanguages()
{
    QFETCH(int, row);
    const Built &b = BUILT[row];
    const QString french = b.make();
    const QString english = inEnglish(b.make);
    QVERIFY2(french.contains(QString::fromUtf8(b.french)), qPrintable(french));
    QVERIFY2(english.contains(QString::fromUtf8(b.english)), qPrintable(english));
    QVERIFY2(foreignMarks(french, Language::French).isEmpty(), qPrintable(french));
    QVERIFY2(foreignMarks(english, Language::English).isEmpty(), qPrintable(english));
    QVERIFY2(french != english, qPrintable(english));
}

QTEST_GUILESS_MAIN(tst_DecimalMarks)
#include "tst_decimalmarks.moc"
