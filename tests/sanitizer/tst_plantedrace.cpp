// A data race planted on purpose, built only with the thread sanitizer: the check that the sanitizer phase can fail.
// A worker object on a QThread counts its steps in a slot started by a queued call, as the calculation workers report
// their progress, while the main thread reads the count with no lock. The race is in our code, but every access of the
// worker runs under QtCore frames (the event loop, QObject::event, the queued call): a suppression that matches any
// QtCore frame of a stack hides it. The suite is run by a script that passes only when the sanitizer reports the race
// at the worker's slot and the program ends with the sanitizer's failure code.
#include <QtTest>

#include <QThread>

#include <algorithm>
#include <atomic>

class RacingWorker : public QObject
{
    Q_OBJECT

public:
    int step = 0; // written by the worker, read by the main thread: unguarded on purpose
    std::atomic<bool> finished{false};

public slots:
    void count(int steps)
    {
        for (int i = 1; i <= steps; ++i)
            step = i;
        finished.store(true);
    }
};

class TestPlantedRace : public QObject
{
    Q_OBJECT

private slots:
    void progressReadWithoutLock();
};

void TestPlantedRace::progressReadWithoutLock()
{
    QThread thread;
    RacingWorker worker;
    worker.moveToThread(&thread);
    thread.start();
    QVERIFY(QMetaObject::invokeMethod(&worker, "count", Qt::QueuedConnection, Q_ARG(int, 100000)));
    // At least one read after the call was queued and before the worker is seen to have finished: whatever the order
    // the threads run in, it is unordered with the worker's writes, so the sanitizer reports it every time.
    int seen = 0;
    do {
        seen = std::max(seen, worker.step);
    } while (!worker.finished.load());
    thread.quit();
    QVERIFY(thread.wait());
    QVERIFY(seen <= 100000);
    QCOMPARE(worker.step, 100000);
}

QTEST_GUILESS_MAIN(TestPlantedRace)
#include "tst_plantedrace.moc"
