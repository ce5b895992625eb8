#include "FrameCutting.h"

#include "FileNaming.h"
#include "ObjectCopy.h"
#include "ObjectNaming.h"
#include "SafeFileWriter.h"
#include "camera/DeviceAdapter.h"
#include "core/ApplicationData.h"
#include "core/ApplicationSettings.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QMetaObject>

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

namespace kavrotether {

namespace {

constexpr quint32 kReadyEvent = 0x12800111;
constexpr quint32 kStartCutting = 0x30000B1;
constexpr quint32 kStopCutting = 0x30000B3;

Utilities::Ternary sendControl(DeviceAdapter *adapter, quint32 code)
{
    KVR_STRUCT_REC_CTRL ctrl;
    std::memset(&ctrl, 0, sizeof ctrl);
    ctrl.code = code;
    return adapter->adp_KVR_func_api_Rec_Ctrl_4K6K(&ctrl);
}

} // namespace

bool Cut6K4KWorkers::interrupted() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_interrupted;
}

void Cut6K4KWorkers::RequestInterruption()
{
    std::lock_guard<std::mutex> g(m_lock);
    if (DeviceAdapter *adapter = ApplicationData::getDeviceAdapter())
        sendControl(adapter, kStopCutting);
    m_interrupted = true;
}

void Cut6K4KWorkers::interruptQuietly()
{
    std::lock_guard<std::mutex> g(m_lock);
    m_interrupted = true;
    m_closed = true;
}

bool Cut6K4KWorkers::closed() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_closed;
}

void Cut6K4KWorkers::ready()
{
    DeviceAdapter *adapter = ApplicationData::getDeviceAdapter();
    uint count = 0;
    if (!adapter || adapter->adp_KVR_func_api_GetEventTag(&count, kReadyEvent) != Utilities::Ternary_True)
        return;
    // A count past the int range is no count of frames to show or cut.
    m_copy.resetCutting(int(std::min<uint>(count, std::numeric_limits<int>::max())));
    QMetaObject::invokeMethod(&m_copy, "setCut6K4KDataProgressValue", Qt::QueuedConnection, Q_ARG(int, 0));
    QMetaObject::invokeMethod(&m_copy, "setCut6K4KStateValue", Qt::QueuedConnection,
                              Q_ARG(int, ObjectCopy::CT6K4K_Confirm));
}

void Cut6K4KWorkers::start6K4K()
{
    DeviceAdapter *adapter = ApplicationData::getDeviceAdapter();
    ApplicationSettings *settings = ApplicationData::getApplicationSettings();
    if (!adapter || !settings)
        return;
    {
        std::lock_guard<std::mutex> g(m_lock);
        m_interrupted = false;
    }
    const int count = m_copy.cut6K4KDataNum();
    QString uuid;
    QString label;
    const QString folder = cameraFolder(adapter, uuid, &label);
    if (folder.isEmpty()) {
        m_copy.reportFrameFailure(uuid, QString(), QStringLiteral("no folder for the cut frames"),
                                  ObjectCopy::TF_Folder);
        return;
    }
    const StoragePreferences preferences = storagePreferences(settings);
    naming::FrameBase base;
    int previousNumber = 0;
    {
        // The running number is taken under the naming lock like every
        // other, and used up before the folder is read, so a still saved
        // meanwhile takes the next one; a cut that does not start gives it
        // back only when nobody took a later one meanwhile.
        std::lock_guard<std::mutex> g(FileNameReservations::lock());
        previousNumber = runningNumber::currentLocked(settings);
        base = naming::frameBaseName(preferences.prefix, label, preferences.cameraInName, previousNumber);
        runningNumber::setLocked(base.storeFileNumber);
    }
    const auto giveBack = [&] {
        {
            std::lock_guard<std::mutex> g(FileNameReservations::lock());
            if (runningNumber::currentLocked(settings) == base.storeFileNumber)
                runningNumber::setLocked(previousNumber);
        }
        if (!closed())
            runningNumber::persist(settings);
    };
    // The count is the camera's: the start is found from one reading of the
    // folder, without the naming lock every other save needs, and a frame
    // that meets a name taken after it was read moves on to the next free one.
    std::vector<int> taken;
    QDirIterator names(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (!interrupted() && names.hasNext()) {
        names.next();
        if (const std::optional<int> number = naming::frameNumberOf(base.baseName, names.fileName()))
            taken.push_back(*number);
    }
    const std::optional<int> start = naming::frameStartNumber(count, std::move(taken),
                                                              [this] { return interrupted(); });
    if (!start) {
        if (!interrupted())
            m_copy.reportFrameFailure(uuid, folder, QStringLiteral("no frame numbers left for the cut"),
                                      ObjectCopy::TF_Folder);
        return giveBack();
    }
    m_copy.setCut6K4KDataDirPath(folder);
    m_copy.setCut6K4KDataBaseName(base.baseName);
    m_copy.setCut6K4KDataStartNum(*start);
    if (sendControl(adapter, kStartCutting) != Utilities::Ternary_True)
        return giveBack();
    runningNumber::persist(settings);
}

void Cut6K4KWorkers::frame()
{
    DeviceAdapter *adapter = ApplicationData::getDeviceAdapter();
    if (!adapter)
        return;
    if (!m_frameBuffer)
        m_frameBuffer.reset(new uchar[ObjectCopy::kFrameBufferSize]);
    uint size = ObjectCopy::kFrameBufferSize;
    if (adapter->adp_KVR_func_api_4k6k_Cutting_Get_StreamFrame_data(m_frameBuffer.get(), &size)
            != Utilities::Ternary_True
        || closed())
        return;
    const QString folder = m_copy.cut6K4KDataDirPath();
    const QString baseName = m_copy.cut6K4KDataBaseName();
    if (size > ObjectCopy::kFrameBufferSize) {
        m_copy.reportFrameFailure(QString(), folder, QStringLiteral("a cut frame larger than its buffer was refused"),
                                  ObjectCopy::TF_CameraRead);
        return;
    }
    if (folder.isEmpty() || baseName.isEmpty())
        return;
    int number = m_copy.cut6K4KDataStartNum();
    const auto nextFree = [&] {
        const auto pathOf = [&] { return folder + QLatin1Char('/') + naming::frameFileName(baseName, number); };
        while (number < std::numeric_limits<int>::max() && FileNameReservations::isTakenLocked(pathOf()))
            ++number;
        return pathOf();
    };
    QString path;
    {
        std::lock_guard<std::mutex> g(FileNameReservations::lock());
        path = nextFree();
        FileNameReservations::reserveLocked(path);
    }
    SafeFileWriter writer(path);
    const bool saved = writer.open() && writer.write(m_frameBuffer.get(), size) && writer.commit(nextFree);
    // A refused frame uses up its number too, so the next one is told by a
    // name of its own rather than the same free name again.
    if (number < std::numeric_limits<int>::max())
        m_copy.setCut6K4KDataStartNum(number + 1);
    if (!saved) {
        writer.abort();
        m_copy.reportFrameFailure(QString(), writer.path(), writer.errorString(), ObjectCopy::writeFailure(writer));
        return;
    }
    m_copy.setCut6K4KDataProgressInc();
}

} // namespace kavrotether
