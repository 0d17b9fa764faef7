/*
 * Keeps one mutex-guarded instant that now() prefers to the system clock while it is valid.
 */
#include "wallclock.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

QMutex heldMutex;
QDateTime held;

} // namespace

QDateTime WallClock::now()
{
    QMutexLocker lock(&heldMutex);
    return held.isValid() ? held : QDateTime::currentDateTime();
}

void WallClock::hold(const QDateTime &instant)
{
    QMutexLocker lock(&heldMutex);
    held = instant;
}

void WallClock::release()
{
    QMutexLocker lock(&heldMutex);
    // A default-constructed QDateTime is invalid, which ends the hold.
    held = QDateTime();
}
