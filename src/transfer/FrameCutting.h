#pragma once

#include "ObjectCopy.h"

#include <QString>
#include <QtGlobal>

#include <memory>
#include <mutex>

namespace kavrotether {

class TransferAccount;

// Cutting frames from a 6K/4K burst: reading the frame count and asking the
// user (ready), preparing folder and names and telling the camera to start
// (start), and storing each frame the camera sends (frame). Each runs on its
// own thread; the frame buffer is held for the whole run of the program.
// Every frame the camera announces is saved or named in the failure notice,
// and counted either way, so the window's count reaches its end; a cut that
// ends early (the camera lost, no frame numbers left, a start that fails)
// tells how many frames it did not cut and ends the window.
class Cut6K4KWorkers
{
public:
    explicit Cut6K4KWorkers(ObjectCopy &copy) : m_copy(copy) {}

    // What a ready event leaves to its caller: no question (`frames` < 0),
    // or the question of `frames`, asked once the cut it ended (`endsCut`)
    // has been told of on the frame thread.
    struct Offer
    {
        int frames = -1;
        bool endsCut = false;
    };
    // `uuid`: the camera that made the burst (empty: the selected one). A
    // new burst of the selected camera ends the cut under way, as the
    // camera moves on to it; an earlier offer still asked about is told of.
    Offer ready(const QString &uuid);
    // Asks the photographer about a burst of `frames`.
    void ask(int frames);
    // `run`: this start's number, told back with the end of its cut.
    void start6K4K(int run);
    void frame();
    // Tells the camera to stop cutting and ends a start-number search.
    void RequestInterruption();
    // At shutdown: only the flag, nothing is sent; a frame read that comes
    // back afterwards is dropped without touching anything else. True when
    // a cut was under way: its frames not cut are the close's to tell.
    bool interruptQuietly();
    // The camera of the cut under way is gone (event thread): true when it
    // was cutting; the cut is then taken to be ended, and the frames it did
    // not cut are endCut()'s to tell, after the frames announced before.
    bool takeLostCut(const QString &uuid);
    // Ends a cut taken to be ended: the frames not yet told of are counted
    // in the notice under `camera` (the name the user knows it by; empty:
    // the selected camera's), and the window goes.
    void endCut(const QString &camera, const QString &reason, ObjectCopy::TransferFailure cause);

    // Why the frames a new burst leaves are told of.
    static QString newBurst();

private:
    bool interrupted() const;
    bool closed() const;
    bool cutUnderWay() const;
    // The cut under way, to be ended here: the camera is told to stop.
    // False when it already ended.
    bool takeCutToStop();
    // One frame's way to its file; false when no frame number is left.
    bool storeFrame(bool read, quint32 size, TransferAccount &account);
    // The start did not happen: the window goes.
    void startFailed(int run);

    ObjectCopy &m_copy;
    mutable std::mutex m_lock;
    bool m_interrupted = false;
    bool m_closed = false;
    // The camera of the cut under way; empty once the cut ended.
    QString m_cutCamera;
    int m_run = 0;
    std::unique_ptr<uchar[]> m_frameBuffer;
};

} // namespace kavrotether
