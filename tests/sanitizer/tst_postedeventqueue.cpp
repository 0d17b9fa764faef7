// The main thread's posted-event queue under the thread sanitizer: the main thread compacts it after a worker has
// started, then the worker posts more events than the queue held, with nothing between the two that the sanitizer
// sees. QtCore's lock orders them, but the sanitizer does not see it and reported the worker's growth of the queue
// as a race with the compaction, in frames no suppression can name (postedeventqueue.h). With the queue given room
// before any worker starts, it does not grow and the suite passes; without, the sanitizer fails it.
#include "postedeventqueue.h"

#include <QtTest>

#include <QThread>

#include <atomic>
#include <memory>

namespace {
// More than the queue holds when nothing reserved it, fewer than the room reserved.
constexpr int WORKER_POSTS = 4000;

// Counts its events; the first one delivered posts another, which the delivery leaves in the queue for the next one,
// so that the compaction after the delivery moves it.
class Counter : public QObject
{
public:
    int count = 0;

protected:
    bool event(QEvent *e) override
    {
        if (e->type() != QEvent::User)
            return QObject::event(e);
        if (++count == 1)
            QCoreApplication::postEvent(this, new QEvent(QEvent::User));
        return true;
    }
};
} // namespace

class TestPostedEventQueue : public QObject
{
    Q_OBJECT

private slots:
    void workerOutgrowsTheQueueAfterItWasCompacted();
};

void TestPostedEventQueue::workerOutgrowsTheQueueAfterItWasCompacted()
{
    Counter counter;
    // The worker waits for the compaction without any ordering the sanitizer sees (relaxed), as a worker computing
    // between two posts does; its events are handed back in order (release, acquire), since the sanitizer does not
    // see the queue hand them over either.
    std::atomic<int> stage{0};
    std::unique_ptr<QThread> worker(QThread::create([&counter, &stage] {
        while (stage.load(std::memory_order_relaxed) == 0)
            QThread::usleep(100);
        for (int i = 0; i < WORKER_POSTS; ++i)
            QCoreApplication::postEvent(&counter, new QEvent(QEvent::User));
        stage.store(2, std::memory_order_release);
    }));
    worker->start();
    for (int i = 0; i < 3; ++i)
        QCoreApplication::postEvent(&counter, new QEvent(QEvent::User));
    QCoreApplication::sendPostedEvents();
    QCOMPARE(counter.count, 3);
    stage.store(1, std::memory_order_relaxed);
    while (stage.load(std::memory_order_acquire) != 2)
        QThread::usleep(100);
    QVERIFY(worker->wait());
    QCoreApplication::sendPostedEvents();
    QCOMPARE(counter.count, 4 + WORKER_POSTS);
}

QTEST_GUILESS_MAIN(TestPostedEventQueue)
#include "tst_postedeventqueue.moc"
