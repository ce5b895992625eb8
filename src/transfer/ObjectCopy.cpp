#include "ObjectCopy.h"

#include "FileNaming.h"
#include "FrameCutting.h"
#include "MovieTransfer.h"
#include "ObjectNaming.h"
#include "SafeFileWriter.h"
#include "SerialJobs.h"
#include "StillTransfer.h"
#include "TransferAccount.h"
#include "camera/DeviceAdapter.h"
#include "core/ApplicationData.h"
#include "core/WorkerThread.h"

#include <QList>
#include <QMutex>
#include <QScopeGuard>
#include <QStringList>
#include <QtDebug>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <optional>
#include <vector>

namespace kavrotether {

namespace {

constexpr quint32 kCancelCutting = 0x30000B2;

// Sizes in whole MiB, truncated after summing.
QString mebibytes(double bytes)
{
    return QString::number(qint64(bytes * (1.0 / 1048576.0)));
}

void sendCancel()
{
    DeviceAdapter *adapter = ApplicationData::getDeviceAdapter();
    if (!adapter)
        return;
    KVR_STRUCT_REC_CTRL ctrl;
    std::memset(&ctrl, 0, sizeof ctrl);
    ctrl.code = kCancelCutting;
    (void)adapter->adp_KVR_func_api_Rec_Ctrl_4K6K(&ctrl);
}

} // namespace

struct ObjectCopy::Undescribed {
    QString camera;
    quint32 handle;
    QString reason;
};

class ObjectCopy::Private
{
public:
    explicit Private(ObjectCopy &copy) : movies(copy), stills(copy), cutter(copy) {}

    // Written by the workers and read by the window: atomics, and the
    // frame folder and names under a lock.
    std::atomic<uint> movieHandle{0};
    std::atomic<quint64> dataSize{0};
    std::atomic<quint64> offsetSize{0};
    // The current movie is in place: an empty one has no offset to say so.
    std::atomic<bool> movieSaved{false};
    std::atomic<int> addState{OAS_Unknown};
    std::atomic<int> cutState{CT6K4K_Unknown};
    std::atomic<int> cutNum{0};
    std::atomic<int> cutProgress{0};
    // The cut the photographer started last: a start that fails late ends
    // no window of a later one.
    std::atomic<int> cutRun{0};
    mutable QMutex frameLock;
    QString frameDir;
    QString frameBase;
    int frameStart = 0;

    // The copy list: GUI thread only.
    QList<uint> copyHandles;
    QList<quint64> copySizes;
    int copyIndex = 0;

    std::atomic<uint> currentHandle{0};
    // Set under savingLock: a still either joins `saving` before the close
    // or does not start.
    std::atomic<bool> stopped{false};
    // The stills being saved, by camera and object, with their names on the
    // camera once known: the close names every one still here when it
    // collects them. A save leaves only once it has ended in place or told
    // of itself; one that fails after the stop stays for the close to name.
    std::mutex savingLock;
    std::vector<PictureAtClose> saving;
    // Those of them whose file is being moved into place, which the close
    // waits for and does not name; set once it has taken the rest.
    std::vector<PictureAtClose> moving;
    std::condition_variable moved;
    bool collected = false;
    // Objects whose camera went before it described them, with the reason:
    // a still's request, sent before the camera went, may come after the
    // announcement was handled. What no request claims by the camera's loss
    // is named there as a movie.
    std::vector<Undescribed> undescribed;

    ObjectAdd movies;
    ObjectReqTransfer stills;
    Cut6K4KWorkers cutter;
    // Declared after the workers, so their threads are joined before the
    // workers go.
    SerialJobs queueJobs{QStringLiteral("object queue")};
    SerialJobs saverJobs{QStringLiteral("movie saver")};
    SerialJobs readyJobs{QStringLiteral("6K/4K ready")};
    SerialJobs frameJobs{QStringLiteral("6K/4K frames")};
    SerialJobs startJobs{QStringLiteral("6K/4K start")};
};

ObjectCopy::ObjectCopy(QObject *parent) : QObject(parent), d(std::make_shared<Private>(*this)) {}

ObjectCopy::~ObjectCopy()
{
    stopWorkers();
}

void ObjectCopy::stopWorkers()
{
    {
        std::lock_guard<std::mutex> g(d->savingLock);
        d->stopped.store(true);
    }
    d->movies.interruptAtClose();
    d->stills.RequestInterruption();
    // A cut under way, or a burst still asked about, is cut no further.
    const bool cutting = d->cutter.interruptQuietly();
    const bool asked = d->cutState.load() == CT6K4K_Confirm;
    d->cutState.store(CT6K4K_Unknown);
    for (SerialJobs *jobs : {&d->queueJobs, &d->saverJobs, &d->readyJobs, &d->frameJobs, &d->startJobs})
        jobs->close();
    // A movie described but never offered, its job dropped: it stays on the
    // card, named with the others the close leaves there.
    quint32 handle = 0;
    quint32 format = 0;
    quint64 size = 0;
    while (d->movies.popData(handle, format, size))
        if (DeviceAdapter *adapter = ApplicationData::getDeviceAdapter();
            adapter && (format == naming::FormatMov || format == naming::FormatMp4))
            adapter->movieWithdrawnAtClose(handle);
    for (const Undescribed &object : takeUndescribed(nullptr))
        if (DeviceAdapter *adapter = ApplicationData::getDeviceAdapter())
            adapter->movieWithdrawnAtClose(object.handle);
    // Counted once the frame worker has ended: a frame that comes back
    // after the close is not stored, and stays on the card with the rest.
    const int notCut = d->cutNum.load() - (cutting ? d->cutProgress.load() : 0);
    if ((cutting || asked) && notCut > 0)
        reportFramesNotCut(QString(), notCut, QStringLiteral("the program closed before the frames were cut"),
                           TF_Closed);
    const std::vector<DeviceAdapter::PictureAtClose> pictures = closeSaving(WorkerThread::stopTimeLimitMs());
    bool moving = false;
    {
        std::lock_guard<std::mutex> g(d->savingLock);
        moving = !d->moving.empty();
    }
    // A transfer left in a camera call stores no number when it comes back
    // (the settings may be gone by then): the number it took is stored now.
    // A move into place that has not answered holds it: the next start's
    // names then take sub-numbers, never another picture's place.
    if (!moving)
        runningNumber::persist(ApplicationData::getApplicationSettings());
    else
        qWarning("transfer: the running number is not stored, a picture's move into place has not answered");
    if (pictures.empty())
        return;
    // Named apart from the saving state: a thread left in a camera call may
    // hold the camera table.
    DeviceAdapter *adapter = ApplicationData::getDeviceAdapter();
    if (adapter)
        adapter->recordPicturesGivenUp(pictures, true);
    qWarning().noquote() << "transfer: pictures not saved by the close, their cameras did not answer:"
                         << DeviceAdapter::picturesNamedAtClose(adapter, pictures);
}

std::vector<PictureAtClose> ObjectCopy::closeSaving(int waitMs)
{
    std::unique_lock<std::mutex> g(d->savingLock);
    d->stopped.store(true);
    Private &p = *d;
    p.moved.wait_for(g, std::chrono::milliseconds(waitMs), [&p] { return p.moving.empty(); });
    p.collected = true;
    const auto named = std::stable_partition(p.saving.begin(), p.saving.end(), [&p](const PictureAtClose &entry) {
        return std::find(p.moving.begin(), p.moving.end(), entry) != p.moving.end();
    });
    std::vector<PictureAtClose> pictures(named, p.saving.end());
    p.saving.erase(named, p.saving.end());
    return pictures;
}

bool ObjectCopy::moveSavedIntoPlace(const QString &camera, int handle, const std::function<bool()> &move)
{
    // Held here: a close may end this object while the move runs.
    const std::shared_ptr<Private> keep = d;
    const PictureAtClose entry(camera, quint32(handle));
    {
        std::lock_guard<std::mutex> g(keep->savingLock);
        // What the close has named never comes into place after it.
        if (keep->stopped.load())
            return false;
        keep->moving.push_back(entry);
    }
    const bool moved = move();
    std::optional<PictureAtClose> failedUnnamed;
    {
        std::lock_guard<std::mutex> g(keep->savingLock);
        keep->moving.erase(std::find(keep->moving.begin(), keep->moving.end(), entry));
        const auto it = std::find(keep->saving.begin(), keep->saving.end(), entry);
        // In place, it is no longer the close's to name; one the close left
        // to its move and whose move failed, it names now.
        if (!moved && keep->collected && it != keep->saving.end())
            failedUnnamed = *it;
        if ((moved || failedUnnamed) && it != keep->saving.end())
            keep->saving.erase(it);
    }
    keep->moved.notify_all();
    if (failedUnnamed) {
        DeviceAdapter *adapter = ApplicationData::getDeviceAdapter();
        if (adapter)
            adapter->recordPicturesGivenUp({*failedUnnamed}, true);
        qWarning().noquote() << "transfer: pictures not saved by the close, their move into place failed:"
                             << DeviceAdapter::picturesNamedAtClose(adapter, {*failedUnnamed});
    }
    return moved;
}

// ---- entry points of the event handlers ----

void ObjectCopy::startObjectAdd(int handle)
{
    d->currentHandle.store(uint(handle));
    DeviceAdapter *adapter = ApplicationData::getDeviceAdapter();
    uint format = 0;
    quint64 size = 0;
    bool described = false;
    // A movie the window will never offer is named, as a still that is not
    // saved is. The window counts the object off either way. An object of
    // no known format that the camera calls a still is left to its own
    // transfer request, and a computer that takes no movies misses none.
    TransferAccount account([&](const QString &, const QString &reason, TransferFailure) {
        emit objectAddErrorNotify();
        const int target = adapter ? adapter->fileTarget() : Utilities::FLTG_Unknown;
        if (target != Utilities::FLTG_PcAndCamera && target != Utilities::FLTG_PcOnly)
            return;
        // A still's own transfer request, waiting behind, names it with
        // its true cause: a camera gone tells neither kind nor name.
        if (!described && adapter->transferRequestWaiting(quint32(handle)))
            return;
        if (!described && DeviceAdapter::lastCallFoundCameraGone()) {
            // The camera asked before the lock: a thread in a camera call
            // may hold the camera table.
            Undescribed object{adapter->camera_list_get_selected_camera_uuid(), quint32(handle), reason};
            std::lock_guard<std::mutex> g(d->savingLock);
            d->undescribed.push_back(std::move(object));
            return;
        }
        const QString name = naming::safeBaseName(cameraFileName(adapter, uint(handle), QString()));
        const auto movieName = [&name](quint32 movie) {
            return name.endsWith(QLatin1String(naming::formatRule(movie)->extension), Qt::CaseInsensitive);
        };
        if (!described && !name.isEmpty() && !movieName(naming::FormatMov) && !movieName(naming::FormatMp4))
            return;
        nameUnoffered(QString(), name, reason);
    });
    account.step(QStringLiteral("the camera did not tell the new object's format"));
    if (!adapter || adapter->adp_KVR_func_api_Get_Object_FormatType(uint(handle), &format) != Utilities::Ternary_True)
        return;
    described = true;
    account.step(QStringLiteral("the camera did not tell the movie's size"));
    if ((format == naming::FormatMov || format == naming::FormatMp4)
        && (adapter->adp_KVR_func_api_Get_Object_DataSize(uint(handle), &size) != Utilities::Ternary_True
            || !hasBytes(size, account)))
        return;
    account.close();
    // Every other format goes through the queue too and is reported as
    // dropped there, in order with the movies: the window counts each
    // announced object off.
    d->movies.push(uint(handle), format, size);
    d->queueJobs.post([d = d] { d->movies.doWork(); });
}

void ObjectCopy::startObjectReqTransfer(int handle, const QString &uuid)
{
    DeviceAdapter *adapter = ApplicationData::getDeviceAdapter();
    if (!adapter)
        return;
    const QString requester = uuid.isEmpty() ? adapter->camera_list_get_selected_camera_uuid() : uuid;
    (void)takeUndescribed([&](const Undescribed &object) {
        return object.handle == quint32(handle) && object.camera == requester;
    });
    // A request the close has passed (it may have collected what it names
    // already) is named here: it is never saved.
    if (d->stopped.load()) {
        adapter->nameRequestAfterClose(uuid, quint32(handle));
        return;
    }
    d->currentHandle.store(uint(handle));
    const QString camera = uuid.isEmpty() ? adapter->camera_list_get_selected_camera_uuid() : uuid;
    // Past a close that gave up on this thread, nothing of this object is
    // touched: the saving state and the worker are held here.
    const std::shared_ptr<Private> keep = d;
    bool passed = false;
    {
        std::lock_guard<std::mutex> g(keep->savingLock);
        passed = keep->stopped.load();
        if (!passed)
            keep->saving.emplace_back(camera, quint32(handle));
    }
    if (passed) {
        adapter->nameRequestAfterClose(camera, quint32(handle));
        return;
    }
    // Set when the save leaves its picture to the close.
    bool closeNamesIt = false;
    const auto saved = qScopeGuard([&keep, &closeNamesIt, entry = PictureAtClose(camera, quint32(handle))] {
        std::lock_guard<std::mutex> g(keep->savingLock);
        const auto it = std::find(keep->saving.begin(), keep->saving.end(), entry);
        if (!closeNamesIt && it != keep->saving.end())
            keep->saving.erase(it);
    });
    // Every way out of the save below is accounted for: a picture that
    // fails once the close has begun stays among those the close names
    // (it was there before the close, and whether the close collects it
    // before or after this point, it is named once). One that ends before
    // is told by its name on the camera, so it can be found there.
    TransferAccount account([&](const QString &name, const QString &reason, TransferFailure cause) {
        {
            std::lock_guard<std::mutex> g(keep->savingLock);
            closeNamesIt = keep->stopped.load();
        }
        if (closeNamesIt)
            return;
        if (cause == TF_CameraRead && DeviceAdapter::lastCallFoundCameraGone())
            cause = TF_CameraGone;
        const QString known = name.isEmpty() && cause != TF_CameraGone
                                  ? naming::safeBaseName(cameraFileName(adapter, uint(handle), camera))
                                  : name;
        reportFailure(camera, known, reason, cause);
    });
    // A close that gives the picture up names it so.
    account.whenNamed([&keep, entry = PictureAtClose(camera, quint32(handle))](const QString &name) {
        std::lock_guard<std::mutex> g(keep->savingLock);
        const auto it = std::find(keep->saving.begin(), keep->saving.end(), entry);
        if (it != keep->saving.end())
            it->file = name;
    });
    uint associationType = 0;
    uint format = 0;
    quint64 size = 0;
    account.step(QStringLiteral("the camera did not describe the picture"));
    if (adapter->adp_KVR_func_api_Get_Object_AssociatType(uint(handle), &associationType, camera)
            != Utilities::Ternary_True
        || adapter->adp_KVR_func_api_Get_Object_FormatType(uint(handle), &format, camera) != Utilities::Ternary_True)
        return;
    if (format != naming::FormatJpeg && format != naming::FormatRaw && format != naming::FormatHlg
        && format != naming::FormatHeif) {
        // Movies come through their own dialog.
        if (format == naming::FormatMov || format == naming::FormatMp4)
            return account.close();
        // Not held by the camera for a computer that will never take it.
        (void)adapter->adp_KVR_func_api_Skip_Object_Transfer(uint(handle), camera);
        return account.fail(QStringLiteral("format %1 is no still the program knows").arg(format), TF_Format);
    }
    if (adapter->adp_KVR_func_api_Get_Object_DataSize(uint(handle), &size, camera) != Utilities::Ternary_True)
        return;
    switch (format) {
    case naming::FormatJpeg:
        keep->stills.saveObject(uint(handle), format, size, associationType, camera, account);
        break;
    case naming::FormatRaw:
        keep->stills.saveRAW(uint(handle), format, size, associationType, camera, account);
        break;
    case naming::FormatHlg:
        keep->stills.saveHLG(uint(handle), format, size, associationType, camera, account);
        break;
    default:
        keep->stills.saveHEIF(uint(handle), format, size, associationType, camera, account);
        break;
    }
}

void ObjectCopy::startCut6K4KReady(int, const QString &uuid)
{
    d->readyJobs.post([d = d, uuid] {
        const Cut6K4KWorkers::Offer offer = d->cutter.ready(uuid);
        if (offer.frames < 0)
            return;
        if (!offer.endsCut)
            return d->cutter.ask(offer.frames);
        // The count of the cut it ends comes after the frames announced
        // before, which tell of themselves; the new question after it.
        d->frameJobs.post([d, frames = offer.frames] {
            d->cutter.endCut(QString(), Cut6K4KWorkers::newBurst(), TF_NewBurst);
            d->cutter.ask(frames);
        });
    });
}

void ObjectCopy::startCut6K4KData(int)
{
    d->frameJobs.post([d = d] { d->cutter.frame(); });
}

void ObjectCopy::stop6K4K(int)
{
    const int state = d->cutState.load();
    if (state == CT6K4K_Confirm) {
        sendCancel();
        d->cutState.store(CT6K4K_Cancel);
        emit cut6K4KStateChanged(CT6K4K_Cancel);
    } else if (state == CT6K4K_Start) {
        emit interruptionCut6K4K();
        d->cutter.RequestInterruption();
        d->cutState.store(CT6K4K_Stop);
        emit cut6K4KStateChanged(CT6K4K_Stop);
    }
}

void ObjectCopy::cameraLost(const QString &uuid)
{
    for (const Undescribed &object :
         takeUndescribed([&uuid](const Undescribed &entry) { return entry.camera == uuid; }))
        nameUnoffered(uuid, QString(), object.reason);
    if (!d->cutter.takeLostCut(uuid))
        return;
    // Its name now, while the camera list still has it; the count after the
    // frames already announced, which tell of themselves.
    d->frameJobs.post([d = d, camera = cameraName(uuid)] {
        d->cutter.endCut(camera, QStringLiteral("the camera was lost while cutting"), TF_CameraRead);
    });
}

// ---- properties ----

uint ObjectCopy::movieHandle() const
{
    return d->movieHandle.load();
}
void ObjectCopy::setMovieHandle(uint handle)
{
    d->movieHandle.store(handle);
}
ulong ObjectCopy::objectAddDataSize() const
{
    return ulong(d->dataSize.load());
}
void ObjectCopy::setObjectAddDataSize(ulong size)
{
    d->dataSize.store(size);
}
ulong ObjectCopy::objectAddOffsetSize() const
{
    return ulong(d->offsetSize.load());
}
ObjectCopy::ObjectAddState ObjectCopy::objectAddState() const
{
    return ObjectAddState(d->addState.load());
}
int ObjectCopy::cut6K4KDataNum() const
{
    return d->cutNum.load();
}
void ObjectCopy::setCut6K4KDataNum(int count)
{
    d->cutNum.store(count);
}
int ObjectCopy::cut6K4KDataProgress() const
{
    return d->cutProgress.load();
}
ObjectCopy::Cut6K4KState ObjectCopy::cut6K4KState() const
{
    return Cut6K4KState(d->cutState.load());
}

void ObjectCopy::setObjectAddState(ObjectAddState state)
{
    d->addState.store(state);
    if (state == OAS_Movie_Stop) {
        emit interruptionObjectAdd();
        d->movies.RequestInterruption();
    } else if (state == OAS_Movie_Start) {
        const uint handle = d->movieHandle.load();
        d->saverJobs.post([d = d, handle] { d->movies.saveMovie(handle); });
    }
}

void ObjectCopy::setCut6K4KState(Cut6K4KState state)
{
    d->cutState.store(state);
    if (state == CT6K4K_Stop) {
        emit interruptionCut6K4K();
        d->cutter.RequestInterruption();
    } else if (state == CT6K4K_Cancel) {
        sendCancel();
    } else if (state == CT6K4K_Start) {
        d->startJobs.post([d = d, run = ++d->cutRun] { d->cutter.start6K4K(run); });
    }
}

QString ObjectCopy::cut6K4KDataDirPath() const
{
    QMutexLocker g(&d->frameLock);
    return d->frameDir;
}

void ObjectCopy::setCut6K4KDataDirPath(const QString &path)
{
    QMutexLocker g(&d->frameLock);
    d->frameDir = path;
}

QString ObjectCopy::cut6K4KDataBaseName() const
{
    QMutexLocker g(&d->frameLock);
    return d->frameBase;
}

void ObjectCopy::setCut6K4KDataBaseName(const QString &name)
{
    QMutexLocker g(&d->frameLock);
    d->frameBase = name;
}

int ObjectCopy::cut6K4KDataStartNum() const
{
    QMutexLocker g(&d->frameLock);
    return d->frameStart;
}

void ObjectCopy::setCut6K4KDataStartNum(int number)
{
    QMutexLocker g(&d->frameLock);
    d->frameStart = number;
}

// ---- slots the workers queue ----

void ObjectCopy::setObjectAddStateValue(int state)
{
    d->addState.store(state);
    emit objectAddStateChanged(ObjectAddState(state));
}

void ObjectCopy::setObjectAddOffsetSizeValue(ulong offset)
{
    d->movieSaved.store(false);
    d->offsetSize.store(offset);
    emit objectAddOffsetSizeChanged(offset);
}

void ObjectCopy::movieSavedValue(qulonglong size)
{
    d->movieSaved.store(true);
    d->offsetSize.store(size);
    emit objectAddOffsetSizeChanged(ulong(size));
}

void ObjectCopy::setCut6K4KStateValue(int state)
{
    d->cutState.store(state);
    emit cut6K4KStateChanged(Cut6K4KState(state));
}

void ObjectCopy::setCut6K4KDataProgressValue(int progress)
{
    d->cutProgress.store(progress);
    emit cut6K4KDataProgressChanged(progress);
}

void ObjectCopy::setCut6K4KDataProgressInc()
{
    d->cutProgress.fetch_add(1);
}

void ObjectCopy::offerMovieValue(uint handle, qulonglong size)
{
    d->movieHandle.store(handle);
    d->dataSize.store(size);
    setObjectAddStateValue(OAS_Movie_Confirm);
}

void ObjectCopy::cutEndedValue(int run)
{
    if (run == d->cutRun.load() && d->cutState.load() == CT6K4K_Start)
        setCut6K4KStateValue(CT6K4K_Stop);
}

void ObjectCopy::resetCutting(int frameCount)
{
    d->cutProgress.store(0);
    d->cutNum.store(frameCount);
}

QString ObjectCopy::cameraName(const QString &uuid)
{
    QString camera;
    if (DeviceAdapter *adapter = ApplicationData::getDeviceAdapter()) {
        const QString id = uuid.isEmpty() ? adapter->camera_list_get_selected_camera_uuid() : uuid;
        camera = adapter->camera_list_get_camera_individual_id(id);
        if (camera.isEmpty())
            camera = adapter->camera_list_get_camera_modelName(id);
        if (camera.isEmpty())
            camera = id;
    }
    return camera;
}

auto ObjectCopy::takeUndescribed(const std::function<bool(const Undescribed &)> &which) -> std::vector<Undescribed>
{
    std::lock_guard<std::mutex> g(d->savingLock);
    std::vector<Undescribed> &all = d->undescribed;
    const auto taken = std::stable_partition(all.begin(), all.end(), [&which](const Undescribed &object) {
        return which && !which(object);
    });
    std::vector<Undescribed> result(taken, all.end());
    all.erase(taken, all.end());
    return result;
}

// A movie is recorded on the card, which keeps it.
void ObjectCopy::nameUnoffered(const QString &uuid, const QString &name, const QString &reason)
{
    emit objectTransferFailed(name, reason, logFailure(uuid, name, reason), TF_MovieNotOffered, true, true);
}

QString ObjectCopy::logFailure(const QString &uuid, const QString &filePath, const QString &reason)
{
    const QString camera = cameraName(uuid);
    qWarning().noquote() << "transfer failed:" << camera
                         << (filePath.isEmpty() ? QStringLiteral("(no name)") : filePath) << reason;
    return camera;
}

void ObjectCopy::reportFailure(const QString &uuid, const QString &cameraFileName, const QString &reason,
                               TransferFailure cause)
{
    bool cardKeeps = !naming::isCardlessName(cameraFileName);
    if (DeviceAdapter *adapter = ApplicationData::getDeviceAdapter()) {
        const QString id = uuid.isEmpty() ? adapter->camera_list_get_selected_camera_uuid() : uuid;
        cardKeeps = cardKeeps
                    && DeviceAdapter::cardKeepsPictures(adapter->camera_list_get_camera_serialNo_DisplayList(id));
    }
    emit objectTransferFailed(cameraFileName, reason, logFailure(uuid, cameraFileName, reason), cause, true, cardKeeps);
}

void ObjectCopy::reportFrameFailure(const QString &uuid, const QString &filePath, const QString &reason,
                                    TransferFailure cause)
{
    // The burst the frames are cut from stays on the camera's card.
    emit objectTransferFailed(filePath, reason, logFailure(uuid, filePath, reason), cause, false, true);
}

void ObjectCopy::reportFramesNotCut(const QString &camera, int count, const QString &reason, TransferFailure cause)
{
    const QString name = camera.isEmpty() ? cameraName(QString()) : camera;
    qWarning().noquote() << "transfer failed:" << name << count << "frames not cut" << reason;
    emit framesNotCut(count, reason, name, cause);
}

ObjectCopy::TransferFailure ObjectCopy::writeFailure(const SafeFileWriter &writer)
{
    if (!writer.leftover().isEmpty())
        return TF_LeftHidden;
    return writer.storageFull() ? TF_Full : TF_Write;
}

void ObjectCopy::publishSavedPath(const QString &filePath)
{
    if (DeviceAdapter *adapter = ApplicationData::getDeviceAdapter())
        adapter->setPcSavedFilePath(filePath);
}

// ---- the movie dialog and the copy list ----

QString ObjectCopy::objectAddDataSizeString() const
{
    return QString::number(d->dataSize.load() >> 20);
}

QString ObjectCopy::objectAddDataOffsetSizeString() const
{
    return QString::number(d->offsetSize.load() >> 20);
}

double ObjectCopy::objectAddDataSizeProgress() const
{
    if (d->movieSaved.load())
        return 1.0;
    const quint64 size = d->dataSize.load();
    return size == 0 ? 0.0 : double(d->offsetSize.load()) / double(size);
}

void ObjectCopy::clearObjectCopys()
{
    d->copyHandles.clear();
    d->copySizes.clear();
    d->copyIndex = 0;
}

void ObjectCopy::pushObjectCopys()
{
    d->copyHandles.append(d->movieHandle.load());
    d->copySizes.append(d->dataSize.load());
}

void ObjectCopy::beginCopying()
{
    d->copyIndex = 0;
}
void ObjectCopy::nextCopy()
{
    ++d->copyIndex;
}

void ObjectCopy::setObjectCopyToCurrent()
{
    if (d->copyIndex < 0 || d->copyIndex >= d->copyHandles.size())
        return;
    d->movieHandle.store(d->copyHandles.at(d->copyIndex));
    d->dataSize.store(d->copySizes.at(d->copyIndex));
}

int ObjectCopy::currentObjectCopyIndex() const
{
    return d->copyIndex;
}
int ObjectCopy::objectCopysCount() const
{
    return int(d->copyHandles.size());
}
uint ObjectCopy::objectCopyHandle(int index) const
{
    return index >= 0 && index < d->copyHandles.size() ? d->copyHandles.at(index) : 0;
}
bool ObjectCopy::isFinalObjectCopy() const
{
    return d->copyHandles.size() <= d->copyIndex;
}

QString ObjectCopy::currentObjectCopySizeString() const
{
    double sum = 0;
    for (int i = 0; i < d->copyIndex && i < d->copySizes.size(); ++i)
        sum += double(d->copySizes.at(i));
    return mebibytes(sum);
}

QString ObjectCopy::totalObjectCopysSizeString() const
{
    double sum = 0;
    for (quint64 size : d->copySizes)
        sum += double(size);
    return mebibytes(sum);
}

// ---- naming ----

bool ObjectCopy::makeFileName(uint format, QString &fileName, QString &folder, QString &filePath, int, int handle,
                              bool newNumber, QString uuid)
{
    NamedFile file;
    if (!nameObject(format, handle, newNumber, std::move(uuid), file))
        return false;
    fileName = file.fileName;
    folder = file.folder;
    filePath = file.filePath;
    return true;
}

void ObjectCopy::releaseFileName(const QString &filePath)
{
    FileNameReservations::release(filePath);
}

} // namespace kavrotether
