/*
 * Holds the list of given-up locks, guarded by its own mutex, plus the close's start time and
 * allowance in atomics. take() reports each outcome to settle(); beginClose() starts the shared
 * allowance; reset() ends it.
 */
#include "StopLocks.h"

#include <QCoreApplication>
#include <QThread>
#include <QtGlobal>

#include <algorithm>

namespace kavrotether {

void StopLocks::settle(const void *mutex, bool had, const char *lock, const char *step)
{
    std::lock_guard<std::mutex> g(m_givenUpLock);
    const auto it = std::find(m_givenUp.begin(), m_givenUp.end(), mutex);
    // A lock obtained again leaves the list.
    if (had) {
        if (it != m_givenUp.end())
            m_givenUp.erase(it);
        return;
    }
    // Each lock is listed once, however often it is given up.
    if (it == m_givenUp.end())
        m_givenUp.push_back(mutex);
    qWarning("a camera call holds %s; %s goes on without it", lock, step);
}

bool StopLocks::onInterfaceThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    // Without an application object, take() waits without bound.
    return app && QThread::currentThread() == app->thread();
}

qint64 StopLocks::nowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void StopLocks::beginClose()
{
    // A repeated call keeps the first start and allowance.
    if (closing())
        return;
    m_leftMs.store(WorkerThread::stopTimeLimitMs());
    m_closeBegan.store(nowMs());
}

void StopLocks::reset()
{
    m_closeBegan.store(kNotClosing);
    m_leftMs.store(0);
    std::lock_guard<std::mutex> g(m_givenUpLock);
    m_givenUp.clear();
}

bool StopLocks::anyGivenUp() const
{
    std::lock_guard<std::mutex> g(m_givenUpLock);
    return !m_givenUp.empty();
}

bool StopLocks::givenUp(const void *mutex) const
{
    std::lock_guard<std::mutex> g(m_givenUpLock);
    return std::find(m_givenUp.begin(), m_givenUp.end(), mutex) != m_givenUp.end();
}

} // namespace kavrotether
