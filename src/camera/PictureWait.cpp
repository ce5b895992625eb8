/*
 * Runs the close's wait as a series of looks, each on the QTimer tick or called directly by
 * waitHere(). Each look records any gap long enough to mean the program was held, then refreshes
 * the remaining count. It then ends the wait as complete, notes movement, or gives up once the
 * stop's time limit has passed with no movement, not counting held time. start() sets the
 * baselines the looks compare against, and end() stops the timer and emits waitingChanged before
 * ended. waitHere() runs the same looks by sleeping on the calling thread while its signals are
 * blocked.
 */
#include "PictureWait.h"

#include "core/WorkerThread.h"

#include <QSignalBlocker>
#include <QThread>

namespace kavrotether {

namespace {
// One value for the whole process, starting at the program's own limit; setReadTimeLimit can only
// lower it.
std::atomic<int> g_readTimeLimitMs{PictureWait::kProgramReadTimeLimitMs};
} // namespace

int PictureWait::readTimeLimitMs()
{
    return g_readTimeLimitMs.load();
}

void PictureWait::setReadTimeLimit(int ms)
{
    // Clamped to 0..kProgramReadTimeLimitMs: 20000 stores 12000, and -5 stores 0.
    g_readTimeLimitMs.store(qBound(0, ms, kProgramReadTimeLimitMs));
}

PictureWait::PictureWait(std::function<int()> remaining, std::function<quint64()> progress,
                         std::function<qint64()> reading, QObject *parent)
    : QObject(parent), m_count(std::move(remaining)), m_progress(std::move(progress)), m_reading(std::move(reading))
{
    m_timer.setInterval(kLookMs);
    connect(&m_timer, &QTimer::timeout, this, &PictureWait::look);
}

bool PictureWait::start()
{
    if (m_timer.isActive())
        return false;
    // Cleared before the early return, so a start that finds nothing left does not report an
    // earlier give-up.
    m_gaveUp = false;
    setRemaining(m_count());
    if (m_remaining == 0)
        return false;
    // Baselines for the first look: progress is compared with this value, and silence and lateness
    // are measured from clock zero.
    m_lastProgress = m_progress();
    m_clock.start();
    m_lastLookMs = 0;
    m_progressMs = 0;
    m_heldCount = 0;
    m_timer.start();
    emit waitingChanged(true);
    return true;
}

void PictureWait::cancel()
{
    if (m_timer.isActive())
        end(false);
}

void PictureWait::reset()
{
    m_gaveUp = false;
}

void PictureWait::look()
{
    const qint64 now = m_clock.elapsed();
    // How much later than kLookMs this look came. A look at 900 ms after one at 500 ms is 350 ms
    // late, which is over kHeldMs, so {900, 350} goes into the ring of kHeldKept entries.
    const qint64 late = now - m_lastLookMs - kLookMs;
    m_lastLookMs = now;
    if (late > kHeldMs) {
        m_held[m_heldCount % kHeldKept] = {now, late};
        ++m_heldCount;
    }
    setRemaining(m_count());
    if (m_remaining == 0) {
        end(true);
        return;
    }
    const quint64 progress = m_progress();
    qint64 reading = m_reading();
    // The read's age loses the held time since the read began, so a pause does not push a live
    // read past the limit.
    if (reading >= 0)
        reading -= heldSince(now - reading);
    if (progress != m_lastProgress || (reading >= 0 && reading < readTimeLimitMs())) {
        m_lastProgress = progress;
        m_progressMs = now;
    } else if (now - m_progressMs - heldSince(m_progressMs) > WorkerThread::stopTimeLimitMs()) {
        m_gaveUp = true;
        qWarning("PictureWait: no picture moved for %d ms; the close goes on without the %d left",
                 WorkerThread::stopTimeLimitMs(), m_remaining);
        end(false);
    }
}

bool PictureWait::waitHere()
{
    // waiting() is the timer's active state, which end() clears; this loop sleeps kLookMs and
    // calls look() itself instead of waiting for the timer.
    const QSignalBlocker quiet(this);
    if (!waiting() && !start())
        return true;
    while (waiting()) {
        QThread::msleep(kLookMs);
        look();
    }
    return m_remaining == 0;
}

qint64 PictureWait::heldSince(qint64 sinceMs) const
{
    qint64 held = 0;
    // Only the kept entries count. A gap that straddles sinceMs counts only its part after it:
    // with {900, 350} and since 700, it adds 200.
    for (int i = 0; i < qMin(m_heldCount, kHeldKept); ++i)
        if (m_held[i].endMs > sinceMs)
            held += qMin(m_held[i].ms, m_held[i].endMs - sinceMs);
    return held;
}

void PictureWait::end(bool complete)
{
    m_timer.stop();
    emit waitingChanged(false);
    emit ended(complete);
}

void PictureWait::setRemaining(int remaining)
{
    // Signals only on a real change.
    if (remaining == m_remaining)
        return;
    m_remaining = remaining;
    emit remainingChanged(remaining);
}

} // namespace kavrotether
