#pragma once

#include <QElapsedTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <type_traits>
#include <vector>

#include "WorkerThread.h"

namespace kavrotether {

// The lock if it can be had within `wait`, else none (owns_lock() false):
// Qt's mutexes and the standard timed ones alike.
template<typename Mutex>
std::unique_lock<Mutex> lockWithin(Mutex &mutex, std::chrono::milliseconds wait)
{
    bool had;
#if defined(__SANITIZE_THREAD__)
    // The thread sanitizer of GCC 12 does not see the steady clock's
    // pthread_mutex_clocklock of the standard timed mutexes, only
    // pthread_mutex_timedlock against the system clock.
    if constexpr (std::is_same_v<Mutex, std::timed_mutex> || std::is_same_v<Mutex, std::recursive_timed_mutex>)
        had = mutex.try_lock_until(std::chrono::system_clock::now() + wait);
    else
#endif
        had = mutex.try_lock_for(wait);
    return had ? std::unique_lock<Mutex>(mutex, std::adopt_lock) : std::unique_lock<Mutex>(mutex, std::defer_lock);
}

// The locks that the steps of the close take on the interface's thread and
// that a thread a stop had to leave in a camera call may hold for good: the
// SDK lock, a network camera's lock, the camera table, live view's run lock,
// the certificate files. Until the close begins (beginClose) every lock is
// taken as it comes: a stop in normal use (the network search's, say) does
// what it was asked, on a worker thread waiting as long as it takes, on the
// interface's thread no longer than the interface's bound
// (WorkerThread::interfaceWaitLimitMs), which only a camera call that never
// returns outlasts: the interface then runs again, and the close can begin.
// From then until reset() all of them together are waited for no longer
// than one stop's time limit: each step waits what is left of that
// allowance, and once it is spent the others only try. A step that gets no
// lock does not do what needed it; the lock counts as given up until a
// later step has it, and while one does the program ends without taking
// anything apart.
class StopLocks
{
public:
    // The lock; none (owns_lock() false) when the interface's bound ran out
    // first or, once the close has begun, its allowance. `lock` and `step`
    // name both in the log.
    template<typename Mutex>
    std::unique_lock<Mutex> take(Mutex &mutex, const char *lock, const char *step)
    {
        // Only the interface's thread begins the close, and it is the one
        // that takes: the close cannot begin during a wait here.
        if (!closing()) {
            if (!onInterfaceThread())
                return std::unique_lock<Mutex>(mutex);
            std::unique_lock<Mutex> g =
                lockWithin(mutex, std::chrono::milliseconds(WorkerThread::interfaceWaitLimitMs()));
            settle(&mutex, g.owns_lock(), lock, step);
            return g;
        }
        const int left = m_leftMs.load();
        QElapsedTimer waited;
        waited.start();
        std::unique_lock<Mutex> g = lockWithin(mutex, std::chrono::milliseconds(left));
        m_leftMs.store(g.owns_lock() ? int(qMax<qint64>(0, left - waited.elapsed())) : 0);
        settle(&mutex, g.owns_lock(), lock, step);
        return g;
    }
    // For the SDK's callback threads, whose callbacks the close's
    // unregistering and the SDK's finish wait for: as long as it takes until
    // the close begins (also when it begins during the wait), from then on
    // no longer than one stop's time limit; none (owns_lock() false) then.
    template<typename Mutex>
    std::unique_lock<Mutex> takeOnCallback(Mutex &mutex)
    {
        const qint64 waitBegan = nowMs();
        for (;;) {
            const qint64 closeBegan = m_closeBegan.load();
            if (closeBegan != kNotClosing) {
                const qint64 deadline = std::max(closeBegan, waitBegan) + WorkerThread::stopTimeLimitMs();
                return lockWithin(mutex, std::chrono::milliseconds(std::max<qint64>(0, deadline - nowMs())));
            }
            std::unique_lock<Mutex> g = lockWithin(mutex, kCallbackLook);
            if (g.owns_lock())
                return g;
        }
    }
    // For a step that waits for something other than a lock (a camera's
    // answer on a thread of its own): wait(ms) is given what is left of the
    // allowance once the close has begun (the stop's time limit before) and
    // answers whether what it waited for came; the time waited, all of it
    // when nothing came, is taken from the allowance.
    template<typename Wait>
    bool waitWithin(Wait wait)
    {
        const bool closed = closing();
        const int left = closed ? m_leftMs.load() : WorkerThread::stopTimeLimitMs();
        QElapsedTimer waited;
        waited.start();
        const bool came = wait(std::chrono::milliseconds(left));
        if (closed)
            m_leftMs.store(came ? int(qMax<qint64>(0, left - waited.elapsed())) : 0);
        return came;
    }
    // The close has begun: its steps share one allowance from now on.
    void beginClose();
    bool closing() const { return m_closeBegan.load() != kNotClosing; }
    // Whoever held a lock has let it go (the SDK starts again): no close,
    // the whole allowance again, nothing given up.
    void reset();
    bool anyGivenUp() const;
    bool givenUp(const void *mutex) const;

private:
    static constexpr qint64 kNotClosing = -1;
    // How often a callback waiting for a lock looks whether the close began.
    static constexpr std::chrono::milliseconds kCallbackLook{100};
    // Whether the lock counts as given up, with the step's log line.
    void settle(const void *mutex, bool had, const char *lock, const char *step);
    static bool onInterfaceThread();
    // Steady time in milliseconds.
    static qint64 nowMs();

    std::atomic<qint64> m_closeBegan{kNotClosing};
    std::atomic<int> m_leftMs{0};
    mutable std::mutex m_givenUpLock;
    std::vector<const void *> m_givenUp;
};

} // namespace kavrotether
