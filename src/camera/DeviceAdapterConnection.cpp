// DeviceAdapter: SDK registration, the event worker's thread, the camera
// table and the per-camera locks.

#include "DeviceAdapter.h"

#include "DeviceAdapterCallback.h"
#include "transfer/FileNaming.h"

#include <QDebug>
#include <QStringList>
#include <QThread>

#include <algorithm>

namespace kavrotether {

namespace {
// How often the close looks whether a firmware write has ended.
constexpr unsigned long kFirmwareWaitStepMs = 10;
} // namespace

void DeviceAdapter::camera_list_load_setting_file()
{
    auto file = DeviceAdapterData::openCameraListFile();
    // A count from the file is untrusted: the list holds at most its capacity.
    const int count = qBound(0, file->value(QStringLiteral("NumberOfCamera"), 0).toInt(),
                             DeviceAdapterData::kSavedCameraCapacity);
    QStringList serials;
    for (int i = 0; i < count; ++i)
        serials << file->value(QStringLiteral("CameraID%1").arg(i + 1)).toString();
    // A missing or empty key is a gap, not a camera: the entries close up.
    d->savedCameraList.assignSerials(serials);
}

void DeviceAdapter::ptpip_enhance_security_load_pw_list()
{
    auto file = DeviceAdapterData::openPasswordFile();
    QMap<QString, QString> passwords;
    const QStringList keys = file->allKeys();
    for (const QString &key : keys)
        passwords.insert(key, file->value(key).toString());
    QMutexLocker g(&d->savedPasswordMapLock);
    d->savedPasswordMap = passwords;
}

Utilities::Ternary DeviceAdapter::adp_KVR_func_api_Init()
{
    // A program that finished the SDK and starts it again may run its
    // threads again.
    m_connectWorker.reopen();
    m_deviceSearch.reopenThreads();
    m_eventWorker.reopen();
    m_liveViewManager.reopen();
    QMutexLocker g(&sdkMutex);
    (void)KVR_func_api_Init();
    m_sdkInitialised = true;
    // Whoever held a lock has let it go.
    m_stopLocks.reset();
    {
        QMutexLocker fwup(&d->fwupRequestMutex);
        d->fwupClosed = false;
    }
    m_pictureWait.reset();
    m_expected.reset();
    {
        std::lock_guard<std::mutex> given(m_givenUpLock);
        m_givenUp.clear();
        m_namedBeforeAnnounced.clear();
        m_objectsAfterClose.clear();
    }
    return Utilities::Ternary_True;
}

void DeviceAdapter::beginClose()
{
    m_stopLocks.beginClose();
}

std::unique_lock<QMutex> DeviceAdapter::lockSdkForStop(const char *step)
{
    return m_stopLocks.take(sdkMutex, "the SDK lock", step);
}

Utilities::Ternary DeviceAdapter::adp_KVR_func_api_Finish()
{
    // The threads take the SDK lock: they stop before it is taken here.
    stopBackgroundThreads();
    const std::unique_lock<QMutex> g = lockSdkForStop("the SDK's finish");
    if (!g.owns_lock())
        return Utilities::Ternary_False;
    return finishSdkLocked();
}

void DeviceAdapter::finishSdkIfInitialised()
{
    stopBackgroundThreads();
    const std::unique_lock<QMutex> g = lockSdkForStop("the SDK's finish");
    if (g.owns_lock() && m_sdkInitialised)
        (void)finishSdkLocked();
}

Utilities::Ternary DeviceAdapter::finishSdkLocked()
{
    const bool ok = KVR_func_api_Finish() == 1;
    if (ok)
        m_sdkInitialised = false;
    return Utilities::ternaryOf(ok);
}

const std::vector<DeviceAdapter::OwnStop> &DeviceAdapter::ownStops()
{
    // First what starts other work (a search selects cameras, the connect
    // thread lists them, the reader queues reads), last the worker that runs
    // what they queued. Each stays closed until the SDK is initialised again.
    static const std::vector<OwnStop> stops = {
        {"device search", [](DeviceAdapter &a) { a.m_deviceSearch.closeSearch(); }},
        {"network connect", [](DeviceAdapter &a) { a.stopConnectThread(); }},
        {"post-connect reader", [](DeviceAdapter &a) { a.m_deviceSearch.closeConnectInitData(); }},
        {"event worker",
         [](DeviceAdapter &a) {
             a.stopCallbackThread();
             a.m_eventWorker.close(0);
         }},
        // Started and stopped by the handlers above; its fetch threads read
        // frames until told otherwise.
        {"live view", [](DeviceAdapter &a) { a.m_liveViewManager.close(a.m_stopLocks); }},
    };
    return stops;
}

void DeviceAdapter::stopBackgroundThreads()
{
    for (const OwnStop &step : ownStops())
        step.stop(*this);
    // Walks a copy: a stop may append another.
    const std::vector<BackgroundStop> appended = m_appendedStops;
    for (const BackgroundStop &step : appended)
        step.stop();
}

void DeviceAdapter::appendBackgroundStop(const QString &name, std::function<void()> stop)
{
    m_appendedStops.push_back({name, std::move(stop)});
}

QStringList DeviceAdapter::backgroundStopNames() const
{
    QStringList names;
    for (const OwnStop &step : ownStops())
        names << QString::fromLatin1(step.name);
    for (const BackgroundStop &step : m_appendedStops)
        names << step.name;
    return names;
}

Utilities::Ternary DeviceAdapter::adp_KVR_func_api_Reg_NotifyCallback()
{
    // A worker that runs already keeps running (also one that did not stop
    // in time), and an attached receiver is stepped by its owner.
    if (callbackReceiverObject() || m_eventWorker.isRunning())
        return Utilities::Ternary_True;
    auto receiver = std::make_shared<DeviceAdapterCallback>();
    receiver->setWakeUp([this] { m_eventWorker.wake(); });
    if (!m_eventWorker.startQueue([receiver] { return receiver->runNext(); }))
        return Utilities::Ternary_False;
    {
        QMutexLocker g(&callbackReceiverLock);
        callbackReceiver = receiver.get();
    }
    m_ownedReceiver = std::move(receiver);
    // The callbacks queue into the receiver: registered once it is there.
    DeviceAdapterCallback::CallbackRegist();
    m_callbacksRegistered = true;
    return Utilities::Ternary_True;
}

DeviceAdapterCallback *DeviceAdapter::callbackReceiverObject() const
{
    QMutexLocker g(&callbackReceiverLock);
    return callbackReceiver;
}

bool DeviceAdapter::attachCallbackReceiver(DeviceAdapterCallback *receiver)
{
    if (m_ownedReceiver || m_eventWorker.isRunning())
        return false;
    QMutexLocker g(&callbackReceiverLock);
    callbackReceiver = receiver;
    return true;
}

void DeviceAdapter::stopCallbackThread()
{
    // A firmware write cut off can leave the camera unable to start: one
    // under way is waited for, as long as the camera takes, whatever the
    // stop's time limit; none begins from now on.
    {
        QMutexLocker g(&d->fwupRequestMutex);
        d->fwupClosed = true;
    }
    while (d->fwupInCall.load())
        QThread::msleep(kFirmwareWaitStepMs);
    // Counted while the receiver still counts the announcements, and once
    // its worker takes no more of them: one announced meanwhile is named
    // with those left waiting, never saved as well.
    DeviceAdapterCallback *receiver = callbackReceiverObject();
    if (receiver)
        receiver->RequestInterruption();
    nameExpectedPictures();
    if (!m_ownedReceiver)
        return;
    // Nothing queued from now on would run: take the receiver away from the
    // enqueuers and the SDK's callbacks first.
    {
        QMutexLocker g(&callbackReceiverLock);
        callbackReceiver = nullptr;
    }
    // Bounded; a worker still in its handler keeps its receiver alive itself.
    // Once the close's wait saw it held in a call for the stop's time limit,
    // it is not waited for again.
    m_eventWorker.stop(m_pictureWait.gaveUp() ? 0 : WorkerThread::stopTimeLimitMs());
    // What waited behind it never runs: the pictures among it are named,
    // and so are the movies announced there.
    std::vector<PictureAtClose> pictures;
    const std::deque<CallbackQueueItem> pending = m_ownedReceiver->pendingItems();
    for (const CallbackQueueItem &item : pending)
        if (item.cb_event_type == CameraEventCode::ObjectReqTransfer && !namedBeforeAnnounced(item.cb_event_uuid))
            pictures.emplace_back(item.cb_event_uuid, item.cb_event_param);
    // By the names the photographer finds them under on the card.
    askFileNamesAtClose(pictures);
    recordPicturesGivenUp(pictures, false);
    // An announcement with no transfer request behind it is a movie's.
    std::vector<PictureAtClose> movies;
    for (const CallbackQueueItem &item : pending)
        if (item.cb_event_type == CameraEventCode::ObjectAdd
            && std::none_of(pending.begin(), pending.end(), [&item](const CallbackQueueItem &request) {
                   return request.cb_event_type == CameraEventCode::ObjectReqTransfer
                          && request.cb_event_param == item.cb_event_param
                          && request.cb_event_uuid == item.cb_event_uuid;
               })
            && noteObjectAfterClose(item.cb_event_uuid, item.cb_event_param))
            movies.emplace_back(item.cb_event_uuid, item.cb_event_param);
    if (!movies.empty())
        qWarning().noquote() << "DeviceAdapter: movies not offered by the close, waiting behind a camera call:"
                             << picturesNamedAtClose(this, movies);
    const QString unsaved = picturesNamedAtClose(this, pictures);
    if (!unsaved.isEmpty())
        qWarning().noquote() << "DeviceAdapter: pictures not saved by the close, waiting behind a camera call:"
                             << unsaved;
    if (m_callbacksRegistered) {
        DeviceAdapterCallback::CallbackUnRegist();
        m_callbacksRegistered = false;
    }
    m_ownedReceiver.reset();
}

QString DeviceAdapter::camera_list_get_selected_camera_uuid() const
{
    return d->selectedCameraUuid.load();
}

void DeviceAdapter::setSelectedCameraUuid(const QString &uuid)
{
    d->selectedCameraUuid.store(uuid);
}

bool DeviceAdapter::isMultiviewMode() const
{
    return d->multiviewMode.load();
}

void DeviceAdapter::setMultiviewModeValue(bool multiMode)
{
    if (d->multiviewMode.store(multiMode))
        emit isMultiviewModeChanged(multiMode);
}

bool DeviceAdapter::isFwupProcessing() const
{
    return d->fwupRunning.load();
}

QString DeviceAdapter::getFwupProcessingUUID() const
{
    return d->fwupUuid.load();
}

void DeviceAdapter::setDisconnectInFwup(bool on)
{
    d->fwupDisconnected.store(on);
}

DeviceAdapter::DeviceMutex DeviceAdapter::getOrCreateDeviceMutex(const QString &uuid)
{
    QMutexLocker g(&d->deviceMutexMapLock);
    DeviceMutex &slot = d->deviceMutexMap[uuid];
    if (!slot)
        slot = std::make_shared<QMutex>();
    return slot;
}

void DeviceAdapter::deleteDeviceMutex(const QString &uuid)
{
    QMutexLocker g(&d->deviceMutexMapLock);
    d->deviceMutexMap.remove(uuid);
}

void DeviceAdapter::dev_mutex_delete_all()
{
    QMutexLocker g(&d->deviceMutexMapLock);
    d->deviceMutexMap.clear();
}

bool DeviceAdapter::hasDeviceMutex(const QString &uuid)
{
    QMutexLocker g(&d->deviceMutexMapLock);
    return d->deviceMutexMap.contains(uuid);
}

DeviceAdapter::DeviceMutex DeviceAdapter::DeviceLock::mutexOf(DeviceAdapter &adapter, const QString &uuid)
{
    // Queued commands carry an empty UUID for the selected camera; its calls
    // need its lock as much as any other's.
    const QString key = uuid.isEmpty() ? adapter.camera_list_get_selected_camera_uuid() : uuid;
    QMutexLocker g(&adapter.d->deviceMutexMapLock);
    return adapter.d->deviceMutexMap.value(key);
}

DeviceAdapter::DeviceLock::DeviceLock(DeviceAdapter &adapter, const QString &uuid) : m_mutex(mutexOf(adapter, uuid))
{
    if (m_mutex && adapter.connectionType() == kConnectionLan) {
        m_mutex->lock();
        m_locked = true;
    }
}

DeviceAdapter::DeviceLock::DeviceLock(DeviceAdapter &adapter, const QString &uuid, const char *step)
    : m_mutex(mutexOf(adapter, uuid))
{
    if (!m_mutex || adapter.connectionType() != kConnectionLan)
        return;
    const QByteArray lock = "the lock of camera "
                            + (uuid.isEmpty() ? adapter.camera_list_get_selected_camera_uuid() : uuid).toUtf8();
    std::unique_lock<QMutex> g = adapter.m_stopLocks.take(*m_mutex, lock.constData(), step);
    m_locked = g.owns_lock();
    m_givenUp = !m_locked;
    // Let go by this guard's destructor.
    (void)g.release();
}

DeviceAdapter::DeviceLock::~DeviceLock()
{
    if (m_locked)
        m_mutex->unlock();
}

bool DeviceAdapter::addCameraToTable(const QString &uuid, const CameraInfo &info)
{
    QMutexLocker g(&d->cameraTableMutex);
    if (!d->cameraTable.contains(uuid) && d->cameraTable.size() >= kMaxCameras)
        return false;
    d->cameraTable.insert(uuid, info);
    return true;
}

bool DeviceAdapter::removeCameraFromTable(const QString &uuid)
{
    QMutexLocker g(&d->cameraTableMutex);
    return d->cameraTable.remove(uuid) > 0;
}

int DeviceAdapter::cameraTableCount()
{
    QMutexLocker g(&d->cameraTableMutex);
    return int(d->cameraTable.size());
}

bool DeviceAdapter::cameraInfoByUuid(const QString &uuid, CameraInfo *out)
{
    QMutexLocker g(&d->cameraTableMutex);
    const auto it = d->cameraTable.constFind(uuid);
    if (it == d->cameraTable.constEnd())
        return false;
    if (out)
        *out = *it;
    return true;
}

QStringList DeviceAdapter::cameraTableUuids()
{
    QMutexLocker g(&d->cameraTableMutex);
    return d->cameraTable.keys();
}

namespace {

struct CameraAtClose
{
    QString name;
    QString serialNo;
};

// Each camera by the name the user knows it by, its UUID when the camera
// table could not be had within the close's allowance (or there is no
// adapter) or the camera is gone.
template<typename Table>
CameraAtClose cameraAtClose(const Table *table, const QString &id)
{
    if (table) {
        const auto it = table->constFind(id);
        if (it != table->constEnd()) {
            const QString name = it->individualId.isEmpty() ? it->modelName : it->individualId;
            return {name.isEmpty() ? id : name, it->serialNo};
        }
    }
    return {id, QString()};
}

} // namespace

QString DeviceAdapter::picturesNamedAtClose(DeviceAdapter *adapter, const std::vector<PictureAtClose> &pictures)
{
    if (pictures.empty())
        return {};
    const QString selected = adapter ? adapter->camera_list_get_selected_camera_uuid() : QString();
    std::unique_lock<std::recursive_timed_mutex> table;
    if (adapter)
        table = adapter->m_stopLocks.take(adapter->d->cameraTableMutex, "the camera table",
                                          "naming the pictures the close leaves unsaved");
    const auto *cameras = table.owns_lock() ? &adapter->d->cameraTable : nullptr;
    QStringList named;
    for (const PictureAtClose &picture : pictures)
        named << pictureNamedAtClose(cameraAtClose(cameras, picture.uuid.isEmpty() ? selected : picture.uuid).name,
                                     picture.handle, picture.file);
    return named.join(QStringLiteral(", "));
}

void DeviceAdapter::askFileNamesAtClose(std::vector<PictureAtClose> &pictures)
{
    // Kept by the asking thread's run too: a camera that does not answer
    // leaves it there.
    struct Asked
    {
        std::mutex lock;
        std::condition_variable answered;
        std::vector<PictureAtClose> pictures;
        std::vector<std::size_t> places;
        std::size_t count = 0;
    };
    const auto asked = std::make_shared<Asked>();
    const QString selected = camera_list_get_selected_camera_uuid();
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        if (!pictures[i].file.isEmpty() || pictures[i].handle == 0)
            continue;
        asked->pictures.emplace_back(pictures[i].uuid.isEmpty() ? selected : pictures[i].uuid, pictures[i].handle);
        asked->places.push_back(i);
    }
    if (asked->pictures.empty())
        return;
    WorkerThread asker(QStringLiteral("file names at the close"));
    const bool started = asker.start([this, asked](WorkerThread::Run &run) {
        for (std::size_t i = 0; i < asked->pictures.size() && !run.stopRequested(); ++i) {
            const QString file = naming::safeBaseName(
                objectFileName(asked->pictures[i].handle, asked->pictures[i].uuid));
            std::lock_guard<std::mutex> g(asked->lock);
            asked->pictures[i].file = file;
            asked->count = i + 1;
            asked->answered.notify_all();
        }
    });
    if (!started)
        return;
    const bool answered = m_stopLocks.waitWithin([&asked](std::chrono::milliseconds left) {
        std::unique_lock<std::mutex> g(asked->lock);
        return asked->answered.wait_for(g, left, [&asked] { return asked->count == asked->pictures.size(); });
    });
    // Once every camera has answered the thread only returns; one still in
    // a camera call is left to end once it is back.
    (void)asker.stop(answered ? WorkerThread::stopTimeLimitMs() : 0);
    std::lock_guard<std::mutex> g(asked->lock);
    for (std::size_t i = 0; i < asked->count; ++i)
        pictures[asked->places[i]].file = asked->pictures[i].file;
}

void DeviceAdapter::recordPicturesGivenUp(const std::vector<PictureAtClose> &pictures, bool inFlight)
{
    // A save that did not finish while its camera was still answering was
    // cut short by the close; after the wait gave up on it, the camera had
    // stopped answering.
    const bool cutShort = inFlight && !m_pictureWait.gaveUp();
    const QString selected = camera_list_get_selected_camera_uuid();
    std::lock_guard<std::mutex> g(m_givenUpLock);
    for (const PictureAtClose &picture : pictures) {
        // Named as a picture: not as a movie as well.
        m_objectsAfterClose.erase(
            std::remove(m_objectsAfterClose.begin(), m_objectsAfterClose.end(),
                        PictureAtClose(picture.uuid.isEmpty() ? selected : picture.uuid, picture.handle)),
            m_objectsAfterClose.end());
        m_givenUp.push_back({picture.uuid, picture.handle, inFlight, cutShort, false, false, picture.file});
    }
}

bool DeviceAdapter::accountedAtClose(const PictureAtClose &object) const
{
    const QString selected = camera_list_get_selected_camera_uuid();
    return std::find(m_objectsAfterClose.begin(), m_objectsAfterClose.end(), object) != m_objectsAfterClose.end()
           || std::any_of(m_givenUp.begin(), m_givenUp.end(), [&](const PictureGivenUp &picture) {
                  return picture.handle != 0 && picture.handle == object.handle
                         && (picture.uuid.isEmpty() ? selected : picture.uuid) == object.uuid;
              });
}

bool DeviceAdapter::noteObjectAfterClose(const QString &uuid, quint32 handle)
{
    // Only the selected camera's movies are offered, and only to a
    // computer that takes them.
    const int target = fileTarget();
    const QString selected = camera_list_get_selected_camera_uuid();
    if ((target != Utilities::FLTG_PcOnly && target != Utilities::FLTG_PcAndCamera)
        || (!uuid.isEmpty() && uuid != selected))
        return false;
    const PictureAtClose object(uuid.isEmpty() ? selected : uuid, handle);
    std::lock_guard<std::mutex> g(m_givenUpLock);
    if (accountedAtClose(object))
        return false;
    m_objectsAfterClose.push_back(object);
    return true;
}

void DeviceAdapter::movieWithdrawnAtClose(uint handle)
{
    if (noteObjectAfterClose(QString(), handle))
        qWarning().noquote() << "DeviceAdapter: movies not offered by the close, held by the window for an offer:"
                             << picturesNamedAtClose(this, {{QString(), handle}});
}

void DeviceAdapter::nameRequestAfterClose(const QString &uuid, quint32 handle)
{
    {
        // A still: its request, here, is what names it.
        const QString camera = uuid.isEmpty() ? camera_list_get_selected_camera_uuid() : uuid;
        std::lock_guard<std::mutex> g(m_givenUpLock);
        const auto it = std::find(m_objectsAfterClose.begin(), m_objectsAfterClose.end(),
                                  PictureAtClose(camera, handle));
        if (it != m_objectsAfterClose.end())
            m_objectsAfterClose.erase(it);
    }
    if (namedBeforeAnnounced(uuid))
        return;
    recordPicturesGivenUp({{uuid, handle}}, false);
    qWarning().noquote() << "DeviceAdapter: pictures not saved by the close, asked for after it stopped the transfers:"
                         << picturesNamedAtClose(nullptr, {{uuid, handle}});
}

bool DeviceAdapter::namedBeforeAnnounced(const QString &uuid)
{
    const QString camera = uuid.isEmpty() ? camera_list_get_selected_camera_uuid() : uuid;
    std::lock_guard<std::mutex> g(m_givenUpLock);
    const auto it = m_namedBeforeAnnounced.find(camera);
    if (it == m_namedBeforeAnnounced.end() || it.value() <= 0)
        return false;
    --it.value();
    return true;
}

QVariantList DeviceAdapter::picturesGivenUpAtClose()
{
    std::vector<PictureGivenUp> givenUp;
    std::vector<PictureAtClose> movies;
    {
        std::lock_guard<std::mutex> g(m_givenUpLock);
        givenUp = m_givenUp;
        movies = m_objectsAfterClose;
    }
    for (const PictureAtClose &movie : movies)
        givenUp.push_back({movie.uuid, movie.handle, false, false, false, true});
    if (givenUp.empty())
        return {};
    // First the saves a camera did not finish: their cameras stopped
    // answering, and held up the rest.
    std::stable_partition(givenUp.begin(), givenUp.end(), [](const PictureGivenUp &p) { return p.inFlight; });
    const QString selected = camera_list_get_selected_camera_uuid();
    const std::unique_lock<std::recursive_timed_mutex> table = m_stopLocks.take(
        d->cameraTableMutex, "the camera table", "telling the pictures the close left unsaved");
    const auto *cameras = table.owns_lock() ? &d->cameraTable : nullptr;
    QVariantList list;
    for (const PictureGivenUp &picture : givenUp) {
        const CameraAtClose camera = cameraAtClose(cameras, picture.uuid.isEmpty() ? selected : picture.uuid);
        // A camera not found keeps nothing the photographer may count on.
        list << QVariantMap{
            {QStringLiteral("camera"), camera.name},
            {QStringLiteral("object"), picture.handle},
            {QStringLiteral("file"), picture.file},
            {QStringLiteral("inFlight"), picture.inFlight},
            {QStringLiteral("cutShort"), picture.cutShort},
            {QStringLiteral("exposureOpen"), picture.exposureOpen},
            {QStringLiteral("movie"), picture.movie},
            {QStringLiteral("cardKeeps"), !camera.serialNo.isEmpty() && cardKeepsPictures(camera.serialNo)}};
    }
    return list;
}

int DeviceAdapter::picturesOnTheirWay()
{
    int count = 0;
    quint64 announced = 0;
    const bool receiving = withCallbackReceiver([&](DeviceAdapterCallback &receiver) {
        count = receiver.picturesOnTheirWay();
        if (m_expected)
            announced = receiver.picturesAnnounced(m_expected->uuid);
    });
    // An ended exposure's files count until its camera announces them:
    // another camera's pictures are not among them.
    if (receiving && m_expected)
        count += m_expected->missing(announced);
    return count;
}

quint64 DeviceAdapter::picturesAnnounced(const QString &uuid)
{
    quint64 announced = 0;
    (void)withCallbackReceiver([&](DeviceAdapterCallback &receiver) { announced = receiver.picturesAnnounced(uuid); });
    return announced;
}

Utilities::Ternary DeviceAdapter::endExposureAtClose()
{
    const int quality = imgInfoQuality();
    const bool twoFiles = quality == Utilities::ImgInfoQ_Raw_Fine || quality == Utilities::ImgInfoQ_Raw_Std
                          || quality == Utilities::ImgInfoQ_Raw_Heif_Fine
                          || quality == Utilities::ImgInfoQ_Raw_Heif_Std;
    // Counted from before the end: the camera may announce the files while
    // the call is still under way.
    const QString uuid = camera_list_get_selected_camera_uuid();
    const ExpectedPictures expected{uuid, picturesAnnounced(uuid), twoFiles ? 2 : 1};
    const Utilities::Ternary ended = adp_KVR_func_api_Rec_Ctrl_Release_cont_end();
    if (ended == Utilities::Ternary_True) {
        m_expected = expected;
        return ended;
    }
    // The shutter stays open and no picture comes: the photographer learns
    // of the exposure in the close's box, the one thing to do being at the
    // camera.
    {
        std::lock_guard<std::mutex> g(m_givenUpLock);
        m_givenUp.push_back({uuid, 0, false, false, true});
    }
    qWarning().noquote() << "DeviceAdapter: the camera did not end the exposure at the close, its shutter is open:"
                         << picturesNamedAtClose(this, {{uuid, 0}});
    return ended;
}

void DeviceAdapter::nameExpectedPictures()
{
    const std::optional<ExpectedPictures> expected = std::exchange(m_expected, std::nullopt);
    const int missing = expected ? expected->missing(picturesAnnounced(expected->uuid)) : 0;
    if (missing == 0)
        return;
    // A camera slow to announce them (one that reduces a long exposure's
    // noise first) may still do so: those are not named again.
    {
        std::lock_guard<std::mutex> g(m_givenUpLock);
        m_namedBeforeAnnounced[expected->uuid] += missing;
    }
    // Never announced: a camera that stayed silent did not deliver them;
    // ones the photographer did not wait for, the close left behind.
    const std::vector<PictureAtClose> pictures(std::size_t(missing), PictureAtClose{expected->uuid, 0});
    recordPicturesGivenUp(pictures, m_pictureWait.gaveUp());
    qWarning().noquote() << "DeviceAdapter: files of the exposure the close ended were not announced:"
                         << picturesNamedAtClose(this, pictures);
}

} // namespace kavrotether
