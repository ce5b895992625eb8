#pragma once

#include <QObject>
#include <QString>

#include "camera/PictureAtClose.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace kavrotether {

class DeviceAdapter;
class SafeFileWriter;

// Everything a camera hands over reaches the disk through this object: the
// stills a camera asks the computer to take (saved on the calling event
// thread), the movies the user chooses to copy, and the frames cut from a
// 6K/4K burst. The workers run on threads of their own, started on first
// use and stopped by stopWorkers() (the program's shutdown list) before the
// adapter goes. State the dialogs show reaches the GUI thread only through
// the queued set…Value slots.
class ObjectCopy : public QObject
{
    Q_OBJECT
    Q_PROPERTY(uint movieHandle READ movieHandle WRITE setMovieHandle NOTIFY movieHandleChanged)
    Q_PROPERTY(
        ulong objectAddDataSize READ objectAddDataSize WRITE setObjectAddDataSize NOTIFY objectAddDataSizeChanged)
    Q_PROPERTY(ulong objectAddOffsetSize READ objectAddOffsetSize WRITE setObjectAddOffsetSize NOTIFY
                   objectAddOffsetSizeChanged)
    Q_PROPERTY(kavrotether::ObjectCopy::ObjectAddState objectAddState READ objectAddState WRITE setObjectAddState NOTIFY
                   objectAddStateChanged)
    Q_PROPERTY(int cut6K4KDataNum READ cut6K4KDataNum WRITE setCut6K4KDataNum NOTIFY cut6K4KDataNumChanged)
    Q_PROPERTY(
        int cut6K4KDataProgress READ cut6K4KDataProgress WRITE setCut6K4KDataProgress NOTIFY cut6K4KDataProgressChanged)
    Q_PROPERTY(kavrotether::ObjectCopy::Cut6K4KState cut6K4KState READ cut6K4KState WRITE setCut6K4KState NOTIFY
                   cut6K4KStateChanged)
public:
    // OAS_Movie_Failed: a copy that ended without its file (read, write or
    // naming failure), so the dialog does not wait for 100 % forever.
    enum ObjectAddState : int {
        OAS_Unknown = -1,
        OAS_Movie_Confirm = 0,
        OAS_Movie_Start = 1,
        OAS_Movie_Stop = 2,
        OAS_Movie_Failed = 3,
        OAS_Max = 4
    };
    Q_ENUM(ObjectAddState)
    enum Cut6K4KState : int {
        CT6K4K_Unknown = -1,
        CT6K4K_Confirm = 0,
        CT6K4K_Start = 1,
        CT6K4K_Cancel = 2,
        CT6K4K_Stop = 3,
        CT6K4K_Complete = 4,
        CT6K4K_Max = 5
    };
    Q_ENUM(Cut6K4KState)
    // Why a file was not saved, for the photographer's notice.
    enum TransferFailure : int {
        TF_Folder = 0,     // no folder or file name could be had
        TF_CameraRead = 1, // the camera did not hand the file over
        TF_Write = 2,      // the disk refused the file (read-only, failing, ...)
        TF_Full = 3,       // the disk (or the user's quota) is full
        TF_Closed = 4,     // the program closed before the camera's turn came
        TF_Format = 5,     // a kind of file the program does not take (left on the camera)
        TF_CutShort = 6,   // the program closed while the camera was handing the file over
        // a movie the camera did not tell the format or size of, or told as
        // empty: not offered for import, still on the camera's card
        TF_MovieNotOffered = 7,
        // The file could not be moved into place nor removed: what arrived
        // of it stays under its hidden temporary name, the failure's reason.
        TF_LeftHidden = 8,
        TF_NotSelected = 9,   // a camera not selected made the 6K/4K burst (left on the camera)
        TF_ExposureOpen = 10, // the camera did not end the exposure the close ended
        TF_CameraGone = 11,   // the camera was disconnected before it handed the file over
        // the camera offered another 6K/4K burst before these frames were
        // cut (left on the camera)
        TF_NewBurst = 12,
        TF_DisplayGone = 13   // the program ended with its display, told at the next start
    };
    Q_ENUM(TransferFailure)

    // Stills are streamed in chunks of this size; movies too.
    static constexpr quint32 kChunkSize = 0x1E00000;
    // Every 6K/4K frame is read into one buffer of this size.
    static constexpr quint32 kFrameBufferSize = 10 * 1024 * 1024;

    explicit ObjectCopy(QObject *parent = nullptr);
    ~ObjectCopy() override;

    // Entry points of the camera-event handlers (event worker thread).
    Q_INVOKABLE void startObjectAdd(int handle);
    Q_INVOKABLE void startObjectReqTransfer(int handle, const QString &uuid);
    Q_INVOKABLE void startCut6K4KData(int value);
    // `uuid`: the camera that made the burst (empty: the selected one).
    Q_INVOKABLE void startCut6K4KReady(int value, const QString &uuid = QString());
    Q_INVOKABLE void stop6K4K(int value);
    // A camera is gone (event thread, before it leaves the camera list): a
    // cut under way on it ends, and the frames it did not cut are told.
    void cameraLost(const QString &uuid);

    // Interrupts every transfer and stops and joins the worker threads
    // (bounded); harmless twice. Nothing is started afterwards. The stills
    // being saved when it begins that are not in place by the time it
    // collects them (a camera call that does not come back, or one that
    // came back into the interruption) are named, as they will not be saved.
    void stopWorkers();
    // From here no still comes into place: those being saved, each by its
    // camera's UUID and object handle, and its name on the camera once the
    // save has it, are taken for the close to name. One whose file is being
    // moved into place is waited for up to `waitMs` and is never among them:
    // it is in place, or its whole temporary stays for the sweep of a later
    // save. From any thread.
    std::vector<PictureAtClose> closeSaving(int waitMs);

    uint movieHandle() const;
    void setMovieHandle(uint handle);
    ulong objectAddDataSize() const;
    void setObjectAddDataSize(ulong size);
    ulong objectAddOffsetSize() const;
    // The interface cannot move the progress.
    void setObjectAddOffsetSize(ulong) {}
    ObjectAddState objectAddState() const;
    void setObjectAddState(ObjectAddState state);
    int cut6K4KDataNum() const;
    void setCut6K4KDataNum(int count);
    int cut6K4KDataProgress() const;
    void setCut6K4KDataProgress(int) {}
    Cut6K4KState cut6K4KState() const;
    void setCut6K4KState(Cut6K4KState state);

    QString cut6K4KDataDirPath() const;
    void setCut6K4KDataDirPath(const QString &path);
    QString cut6K4KDataBaseName() const;
    void setCut6K4KDataBaseName(const QString &name);
    int cut6K4KDataStartNum() const;
    void setCut6K4KDataStartNum(int number);

    Q_INVOKABLE QString objectAddDataSizeString() const;
    Q_INVOKABLE QString objectAddDataOffsetSizeString() const;
    Q_INVOKABLE double objectAddDataSizeProgress() const;
    Q_INVOKABLE void clearObjectCopys();
    Q_INVOKABLE void pushObjectCopys();
    Q_INVOKABLE void beginCopying();
    Q_INVOKABLE void nextCopy();
    Q_INVOKABLE void setObjectCopyToCurrent();
    Q_INVOKABLE int currentObjectCopyIndex() const;
    Q_INVOKABLE int objectCopysCount() const;
    // The handle of the listed movie at `index` (0 past the list).
    Q_INVOKABLE uint objectCopyHandle(int index) const;
    Q_INVOKABLE bool isFinalObjectCopy() const;
    Q_INVOKABLE QString currentObjectCopySizeString() const;
    Q_INVOKABLE QString totalObjectCopysSizeString() const;

    // Chooses the folder and name of an object (folder created); the name
    // is reserved until a SafeFileWriter for it finishes or
    // releaseFileName() is called, so no other thread picks it meanwhile.
    // An empty uuid: the selected camera. False when no folder or name can
    // be had.
    static bool makeFileName(uint format, QString &fileName, QString &folder, QString &filePath, int withExtension,
                             int handle, bool newNumber, QString uuid);
    static void releaseFileName(const QString &filePath);

public slots:
    void setObjectAddStateValue(int state);
    void setObjectAddOffsetSizeValue(ulong offset);
    void setCut6K4KStateValue(int state);
    void setCut6K4KDataProgressValue(int progress);
    void setCut6K4KDataProgressInc();

signals:
    void movieHandleChanged(uint handle);
    void objectAddDataSizeChanged(ulong size);
    void objectAddOffsetSizeChanged(ulong offset);
    void objectAddStateChanged(kavrotether::ObjectCopy::ObjectAddState state);
    void cut6K4KDataNumChanged(int count);
    void cut6K4KDataProgressChanged(int progress);
    void cut6K4KStateChanged(kavrotether::ObjectCopy::Cut6K4KState state);
    void objectAddErrorNotify();
    void interruptionObjectAdd();
    void interruptionCut6K4K();
    // A new object that is not offered for copying (a still, a movie the
    // computer does not receive), so a count of announced movies settles.
    void objectAddDroppedNotify(uint handle);
    // A picture or frame that could not be saved: nothing is left under its
    // name and the path is not published. (A movie's failure ends in its
    // dialog instead, through OAS_Movie_Failed; one never offered, as it
    // could not be described or is empty, is told here.) `filePath` is a picture's
    // name on the camera (empty when the camera does not tell it), never
    // the name it would have had here, which may be the next picture's by
    // then; a frame's path. `onCamera` tells which, so the notice never
    // sends the photographer to the folder for a camera's name that another
    // camera's good picture may carry there. `camera` is the name the
    // user knows the camera by; `reason` the technical detail (logged);
    // `cause` a TransferFailure. `cardKeeps`: the camera's card keeps the
    // picture (not with the store location "PC", nor for a shot without a
    // card), so the photographer knows whether it is lost. Emitted on the
    // worker's thread.
    void objectTransferFailed(const QString &filePath, const QString &reason, const QString &camera, int cause,
                              bool onCamera, bool cardKeeps);
    // The frames of a 6K/4K cut that ended before they were cut (the camera
    // lost, no frame numbers left, a start the camera refused, a count it
    // did not tell), as a count, as they never had names (0: the camera did
    // not tell how many). The burst stays on the camera's card. Emitted on
    // the worker's thread.
    void framesNotCut(int count, const QString &reason, const QString &camera, int cause);

private:
    // A movie the queue worker offers, with its own handle and size, so two
    // offers in a row cannot mix.
    Q_INVOKABLE void offerMovieValue(uint handle, qulonglong size);
    // The movie saver's end: the file is in place, with `size` bytes (0
    // too); the progress is whole until the window resets the offset.
    Q_INVOKABLE void movieSavedValue(qulonglong size);
    // A cut that ended early (`run`: the start it came from): a window
    // still following it goes.
    Q_INVOKABLE void cutEndedValue(int run);

    // For the workers, from any thread.
    // An empty uuid: the selected camera. logFailure only logs and gives the
    // camera's name (a movie's failure ends in its own dialog);
    // reportFailure also tells the photographer, of a picture by its name on
    // the camera; reportFrameFailure of a frame by its path here.
    QString logFailure(const QString &uuid, const QString &filePath, const QString &reason);
    // The name the user knows a camera by.
    static QString cameraName(const QString &uuid);
    void reportFailure(const QString &uuid, const QString &cameraFileName, const QString &reason,
                       TransferFailure cause);
    void reportFrameFailure(const QString &uuid, const QString &filePath, const QString &reason, TransferFailure cause);
    // `camera`: the name the user knows it by; empty: the selected camera's.
    void reportFramesNotCut(const QString &camera, int count, const QString &reason, TransferFailure cause);
    // The cause of a file the writer could not save.
    static TransferFailure writeFailure(const SafeFileWriter &writer);
    void publishSavedPath(const QString &filePath);
    // Moves a saved still into place with `move` (its writer's commit),
    // unless the close has stopped the transfers.
    bool moveSavedIntoPlace(const QString &camera, int handle, const std::function<bool()> &move);
    void resetCutting(int frameCount);

    // An object its camera did not describe before it went.
    struct Undescribed;
    // Takes those `which` picks (all, when empty).
    std::vector<Undescribed> takeUndescribed(const std::function<bool(const Undescribed &)> &which);
    void nameUnoffered(const QString &uuid, const QString &name, const QString &reason);

    class Private;
    friend class ObjectAdd;
    friend class ObjectReqTransfer;
    friend class Cut6K4KWorkers;
    // Shared with every transfer under way: one that a close leaves running
    // in a camera call keeps its worker and state alive itself, and finds
    // the close there when the call comes back, without touching this
    // object again.
    std::shared_ptr<Private> d;
};

} // namespace kavrotether
