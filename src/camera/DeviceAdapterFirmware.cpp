// DeviceAdapter: firmware update of one camera and the small camera queries
// of the interface.

#include "DeviceAdapter.h"

#include <QFile>

#include <algorithm>

#include "DeviceAdapterCallback.h"
#include "core/CheckedFiles.h"

namespace kavrotether {

namespace {

// Goes into the request as fwupFixedValue and from there into the SDK parameter's timeoutMs field.
constexpr quint32 kFwupFixedValue = 10000;
// The only value of the camera's kExtSupportFwup byte that sets fwupSupport in the update
// parameter; any other value, 1 included, sends 0.
constexpr quint8 kFwupSupported = 2;
const QString kAllCameras = QStringLiteral("ALL");

} // namespace

// Stores the request under fwupRequestMutex, marks an update running and queues a FirmwareUpdate
// command; it returns true only when the queue answers Ternary_True, and on any other answer every
// field it set is put back.
bool DeviceAdapter::adp_KVR_func_api_FirmwareUpdate_start(QString device_uuid, QString path, bool bNeedReset)
{
    // Local 8-bit bytes are what gets copied; at most KVR_FWUP_PATH_MAX of them are accepted, so a
    // path of exactly that many bytes still leaves the buffer's last byte zero.
    const QByteArray bytes = path.toLocal8Bit();
    // A second request while one runs would change the file under the
    // running update; a path that does not fit is refused, not cut.
    if (bytes.isEmpty() || bytes.size() > qsizetype(KVR_FWUP_PATH_MAX) || d->fwupRunning.load())
        return false;
    {
        QMutexLocker g(&d->fwupRequestMutex);
        d->fwupPath.fill(0);
        std::copy(bytes.cbegin(), bytes.cend(), d->fwupPath.begin());
        d->fwupPathLength = quint32(bytes.size());
        d->fwupFixedValue = kFwupFixedValue;
        d->fwupResetFlag = bNeedReset ? 1 : 0;
    }
    d->fwupResult.store(0);
    d->fwupUuid.store(device_uuid);
    d->fwupRunning.store(true);
    if (enqueueCommand(WorkerCommandCode::FirmwareUpdate, 0, QString()) == Utilities::Ternary_True)
        return true;
    // Nobody would run it: the receiver's filters must not keep dropping
    // this camera's events for an update that never comes.
    d->fwupRunning.store(false);
    d->fwupUuid.store(QString());
    QMutexLocker g(&d->fwupRequestMutex);
    d->fwupPath.fill(0);
    d->fwupPathLength = 0;
    d->fwupResetFlag = 0;
    return false;
}

// Copies the stored request, writes the firmware under the camera's device lock, then rebuilds the
// selection and live view around the outcome and clears the request; it returns true only when the
// recorded result is 1.
Utilities::Ternary DeviceAdapter::adp_KVR_func_api_FirmwareUpdate()
{
    // One byte longer than the path limit; that byte is forced to NUL below, so the path ends
    // there whatever length was stored.
    std::array<char, KVR_FWUP_PATH_MAX + 1> path{};
    kvr_struct_fwup_param param{};
    {
        QMutexLocker g(&d->fwupRequestMutex);
        path = d->fwupPath;
        param.pathLength = std::min<quint32>(d->fwupPathLength, KVR_FWUP_PATH_MAX);
        param.timeoutMs = d->fwupFixedValue;
        param.reset = quint8(d->fwupResetFlag);
    }
    path.back() = '\0';
    param.path = path.data();
    const QString uuid = d->fwupUuid.load();
    const QString file = QLatin1Char('/') + QString::fromLocal8Bit(path.data());
    // Only a file is firmware: a folder has a size too.
    QFile firmware(file);
    // Size 0 when the file cannot be opened as a regular file; a size of 0 or less records result
    // 0, and further down it skips the write.
    const qint64 size = checkedfiles::openRegularForReading(firmware) ? firmware.size() : 0;
    firmware.close();
    if (size <= 0)
        d->fwupResult.store(0);

    CameraInfo camera;
    (void)cameraInfoByUuid(uuid, &camera);
    param.fwupSupport = camera.extInfoTail[CameraInfo::kExtSupportFwup] == kFwupSupported ? 1 : 0;

    // The camera cannot stream while it takes the new firmware.
    const bool liveViewWasOn = d->liveViewOn.load();
    if (liveViewWasOn) {
        d->liveViewOn.store(false);
        m_liveViewManager.ForceStop();
        waitForLiveViewStop();
        setLiveviewPause();
    }

    // The close waits for a write under way (stopCallbackThread); one that
    // has not begun when the close comes does not begin.
    bool write = size > 0;
    if (write) {
        // Reading fwupClosed and setting fwupInCall under the same lock means a close either sees
        // the call under way or keeps it from starting.
        QMutexLocker g(&d->fwupRequestMutex);
        write = !d->fwupClosed;
        d->fwupInCall.store(write);
    }
    if (write) {
        DeviceLock lock(*this, uuid);
        // The outcome is what the firmware status handler recorded while the
        // call ran, not the call's own result.
        (void)KVR_func_api_FirmwareUpdate(&param, uuid.toLocal8Bit().constData(), nullptr);
    }

    // A restart is a fwupDataFrame of 100 or more with a nonzero result, or a disconnect seen
    // during the update: 100 with result 1 counts, 100 with result 0 counts only if disconnected.
    const bool restarted = (d->fwupDataFrame.load() >= 100 && d->fwupResult.load() != 0) || d->fwupDisconnected.load();
    bool emptied = false;
    const QString selected = d->selectedCameraUuid.load();
    int switchTo = -1;
    if (restarted) {
        bool removed = false;
        // Under the table lock, the updated camera is closed and removed; if it was the selected
        // one, the first other key becomes selected, and the live-view manager, the
        // selected-camera info and switchTo follow it.
        withCameraTable([&](QMap<QString, CameraInfo> &table) {
            if (table.contains(uuid)) {
                adp_KVR_func_api_CloseDevice(uuid);
                table.remove(uuid);
                removed = true;
            }
            emptied = table.isEmpty();
            if (emptied || selected != uuid)
                return;
            const auto other = std::find_if(table.keyBegin(), table.keyEnd(),
                                            [&](const QString &key) { return key != uuid; });
            if (other == table.keyEnd())
                return;
            d->selectedCameraUuid.store(*other);
            _MULTIVIEW_DEVICE_PARAM p;
            if (CreateMultiviewParam(*other, &p))
                m_liveViewManager.SetSelectedCameraUUID(p);
            setCameraInfoOfSelectedCamera(*other);
            setIsCamerasConnected(true);
            switchTo = table.value(*other).devIndex;
        });
        if (removed)
            emit cameraListChanged();
    }
    // After a restart, a different selected camera is refreshed here because the lambda left it
    // alone; without a restart, the updated camera is refreshed only when it is the selected one.
    if (!emptied && (restarted ? selected != uuid : selected == uuid)) {
        setCameraInfoOfSelectedCamera(selected);
        setIsCamerasConnected(true);
        CameraInfo info;
        if (cameraInfoByUuid(selected, &info))
            switchTo = info.devIndex;
    }
    if (switchTo >= 0)
        emit switchCameraNotify(switchTo);

    // Live view comes back only if it was on, a camera remains and the video output is visible;
    // single view restarts its streams only without power saving or with power tether on, and
    // otherwise stays paused.
    if (!emptied && liveViewWasOn && m_videoSource.getVideoOutVisibleStatus()) {
        if (isMultiviewMode()) {
            adp_KVR_func_api_Ctrl_LiveView_Start();
        } else if (!camSupportPowerSaving() || pwTetherConnectMode() == Utilities::PwTether_ON) {
            adp_KVR_func_api_Ctrl_LiveView_Start();
            adp_KVR_func_api_LiveView_Str_Get_Recom_Img_Start();
            adp_KVR_func_api_LiveView_Str_Get_Trans_Img_Start();
        } else {
            setLiveviewPause();
        }
    }

    {
        // Cleared before fwupRunning drops, so a start accepted once the flag is false cannot have
        // its new request wiped by this cleanup.
        QMutexLocker g(&d->fwupRequestMutex);
        d->fwupPath.fill(0);
        d->fwupPathLength = 0;
        d->fwupResetFlag = 0;
    }
    d->fwupUuid.store(QString());
    d->fwupRunning.store(false);
    d->fwupDisconnected.store(false);
    // What the write left is done with: the close's wait ends here.
    d->fwupInCall.store(false);
    const quint8 result = d->fwupResult.load();
    emit firmwareUpdateCompleted();
    // With no camera left, the connection type falls back to LAN and the connected state and
    // selected serial are cleared; lanConnected is cleared only when the type now reads as LAN.
    if (emptied) {
        adp_KVR_func_api_ptpip_Set_Connection_Type(kConnectionLan);
        setIsCamerasConnected(false);
        setCamCurrentSelectedSerialNoValue(QString());
        if (connectionType() == kConnectionLan)
            d->lanConnected.store(false);
    }
    return Utilities::ternaryOf(result == 1);
}

// Counts powered cameras: in multi view each adds its liveViewEnable value, while in single view
// each enabled camera counts once and the selected one counts even when disabled. Example: three
// powered cameras with liveViewEnable 1, 0, 0 and the second one selected give 1 in multi view and
// 2 in single view.
int DeviceAdapter::getLiveviewDevNum()
{
    const bool multiview = isMultiviewMode();
    const QString selected = d->selectedCameraUuid.load();
    QMutexLocker g(&d->cameraTableMutex);
    int count = 0;
    for (auto it = d->cameraTable.cbegin(); it != d->cameraTable.cend(); ++it) {
        if (it->powerOnMode == 0)
            continue;
        if (multiview)
            count += it->liveViewEnable;
        else if (it->liveViewEnable != 0 || it.key() == selected)
            ++count;
    }
    return count;
}

QStringList DeviceAdapter::checkRestoreCompatible(QString uuid)
{
    auto compatible = [this](const QString &key) {
        KVR_STRUCT_SETUP_FILES_CFG_COMPATIBLE record{};
        DeviceLock lock(*this, key);
        // Compatible only when the SDK call returns 1 and the record's compatible field is 1; each
        // check holds that camera's DeviceLock.
        return KVR_func_api_SetupFilesConfigSetting_Get_Compatible(&record, key.toLocal8Bit().constData(), nullptr) == 1
               && record.compatible == 1;
    };
    QStringList ids;
    // Never an empty UUID: the lock guard would read it as the selected camera.
    if (uuid.isEmpty())
        return ids;
    if (uuid != kAllCameras) {
        if (!compatible(uuid))
            return ids;
        CameraInfo info;
        if (cameraInfoByUuid(uuid, &info))
            ids << info.individualId;
        return ids;
    }
    const QStringList saved = d->savedCameraList.serials();
    // The saved serials are read before this lock; each camera's DeviceLock is then taken while
    // the table lock is held, and an ID is added once per matching saved entry.
    QMutexLocker g(&d->cameraTableMutex);
    for (auto it = d->cameraTable.cbegin(); it != d->cameraTable.cend(); ++it) {
        for (const QString &serial : saved) {
            if (serial != it->serialNo || it->powerOnMode == 0)
                continue;
            if (compatible(it.key()))
                ids << it->individualId;
        }
    }
    return ids;
}

Utilities::AFFrameColor DeviceAdapter::afFrameColor() const
{
    return static_cast<Utilities::AFFrameColor>(d->afFrameColor.load());
}

void DeviceAdapter::setAfFrameColorValue(Utilities::AFFrameColor value)
{
    // Emitted only when store reports a change, so storing the same colour again stays silent.
    if (d->afFrameColor.store(int(value)))
        emit afFrameColorChanged(value);
}

} // namespace kavrotether
