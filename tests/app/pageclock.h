// The pages' clock for a test that must play the same steps on a busy machine as on an idle one. While it is held,
// the animations, transitions and timers of the pages move only when the test moves the clock, by fixed ticks while
// something moves and in one stride while nothing does; between two ticks every event due is delivered, the worker
// threads finish what they were handed, and the windows draw the frames they asked for. What a page shows after an
// action then depends on the actions alone, never on the machine's pace. Released, the clock runs on its own, as the
// system's does, for the steps a test arranges.
#pragma once

#include <QAnimationDriver>
#include <QDeadlineTimer>
#include <QJSValue>
#include <QPointer>
#include <QQmlEngine>
#include <QStringList>
#include <QTimer>
#include <QVariantAnimation>
#include <QVariantMap>
#include <QVector>

#include <functional>

class QQuickWindow;
class QThread;

class PageClock : public QAnimationDriver
{
    Q_OBJECT
    Q_PROPERTY(qint64 now READ now)

public:
    explicit PageClock(QObject *parent = nullptr);
    ~PageClock() override;

    // The engine whose worker scripts the clock waits for, and what closes the system's dialogs (a file or message
    // dialog) that an action opened, as a user who gives up does; the closer returns their titles.
    void setEngine(QQmlEngine *engine) { m_engine = engine; }
    void setDialogCloser(std::function<QStringList()> closer) { m_closeDialogs = std::move(closer); }

    // Takes the pages' clock and holds it. False when another clock drives the animations: the steps would not
    // replay.
    Q_INVOKABLE bool hold();
    // Lets the clock run on its own again, about as fast as time passes.
    Q_INVOKABLE void release();
    // Runs the clock on its own at the pace the suite was given (VOREL_PAGES_PACE, times as fast as time passes;
    // nothing changes without it): transitions, animations and the pages' timers take that much less time and fewer
    // frames, while what they end in stays the same.
    Q_INVOKABLE void quicken();
    // Gives the animations back to the system's clock.
    Q_INVOKABLE void giveBack();

    // Moves the held clock for at least `leastMs`, then on until the windows are at rest (no popup or dialog on its
    // way in or out, no view moving, no transition or finite animation running, no busy indicator turning), at most
    // `mostMs`: tick by tick while something moves, in one stride to `leastMs` while nothing does. Between ticks every
    // event due is delivered, the system's dialogs opened meanwhile are closed, and the threads of the objects
    // `workers()` returns (with the engine's worker scripts) finish what they were handed. Returns {rested, elapsed
    // (ms), dialogs (titles closed), why (what was still moving)}.
    Q_INVOKABLE QVariantMap settle(int leastMs, int mostMs, const QJSValue &workers);
    // Delivers everything due without moving the clock (a window activated, the events of a click). False when the
    // events never stop or a worker never comes back.
    Q_INVOKABLE bool deliver(const QJSValue &workers);

    qint64 now() const { return m_now; }
    qint64 elapsed() const override { return m_now; }

protected:
    void start() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Makes this the animations' clock, with the keeper running, if it is not yet.
    void drive();
    // The clock moved by `ms`, then everything due delivered.
    bool tick(qint64 ms, const QJSValue &workers);
    // Delivers what is due, round after round, until a round delivers nothing. False when that never happens or a
    // worker never comes back.
    bool drain(const QJSValue &workers);
    bool drainThreads(const QJSValue &workers);
    // Each window that asked for a frame draws it.
    bool drawFrames();
    QVector<QQuickWindow *> shownWindows() const;
    // What still moves in the windows, or empty when they are at rest.
    QString moving() const;
    // A tip that goes after a while goes on this clock, not on the system's.
    void timeToolTips();

    qint64 m_now = 0;
    bool m_installed = false;
    bool m_held = false;
    // Events delivered since the count was last reset, other than timers and frames.
    int m_events = 0;
    // Keeps an animation running while the clock is taken, so that the system never drives the pages' timers on a
    // timer of its own (it does when only timers are running).
    QVariantAnimation m_keeper;
    QTimer m_freeRun;
    int m_pace = 1;
    bool m_filtering = false;
    QPointer<QQmlEngine> m_engine;
    std::function<QStringList()> m_closeDialogs;
    QStringList m_dialogs;
    QString m_stuck;
    QPointer<QObject> m_timedTip;
    QPointer<QObject> m_tipOver;
    qint64 m_tipDeadline = 0;
    QDeadlineTimer m_deadline;
};
