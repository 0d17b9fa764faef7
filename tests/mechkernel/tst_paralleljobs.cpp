// The pool of the calculation jobs: every task once, jobs started from within tasks, errors carried back, the limit
// that makes a job serial, and more than one thread at work when the machine has them.
#include "paralleljobs.h"

#include <QtTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

class TestParallelJobs : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void everyTaskOnce_data();
    void everyTaskOnce();
    void jobsWithinTasks();
    void errorsComeBack();
    void limitOfOneIsSerial();
    void severalThreadsWork();
};

void TestParallelJobs::cleanup()
{
    ParallelJobs::setThreadLimit(0);
}

void TestParallelJobs::everyTaskOnce_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("none") << 0;
    QTest::newRow("one") << 1;
    QTest::newRow("fewer than the threads") << 3;
    QTest::newRow("many") << 5000;
}

void TestParallelJobs::everyTaskOnce()
{
    QFETCH(int, count);
    std::vector<int> runs(static_cast<size_t>(count), 0);
    ParallelJobs::run(count, [&](int i) { ++runs[static_cast<size_t>(i)]; });
    for (int i = 0; i < count; ++i) {
        QCOMPARE(runs[static_cast<size_t>(i)], 1);
    }
}

// A task may start a job of its own (a step's aircraft, each splitting its distances) and waits for it without
// holding up the pool.
void TestParallelJobs::jobsWithinTasks()
{
    constexpr int OUTER = 16;
    constexpr int INNER = 40;
    std::vector<int> sums(OUTER, 0);
    ParallelJobs::run(OUTER, [&](int i) {
        std::vector<int> parts(INNER, 0);
        ParallelJobs::run(INNER, [&](int j) { parts[static_cast<size_t>(j)] = i * j; });
        for (int v : parts) {
            sums[static_cast<size_t>(i)] += v;
        }
    });
    for (int i = 0; i < OUTER; ++i) {
        QCOMPARE(sums[static_cast<size_t>(i)], i * INNER * (INNER - 1) / 2);
    }
}

void TestParallelJobs::errorsComeBack()
{
    std::atomic<int> ran{0};
    bool thrown = false;
    try {
        ParallelJobs::run(100, [&](int i) {
            ++ran;
            if (i == 37) {
                throw std::runtime_error("task 37");
            }
        });
    } catch (const std::runtime_error &e) {
        thrown = QByteArray(e.what()) == "task 37";
    }
    QVERIFY(thrown);
    QCOMPARE(ran.load(), 100);
}

void TestParallelJobs::limitOfOneIsSerial()
{
    ParallelJobs::setThreadLimit(1);
    QCOMPARE(ParallelJobs::threadCount(), 1);
    const std::thread::id caller = std::this_thread::get_id();
    std::vector<int> order;
    ParallelJobs::run(50, [&](int i) {
        if (std::this_thread::get_id() == caller) {
            order.push_back(i);
        }
    });
    QCOMPARE(static_cast<int>(order.size()), 50);
    for (int i = 0; i < 50; ++i) {
        QCOMPARE(order[static_cast<size_t>(i)], i);
    }
}

void TestParallelJobs::severalThreadsWork()
{
    if (ParallelJobs::threadCount() < 2) {
        QSKIP("one core: the jobs run on their own thread only");
    }
    std::mutex mutex;
    std::condition_variable arrived;
    std::set<std::thread::id> seen;
    bool gaveUp = false;
    // Each task holds its thread until a second thread has taken a task, however slowly the pool's threads are
    // scheduled on a busy machine; a pool that leaves the job to one thread fails once, after the bound.
    ParallelJobs::run(64, [&](int) {
        std::unique_lock<std::mutex> lock(mutex);
        seen.insert(std::this_thread::get_id());
        arrived.notify_all();
        if (!gaveUp && !arrived.wait_for(lock, std::chrono::minutes(2), [&] { return seen.size() >= 2; }))
            gaveUp = true;
    });
    QVERIFY(seen.size() >= 2);
}

QTEST_GUILESS_MAIN(TestParallelJobs)
#include "tst_paralleljobs.moc"
