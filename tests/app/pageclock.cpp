#include "pageclock.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QHash>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSemaphore>
#include <QSet>
#include <QThread>
#include <QVarLengthArray>

#include <functional>
#include <memory>
#include <utility>

namespace {

// A tick of the held clock while something moves: a frame of an animation at twenty frames a second. Its length changes
// nothing of what a step plays, only how finely the animations between two steps are cut.
constexpr int TICK_MS = 50;
// Rounds of delivery within one tick before the windows are taken to never come to rest.
constexpr int MOST_ROUNDS = 1000;
// How long a settle may wait for a worker thread or a frame before it reports a hang rather than let CTest end it.
constexpr int MOST_WAIT_MS = 5 * 60 * 1000;
// The value of an animation's loops that never ends.
constexpr int INFINITE_LOOPS = -2;

QString nameOf(const QObject *object)
{
    const QString name = object->objectName();
    return name.isEmpty() ? QString::fromLatin1(object->metaObject()->className()) : name;
}

} // namespace

PageClock::PageClock(QObject *parent) : QAnimationDriver(parent)
{
    m_keeper.setStartValue(0.0);
    m_keeper.setEndValue(1.0);
    m_keeper.setDuration(1000);
    m_keeper.setLoopCount(-1);
    m_freeRun.setInterval(16);
    connect(&m_freeRun, &QTimer::timeout, this, [this] {
        m_now += m_freeRun.interval() * m_pace;
        advance();
    });
}

PageClock::~PageClock()
{
    giveBack();
}

void PageClock::start()
{
    // The system counts the driver's time from its start.
    m_now = 0;
    QAnimationDriver::start();
}

bool PageClock::hold()
{
    drive();
    if (!m_filtering) {
        QCoreApplication::instance()->installEventFilter(this);
        m_filtering = true;
    }
    m_freeRun.stop();
    m_held = true;
    // The system starts the driver on its next turn.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    return isRunning();
}

void PageClock::drive()
{
    if (m_installed)
        return;
    install();
    m_keeper.start();
    m_installed = true;
}

void PageClock::release()
{
    if (!m_installed)
        return;
    m_held = false;
    m_pace = 1;
    m_freeRun.start();
}

void PageClock::quicken()
{
    const int pace = qEnvironmentVariableIntValue("VOREL_PAGES_PACE");
    if (pace <= 1 || m_held)
        return;
    drive();
    m_pace = pace;
    m_freeRun.start();
}

void PageClock::giveBack()
{
    if (!m_installed)
        return;
    m_freeRun.stop();
    m_keeper.stop();
    QCoreApplication::instance()->removeEventFilter(this);
    m_filtering = false;
    uninstall();
    m_installed = false;
    m_pace = 1;
    m_held = false;
}

bool PageClock::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    // Timers of the system's clock (a cursor blinking, a frame asked for) and the frames themselves move nothing a
    // step reads.
    case QEvent::Timer:
    case QEvent::UpdateRequest:
    case QEvent::Paint:
        break;
    default:
        ++m_events;
    }
    return QAnimationDriver::eventFilter(watched, event);
}

QVariantMap PageClock::settle(int leastMs, int mostMs, const QJSValue &workers)
{
    m_dialogs.clear();
    m_stuck.clear();
    m_deadline = QDeadlineTimer(MOST_WAIT_MS);
    qint64 elapsed = 0;
    QString why;
    bool rested = m_held && drain(workers);
    while (rested) {
        why = moving();
        if (elapsed >= leastMs && why.isEmpty()) {
            // The frames asked for are drawn and what they set off delivered; at rest if nothing moved meanwhile.
            m_events = 0;
            rested = drawFrames() && drain(workers);
            why = moving();
            if (rested && why.isEmpty())
                break;
        }
        if (elapsed >= mostMs) {
            rested = false;
            break;
        }
        // While something moves, frame by frame, each state of it shown and checked; while nothing does, in one
        // stride to the least time, where the pages' timers due meanwhile fire (a repeating one once).
        const qint64 stride = why.isEmpty() && elapsed < leastMs ? leastMs - elapsed : TICK_MS;
        rested = tick(stride, workers);
        elapsed += stride;
    }
    if (!m_held)
        why = QStringLiteral("the clock is not held");
    else if (!m_stuck.isEmpty())
        why = m_stuck;
    return QVariantMap{{QStringLiteral("rested"), rested},
                       {QStringLiteral("elapsed"), elapsed},
                       {QStringLiteral("dialogs"), m_dialogs},
                       {QStringLiteral("why"), why}};
}

bool PageClock::deliver(const QJSValue &workers)
{
    m_deadline = QDeadlineTimer(MOST_WAIT_MS);
    return m_held && drain(workers);
}

bool PageClock::tick(qint64 ms, const QJSValue &workers)
{
    m_now += ms;
    advance();
    return drain(workers);
}

bool PageClock::drain(const QJSValue &workers)
{
    for (int round = 0; round < MOST_ROUNDS; ++round) {
        m_events = 0;
        QCoreApplication::sendPostedEvents();
        // Objects deleted later go now, as they would when the test's own loop turns.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (m_closeDialogs)
            m_dialogs << m_closeDialogs();
        timeToolTips();
        // What the workers sent back while they were waited for is delivered in this round: left for the next step,
        // it would arrive at a moment of the machine's pace.
        if (!drainThreads(workers))
            return false;
        QCoreApplication::sendPostedEvents();
        if (m_events == 0)
            return true;
    }
    m_stuck = QStringLiteral("events still delivered after %1 rounds").arg(MOST_ROUNDS);
    return false;
}

bool PageClock::drainThreads(const QJSValue &workers)
{
    QVector<QThread *> threads;
    if (m_engine) {
        // The engine's worker scripts run in a thread of its own.
        for (QThread *thread : m_engine->findChildren<QThread *>(QString(), Qt::FindDirectChildrenOnly))
            threads << thread;
    }
    if (workers.isCallable()) {
        const QJSValue list = QJSValue(workers).call();
        const int n = list.property(QStringLiteral("length")).toInt();
        for (int i = 0; i < n; ++i) {
            if (const QObject *object = list.property(quint32(i)).toQObject())
                threads << object->thread();
        }
    }
    QSet<QThread *> seen;
    for (QThread *thread : threads) {
        if (!thread || thread == QThread::currentThread() || !thread->isRunning() || seen.contains(thread))
            continue;
        seen.insert(thread);
        // An event posted after everything the thread was handed: once it is delivered there, all before it has been,
        // and what the thread sent back is waiting here.
        auto delivered = std::make_shared<QSemaphore>();
        auto *probe = new QObject;
        // The probe's own move is no event of the pages.
        const int events = m_events;
        probe->moveToThread(thread);
        m_events = events;
        QMetaObject::invokeMethod(
            probe,
            [probe, delivered] {
                delivered->release();
                probe->deleteLater();
            },
            Qt::QueuedConnection);
        while (!delivered->tryAcquire(1, 10)) {
            if (thread->isFinished())
                break;
            if (m_deadline.hasExpired()) {
                m_stuck = QStringLiteral("a worker thread still busy after %1 s").arg(MOST_WAIT_MS / 1000);
                return false;
            }
        }
    }
    return true;
}

QVector<QQuickWindow *> PageClock::shownWindows() const
{
    QVector<QQuickWindow *> windows;
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (auto *quick = qobject_cast<QQuickWindow *>(window); quick && quick->isVisible() && quick->isExposed())
            windows << quick;
    }
    return windows;
}

bool PageClock::drawFrames()
{
    const QVector<QQuickWindow *> windows = shownWindows();
    auto drawn = std::make_shared<QSet<QQuickWindow *>>();
    QVector<QMetaObject::Connection> connections;
    for (QQuickWindow *window : windows) {
        connections << connect(window, &QQuickWindow::frameSwapped, this, [drawn, window] { drawn->insert(window); });
        window->update();
    }
    // Waited for however busy the machine: a frame shows no time. A window closed meanwhile draws nothing more.
    const auto waiting = [&] {
        for (QQuickWindow *window : shownWindows()) {
            if (windows.contains(window) && !drawn->contains(window))
                return true;
        }
        return false;
    };
    while (waiting() && !m_deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    for (const QMetaObject::Connection &c : connections)
        disconnect(c);
    if (waiting()) {
        m_stuck = QStringLiteral("a window drew no frame in %1 s").arg(MOST_WAIT_MS / 1000);
        return false;
    }
    return true;
}

namespace {

// The kinds of object that can be on their way somewhere, told by the class each inherits.
enum class Motion { None, Popup, Transition, Animation, Flickable, BusyIndicator, StackView };

Motion motionOfClass(const char *name)
{
    static const std::pair<const char *, Motion> kinds[] = {{"QQuickPopup", Motion::Popup},
                                                            {"QQuickTransition", Motion::Transition},
                                                            {"QQuickAbstractAnimation", Motion::Animation},
                                                            {"QQuickFlickable", Motion::Flickable},
                                                            {"QQuickBusyIndicator", Motion::BusyIndicator},
                                                            {"QQuickStackView", Motion::StackView}};
    for (const auto &kind : kinds) {
        if (qstrcmp(name, kind.first) == 0)
            return kind.second;
    }
    return Motion::None;
}

// What still moves among the objects of the windows, found in one walk. Every object is looked at on every tick while
// something moves, so the kind of a class is worked out once per walk: the classes of a walk stay alive through it,
// while a class met in an earlier walk may have gone and its address been taken by another.
class MotionFinder
{
public:
    // Empty when the object and all it holds are at rest. What moves on a page is made by a document: the objects a
    // C++ object made for itself (a project's layers and loads, in their thousands) are not looked into.
    QString inTree(const QObject *object)
    {
        if (QString why = of(object); !why.isEmpty())
            return why;
        if (!object->isWidgetType() && !qobject_cast<const QQuickItem *>(object) && !qmlContext(object) &&
            !qobject_cast<const QQuickItem *>(object->parent()))
            return QString();
        for (const QObject *child : object->children()) {
            if (QString why = inTree(child); !why.isEmpty())
                return why;
        }
        return QString();
    }

    // A popup shown lays its item over the window while it belongs to no object of the window (a list's popup is the
    // list's own): found through the items drawn.
    QString inPopupsDrawn(const QQuickItem *item)
    {
        QObject *owner = item->parent();
        if (owner && !m_popups.contains(owner) && motion(owner->metaObject()) == Motion::Popup) {
            m_popups.insert(owner);
            if (QString why = inTree(owner); !why.isEmpty())
                return why;
        }
        for (const QQuickItem *child : item->childItems()) {
            if (QString why = inPopupsDrawn(child); !why.isEmpty())
                return why;
        }
        return QString();
    }

    QString of(const QObject *o)
    {
        switch (motion(o->metaObject())) {
        case Motion::None:
            break;
        case Motion::Popup:
            // On its way in or out while its transition runs. A drawer pressed at its window's edge and let go without
            // a drag is left shown and not open, at rest where the press put it until the next press elsewhere.
            if (o->property("visible").toBool() != o->property("opened").toBool()) {
                for (const char *transition : {"enter", "exit"}) {
                    const QObject *t = o->property(transition).value<QObject *>();
                    if (t && t->property("running").toBool())
                        return nameOf(o) + QStringLiteral(" opening or closing");
                }
            }
            break;
        case Motion::Transition:
            if (o->property("running").toBool())
                return nameOf(o) + QStringLiteral(" running");
            break;
        case Motion::Animation:
            if (o->property("running").toBool() && o->property("loops").toInt() != INFINITE_LOOPS)
                return nameOf(o) + QStringLiteral(" running");
            break;
        case Motion::Flickable:
            // Flicked or dragged. A view can be left "moving" with nothing moving any more (a flick stopped by a change
            // of its content's size), until the next wheel or drag: that is no motion to wait for.
            if (o->property("flicking").toBool() || o->property("dragging").toBool())
                return nameOf(o) + QStringLiteral(" moving");
            break;
        case Motion::BusyIndicator:
            if (o->property("running").toBool() && o->property("visible").toBool())
                return nameOf(o) + QStringLiteral(" busy");
            break;
        case Motion::StackView:
            if (o->property("busy").toBool())
                return nameOf(o) + QStringLiteral(" busy");
            break;
        }
        return QString();
    }

private:
    Motion motion(const QMetaObject *meta)
    {
        QVarLengthArray<const QMetaObject *, 16> below;
        Motion kind = Motion::None;
        for (const QMetaObject *m = meta; m; m = m->superClass()) {
            if (const auto known = m_classes.constFind(m); known != m_classes.cend()) {
                kind = *known;
                break;
            }
            below.append(m);
            kind = motionOfClass(m->className());
            if (kind != Motion::None)
                break;
        }
        for (const QMetaObject *m : below)
            m_classes.insert(m, kind);
        return kind;
    }

    QHash<const QMetaObject *, Motion> m_classes;
    QSet<const QObject *> m_popups;
};

} // namespace

QString PageClock::moving() const
{
    MotionFinder finder;
    for (QQuickWindow *window : shownWindows()) {
        for (const QObject *child : window->children()) {
            if (QString why = finder.inTree(child); !why.isEmpty())
                return why;
        }
        if (QString why = finder.inPopupsDrawn(window->contentItem()); !why.isEmpty())
            return why;
    }
    if (m_engine) {
        for (const QObject *child : m_engine->children()) {
            if (QString why = finder.of(child); !why.isEmpty())
                return why;
        }
    }
    return QString();
}

void PageClock::timeToolTips()
{
    if (!m_engine)
        return;
    // The tip the pages' attached tool tips share belongs to the engine.
    for (QObject *tip : m_engine->findChildren<QObject *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!tip->inherits("QQuickToolTip") || !tip->property("visible").toBool())
            continue;
        const int timeout = tip->property("timeout").toInt();
        QObject *over = tip->property("parent").value<QObject *>();
        if (timeout > 0) {
            // Shown for that long on this clock: the system's timer is stopped.
            m_timedTip = tip;
            m_tipOver = over;
            m_tipDeadline = m_now + timeout;
            tip->setProperty("timeout", -1);
        } else if (tip == m_timedTip && m_now >= m_tipDeadline) {
            m_timedTip = nullptr;
            // Unless it has been shown since for another control, for as long as that one keeps it.
            if (over == m_tipOver)
                QMetaObject::invokeMethod(tip, "close");
        }
    }
}
