/*
 * Chooses the folder and name for each object a camera hands over, and keeps the running file
 * number that the naming threads share. nameObject gets the camera's folder from cameraFolder, the
 * cached storage preferences and the camera's own file name. Then, under
 * FileNameReservations::lock(), it reads the running number, lets naming::chooseName pick a free
 * name, records the new number in memory and reserves the path. persist writes the number to the
 * settings outside that lock. commitNamed later moves the writer's file into place, taking a
 * sub-numbered name if the reserved one is taken by then. The preferences are read again only
 * after a settings signal marks them stale.
 */
#include "ObjectNaming.h"

#include "SafeFileWriter.h"
#include "camera/DeviceAdapter.h"
#include "core/ApplicationData.h"
#include "core/ApplicationSettings.h"

#include <QDir>
#include <QList>
#include <QPointer>
#include <QFileInfo>
#include <QStandardPaths>

#include <optional>
#include <atomic>
#include <mutex>

namespace kavrotether {

namespace runningNumber {

namespace {

// Guarded by FileNameReservations::lock().
struct State
{
    // Empty until first read; it then follows the settings or the latest number a name used.
    std::optional<int> value;   // the number naming uses
    std::optional<int> stored;  // the settings' number when last read or written
    // Set only while persist is writing, so a read during that write does not take the program's
    // own new number for an outside change.
    std::optional<int> writing; // the number a write in progress stores
    bool dirty = false;
};

// Function-local static, so it is built once, on first use, even when several threads arrive
// together.
State &state()
{
    static State s;
    return s;
}

// One write at a time, so writes reach the file in the order of the values.
std::mutex &persistLock()
{
    static std::mutex m;
    return m;
}

} // namespace

// Example: value 42, stored 41, writing 42, and the settings already report 42: that is not an
// outside change, so 42 is kept. If the preferences set 100, it matches neither 41 nor 42, so
// value becomes 100 and dirty is cleared, dropping the unwritten number.
int currentLocked(ApplicationSettings *settings)
{
    State &s = state();
    const int stored = settings->fileNumber();
    const bool changedElsewhere = stored != s.stored && stored != s.writing;
    if (!s.value || changedElsewhere) {
        s.value = stored;
        s.stored = stored;
        s.dirty = false;
    }
    return *s.value;
}

void setLocked(int value)
{
    State &s = state();
    // An unchanged number is not marked dirty, so persist does no needless write.
    if (s.value == value)
        return;
    s.value = value;
    s.dirty = true;
}

void persist(ApplicationSettings *settings)
{
    if (!settings)
        return;
    // Held across the slow settings write, so two persists cannot swap their values. It is always
    // taken before the naming lock, never the other way round.
    std::lock_guard<std::mutex> order(persistLock());
    int value = 0;
    {
        std::lock_guard<std::mutex> g(FileNameReservations::lock());
        State &s = state();
        // Nothing changed, or nothing was ever read: no write.
        if (!s.dirty || !s.value)
            return;
        value = *s.value;
        s.writing = value;
        // Cleared before writing, so a number set during the write leaves dirty true again and the
        // next persist stores it.
        s.dirty = false;
    }
    // The naming lock is not held here, so other threads go on naming during the write.
    settings->setFileNumber(value);
    std::lock_guard<std::mutex> g(FileNameReservations::lock());
    state().stored = value;
    state().writing.reset();
}

PersistAtEnd::~PersistAtEnd()
{
    // With no closed check, or while it reports false, the number is written; once closed reports
    // true, nothing is written.
    if (!m_closed || !m_closed())
        persist(ApplicationData::getApplicationSettings());
}

} // namespace runningNumber

namespace {

struct PreferenceCache
{
    std::mutex lock;
    // The QPointer turns null when the settings object is destroyed, and the raw address tells
    // when a different object is passed. Either way the connections are made again.
    QPointer<ApplicationSettings> owner;
    ApplicationSettings *ownerAddress = nullptr;
    QList<QMetaObject::Connection> connections;
    // Starts true, so the first call reads every preference.
    std::atomic<bool> stale{true};
    StoragePreferences values;
};

PreferenceCache &preferenceCache()
{
    static PreferenceCache cache;
    return cache;
}

} // namespace

StoragePreferences storagePreferences(ApplicationSettings *settings)
{
    PreferenceCache &cache = preferenceCache();
    std::lock_guard<std::mutex> g(cache.lock);
    if (cache.owner.isNull() || cache.ownerAddress != settings) {
        for (const QMetaObject::Connection &connection : std::as_const(cache.connections))
            QObject::disconnect(connection);
        cache.connections.clear();
        cache.owner = settings;
        cache.ownerAddress = settings;
        // Direct connections: the mark is set on the thread that changes a
        // preference, before the change returns.
        const auto mark = [&cache] { cache.stale.store(true); };
        cache.connections << QObject::connect(settings, &ApplicationSettings::storeFolderTypeChanged, mark)
                          << QObject::connect(settings, &ApplicationSettings::storeFolderUrlChanged, mark)
                          << QObject::connect(settings, &ApplicationSettings::storeFolderRechecked, mark)
                          << QObject::connect(settings, &ApplicationSettings::storeFolderDateChanged, mark)
                          << QObject::connect(settings, &ApplicationSettings::storeFolderCameraChanged, mark)
                          << QObject::connect(settings, &ApplicationSettings::folderNameTypeChanged, mark)
                          << QObject::connect(settings, &ApplicationSettings::folderNamePrefixChanged, mark)
                          << QObject::connect(settings, &ApplicationSettings::storeFileNameCameraChanged, mark);
        // A new settings object is always read in full, whatever its signals did.
        cache.stale.store(true);
    }
    // Cleared before reading, so a change while reading is read again next
    // time.
    if (cache.stale.exchange(false)) {
        StoragePreferences &v = cache.values;
        v.folderType = settings->storeFolderType();
        v.folderUrl = settings->storeFolderUrl();
        v.dateFolder = settings->storeFolderDate() == ApplicationSettings::StoFolderDate_On;
        v.cameraFolder = settings->storeFolderCamera() == ApplicationSettings::StoFolderCamera_On;
        v.userNaming = settings->folderNameType() == ApplicationSettings::FolNameType_User;
        v.prefix = naming::usablePrefix(settings->folderNamePrefix());
        // The camera label goes into names only when it is not already the folder's name.
        v.cameraInName = settings->storeFileNameCamera() == ApplicationSettings::StoFileNameCamera_On
                         && !v.cameraFolder;
    }
    // Returned by copy, so callers keep a consistent set after the lock is released.
    return cache.values;
}

QString cameraFolder(DeviceAdapter *adapter, QString &uuid, QString *label, QString *serial)
{
    ApplicationSettings *settings = ApplicationData::getApplicationSettings();
    if (!adapter || !settings)
        return QString();
    QString serialNo;
    // For the selected camera, its UUID is written back to the caller's uuid, and later calls use
    // that UUID.
    if (uuid.isEmpty()) {
        serialNo = adapter->camCurrentSelectedSerialNo();
        uuid = adapter->camera_list_get_selected_camera_uuid();
    } else {
        serialNo = adapter->camera_list_get_camera_serialNo_DisplayList(uuid);
    }
    const QString cameraLabel = naming::cameraLabel(adapter->camera_list_get_camera_individual_id(uuid),
                                                    adapter->camera_list_get_camera_modelName(uuid), serialNo);
    const StoragePreferences preferences = storagePreferences(settings);
    naming::FolderSettings folderSettings;
    const int type = preferences.folderType;
    folderSettings.userFolder = type == ApplicationSettings::StoFolderType_User;
    // A type that is neither User nor Default is passed on as unknown, for folderPath to handle.
    folderSettings.unknownFolderType = type != ApplicationSettings::StoFolderType_User
                                       && type != ApplicationSettings::StoFolderType_Default;
    folderSettings.folderUrl = preferences.folderUrl;
    if (type == ApplicationSettings::StoFolderType_Default)
        folderSettings.pictureLocation = QStandardPaths::standardLocations(QStandardPaths::PicturesLocation).value(0);
    folderSettings.dateFolder = preferences.dateFolder;
    folderSettings.cameraFolder = preferences.cameraFolder;
    const QString folder = naming::folderPath(folderSettings, QDate::currentDate(), cameraLabel);
    // Created on demand, the platform's own folder included; a folder that
    // cannot be made is no folder.
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return QString();
    // label and serial are written only when a folder was had.
    if (label)
        *label = cameraLabel;
    if (serial)
        *serial = serialNo;
    return folder;
}

QString cameraFileName(DeviceAdapter *adapter, uint handle, const QString &uuid, bool *named)
{
    return adapter->objectFileName(handle, uuid, named);
}

bool nameObject(uint format, int handle, bool newNumber, QString uuid, NamedFile &out, bool persistNow)
{
    DeviceAdapter *adapter = ApplicationData::getDeviceAdapter();
    ApplicationSettings *settings = ApplicationData::getApplicationSettings();
    QString label;
    QString serial;
    const QString folder = cameraFolder(adapter, uuid, &label, &serial);
    if (folder.isEmpty() || !naming::formatRule(format))
        return false;

    const StoragePreferences preferences = storagePreferences(settings);
    naming::NameSettings nameSettings;
    nameSettings.userNaming = preferences.userNaming;
    nameSettings.prefix = preferences.prefix;
    nameSettings.cameraInName = preferences.cameraInName;
    nameSettings.pcOnly = settings->getStoreLocationTypeFromFile(serial) == ApplicationSettings::StoLocType_Pc;

    naming::NameRequest request;
    request.format = format;
    request.newNumber = newNumber;
    bool named = false;
    // Handle 0 asks the camera for no name, so named stays false.
    const QString cameraName = handle != 0 ? cameraFileName(adapter, uint(handle), uuid, &named) : QString();
    // The camera's name and drive mode only shape the name when the user's naming is off and the
    // store location is not PC alone.
    if (!nameSettings.userNaming && !nameSettings.pcOnly) {
        if (named)
            request.cameraName = cameraName;
        Utilities::DriveMode drive = Utilities::DM_Unknown;
        if (adapter->adp_KVR_func_api_CameraMode_Get_DriveMode(&drive, uuid) == Utilities::Ternary_True)
            request.driveMode4K6K = drive == Utilities::DM_4K6K;
    }

    // One thread at a time reads the running number, picks a name and
    // reserves it, so names are never shared and numbers never go back.
    std::unique_lock<std::mutex> g(FileNameReservations::lock());
    request.fileNumber = runningNumber::currentLocked(settings);
    // The camera's last copy number is read under the same lock as the running number.
    request.cameraLastNumber = adapter->camera_list_get_objCopyFileNumber(uuid);
    const auto taken = [&](const QString &name) {
        return FileNameReservations::isTakenLocked(folder + QLatin1Char('/') + name);
    };
    naming::NameChoice choice = naming::chooseName(nameSettings, request, label, taken);
    // A failed choice returns before anything is stored or reserved, so the running number stays
    // as it was.
    if (!choice.ok)
        return false;
    if (choice.storeFileNumber)
        runningNumber::setLocked(*choice.storeFileNumber);
    // The number chosen is written back to the camera's list as its copy file number.
    if (newNumber)
        adapter->camera_list_set_objCopyFileNumber(uuid, choice.number);
    out.folder = folder;
    out.fileName = choice.fileName;
    out.filePath = folder + QLatin1Char('/') + choice.fileName;
    out.choice = choice;
    out.cameraName = naming::safeBaseName(cameraName);
    // Reserved before the lock goes, so the next thread to name sees this path as taken.
    FileNameReservations::reserveLocked(out.filePath);
    // Released before persist, which takes the same non-recursive mutex itself.
    g.unlock();
    if (persistNow)
        runningNumber::persist(settings);
    return true;
}

bool commitNamed(SafeFileWriter &writer, NamedFile &file)
{
    // The writer is given a way to a fallback path: the next free sub-number of the chosen name,
    // past reserved paths.
    const bool ok = writer.commit([&file] {
        const auto taken = [&](const QString &name) {
            return FileNameReservations::isTakenLocked(file.folder + QLatin1Char('/') + name);
        };
        file.fileName = naming::nextSubNumberedName(file.choice, taken);
        file.filePath = file.folder + QLatin1Char('/') + file.fileName;
        return file.filePath;
    });
    // Read back from the writer whether or not the commit worked, so file names the path the
    // writer ended with.
    file.filePath = writer.path();
    file.fileName = QFileInfo(file.filePath).fileName();
    return ok;
}

} // namespace kavrotether
