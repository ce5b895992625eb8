/*
 * Runs one body per start on a std::thread and lets owners stop it within a bounded time. Each
 * start creates a shared Run that holds the stop, wake and finished flags behind one mutex and one
 * condition variable. The thread publishes that run in a thread-local, runs the body, drops it,
 * then marks the run finished. Every stop first flags its runs and then joins them against one
 * steady-clock deadline. A thread that misses the deadline is detached, and its Run is kept in a
 * process-wide list so later queries can still check whether it has ended.
 */
#include "WorkerThread.h"

#include <QStringList>
#include <QtGlobal>

#include <algorithm>
#include <atomic>

namespace kavrotether {

namespace {
// Set only on a run's own thread, for the length of its body; current() and isCurrentThread() read
// it to tell a worker's thread from any other.
thread_local WorkerThread::Run *t_currentRun = nullptr;

std::atomic<int> g_stopTimeLimitMs{WorkerThread::kProgramStopTimeLimitMs};
std::atomic<int> g_interfaceWaitLimitMs{WorkerThread::kProgramInterfaceWaitLimitMs};

// The runs every stop gave up on; kept for the whole process.
struct LeftRuns
{
    std::mutex lock;
    std::vector<std::shared_ptr<WorkerThread::Run>> runs;
};

LeftRuns &leftRuns()
{
    // Never destroyed: a thread left running may outlast every static.
    static LeftRuns *const runs = new LeftRuns;
    return *runs;
}
} // namespace

int WorkerThread::stopTimeLimitMs()
{
    return g_stopTimeLimitMs.load();
}

void WorkerThread::setStopTimeLimit(int ms)
{
    // Clamped to 0..kProgramStopTimeLimitMs, so 8000 stores 5000 and -1 stores 0: a test can only
    // lower the limit.
    g_stopTimeLimitMs.store(qBound(0, ms, kProgramStopTimeLimitMs));
}

int WorkerThread::interfaceWaitLimitMs()
{
    return g_interfaceWaitLimitMs.load();
}

void WorkerThread::setInterfaceWaitLimit(int ms)
{
    g_interfaceWaitLimitMs.store(qBound(0, ms, kProgramInterfaceWaitLimitMs));
}

bool WorkerThread::Run::stopRequested() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_stop;
}

bool WorkerThread::Run::wait(std::chrono::milliseconds timeout)
{
    std::unique_lock<std::mutex> g(m_lock);
    // A wake that came before this call ends it at once, because the predicate sees m_wakePending.
    // Clearing the flag afterwards means one wake() ends one wait.
    m_changed.wait_for(g, timeout, [this] { return m_stop || m_wakePending; });
    m_wakePending = false;
    return m_stop;
}

bool WorkerThread::Run::wait()
{
    std::unique_lock<std::mutex> g(m_lock);
    m_changed.wait(g, [this] { return m_stop || m_wakePending; });
    m_wakePending = false;
    return m_stop;
}

bool WorkerThread::Run::waitForStop(std::chrono::milliseconds timeout)
{
    std::unique_lock<std::mutex> g(m_lock);
    // A zero or negative timeout only reads the flag without sleeping.
    if (timeout.count() > 0)
        m_changed.wait_for(g, timeout, [this] { return m_stop; });
    return m_stop;
}

void WorkerThread::Run::requestStop()
{
    {
        std::lock_guard<std::mutex> g(m_lock);
        m_stop = true;
    }
    // Notified after the lock is released; no wake-up is lost because waiters test their
    // predicates under m_lock. The body's waits and waitFinished share this condition variable,
    // hence notify_all.
    m_changed.notify_all();
}

void WorkerThread::Run::wake()
{
    {
        std::lock_guard<std::mutex> g(m_lock);
        m_wakePending = true;
    }
    m_changed.notify_all();
}

bool WorkerThread::Run::waitFinished(std::chrono::steady_clock::time_point deadline)
{
    std::unique_lock<std::mutex> g(m_lock);
    // Called with a deadline of now, this is a non-blocking read of m_finished; isRunning and the
    // left-run queries use it that way.
    m_changed.wait_until(g, deadline, [this] { return m_finished; });
    return m_finished;
}

void WorkerThread::Run::markFinished()
{
    {
        std::lock_guard<std::mutex> g(m_lock);
        m_finished = true;
    }
    m_changed.notify_all();
}

WorkerThread::WorkerThread(QString name) : m_name(std::move(name)) {}

WorkerThread::~WorkerThread()
{
    stop();
}

WorkerThread::Run *WorkerThread::current()
{
    return t_currentRun;
}

std::shared_ptr<WorkerThread::Run> WorkerThread::currentRun() const
{
    std::lock_guard<std::mutex> g(m_control);
    return m_run;
}

bool WorkerThread::start(std::function<void(Run &)> body)
{
    // A run cannot replace itself: it would have to join its own thread.
    if (isCurrentThread() || isClosed())
        return false;
    // The earlier run is stopped without m_control held. m_closed is checked again under the lock
    // because a requestClose from another thread may have landed during that stop.
    if (!stop())
        return false;
    std::lock_guard<std::mutex> g(m_control);
    if (m_closed)
        return false;
    // The constructor is private to WorkerThread, so std::make_shared cannot reach it.
    std::shared_ptr<Run> run(new Run(this, m_name));
    m_run = run;
    // The lambda holds its own reference to the run, so the Run stays valid after a detach or
    // after the WorkerThread is destroyed.
    m_thread = std::thread([run, body = std::move(body)]() mutable {
        t_currentRun = run.get();
        body(*run);
        // What the body holds goes before the run counts as ended: once it
        // has, the program may take apart whatever that reached.
        body = nullptr;
        t_currentRun = nullptr;
        run->markFinished();
    });
    return true;
}

bool WorkerThread::startQueue(std::function<bool()> drainOne)
{
    return start([drainOne = std::move(drainOne)](Run &run) {
        while (!run.stopRequested()) {
            // A wake() sent while drainOne() was working stays pending, so this wait returns at
            // once and the new items are not missed.
            if (!drainOne())
                run.wait();
        }
    });
}

void WorkerThread::requestStop()
{
    if (const std::shared_ptr<Run> run = currentRun())
        run->requestStop();
}

void WorkerThread::wake()
{
    if (const std::shared_ptr<Run> run = currentRun())
        run->wake();
}

bool WorkerThread::stop(int timeoutMs)
{
    // True only when nothing is reported running, including a run that was not waited for.
    return stopTogether({this}, timeoutMs).empty();
}

std::vector<WorkerThread *> WorkerThread::stopTogether(const std::vector<WorkerThread *> &threads, int timeoutMs)
{
    // All stop requests go out before any join, so every thread winds down in parallel.
    for (WorkerThread *thread : threads)
        thread->requestStop();
    // A negative timeout counts as 0: the deadline is now, and each join only checks once.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(qMax(timeoutMs, 0));
    std::vector<WorkerThread *> running;
    QStringList givenUp;
    for (WorkerThread *thread : threads) {
        const Join join = thread->joinBy(deadline);
        // NotWaited counts as running but is left out of the warning, which names only the runs
        // this stop gave up on.
        if (join != Join::Ended)
            running.push_back(thread);
        if (join == Join::LeftRunning)
            givenUp << QLatin1Char('"') + thread->name() + QLatin1Char('"');
    }
    if (!givenUp.isEmpty())
        qWarning("WorkerThread: %s did not stop within %d ms; left running", qUtf8Printable(givenUp.join(", ")),
                 timeoutMs);
    return running;
}

WorkerThread::Join WorkerThread::joinBy(std::chrono::steady_clock::time_point deadline)
{
    std::shared_ptr<Run> run;
    std::thread thread;
    {
        std::lock_guard<std::mutex> g(m_control);
        run = m_run;
        // The handle is moved out so the wait happens without m_control; m_run stays in place so
        // the queries keep seeing this run.
        thread = std::move(m_thread);
    }
    if (!run)
        return Join::Ended;
    run->requestStop();
    if (!thread.joinable()) {
        // Already joined, or left running by an earlier stop: that one was
        // waited for once, it is not waited for again.
        return run->waitFinished(std::chrono::steady_clock::now()) ? Join::Ended : Join::NotWaited;
    }
    if (thread.get_id() == std::this_thread::get_id()) {
        // Asked from within the run: it ends when its body returns.
        std::lock_guard<std::mutex> g(m_control);
        // The handle is put back so a later stop from another thread can still join it.
        m_thread = std::move(thread);
        return Join::NotWaited;
    }
    if (run->waitFinished(deadline)) {
        thread.join();
        return Join::Ended;
    }
    // The run keeps what it uses alive itself (its body and its state).
    thread.detach();
    {
        LeftRuns &left = leftRuns();
        std::lock_guard<std::mutex> g(left.lock);
        // Kept for anyLeftRunning and stillLeftRunning; entries are never removed, and an ended
        // run simply stops counting.
        left.runs.push_back(run);
    }
    return Join::LeftRunning;
}

void WorkerThread::requestClose()
{
    {
        std::lock_guard<std::mutex> g(m_control);
        m_closed = true;
    }
    requestStop();
}

bool WorkerThread::close(int timeoutMs)
{
    requestClose();
    // The closed flag stays set even when the run had to be left running.
    return stop(timeoutMs);
}

void WorkerThread::reopen()
{
    std::lock_guard<std::mutex> g(m_control);
    m_closed = false;
}

bool WorkerThread::isClosed() const
{
    std::lock_guard<std::mutex> g(m_control);
    return m_closed;
}

bool WorkerThread::isRunning() const
{
    const std::shared_ptr<Run> run = currentRun();
    // False before the first start and once the body has returned.
    return run && !run->waitFinished(std::chrono::steady_clock::now());
}

bool WorkerThread::stopRequested() const
{
    const std::shared_ptr<Run> run = currentRun();
    return run && run->stopRequested();
}

bool WorkerThread::waitForStop(std::chrono::milliseconds timeout)
{
    // The calling thread waits on its own run directly, through the thread-local and not through
    // m_run.
    if (Run *own = current(); own && own->m_owner == this)
        return own->waitForStop(timeout);
    const std::shared_ptr<Run> run = currentRun();
    return run && run->waitForStop(timeout);
}

bool WorkerThread::anyLeftRunning()
{
    LeftRuns &left = leftRuns();
    std::lock_guard<std::mutex> g(left.lock);
    return std::any_of(left.runs.begin(), left.runs.end(), [](const std::shared_ptr<Run> &run) {
        return !run->waitFinished(std::chrono::steady_clock::now());
    });
}

QStringList WorkerThread::stillLeftRunning()
{
    LeftRuns &left = leftRuns();
    std::lock_guard<std::mutex> g(left.lock);
    QStringList names;
    for (const std::shared_ptr<Run> &run : left.runs)
        if (!run->waitFinished(std::chrono::steady_clock::now()))
            names << run->name();
    return names;
}

bool WorkerThread::isCurrentThread() const
{
    const Run *own = current();
    return own && own->m_owner == this;
}

} // namespace kavrotether
