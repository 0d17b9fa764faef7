/*
 * Runs a job's numbered tasks on a fixed set of threads plus the thread that asked. run() queues a
 * Job and wakes the pool; the caller and the workers that join claim indices from one atomic
 * counter until it passes the count, and the caller then waits for tasks still running elsewhere.
 * One mutex guards the queue and each job's progress and error, and is not held while a task runs.
 */
#include "paralleljobs.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace ParallelJobs {

namespace {

// A depth, not a flag: a task may run a nested job on its own thread, and must still count as
// inside once that job ends.
thread_local int t_tasks = 0;

// One job: its tasks are claimed one index at a time by whichever thread comes.
struct Job
{
    // Borrowed from the caller of run(), which stays until every task has finished; a late worker
    // finds no index left and does not read it.
    const std::function<void(int)> *task = nullptr;
    int count = 0;
    int helpers = 0; // pool threads that may join it
    std::atomic<int> next{0};
    int finished = 0;         // under the pool's lock
    int joined = 0;           // pool threads that took it up, under the pool's lock
    std::exception_ptr error; // under the pool's lock
    std::condition_variable done;
};

// Standard threads and locks throughout, which the thread sanitiser follows.
class Pool
{
public:
    Pool()
    {
        // The calling thread is the remaining worker: 8 cores start 7 threads. An unknown core
        // count, reported as 0, starts none.
        const unsigned cores = std::thread::hardware_concurrency();
        m_cores = cores > 0 ? static_cast<int>(cores) : 1;
        for (int t = 1; t < m_cores; ++t) {
            m_threads.emplace_back([this] { work(); });
        }
    }

    ~Pool()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_all();
        for (std::thread &t : m_threads) {
            t.join();
        }
    }

    int threads() const
    {
        const int limit = m_limit.load();
        return limit > 0 ? std::min(limit, m_cores) : m_cores;
    }

    void setLimit(int count) { m_limit.store(std::max(count, 0)); }

    void run(int count, const std::function<void(int)> &task)
    {
        if (count <= 0) {
            return;
        }
        // With 8 threads allowed and 3 tasks, 2 helpers join the caller.
        const int helpers = std::min(threads(), count) - 1;
        if (helpers <= 0) {
            ++t_tasks;
            try {
                for (int i = 0; i < count; ++i) {
                    task(i);
                }
            } catch (...) {
                --t_tasks;
                throw;
            }
            --t_tasks;
            return;
        }
        // Shared, because a worker may still be making its last, failed claim when run() returns.
        auto job = std::make_shared<Job>();
        job->task = &task;
        job->count = count;
        job->helpers = helpers;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_jobs.push_back(job);
        }
        m_wake.notify_all();
        // The caller works too, so a nested job advances even when every pool thread is busy.
        runTasks(*job);
        std::unique_lock<std::mutex> lock(m_mutex);
        // Nothing is left to claim: no pool thread takes the job up any more.
        m_jobs.erase(std::remove(m_jobs.begin(), m_jobs.end(), job), m_jobs.end());
        job->done.wait(lock, [&] { return job->finished == job->count; });
        if (job->error) {
            std::rethrow_exception(job->error);
        }
    }

private:
    // Claims and runs the job's tasks until none is left to claim.
    void runTasks(Job &job)
    {
        for (;;) {
            const int i = job.next.fetch_add(1);
            if (i >= job.count) {
                return;
            }
            std::exception_ptr error;
            ++t_tasks;
            try {
                (*job.task)(i);
            } catch (...) {
                // Kept rather than let out of the thread, so that the task still counts as
                // finished and the caller's wait ends.
                error = std::current_exception();
            }
            --t_tasks;
            std::lock_guard<std::mutex> lock(m_mutex);
            if (error && !job.error) {
                job.error = error;
            }
            if (++job.finished == job.count) {
                job.done.notify_all();
            }
        }
    }

    void work()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            std::shared_ptr<Job> job;
            // Picks the oldest queued job with room and tasks left; job stays null only when
            // stopping.
            m_wake.wait(lock, [&] {
                if (m_stopping) {
                    return true;
                }
                for (const std::shared_ptr<Job> &j : m_jobs) {
                    if (j->joined < j->helpers && j->next.load() < j->count) {
                        job = j;
                        return true;
                    }
                }
                return false;
            });
            if (!job) {
                return;
            }
            ++job->joined;
            lock.unlock();
            runTasks(*job);
            lock.lock();
        }
    }

    int m_cores = 1;
    std::atomic<int> m_limit{0};
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::shared_ptr<Job>> m_jobs;
    std::vector<std::thread> m_threads;
    bool m_stopping = false;
};

Pool &pool()
{
    static Pool instance;
    return instance;
}

} // namespace

void run(int count, const std::function<void(int)> &task)
{
    pool().run(count, task);
}

int threadCount()
{
    return pool().threads();
}

bool insideTask()
{
    return t_tasks > 0;
}

void setThreadLimit(int count)
{
    pool().setLimit(count);
}

} // namespace ParallelJobs
