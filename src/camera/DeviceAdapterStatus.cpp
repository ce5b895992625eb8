// DeviceAdapter: the selected camera's running state (battery, cards, free
// space, camera status and the smaller status words) and its small texts.

#include "DeviceAdapter.h"

#include <QDate>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <string_view>

#include "DeviceAdapterCallback.h"
#include "Kvrptpif.h"
#include "core/ApplicationData.h"
#include "core/ApplicationSettings.h"

namespace kavrotether {

namespace {

// The error record is always read as this many entries, whatever the camera reports, so
// cameraErrorEntries lists empty slots too.
constexpr int kErrorEntries = 16;
// Upper bound on the card count the camera reports: a count of 20 is read as 16, so the scan in
// cardsState never goes past 16 slots.
constexpr int kCardSlots = 16;

// Recording status words of a camera: a movie or a remote recording runs.
bool isRecordingStatus(int status)
{
    // Statuses 1 and 8 to 11 count as recording; 0, 2 to 7 and 12 upward do not.
    // updateTetherRecBit sets or clears the table's Rec bit from this test.
    return status == 1 || (status >= 8 && status <= 11);
}

// The card state of a record whose count the camera reports: only the slots
// it says it has are looked at.
DeviceAdapter::StatusOfCards cardsState(const KVR_STRUCT_STATUS_OF_CARDS &cards)
{
    // Clamp the reported count, e.g. 20 becomes 16; the slots beyond the count are never examined.
    const int count = std::min<int>(cards.count, kCardSlots);
    // A zero count means no card, whatever the state words hold.
    if (count == 0)
        return DeviceAdapter::STOC_Nocard;
    // One slot in state 1 makes the whole result Normal, even when other slots are protected or in
    // error.
    for (int i = 0; i < count; ++i)
        if (cards.state[i] == 1)
            return DeviceAdapter::STOC_Normal;
    // With no normal slot, the first slot alone decides: states {2, 3} give Protected, not Error.
    switch (cards.state[0]) {
    case 0:
        return DeviceAdapter::STOC_Nocard;
    case 2:
        return DeviceAdapter::STOC_Protected;
    case 3:
        return DeviceAdapter::STOC_Error;
    default:
        return DeviceAdapter::STOC_Undef;
    }
}

// Maps a raw word into the interface's int, with -1 for anything at or past the limit: with limit
// 4, 3 stays 3 and 4 becomes -1.
int belowOrUnknown(quint16 value, quint16 limit)
{
    return value < limit ? int(value) : -1;
}

} // namespace

// Live-view shooting status words at or above LCST_Max become -1.
int DeviceAdapter::lvShootingStatusOf(quint16 value)
{
    return belowOrUnknown(value, Utilities::LCST_Max);
}

namespace {} // namespace

// ---- properties ----

namespace {
// ChangedOnly emits only when the stored value differs; Always re-emits an unchanged value too, so
// listeners hear every write.
enum StatusEmitRule { ChangedOnly, Always };
}

// The movie format's availability follows the camera status (the interface
// re-reads it), so a changed status also announces the current format.
constexpr bool announcesMotionPictureFormat(std::string_view name)
{
    // Compared against the stringized property name inside the accessor macro; with if constexpr
    // only the matching setter carries the extra emit.
    return name == "cameraStatus";
}

// The USB mode is announced twice: as the enumeration the interface binds
// and as the plain number older listeners take.
constexpr bool announcesUsbModeNumber(std::string_view name)
{
    return name == "usbMode";
}

// What the computer receives from the selected camera depends on its cards.
constexpr bool recomputesCopyMask(std::string_view name)
{
    // updateCopyPcMask runs only when the stored card state really changed, not on every card
    // read.
    return name == "statusOfCards";
}

// clang-format off
#define KAVRO_DA_DEFINE_STATUS_ACCESSORS(type, name, Name, emitRule, write)    \
    type DeviceAdapter::name() const { return static_cast<type>(d->name.load()); } \
    void DeviceAdapter::set##Name##Value(type value)                           \
    {                                                                          \
        if (d->name.store(value)) {                                            \
            emit name##Changed(value);                                         \
            if constexpr (announcesMotionPictureFormat(#name))                 \
                emit motionPictureFormatChanged(motionPictureFormat());        \
            if constexpr (announcesUsbModeNumber(#name))                       \
                emit usbModeChanged(uint(usbMode()));                          \
            if constexpr (recomputesCopyMask(#name))                           \
                updateCopyPcMask();                                            \
        } else if ((emitRule) == Always) {                                     \
            emit name##Changed(value);                                         \
        }                                                                      \
    }
// clang-format on
KAVRO_DA_STATUS_PROPERTIES(KAVRO_DA_DEFINE_STATUS_ACCESSORS)
#undef KAVRO_DA_DEFINE_STATUS_ACCESSORS

void DeviceAdapter::setPcSavedFilePath(const QString &path)
{
    // The path is always stored, but announced only when review display is on and
    // getSendCmdDevNum(false) is at most one; pcSavedFilePathChangedExec can announce it later.
    d->pcSavedFilePath.store(path);
    // A null settings object means no signal, yet the path is still kept.
    ApplicationSettings *settings = ApplicationData::getApplicationSettings();
    if (settings && settings->displayReviewType() == ApplicationSettings::DisRevType_On && getSendCmdDevNum(false) <= 1)
        emit pcSavedFilePathChanged(path);
}

void DeviceAdapter::pcSavedFilePathChangedExec()
{
    // Unlike setPcSavedFilePath, this re-emits the stored path without the device count check.
    ApplicationSettings *settings = ApplicationData::getApplicationSettings();
    if (settings && settings->displayReviewType() == ApplicationSettings::DisRevType_On)
        emit pcSavedFilePathChanged(d->pcSavedFilePath.load());
}

// ---- readers ----

int DeviceAdapter::adp_KVR_func_api_GetBatteryInfo()
{
    // Each reader follows the same order: take the selected uuid, hold DeviceLock only around the
    // SDK call, then publish the results outside that lock.
    const QString uuid = camera_list_get_selected_camera_uuid();
    KVR_STRUCT_BATTERY_INFO info{};
    uint8_t result;
    {
        DeviceLock lock(*this, uuid);
        result = KVR_func_api_GetBatteryInfo(&info, uuid.toLocal8Bit().constData(), nullptr);
    }
    // Any result other than 1 is a failure: 0 is returned and neither the stored record nor any
    // property changes.
    if (result != 1)
        return 0;
    {
        // statusRecordLock guards the copied record against readers on other threads.
        QMutexLocker g(&d->statusRecordLock);
        d->batteryInfo = info;
    }
    // The grip level is used when gripState is 1 or 2, otherwise the body level: gripState 2, grip
    // 60, body 30 gives 60.
    const quint16 level = (info.gripState == 1 || info.gripState == 2) ? info.gripLevel : info.bodyLevel;
    setBatteryLevelValue(level);
    return 1;
}

// True only when the uuid is in the table and its stored status differs; an unknown uuid or an
// equal status gives false.
bool DeviceAdapter::storeCameraStatusInTable(const QString &uuid, quint16 status)
{
    return withCameraTable([&](QMap<QString, CameraInfo> &table) {
        auto it = table.find(uuid);
        if (it == table.end() || it->cameraStatus == status)
            return false;
        it->cameraStatus = status;
        return true;
    });
}

// One record feeds cards, status, recording time, free spaces, AF states and two status words;
// each setter emits only for its own change.
int DeviceAdapter::adp_KVR_func_api_Get_Rec_Info()
{
    const QString uuid = camera_list_get_selected_camera_uuid();
    KVR_STRUCT_REC_INFO info{};
    uint8_t result;
    {
        DeviceLock lock(*this, uuid);
        result = KVR_func_api_Get_Rec_Info(&info, uuid.toLocal8Bit().constData(), nullptr);
    }
    if (result != 1)
        return 0;
    // Same card mapping as GetStatusOfCards, so the copy mask is recomputed here too when the
    // state changes.
    setStatusOfCardsValue(cardsState(info.cards));
    // The table is updated before the property, so it already holds the new status when
    // cameraStatusChanged is emitted.
    const bool recordChanged = storeCameraStatusInTable(uuid, info.cameraStatus);
    setCameraStatusValue(info.cameraStatus);
    // The counter grows once per successful read with a non-zero time, not once per recording.
    if (info.elapsedInMovieRec != 0)
        d->movieRecCounter.fetch_add(1);
    // The record's word is unsigned; the property keeps the interface's int.
    setElapsedInMovieRecValue(int(std::min<quint32>(info.elapsedInMovieRec, quint32(INT_MAX))));
    setImageFreeSpaceValue(info.freeSpaces.imageFreeSpace);
    setImage4KFreeSpaceValue(info.freeSpaces.image4KFreeSpace);
    setSecondFreeSpaceValue(info.freeSpaces.secondFreeSpace);
    setSecond4KFreeSpaceValue(info.freeSpaces.second4KFreeSpace);
    setAfStateValue(info.afState);
    setAfaeStateValue(info.afaeState);
    setAfcStartPosStateValue(info.afcStartPosState);
    setNrRemainingTimeValue(info.nrRemainingTime);
    // HDMI/SDI words of 4 or more and shot-mode words of 3 or more are stored as -1.
    setHdmiSdiStatusValue(belowOrUnknown(info.hdmiSdiStatus, 4));
    setShotModeStatusValue(belowOrUnknown(info.shotModeStatus, 3));
    // Live-view selection is refreshed only when the table entry changed, not on every read.
    if (recordChanged)
        updateLiveviewSelectCamera();
    return 1;
}

int DeviceAdapter::adp_KVR_func_api_GetCameraStatus()
{
    const QString uuid = camera_list_get_selected_camera_uuid();
    quint16 status = 0;
    uint8_t result;
    {
        DeviceLock lock(*this, uuid);
        result = KVR_func_api_GetCameraStatus(&status, uuid.toLocal8Bit().constData(), nullptr);
    }
    if (result != 1)
        return 0;
    // Same table-then-property order as Get_Rec_Info.
    const bool recordChanged = storeCameraStatusInTable(uuid, status);
    setCameraStatusValue(status);
    if (recordChanged)
        updateLiveviewSelectCamera();
    return 1;
}

int DeviceAdapter::adp_KVR_func_api_GetElapsedInMovieRec()
{
    const QString uuid = camera_list_get_selected_camera_uuid();
    qint32 elapsed = 0;
    uint8_t result;
    {
        DeviceLock lock(*this, uuid);
        result = KVR_func_api_GetElapsedInMovieRec(&elapsed, uuid.toLocal8Bit().constData(), nullptr);
    }
    if (result != 1)
        return 0;
    // Only a positive time counts; zero or negative values are still stored as they are.
    if (elapsed > 0)
        d->movieRecCounter.fetch_add(1);
    setElapsedInMovieRecValue(elapsed);
    return 1;
}

int DeviceAdapter::adp_KVR_func_api_GetDetailedFreeSpaces()
{
    const QString uuid = camera_list_get_selected_camera_uuid();
    KVR_STRUCT_FREE_SPACES spaces{};
    uint8_t result;
    {
        DeviceLock lock(*this, uuid);
        result = KVR_func_api_GetDetailedFreeSpaces(&spaces, uuid.toLocal8Bit().constData(), nullptr);
    }
    if (result != 1)
        return 0;
    // The four free-space values are set one by one, so each emits its own change signal.
    setImageFreeSpaceValue(spaces.imageFreeSpace);
    setImage4KFreeSpaceValue(spaces.image4KFreeSpace);
    setSecondFreeSpaceValue(spaces.secondFreeSpace);
    setSecond4KFreeSpaceValue(spaces.second4KFreeSpace);
    return 1;
}

int DeviceAdapter::adp_KVR_func_api_Get_AFAE_DisplayState()
{
    const QString uuid = camera_list_get_selected_camera_uuid();
    KVR_STRUCT_AFAE_DISPLAY_STATE state{};
    uint8_t result;
    {
        DeviceLock lock(*this, uuid);
        result = KVR_func_api_Get_AFAE_DisplayState(&state, uuid.toLocal8Bit().constData(), nullptr);
    }
    if (result != 1)
        return 0;
    setAfStateValue(state.afState);
    setAfaeStateValue(state.afaeState);
    return 1;
}

namespace {
// The readers of one 16-bit status word differ only in the SDK function.
using WordReader = uint8_t (*)(uint16_t *, const char *, uint32_t *);

// Holds DeviceLock for the one call; true only when the SDK returns 1, and callers then ignore
// value.
bool readWord(DeviceAdapter &adapter, WordReader read, quint16 *value)
{
    const QString uuid = adapter.camera_list_get_selected_camera_uuid();
    DeviceAdapter::DeviceLock lock(adapter, uuid);
    return read(value, uuid.toLocal8Bit().constData(), nullptr) == 1;
}
} // namespace

int DeviceAdapter::adp_KVR_func_api_Get_AFC_StartPositionState()
{
    quint16 value = 0;
    if (!readWord(*this, &KVR_func_api_Get_AFC_StartPositionState, &value))
        return 0;
    setAfcStartPosStateValue(value);
    return 1;
}

int DeviceAdapter::adp_KVR_func_api_Get_NoiseReduction_RemainingTime()
{
    quint16 value = 0;
    if (!readWord(*this, &KVR_func_api_Get_NoiseReduction_RemainingTime, &value))
        return 0;
    setNrRemainingTimeValue(value);
    return 1;
}

int DeviceAdapter::adp_KVR_func_api_Lv_Composite_Get_Shooting_Status()
{
    quint16 value = 0;
    if (!readWord(*this, &KVR_func_api_Lv_Composite_Get_Shooting_Status, &value))
        return 0;
    // Out-of-range shooting status words become -1 through lvShootingStatusOf.
    setLvShootingStatusValue(lvShootingStatusOf(value));
    return 1;
}

int DeviceAdapter::adp_KVR_func_api_Get_HDMI_SDI_Status()
{
    quint16 value = 0;
    if (!readWord(*this, &KVR_func_api_Get_HDMI_SDI_Status, &value))
        return 0;
    setHdmiSdiStatusValue(belowOrUnknown(value, 4));
    return 1;
}

int DeviceAdapter::adp_KVR_func_api_Get_Shot_Mode_Status()
{
    quint16 value = 0;
    if (!readWord(*this, &KVR_func_api_Get_Shot_Mode_Status, &value))
        return 0;
    setShotModeStatusValue(belowOrUnknown(value, 3));
    return 1;
}

// The record is only stored: no property or signal follows, and readers fetch it through
// lvCompositeShootingInformation.
int DeviceAdapter::adp_KVR_func_api_Lv_Composite_Get_Shooting_Information()
{
    const QString uuid = camera_list_get_selected_camera_uuid();
    KVR_STRUCT_LV_COMPOSITE_SHOOTING_INFO info{};
    uint8_t result;
    {
        DeviceLock lock(*this, uuid);
        result = KVR_func_api_Lv_Composite_Get_Shooting_Information(&info, uuid.toLocal8Bit().constData(), nullptr);
    }
    if (result != 1)
        return 0;
    QMutexLocker g(&d->statusRecordLock);
    d->lvCompositeShootingInfo = info;
    return 1;
}

KVR_STRUCT_LV_COMPOSITE_SHOOTING_INFO DeviceAdapter::lvCompositeShootingInformation() const
{
    // Returns a copy taken under the lock, so a reader never sees a record half overwritten by the
    // reader above.
    QMutexLocker g(&d->statusRecordLock);
    return d->lvCompositeShootingInfo;
}

int DeviceAdapter::adp_KVR_func_api_GetStatusOfCards(StatusOfCards *out, const QString &uuid)
{
    // An empty uuid means the selected camera.
    const QString target = uuid.isEmpty() ? camera_list_get_selected_camera_uuid() : uuid;
    KVR_STRUCT_STATUS_OF_CARDS cards{};
    if (callCamera(target, KVR_func_api_GetStatusOfCards, &cards) != 1)
        return 0;
    const StatusOfCards state = cardsState(cards);
    // With out given, the state goes only to the caller and the property stays untouched; with out
    // null, the property is set.
    if (out)
        *out = state;
    else
        setStatusOfCardsValue(state);
    return 1;
}

int DeviceAdapter::adp_KVR_func_api_Mnt_GetInfo_Get_UsbMode(const QString &uuid, Utilities::UsbMode *out)
{
    quint32 mode = 0;
    uint8_t result;
    // An empty uuid passes a null uuid to the SDK and takes no DeviceLock.
    if (uuid.isEmpty()) {
        result = KVR_func_api_Mnt_GetInfo_Get_UsbMode(&mode, nullptr, nullptr);
    } else {
        DeviceLock lock(*this, uuid);
        result = KVR_func_api_Mnt_GetInfo_Get_UsbMode(&mode, uuid.toLocal8Bit().constData(), nullptr);
    }
    if (result != 1)
        return 0;
    // A mode above 3 still reports success but stores nothing: mode 5 returns 1 with out and the
    // property unchanged.
    if (mode > 3)
        return 1;
    if (out)
        *out = static_cast<Utilities::UsbMode>(mode);
    else
        setUsbModeValue(static_cast<Utilities::UsbMode>(mode));
    return 1;
}

bool DeviceAdapter::isBatteryLevelAC(int devIndex)
{
    QString uuid;
    // The first entry whose devIndex matches wins, in the map's uuid order.
    const bool found = withCameraTable([&](QMap<QString, CameraInfo> &table) {
        for (auto it = table.cbegin(); it != table.cend(); ++it) {
            if (it->devIndex == devIndex) {
                uuid = it.key();
                return true;
            }
        }
        return false;
    });
    // An unknown index, like a failed battery read, answers false.
    if (!found)
        return false;
    KVR_STRUCT_BATTERY_INFO info{};
    // The lock stays held until return, across the read and the comparison.
    DeviceLock lock(*this, uuid);
    if (KVR_func_api_GetBatteryInfo(&info, uuid.toLocal8Bit().constData(), nullptr) != 1)
        return false;
    // An undefined body power counts as AC, like BL_Ac.
    return info.bodyPower == BL_Ac || info.bodyPower == BL_Undef;
}

Utilities::Ternary DeviceAdapter::adp_KVR_func_api_SetEventTypeFromCamera_Start(bool flag, const QString &uuid)
{
    // Only queues the work for the worker; the flag travels as 1 or 0 and the result is the
    // queue's answer.
    return enqueueCommand(WorkerCommandCode::SetEventTypeFromCamera, flag ? 1 : 0, uuid);
}

int DeviceAdapter::adp_KVR_func_api_SetEventTypeFromCamera(bool flag, const QString &uuid)
{
    KVR_STRUCT_EVENT_TYPE_LIST list;
    // Zeroing the whole list, padding included, means a false flag sends an empty list with count
    // 0.
    std::memset(&list, 0, sizeof list);
    if (flag) {
        // The two events that flood the queue while several cameras show
        // live view.
        list.count = 2;
        list.codes[0] = CameraEventCode::AfInfo;
        list.codes[1] = CameraEventCode::AfFrameDisp;
    }
    DeviceLock lock(*this, uuid);
    // The SDK's result is reduced to 1 when it returned 1 and 0 otherwise.
    return KVR_func_api_SetEventTypeFromCamera(flag ? 1 : 0, &list, sizeof list, uuid.toLocal8Bit().constData(),
                                               nullptr)
           == 1;
}

bool DeviceAdapter::camera_list_get_camera_streamingFunction(const QString &uuid)
{
    return withCameraTable([&](QMap<QString, CameraInfo> &table) {
        auto it = table.constFind(uuid);
        // An unknown uuid answers false.
        return it != table.cend() && it->basicStreaming != 0;
    });
}

// ---- firmware-update progress and the error list ----

uint DeviceAdapter::firmware_update_get_data_frame() const
{
    return d->fwupDataFrame.load();
}

quint8 DeviceAdapter::firmware_update_get_result() const
{
    return d->fwupResult.load();
}

void DeviceAdapter::firmware_update_finish_progress()
{
    // After this both getters report 0 until new progress is stored.
    d->fwupDataFrame.store(0);
    d->fwupResult.store(0);
}

QVariantList DeviceAdapter::cameraErrorEntries(const KVR_STRUCT_SETUP_INFO_ERROR &record)
{
    QVariantList entries;
    // Each entry carries the numeric code and the date text; an empty slot gets an empty date.
    for (int i = 0; i < kErrorEntries; ++i)
        entries << QVariantMap{{QStringLiteral("code"), uint(record.entries[i].code)},
                               {QStringLiteral("dateTime"), cameraErrorDateTime(record.entries[i].dateTime)}};
    return entries;
}

QString DeviceAdapter::cameraErrorDateTime(quint32 word)
{
    // Zero means no timestamp.
    if (word == 0)
        return QString();
    // The hexadecimal digits of the word are the decimal digits yyMMddhh.
    // Read as a plain calendar date and hour: a local-time conversion would
    // move or drop hours around daylight-saving changes.
    const QString digits = QString::number(word, 16);
    // Leading zeros are dropped, so any word below 0x10000000, i.e. years 00 to 09, gives fewer
    // than eight digits and is rejected.
    if (digits.size() != 8)
        return QString();
    int parts[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        // Each pair is parsed as decimal; a pair with a hex letter a to f fails both the parse and
        // the digit test.
        parts[i] = digits.mid(i * 2, 2).toInt(&ok, 10);
        if (!ok || !digits.at(i * 2).isDigit() || !digits.at(i * 2 + 1).isDigit())
            return QString();
    }
    // The year is 2000 plus the two digits; QDate rejects impossible months and days, leap years
    // included, and hours above 23 are refused.
    if (!QDate(2000 + parts[0], parts[1], parts[2]).isValid() || parts[3] > 23)
        return QString();
    // Output is "yy/MM/dd hh", each part zero-padded to two digits.
    return QStringLiteral("%1/%2/%3 %4")
        .arg(parts[0], 2, 10, QLatin1Char('0'))
        .arg(parts[1], 2, 10, QLatin1Char('0'))
        .arg(parts[2], 2, 10, QLatin1Char('0'))
        .arg(parts[3], 2, 10, QLatin1Char('0'));
}

// ---- movie-quality texts ----

QString DeviceAdapter::movQualityFrameRateText(quint32 word, bool twoDecimals)
{
    // The low 28 bits hold hundredths of a frame per second and the top bit picks p over i; bits
    // 28 to 30 are ignored. 6000 without the top bit gives "60i", or "60.00i" with two decimals.
    const float fps = float(word & 0x0FFFFFFFu) / 100.0f;
    const QString number = twoDecimals ? QStringLiteral("%1").arg(double(fps), 0, 'f', 2)
                                       : QString::number(double(fps), 'g', 6);
    return number + ((word & 0x80000000u) ? QLatin1Char('p') : QLatin1Char('i'));
}

QString DeviceAdapter::mov_compression_method_text_keys(quint16 code)
{
    // Keys of the movie compression catalogue by each bit group's value.
    static const char *const kHigh[] = {"1", "0", "6"};
    static const char *const kMiddle[] = {"3", "2", "7"};
    static const char *const kLow[] = {"5", "4", "8", "6", "9", "0"};
    // The first two groups bring their comma with them, so a code whose last
    // group names nothing keeps a trailing comma ("6,2,"), as the catalogue
    // lookup expects.
    QString keys;
    // Nibbles 12–15, 8–11 and 4–7 index the three tables; the lowest nibble is ignored. Code
    // 0x2120 gives "6," then "2," then "8", i.e. "6,2,8".
    const unsigned high = (code >> 12) & 0xF;
    const unsigned middle = (code >> 8) & 0xF;
    const unsigned low = (code >> 4) & 0xF;
    // A nibble past a table's end adds nothing, not even its comma.
    if (high < std::size(kHigh))
        keys += QLatin1String(kHigh[high]) + QLatin1Char(',');
    if (middle < std::size(kMiddle))
        keys += QLatin1String(kMiddle[middle]) + QLatin1Char(',');
    if (low < std::size(kLow))
        keys += QLatin1String(kLow[low]);
    return keys;
}

bool DeviceAdapter::movieQualityEntry(uint index, KVR_STRUCT_MOV_QUALITY_DATA *entry) const
{
    // The lock is held while the entry is copied out of the capability records.
    QMutexLocker g(&d->capabilityRecordLock);
    const KVR_STRUCT_MOV_QUALITY_DATA_TAG_INFO &list = d->capabilityRecords.movieQualityList;
    // Both the reported count and the array's capacity bound the index; on false the entry is left
    // unset.
    if (index >= list.count || index >= std::size(list.entries))
        return false;
    *entry = list.entries[index];
    return true;
}

QString DeviceAdapter::mov_quality_list_data_frame_rate(uint index) const
{
    // Left uninitialised; it is read only when movieQualityEntry returned true.
    KVR_STRUCT_MOV_QUALITY_DATA entry;
    // changeSystemFreqEnable picks the fixed two-decimal form over the shortest one.
    return movieQualityEntry(index, &entry) ? movQualityFrameRateText(entry.frameRate, changeSystemFreqEnable())
                                            : QString();
}

QString DeviceAdapter::mov_quality_list_data_compression_method(uint index) const
{
    KVR_STRUCT_MOV_QUALITY_DATA entry;
    return movieQualityEntry(index, &entry) ? mov_compression_method_text_keys(entry.compression) : QString();
}

// ---- recording state in the camera table ----

bool DeviceAdapter::updateTetherRecBit(const QString &uuid, int status, bool *cleared)
{
    // Reset first, so an unknown uuid also leaves the caller with false.
    if (cleared)
        *cleared = false;
    return withCameraTable([&](QMap<QString, CameraInfo> &table) {
        auto it = table.find(uuid);
        if (it == table.end())
            return false;
        const quint32 before = it->tetherModeStatus;
        // A recording status sets the Rec bit; any other status clears it.
        if (isRecordingStatus(status)) {
            it->tetherModeStatus |= Utilities::TETHERMODE_Rec;
        } else {
            it->tetherModeStatus &= ~quint32(Utilities::TETHERMODE_Rec);
            // The end time is taken only when the bit was really cleared, so repeated
            // non-recording reads keep the first end time.
            if (it->tetherModeStatus != before) {
                if (cleared)
                    *cleared = true;
                QMutexLocker g(&d->statusRecordLock);
                d->recordingEndedAt = std::chrono::steady_clock::now();
            }
        }
        const bool changed = it->tetherModeStatus != before;
        // Any change of the bit, set or cleared, touches the live-view mode switch.
        if (changed)
            touchLiveViewModeSwitch();
        return changed;
    });
}

std::chrono::steady_clock::time_point DeviceAdapter::recordingEndedAt() const
{
    // A copy under statusRecordLock, matching the write in updateTetherRecBit.
    QMutexLocker g(&d->statusRecordLock);
    return d->recordingEndedAt;
}

} // namespace kavrotether
