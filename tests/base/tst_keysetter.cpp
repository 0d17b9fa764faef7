// The key tables of our key-and-value readers: each key finds its entry, and each kind of setter or field receives the
// value converted by the format's own rules.
#include "closeenough.h"
#include "keysetter.h"

#include <QtTest>

namespace {

// A format whose numbers are trimmed and read as 0 when they are not numbers, to tell its rules from QString's.
struct TrimmedText
{
    // Text that is no number leaves ok false and gives 0.0, so "abc" reads as 0.0 while " 0.25 "
    // reads as 0.25.
    static double real(const QString &text)
    {
        bool ok = false;
        const double v = text.trimmed().toDouble(&ok);
        return ok ? v : 0.0;
    }
    // The whole trimmed text must be an integer: "1.5" gives 0, not 1, because toInt returns 0
    // when it fails.
    static int integer(const QString &text) { return text.trimmed().toInt(); }
};

// The first three members are bound in the table as plain fields, the other four through their
// setters, so both kinds of entry are exercised. The starting values differ from what the rows
// write, so an entry that does nothing, or writes to the wrong member, shows up. The flag starts
// false, so the row expecting true is the one that proves its setter ran.
struct Target
{
    double thickness = -1.0;
    int code = -1;
    QString name = QStringLiteral("unset");
    double modulus = -1.0;
    int count = -1;
    bool flag = false;
    QString label = QStringLiteral("unset");

    void setModulus(double v) { modulus = v; }
    void setCount(int v) { count = v; }
    void setFlag(bool v) { flag = v; }
    void setLabel(const QString &v) { label = v; }
};

using Setter = KeySetter<Target, TrimmedText>;

// The order matters: lookUp_data() pins "Thickness" at index 0 and "Label" at 6, so an entry added
// or moved here means changing those rows.
const Setter::Table TABLE = {
    {"Thickness", &Target::thickness}, {"Code", &Target::code},      {"Name", &Target::name},
    {"Modulus", &Target::setModulus},  {"Count", &Target::setCount}, {"Flag", &Target::setFlag},
    {"Label", &Target::setLabel},
};

} // namespace

class TestKeySetter : public QObject
{
    Q_OBJECT

private slots:
    void lookUp_data();
    void lookUp();
    void converts_data();
    void converts();
};

void TestKeySetter::lookUp_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("index");
    QTest::newRow("first") << "Thickness" << 0;
    QTest::newRow("last") << "Label" << 6;
    // Keys match by exact case.
    QTest::newRow("case differs") << "label" << -1;
    // The key must match whole. A reader has to strip the line end before it looks a key up, or
    // the entry is missed.
    QTest::newRow("with its line feed") << "Label\n" << -1;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("unknown") << "Colour" << -1;
}

void TestKeySetter::lookUp()
{
    QFETCH(QString, key);
    QFETCH(int, index);
    // The two lookups must agree: indexOf() gives -1 exactly where find() gives a null pointer.
    QCOMPARE(Setter::indexOf(TABLE, key), index);
    const Setter *entry = Setter::find(TABLE, key);
    QCOMPARE(entry != nullptr, index >= 0);
    // The rows with index -1 have no entry to dereference.
    if (entry)
        QCOMPARE(QString(entry->key()), key);
}

void TestKeySetter::converts_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<double>("thickness");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("modulus");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("flag");
    QTest::addColumn<QString>("label");
    // Every other member keeps its value: only the key's own member is set.
    const QString u = QStringLiteral("unset");
    QTest::newRow("field real, trimmed") << "Thickness"
                                         << " 0.25 " << 0.25 << -1 << u << -1.0 << -1 << false << u;
    QTest::newRow("field real, not a number") << "Thickness"
                                              << "abc" << 0.0 << -1 << u << -1.0 << -1 << false << u;
    QTest::newRow("field integer") << "Code"
                                   << " 12" << -1.0 << 12 << u << -1.0 << -1 << false << u;
    QTest::newRow("field integer, a decimal") << "Code"
                                              << "1.5" << -1.0 << 0 << u << -1.0 << -1 << false << u;
    // Text bypasses the format's trimming: the blanks around GB3 stay, though the same blanks
    // around a number are dropped.
    QTest::newRow("field text as it stands") << "Name"
                                             << " GB3 " << -1.0 << -1 << " GB3 " << -1.0 << -1 << false << u;
    QTest::newRow("setter real") << "Modulus"
                                 << "5400" << -1.0 << -1 << u << 5400.0 << -1 << false << u;
    QTest::newRow("setter integer") << "Count"
                                    << "-3" << -1.0 << -1 << u << -1.0 << -3 << false << u;
    QTest::newRow("flag 1") << "Flag"
                            << "1" << -1.0 << -1 << u << -1.0 << -1 << true << u;
    // A flag is true for "1" but not for any non-zero number: "2" leaves it false.
    QTest::newRow("flag 2 is not set") << "Flag"
                                       << "2" << -1.0 << -1 << u << -1.0 << -1 << false << u;
    // An empty value still reaches the setter: the label goes from "unset" to empty instead of
    // being skipped.
    QTest::newRow("setter text as it stands") << "Label"
                                              << "" << -1.0 << -1 << u << -1.0 << -1 << false << "";
}

void TestKeySetter::converts()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(double, thickness);
    QFETCH(int, code);
    QFETCH(QString, name);
    QFETCH(double, modulus);
    QFETCH(int, count);
    QFETCH(bool, flag);
    QFETCH(QString, label);
    // A fresh target for each row, so no value carries over from the row before.
    Target t;
    const Setter *entry = Setter::find(TABLE, key);
    // QVERIFY returns from the slot on failure, so a key missing from the table never leads to a
    // null dereference below.
    QVERIFY(entry);
    entry->apply(t, value);
    QCOMPARE_NEAR(t.thickness, thickness, 0.0, "a short decimal reads exactly");
    // All seven members are compared in every row, so a setter that also disturbs another member
    // fails.
    QCOMPARE(t.code, code);
    QCOMPARE(t.name, name);
    QCOMPARE_NEAR(t.modulus, modulus, 0.0, "a whole number reads exactly");
    QCOMPARE(t.count, count);
    QCOMPARE(t.flag, flag);
    QCOMPARE(t.label, label);
}

QTEST_GUILESS_MAIN(TestKeySetter)
#include "tst_keysetter.moc"
