// The program's pool for the independent pieces of a calculation (the kernel runs of a step, the points of a grid,
// the distances of a long table): one worker per core of the machine, shared by every job. A job hands over a count
// of tasks and waits for them; its own thread takes tasks too, so that a task may start a job of its own. Each task
// writes only what is its own, so that a job gives the same results, bit for bit, whatever the number of threads.
#pragma once

#include <functional>

namespace ParallelJobs {

// Runs task(0) ... task(count - 1), in any order and on any thread, and returns when every one has ended. An
// exception thrown by a task is thrown again here once all have ended (the first one when several throw).
void run(int count, const std::function<void(int)> &task);

// Threads a job may use, its own included: the machine's cores unless limited.
int threadCount();

// True on a thread while it runs a task of a job: work started there need not be shared out again, the job's
// other tasks keep the pool busy.
bool insideTask();

// Limits the threads of the jobs that start from now on to at most `count` (1: every task on the job's own thread);
// 0 gives the machine's cores back. For the tests that compare a job run serially and in parallel.
void setThreadLimit(int count);

} // namespace ParallelJobs
