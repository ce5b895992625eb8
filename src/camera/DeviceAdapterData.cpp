/*
 * Opens the settings files for the camera list, saved passwords and certificate records, and saves
 * them through the application's settings when those exist, so a failed save can be reported.
 * Keeps a mutex-guarded, fixed-capacity list of saved cameras, one per non-empty serial number,
 * and writes it to the camera list file as numbered keys. Also copies SDK device lists together
 * with their own path strings, so the copy's pointers never point into memory the SDK owns.
 */
#include "DeviceAdapterData.h"

#include <QFileInfo>

#include "core/ApplicationData.h"
#include "core/ApplicationSettings.h"
#include "core/OwnerOnlyFiles.h"
#include "core/SettingsFile.h"

#include <cstring>
#include <cwchar>

namespace kavrotether {

namespace {

// A file refused (something other than a regular file under its name) is
// told as a save that failed: nothing will be kept in it.
std::unique_ptr<SettingsFile> openFile(const QString &application)
{
    auto file = std::make_unique<SettingsFile>(application);
    owneronly::makeFolder(QFileInfo(file->fileName()).absolutePath());
    if (ApplicationSettings *settings = ApplicationData::getApplicationSettings())
        settings->tellIfRefused(*file);
    return file;
}

// Saved passwords and certificate records: the file is 0600 before anything
// is saved into it, and a save replaces it with a file of the same mode.
std::unique_ptr<SettingsFile> openOwnerOnlyFile(const QString &application)
{
    auto file = openFile(application);
    // A refused name is not a regular file, so its mode is left untouched.
    if (!file->refused())
        owneronly::prepareFile(file->fileName());
    return file;
}

} // namespace

namespace {
// Device paths are the SDK's; one without its end is not read beyond this.
constexpr std::size_t kMaxDevicePathChars = 1024;
} // namespace

void DeviceListCopy::clear()
{
    // Zeroing sets the count to 0 and every path pointer to null before the strings are emptied,
    // so no pointer is left aimed at a string's old buffer.
    std::memset(&list, 0, sizeof list);
    for (std::wstring &p : paths)
        p.clear();
}

bool DeviceListCopy::append(const KVR_DEVINFO &record, const wchar_t *path)
{
    // count() clamps list.count to the capacity, so even an out-of-range count only makes this
    // return false.
    const quint32 at = count();
    if (at >= KVR_MAX_DEVICES)
        return false;
    list.devices[at] = record;
    // At most 1024 wide characters are copied, so a path with no terminator is cut there. A null
    // path becomes an empty string, whose c_str() is an empty text rather than null.
    paths[at] = path ? std::wstring(path, wcsnlen(path, kMaxDevicePathChars)) : std::wstring();
    // The pointer is taken only after the string is stored. It stays valid as long as paths[at] is
    // not changed, which is why the struct cannot be copied.
    list.devicePath[at] = paths[at].c_str();
    list.count = at + 1;
    return true;
}

void DeviceListCopy::assign(const KVR_CONNECT_DEVICE_INFO &source)
{
    clear();
    // A source count above KVR_MAX_DEVICES keeps just the first KVR_MAX_DEVICES entries, and
    // append never fails within that range.
    const quint32 n = source.count < KVR_MAX_DEVICES ? source.count : KVR_MAX_DEVICES;
    for (quint32 i = 0; i < n; ++i)
        append(source.devices[i], source.devicePath[i]);
}

DeviceAdapterData::DeviceAdapterData()
{
    initCameraRecords();
    clearCameraMap();
}

// The per-camera locks are shared pointers: any still in the map go with it.
DeviceAdapterData::~DeviceAdapterData() = default;

std::unique_ptr<SettingsFile> DeviceAdapterData::openCameraListFile()
{
    return openFile(QStringLiteral("CameraList"));
}

std::unique_ptr<SettingsFile> DeviceAdapterData::openPasswordFile()
{
    return openOwnerOnlyFile(QStringLiteral("Cpl"));
}

std::unique_ptr<SettingsFile> DeviceAdapterData::openCertificateListFile()
{
    return openOwnerOnlyFile(QStringLiteral("Rcl"));
}

bool DeviceAdapterData::saveFile(SettingsFile &file)
{
    // Going through the application's settings lets a failed save be reported; without them, the
    // file is saved directly.
    if (ApplicationSettings *settings = ApplicationData::getApplicationSettings())
        return settings->saveFile(file);
    return file.save();
}

int SavedCameraList::count() const
{
    QMutexLocker g(&m_lock);
    return m_count;
}

bool SavedCameraList::entry(int i, CameraInfo *out) const
{
    QMutexLocker g(&m_lock);
    if (i < 0 || i >= m_count)
        return false;
    if (out)
        *out = m_entries[std::size_t(i)];
    return true;
}

QString SavedCameraList::serialAt(int i) const
{
    QMutexLocker g(&m_lock);
    return i >= 0 && i < m_count ? m_entries[std::size_t(i)].serialNo : QString();
}

QStringList SavedCameraList::serials() const
{
    QMutexLocker g(&m_lock);
    QStringList out;
    out.reserve(m_count);
    for (int i = 0; i < m_count; ++i)
        out << m_entries[std::size_t(i)].serialNo;
    return out;
}

int SavedCameraList::indexOf(const QString &serial, Qt::CaseSensitivity cs) const
{
    // No entry has an empty serial number, so an empty one returns -1 without taking the lock.
    if (serial.isEmpty())
        return -1;
    QMutexLocker g(&m_lock);
    for (int i = 0; i < m_count; ++i)
        if (m_entries[std::size_t(i)].serialNo.compare(serial, cs) == 0)
            return i;
    return -1;
}

void SavedCameraList::assignSerials(const QStringList &serials)
{
    QMutexLocker g(&m_lock);
    // Every slot is reset, not just the first m_count, so entries past the new count do not keep
    // stale data.
    m_entries.fill(CameraInfo());
    m_count = 0;
    for (const QString &serial : serials) {
        if (serial.isEmpty())
            continue;
        if (m_count >= kCapacity)
            break;
        m_entries[std::size_t(m_count++)].serialNo = serial;
    }
}

bool SavedCameraList::append(const CameraInfo &camera)
{
    // The empty check needs no lock. The duplicate check below compares serial numbers
    // case-sensitively.
    if (camera.serialNo.isEmpty())
        return false;
    QMutexLocker g(&m_lock);
    if (m_count >= kCapacity)
        return false;
    for (int i = 0; i < m_count; ++i)
        if (m_entries[std::size_t(i)].serialNo == camera.serialNo)
            return false;
    m_entries[std::size_t(m_count++)] = camera;
    return true;
}

bool SavedCameraList::setEntry(int i, const QString &serial, quint8 powerOnMode)
{
    if (serial.isEmpty())
        return false;
    QMutexLocker g(&m_lock);
    if (i < 0 || i >= m_count)
        return false;
    m_entries[std::size_t(i)].serialNo = serial;
    m_entries[std::size_t(i)].powerOnMode = powerOnMode;
    return true;
}

void SavedCameraList::clear()
{
    QMutexLocker g(&m_lock);
    m_entries.fill(CameraInfo());
    m_count = 0;
}

void DeviceAdapterData::initCameraRecords()
{
    savedCameraList.clear();
}

bool DeviceAdapterData::writeCameraListFile()
{
    // This lock is held across the whole read, prune and save. serials() takes the list's own lock
    // only briefly inside it, so the two locks are always taken in this order.
    QMutexLocker g(&cameraListFileLock);
    const QStringList serials = savedCameraList.serials();
    auto file = openCameraListFile();
    const QString prefix = QStringLiteral("CameraID");
    // Keys past the new count (of a longer list, or left by a gap) would
    // otherwise come back as cameras once the list grows again.
    const QStringList keys = file->allKeys();
    for (const QString &key : keys) {
        bool number = false;
        // Example: a file written with 5 cameras, now rewritten with 3, loses CameraID4 and
        // CameraID5. CameraID0, or a key whose suffix is not a number, is kept.
        const int n = key.startsWith(prefix) ? key.mid(prefix.size()).toInt(&number) : 0;
        if (number && n > serials.size())
            file->remove(key);
    }
    // Keys are numbered from 1, so the serial at index 0 is written as CameraID1.
    for (int n = 0; n < serials.size(); ++n)
        file->setValue(prefix + QString::number(n + 1), serials.at(n));
    file->setValue(QStringLiteral("NumberOfCamera"), int(serials.size()));
    return saveFile(*file);
}

void DeviceAdapterData::clearCameraMap()
{
    QMutexLocker g(&cameraTableMutex);
    cameraTable.clear();
}

} // namespace kavrotether
