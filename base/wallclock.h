// The date and time the program writes into the names and texts it makes (a note's name, a new project's name): the
// system's clock, unless held at one instant, so that names made a moment apart read the same whatever minute turns
// between them.
#pragma once

#include <QDateTime>

namespace WallClock {

// The local date and time: the held instant while one is held, the system's otherwise.
QDateTime now();

// From now on, now() answers `instant`, until release(). The clock is the program's, one for every thread.
void hold(const QDateTime &instant);
void release();

} // namespace WallClock
