// The weather-station table: its 84 rows as built, the list-model interface, the sorts by each column in both
// directions, the reversal, and the highlighted station that follows its row through them.
#include "irmeteo.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

QStringList names(const IrMeteo &m)
{
    QStringList list;
    for (int i = 0; i < m.rowCount(); ++i)
        list << m.getStationByItem(i);
    return list;
}

// Every adjacent pair in the order of a column: direction -1 increasing, 1 decreasing.
bool ordered(const IrMeteo &m, int column, int direction)
{
    for (int i = 0; i + 1 < m.rowCount(); ++i) {
        const IrMeteoItem a = m.item(i);
        const IrMeteoItem b = m.item(i + 1);
        int c = 0;
        auto order = [](int x, int y) { return x < y ? -1 : (x > y ? 1 : 0); };
        const int byName = QString::compare(a.station, b.station, Qt::CaseInsensitive);
        if (column == 0)
            c = order(a.departement, b.departement) != 0 ? order(a.departement, b.departement) : byName;
        else if (column == 1)
            c = QString::compare(a.station, b.station, Qt::CaseSensitive);
        else if (column == 2)
            c = order(a.irException, b.irException) != 0 ? order(a.irException, b.irException)
                : order(a.irRigNonEx, b.irRigNonEx) != 0 ? order(a.irRigNonEx, b.irRigNonEx)
                                                         : byName;
        else
            c = order(a.irRigNonEx, b.irRigNonEx) != 0     ? order(a.irRigNonEx, b.irRigNonEx)
                : order(a.irException, b.irException) != 0 ? order(a.irException, b.irException)
                                                           : byName;
        if (direction * c < 0)
            return false;
    }
    return true;
}

} // namespace

class TestIrMeteo : public QObject
{
    Q_OBJECT

private slots:
    void rows();
    void model();
    void sorts_data();
    void sorts();
    void reverse();
    void highlight();
};

// The built-in order, first and last rows, a few rows read from the middle, and the winters' indices everywhere
// non-negative with the rigorous winter never above the exceptional one.
void TestIrMeteo::rows()
{
    IrMeteo m;
    QCOMPARE(m.rowCount(), 84);
    QCOMPARE(m.getDptByIndex(0), 1);
    QCOMPARE(m.getStationByItem(0), QStringLiteral("Ambérieu-en-Bugey"));
    QCOMPARE(m.getIrexceptionneByItem(0), 270);
    QCOMPARE(m.getIrRigoureuxByItem(0), 175);
    QCOMPARE(m.getStationByItem(20), QStringLiteral("Lus-la-Croix-Haute"));
    QCOMPARE(m.getIrexceptionneByItem(20), 420);
    QCOMPARE(m.getStationByItem(47), QStringLiteral("Bar-le-Duc"));
    QCOMPARE(m.getIrRigoureuxByItem(47), 290);
    QCOMPARE(m.getStationByItem(62), QStringLiteral("Strasbourg"));
    QCOMPARE(m.getIrexceptionneByItem(62), 410);
    QCOMPARE(m.getIrRigoureuxByItem(62), 165);
    QCOMPARE(m.getDptByIndex(83), 93);
    QCOMPARE(m.getIrStationMeteoItemByIndex(83), QStringLiteral("Paris - Le Bourget"));
    int exceptional = 0;
    int rigorous = 0;
    for (int i = 0; i < m.rowCount(); ++i) {
        QVERIFY(m.getIrRigoureuxByItem(i) >= 0);
        QVERIFY(m.getIrRigoureuxByItem(i) <= m.getIrexceptionneByItem(i));
        QCOMPARE(m.item(i).number, i);
        exceptional += m.getIrexceptionneByItem(i);
        rigorous += m.getIrRigoureuxByItem(i);
    }
    // Sums of the two columns of the station table, a check on every value at once.
    QCOMPARE(exceptional, 13730);
    QCOMPARE(rigorous, 7080);
    QCOMPARE(m.getStationByItem(84), QString());
    QCOMPARE(m.getDptByIndex(-1), 0);
}

void TestIrMeteo::model()
{
    IrMeteo m;
    QCOMPARE(m.data(m.index(5), 1).toString(), QStringLiteral("Nice"));
    QCOMPARE(m.data(m.index(5), 0).toInt(), 6);
    QCOMPARE(m.data(m.index(0), 2).toInt(), 270);
    QCOMPARE(m.data(m.index(0), 3).toInt(), 175);
    QVERIFY(!m.data(m.index(5), 4).isValid());
    QVERIFY(!m.data(QModelIndex(), 1).isValid());
    QCOMPARE(m.rowCount(m.index(0)), 0);
    const QHash<int, QByteArray> roles = m.roleNames();
    QCOMPARE(roles.value(0), QByteArray("departement"));
    QCOMPARE(roles.value(1), QByteArray("station"));
    QCOMPARE(roles.value(2), QByteArray("irException"));
    QCOMPARE(roles.value(3), QByteArray("irRigNonEx"));
}

// Direction -1 increasing, 1 decreasing; ties broken by the later keys.
void TestIrMeteo::sorts_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");

    QTest::newRow("departement increasing") << 0 << -1 << "Ambérieu-en-Bugey"
                                            << "Paris - Le Bourget";
    QTest::newRow("departement decreasing") << 0 << 1 << "Paris - Le Bourget"
                                            << "Ambérieu-en-Bugey";
    QTest::newRow("station decreasing") << 1 << 1 << "Vichy"
                                        << "Abbeville";
    QTest::newRow("station increasing") << 1 << -1 << "Abbeville"
                                        << "Vichy";
    QTest::newRow("exceptional increasing") << 2 << -1 << "Ajaccio"
                                            << "Lus-la-Croix-Haute";
    QTest::newRow("rigorous decreasing") << 3 << 1 << "Bar-le-Duc"
                                         << "Ajaccio";
}

void TestIrMeteo::sorts()
{
    QFETCH(int, column);
    QFETCH(int, direction);
    QFETCH(QString, first);
    QFETCH(QString, last);

    IrMeteo m;
    QSignalSpy changed(&m, &QAbstractItemModel::dataChanged);
    m.sortDatas(0, m.rowCount() - 1, column, direction);
    QVERIFY(changed.count() >= 1);
    QVERIFY2(ordered(m, column, direction), qPrintable(names(m).join(QLatin1String(", "))));
    QCOMPARE(m.getStationByItem(0), first);
    QCOMPARE(m.getStationByItem(83), last);
    QStringList sortedNames = names(m);
    sortedNames.sort();
    QStringList original = names(IrMeteo());
    original.sort();
    QCOMPARE(sortedNames, original);

    if (column == 0 && direction == -1) {
        const QStringList list = names(m);
        QVERIFY(list.indexOf(QStringLiteral("Lus-la-Croix-Haute")) < list.indexOf(QStringLiteral("Montélimar")));
        QVERIFY(list.indexOf(QStringLiteral("Biarritz")) < list.indexOf(QStringLiteral("Pau")));
        // Case-folded code units: 'â' (U+00E2) comes after 'o'.
        QVERIFY(list.indexOf(QStringLiteral("Mont-Saint-Vincent")) < list.indexOf(QStringLiteral("Mâcon")));
    }
    if (column == 2 && direction == -1)
        QCOMPARE(m.getStationByItem(1), QStringLiteral("Nice"));
}

void TestIrMeteo::reverse()
{
    IrMeteo m;
    const QStringList original = names(m);
    QSignalSpy changed(&m, &QAbstractItemModel::dataChanged);
    m.changeOrderDatas();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(m.getStationByItem(0), QStringLiteral("Paris - Le Bourget"));
    m.changeOrderDatas();
    QCOMPARE(names(m), original);
}

// The highlighted station is kept by value: after a sort its new row is found again; nothing is highlighted at
// first. Its built-in number gives its row whatever the order.
void TestIrMeteo::highlight()
{
    IrMeteo m;
    QCOMPARE(m.getHighlightedItem(), -1);
    m.setHighlightedItem(10);
    QCOMPARE(m.getHighlightedItem(), 10);
    m.sortDatas(0, m.rowCount() - 1, 3, -1);
    const int row = m.getHighlightedItem();
    QCOMPARE(m.getStationByItem(row), QStringLiteral("Marignane"));
    QCOMPARE(m.getRowOfStation(10), row);
    QCOMPARE(m.station(10).station, QStringLiteral("Marignane"));
    QCOMPARE(m.getRowOfStation(84), -1);
    m.setHighlightedItem(200);
    QCOMPARE(m.getHighlightedItem(), -1);
}

QTEST_GUILESS_MAIN(TestIrMeteo)
#include "tst_irmeteo.moc"
