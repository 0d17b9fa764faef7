// A second data race planted on purpose, built only with the thread sanitizer, of the shape an interface binding meets:
// a worker thread writes a MEMBER property of one of our objects while the main thread reads it through the
// meta-object, as QML reads a property. The main thread's access is in the class's moc-generated qt_static_metacall,
// called from QtCore (QMetaProperty::read): a suppression that names the generated dispatcher of every class, ours
// included, hides it. The suite is run by a script that passes only when the sanitizer reports the race there and the
// program ends with the sanitizer's failure code.
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <thread>

class ProgressHolder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int done MEMBER m_done)

public:
    int m_done = 0; // written by the worker, read by the main thread through the meta-object: unguarded on purpose
    std::atomic<bool> finished{false};
};

class TestPlantedPropertyRace : public QObject
{
    Q_OBJECT

private slots:
    void propertyReadWithoutLock();
};

void TestPlantedPropertyRace::propertyReadWithoutLock()
{
    constexpr int STEPS = 100000;
    ProgressHolder holder;
    std::thread worker([&holder] {
        for (int i = 1; i <= STEPS; ++i)
            holder.m_done = i;
        holder.finished.store(true);
    });
    // At least one read after the worker started and before it is seen to have finished: whatever the order the
    // threads run in, it is unordered with the worker's writes, so the sanitizer reports it every time.
    int seen = 0;
    do {
        seen = std::max(seen, holder.property("done").toInt());
    } while (!holder.finished.load());
    worker.join();
    QVERIFY(seen <= STEPS);
    QCOMPARE(holder.property("done").toInt(), STEPS);
}

QTEST_GUILESS_MAIN(TestPlantedPropertyRace)
#include "tst_plantedpropertyrace.moc"
