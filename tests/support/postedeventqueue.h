// For the suites whose worker threads post to the main thread, under the thread sanitizer. A thread's posted events
// wait in a vector that QtCore guards with a lock of its own, which the sanitizer does not see. The receiving thread
// compacts that vector after delivering (a memmove), and a worker posting to a full vector grows it (a memcpy of the
// old storage, then its free): the sanitizer reports the two as a race, now and then, when a burst of posts from a
// worker outgrows the queue after the main thread last handed anything to that worker. Both ends run in template code
// local to QtCore, whose frames have no name, so no suppression can match them short of naming the whole library,
// which would also match the frame that starts every QThread. A queue that never grows gives no such report: the main
// thread's queue is given room for far more events than the suites ever have pending, once, before any worker starts.
// Include it in one source of a suite.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#if defined(__SANITIZE_THREAD__)
#define VOREL_POSTED_EVENT_QUEUE_RESERVE 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define VOREL_POSTED_EVENT_QUEUE_RESERVE 1
#endif
#endif

#ifdef VOREL_POSTED_EVENT_QUEUE_RESERVE
// Events the main thread's queue can hold without growing.
constexpr int POSTED_EVENT_ROOM = 8192;

// Outside any namespace: the start-up macro takes the function's bare name.
static void reservePostedEventQueue()
{
    QObject sink;
    for (int i = 0; i < POSTED_EVENT_ROOM; ++i)
        QCoreApplication::postEvent(&sink, new QEvent(QEvent::User));
    // Delivered and taken out of the queue, which keeps its storage.
    QCoreApplication::sendPostedEvents();
}

Q_COREAPP_STARTUP_FUNCTION(reservePostedEventQueue)
#endif
