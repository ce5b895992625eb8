#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <atomic>
#include <functional>

namespace kavrotether {

// The close's wait for the pictures the cameras have asked the computer to
// take: those queued for the event worker and the one it is saving. The
// worker goes on with them while the interface says so; the wait ends when
// none is left, when the photographer closes at once (cancel), or when for
// the stop's time limit nothing moved (no picture finished, no chunk
// copied, no read in flight): a camera that stopped answering ends it within
// the close's own bound. A read still in flight is movement: one chunk over
// a slow network takes longer than the time limit, and only the library's
// own time-out says the camera is silent. It lives on the interface's
// thread and only looks at what it is given, so it never waits on a lock or
// a thread. The cameras' silence is counted only over time the program ran:
// a look that comes far later than its interval finds the program was held
// (stopped by a signal or a debugger, or stalled by swapping), and that gap
// counts neither as silence nor as the read's age.
class PictureWait : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int remaining READ remaining NOTIFY remainingChanged)
    Q_PROPERTY(bool waiting READ waiting NOTIFY waitingChanged)
public:
    // How often the counts are looked at while waiting.
    static constexpr int kLookMs = 50;
    // A look this much later than its interval finds the program was held.
    static constexpr int kHeldMs = 250;

    // The longest the library itself waits for one camera call (a network
    // camera's); a read in flight counts as movement for that long.
    static constexpr int kProgramReadTimeLimitMs = 12000;
    static int readTimeLimitMs();
    // A test may lower it for its own process.
    static void setReadTimeLimit(int ms);

    // `remaining`: the pictures on their way now; `progress`: a count that
    // grows with every picture finished and every chunk copied; `reading`:
    // how long the read in flight has run, -1 when none is.
    PictureWait(std::function<int()> remaining, std::function<quint64()> progress, std::function<qint64()> reading,
                QObject *parent = nullptr);

    int remaining() const { return m_remaining; }
    bool waiting() const { return m_timer.isActive(); }
    // The last wait ended because nothing moved for the time limit: the
    // worker is held in a camera call, and its stop need not wait for it
    // again.
    bool gaveUp() const { return m_gaveUp.load(); }

    // Begins the wait; false, and nothing to come, when no picture is on its
    // way (or a wait runs already).
    Q_INVOKABLE bool start();
    // Ends the wait at once.
    Q_INVOKABLE void cancel();
    // A new session: nothing was given up.
    void reset();
    // For an ending whose event loop is gone (the display went): begins the
    // wait unless it runs, and waits on this thread, looking as the timer
    // would, with its signals held back (no window is left to tell). True
    // when every picture that was on its way was finished.
    bool waitHere();

signals:
    void remainingChanged(int remaining);
    void waitingChanged(bool waiting);
    // `complete`: every picture that was on its way was finished.
    void ended(bool complete);

private:
    void look();
    void end(bool complete);
    void setRemaining(int remaining);
    // The time the program was held since `sinceMs` on m_clock.
    qint64 heldSince(qint64 sinceMs) const;

    std::function<int()> m_count;
    std::function<quint64()> m_progress;
    std::function<qint64()> m_reading;
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_lastLookMs = 0;
    qint64 m_progressMs = 0;
    // The times the program was held while waiting: when each ended, and
    // for how long; the latest few (a read's age reaches back no further).
    struct Held
    {
        qint64 endMs;
        qint64 ms;
    };
    static constexpr int kHeldKept = 16;
    Held m_held[kHeldKept] = {};
    int m_heldCount = 0;
    quint64 m_lastProgress = 0;
    int m_remaining = 0;
    // Asked by the close's stop steps, which may run off this thread.
    std::atomic<bool> m_gaveUp{false};
};

} // namespace kavrotether
