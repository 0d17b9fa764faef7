// One decimal mark in every message, the one of the language shown: the French texts of the catalogue write a
// decimal comma, their English a decimal point, and a message built with numbers writes them through the one helper
// that knows the language, so that a French refusal never says "99.1" beside "99,1" and an English one never "0,5".
#include "avstdroad.h"
#include "avtrafficform.h"
#include "coupleddesk.h"
#include "englishcatalogue.h"
#include "frostroadhandover.h"
#include "layer.h"
#include "layerlimits.h"
#include "libraryrebinding.h"
#include "messagenumber.h"
#include "riskrange.h"
#include "roadadmissibleform.h"
#include "roadlayertable.h"
#include "roadstructuremodel.h"
#include "roadtrafficrules.h"
#include "stdroadproject.h"
#include "traficroutier.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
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

// What the road page of a new coupled project says once `act` has played on it.
QString roadNotice(const std::function<void(CoupledDesk &)> &act)
{
    QTemporaryDir dir;
    CoupledDesk desk(dir.path());
    act(desk);
    return desk.road()->getHandOverNotes().join(QLatin1Char('\n'));
}

// The frost side put Zpf under the first layer and gave the second a frozen conductivity of its own; the road side then
// made a new structure, which carries neither.
QString roadNewOverFrostValues()
{
    return roadNotice([](CoupledDesk &desk) {
        desk.showFrost(true);
        desk.frostModel().setZpf(0);
        desk.frostModel().setValue(1, QStringLiteral("ldag"), 1.85);
        desk.showFrost(false);
        desk.coupling().newRoadStructure();
    });
}

// A layer without a library added on the frost page, which the road side is told to check.
QString frostLayerAdded()
{
    return roadNotice([](CoupledDesk &desk) {
        desk.showFrost(true);
        desk.coupling().addFrostLayer(1);
        desk.showFrost(false);
    });
}

// What the hand-over says of a layer's admissible-value inputs that its material changed: the spreads and the
// discontinuity's Kd.
QString handOverInputs()
{
    Layer l(0.1, 5000, 0.35, 0, QString(), 0, QString(), QStringLiteral("bitum"), 15, 10, 1, 1, nullptr, nullptr);
    l.getAVStdRoad()->setDblSh(0.025);
    l.getAVStdRoad()->setDblSn(0.35);
    l.getAVStdRoad()->setDblKd(1.0);
    const FrostRoadHandOver::MaterialInputs was = FrostRoadHandOver::materialInputsOf(l);
    l.getAVStdRoad()->setDblSh(0.04);
    l.getAVStdRoad()->setDblSn(0.45);
    l.getAVStdRoad()->setDblKd(0.8);
    return FrostRoadHandOver::admissibleInputsSaid(was, l).text();
}

// The library re-load notice of a layer: a value taken from the file, a typed one kept beside the library's.
QString reloadNotice()
{
    LibraryRebinding::Outcome o;
    o.taken << LibraryRebinding::Change{QStringLiteral("σ6"), 0.75, 0.8, QString(), false};
    o.kept << LibraryRebinding::Kept{QStringLiteral("ν"), 0.2, 0.28, QString(), true};
    return LibraryRebinding::changesSaid(o);
}

// The road calculation's refusal of a structure whose first layer has `thickness` and `poisson`.
QString layerTableRefusal(double thickness, double poisson)
{
    return RoadLayerTable::refusal({RoadLayerInput{thickness, 5000.0, poisson, 1}, RoadLayerInput{0.0, 50.0, 0.35, 0}});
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
    {"a road Nouvelle over the frost side's values", roadNewOverFrostValues, "(Z = 0,080 m)", "(Z = 0.080 m)"},
    {"the conductivity a road Nouvelle did not take", roadNewOverFrostValues, "λg 1,85", "λg 1.85"},
    {"a free layer added on the frost page", frostLayerAdded, "ν 0,35 à vérifier", "ν 0.35"},
    {"the spreads a hand-over changed", handOverInputs, "Sh 0,025 → 0,04, SN 0,35 → 0,45",
     "Sh 0.025 → 0.04, SN 0.35 → 0.45"},
    {"the discontinuity a hand-over changed", handOverInputs, ", Kd 1 → 0,8", ", Kd 1 → 0.8"},
    {"a library re-loaded", reloadNotice, "ν 0,2 (bibliothèque 0,28)", "ν 0.2 (library 0.28)"},
    {"a thickness the calculation refuses", [] { return layerTableRefusal(-0.05, 0.35); }, "(-0,05 m)", "(-0.05 m)"},
    {"a ratio the calculation refuses", [] { return layerTableRefusal(0.1, 0.65); }, "(0,65)", "(0.65)"},
};

// Messages the pages build in QML with numbers: the document and the start of the French text. The pages write every
// number a message names through the helper (an instance of MessageNumber, or a function of the page that calls it),
// never a bare number, toFixed or String, which write the point in both languages.
struct QmlMessage
{
    const char *document;
    const char *source;
};

const QmlMessage QML_MESSAGES[] = {
    {"ihm/MDR/MG/gel/irMeteoTab/irMeteoTab.qml", "Ki = %1 ne correspond à aucune de ces localisations"},
    {"ihm/MDR/MG/gel/calcul/calculStarter.qml", "Ki = %1 ne correspond à aucune localisation"},
    {"ihm/MDR/MG/gel/FrostNumberField.qml", "%1 est entre %2 et %3"},
    {"ihm/MDR/TEq/TEqNumberField.qml", "%1 est hors de l'intervalle"},
    {"ihm/common/DecimalSpinBox.qml", "%1 est hors de l'intervalle"},
};

// The text of the parenthesised expression that starts at `open` (an opening parenthesis), string literals skipped;
// `end` is set past its closing parenthesis, or to -1 when it does not close.
QString parenthesised(const QString &text, int open, int &end)
{
    int depth = 0;
    QChar quote;
    for (int i = open; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!quote.isNull()) {
            if (c == QLatin1Char('\\'))
                ++i;
            else if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else if (c == QLatin1Char('(')) {
            ++depth;
        } else if (c == QLatin1Char(')') && --depth == 0) {
            end = i + 1;
            return text.mid(open + 1, i - open - 1);
        }
    }
    end = -1;
    return QString();
}

// The arguments chained on the text qsTr("<source>…") of a document, each as written; empty when the document does
// not build that text.
QStringList qmlArguments(const QString &document, const QString &source)
{
    const int at = document.indexOf(QStringLiteral("qsTr(\"") + source);
    if (at < 0)
        return {};
    int next = -1;
    parenthesised(document, at + 4, next);
    QStringList arguments;
    static const QRegularExpression arg(QStringLiteral("\\G\\s*\\.arg\\("));
    while (next > 0) {
        const QRegularExpressionMatch m = arg.match(document, next);
        if (!m.hasMatch())
            break;
        arguments << parenthesised(document, m.capturedEnd() - 1, next);
    }
    return arguments;
}

// What the helper named `kind` writes of `value`.
QString writtenBy(const QString &kind, double value, int digits)
{
    if (kind == QLatin1String("text"))
        return MessageNumber::text(value, digits);
    if (kind == QLatin1String("fixed"))
        return MessageNumber::fixed(value, digits);
    if (kind == QLatin1String("significant"))
        return MessageNumber::significant(value, digits);
    if (kind == QLatin1String("held"))
        return MessageNumber::held(value);
    if (kind == QLatin1String("cellText"))
        return MessageNumber::cellText(value, digits);
    if (kind == QLatin1String("cellFixed"))
        return MessageNumber::cellFixed(value, digits);
    if (kind == QLatin1String("cellHeld"))
        return MessageNumber::cellHeld(value);
    return QStringLiteral("no helper named %1").arg(kind);
}

// Whatever the locale the program runs in, the language shown decides the mark.
void writesInEachLocale(const QString &kind, double value, int digits, const QString &french, const QString &english)
{
    const auto write = [&] { return writtenBy(kind, value, digits); };
    for (const char *locale : {"C", "fr_FR", "de_DE"}) {
        QLocale::setDefault(QLocale(QLatin1String(locale)));
        const QString inFrench = write();
        const QString inEnglishToo = inEnglish(write);
        QLocale::setDefault(QLocale::c());
        QCOMPARE(inFrench, french);
        QCOMPARE(inEnglishToo, english);
    }
}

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
    void qmlMessagesWriteNumbersThroughTheHelper_data();
    void qmlMessagesWriteNumbersThroughTheHelper();
    void cellHelpersWriteTheLanguagesMark_data();
    void cellHelpersWriteTheLanguagesMark();
    void qmlDocumentsWriteNoNumberOfTheirOwn();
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
    writesInEachLocale(kind, value, digits, french, english);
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

void tst_DecimalMarks::qmlMessagesWriteNumbersThroughTheHelper_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("source");
    for (const QmlMessage &m : QML_MESSAGES)
        QTest::newRow(m.source) << QString::fromUtf8(m.document) << QString::fromUtf8(m.source);
}

// The numbers of a message a page builds in QML are written by the helper, which reads the language shown: each
// argument of the text calls it.
void tst_DecimalMarks::qmlMessagesWriteNumbersThroughTheHelper()
{
    QFETCH(QString, document);
    QFETCH(QString, source);
    QFile file(QStringLiteral(QML_SOURCE_DIR) + QLatin1Char('/') + document);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(document));
    const QStringList arguments = qmlArguments(QString::fromUtf8(file.readAll()), source);
    QVERIFY2(!arguments.isEmpty(),
             qPrintable(QStringLiteral("%1 builds no « %2 » with arguments").arg(document, source)));
    static const QRegularExpression helper(
        QStringLiteral("\\bsaid\\.(typed|held|text|fixed|significant)\\(|\\b(spoken|typedSpoken)\\("));
    for (const QString &a : arguments)
        QVERIFY2(a.contains(helper), qPrintable(QStringLiteral("%1: « %2 » takes %3").arg(document, source, a)));
}

void tst_DecimalMarks::cellHelpersWriteTheLanguagesMark_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("french");
    QTest::addColumn<QString>("english");
    QTest::newRow("text, no groups") << "cellText" << 100443.427 << 3 << "100443,427"
                                     << "100443.427";
    QTest::newRow("text, trailing zeros dropped") << "cellText" << 6.25 << 6 << "6,25"
                                                  << "6.25";
    QTest::newRow("fixed") << "cellFixed" << 2.5 << 3 << "2,500"
                           << "2.500";
    QTest::newRow("fixed, negative zero") << "cellFixed" << -0.0004 << 3 << "0,000"
                                          << "0.000";
    QTest::newRow("held") << "cellHeld" << 0.55 << 0 << "0,55"
                          << "0.55";
    QTest::newRow("held, a rounding error off") << "cellHeld" << 0.1 + 0.2 << 0 << "0,3"
                                                << "0.3";
    QTest::newRow("held, whole") << "cellHeld" << 1000000.0 << 0 << "1000000"
                                 << "1000000";
    QTest::newRow("held, tiny") << "cellHeld" << 1e-05 << 0 << "0,00001"
                                << "0.00001";
}

// Cells, tables, captions and notes write their numbers in the language's mark too, without the groups of a
// sentence: a cell is typed back and read whole.
void tst_DecimalMarks::cellHelpersWriteTheLanguagesMark()
{
    QFETCH(QString, kind);
    QFETCH(double, value);
    QFETCH(int, digits);
    QFETCH(QString, french);
    QFETCH(QString, english);
    writesInEachLocale(kind, value, digits, french, english);
    if (QTest::currentTestFailed())
        return;
    // What another rule of digits wrote in the C conventions takes the mark, and only the numbers do.
    const auto marked = [] { return MessageNumber::marked(QStringLiteral("-1.5e-05 ; 12.5 ; Nc ; fin. 3 ; .5")); };
    QCOMPARE(marked(), QStringLiteral("-1,5e-05 ; 12,5 ; Nc ; fin. 3 ; ,5"));
    QCOMPARE(inEnglish(marked), QStringLiteral("-1.5e-05 ; 12.5 ; Nc ; fin. 3 ; .5"));
}

// No page writes a number with the script's own conversions, which write the point in both languages: every
// toFixed, toPrecision, toExponential or toLocaleString left is handed to the helper on the same line.
void tst_DecimalMarks::qmlDocumentsWriteNoNumberOfTheirOwn()
{
    static const QRegularExpression own(QStringLiteral("\\.(toFixed|toPrecision|toExponential|toLocaleString)\\("));
    static const QRegularExpression helper(QStringLiteral("\\b(said\\.marked|withLanguageMark)\\("));
    QStringList faults;
    QDirIterator it(QStringLiteral(QML_SOURCE_DIR), {QStringLiteral("*.qml"), QStringLiteral("*.js")}, QDir::Files,
                    QDirIterator::Subdirectories);
    int documents = 0;
    while (it.hasNext()) {
        QFile file(it.next());
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        ++documents;
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i) {
            if (lines.at(i).contains(own) && !lines.at(i).contains(helper))
                faults << QStringLiteral("%1:%2: %3").arg(file.fileName()).arg(i + 1).arg(lines.at(i).trimmed());
        }
    }
    QVERIFY(documents > 100);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(tst_DecimalMarks)
#include "tst_decimalmarks.moc"
