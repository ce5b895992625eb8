#include "FrameCutting.h"

#include "FileNaming.h"
#include "ObjectCopy.h"
#include "ObjectNaming.h"
#include "SafeFileWriter.h"
#include "TransferAccount.h"
#include "camera/DeviceAdapter.h"
#include "core/ApplicationData.h"
#include "core/ApplicationSettings.h"

#include <QFile>
#include <QFileInfo>
#include <QMetaObject>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <limits>
#include <optional>
#include <vector>

namespace kavrotether {

namespace {

constexpr quint32 kReadyEvent = 0x12800111;
constexpr quint32 kStartCutting = 0x30000B1;
constexpr quint32 kStopCutting = 0x30000B3;

// What the notice says when the frame numbers under the cut's base name
// run out, at the start or part way.
QString noFrameNumbersLeft()
{
    return QStringLiteral("no frame numbers left for the cut");
}

} // namespace

QString Cut6K4KWorkers::newBurst()
{
    return QStringLiteral("the camera offered another burst before this one was cut");
}

namespace {

Utilities::Ternary sendControl(DeviceAdapter *adapter, quint32 code)
{
    KVR_STRUCT_REC_CTRL ctrl;
    std::memset(&ctrl, 0, sizeof ctrl);
    ctrl.code = code;
    return adapter->adp_KVR_func_api_Rec_Ctrl_4K6K(&ctrl);
}

// The frame numbers under the base name that the folder holds; unset when
// the folder cannot be read to its end, as a start found then could fall
// among an earlier cut's frames. An interruption ends the reading early.
template<typename Interrupted>
std::optional<std::vector<int>> takenFrameNumbers(const QString &folder, const QString &baseName,
                                                  Interrupted interrupted)
{
    DIR *dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return std::nullopt;
    std::vector<int> taken;
    bool complete = true;
    while (!interrupted()) {
        errno = 0;
        const dirent *entry = ::readdir(dir);
        if (!entry) {
            complete = errno == 0;
            break;
        }
        if (const std::optional<int> number = naming::frameNumberOf(baseName, QFile::decodeName(entry->d_name)))
            taken.push_back(*number);
    }
    ::closedir(dir);
    if (!complete)
        return std::nullopt;
    return taken;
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
    // The photographer's stop: the frames it leaves are not told of.
    m_cutCamera.clear();
}

bool Cut6K4KWorkers::interruptQuietly()
{
    std::lock_guard<std::mutex> g(m_lock);
    m_interrupted = true;
    const bool cutting = !m_closed && !m_cutCamera.isEmpty();
    m_closed = true;
    m_cutCamera.clear();
    return cutting;
}

bool Cut6K4KWorkers::takeLostCut(const QString &uuid)
{
    std::lock_guard<std::mutex> g(m_lock);
    if (m_closed || m_cutCamera.isEmpty() || m_cutCamera != uuid)
        return false;
    // The frames announced before are read in vain: they are counted with
    // the rest rather than each named. A stop that comes after finds the
    // cut ended.
    m_interrupted = true;
    m_cutCamera.clear();
    return true;
}

bool Cut6K4KWorkers::takeCutToStop()
{
    std::lock_guard<std::mutex> g(m_lock);
    if (m_closed || m_cutCamera.isEmpty())
        return false;
    m_interrupted = true;
    m_cutCamera.clear();
    if (DeviceAdapter *adapter = ApplicationData::getDeviceAdapter())
        sendControl(adapter, kStopCutting);
    return true;
}

void Cut6K4KWorkers::endCut(const QString &camera, const QString &reason, ObjectCopy::TransferFailure cause)
{
    if (closed())
        return;
    const int notCut = m_copy.cut6K4KDataNum() - m_copy.cut6K4KDataProgress();
    if (notCut > 0)
        m_copy.reportFramesNotCut(camera, notCut, reason, cause);
    int run = 0;
    {
        std::lock_guard<std::mutex> g(m_lock);
        run = m_run;
    }
    QMetaObject::invokeMethod(&m_copy, "cutEndedValue", Qt::QueuedConnection, Q_ARG(int, run));
}

void Cut6K4KWorkers::startFailed(int run)
{
    if (!closed())
        QMetaObject::invokeMethod(&m_copy, "cutEndedValue", Qt::QueuedConnection, Q_ARG(int, run));
}

bool Cut6K4KWorkers::cutUnderWay() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return !m_cutCamera.isEmpty();
}

bool Cut6K4KWorkers::closed() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_closed;
}

Cut6K4KWorkers::Offer Cut6K4KWorkers::ready(const QString &uuid)
{
    DeviceAdapter *adapter = ApplicationData::getDeviceAdapter();
    uint count = 0;
    if (!adapter)
        return {};
    const QString selected = adapter->camera_list_get_selected_camera_uuid();
    const QString camera = uuid.isEmpty() ? selected : uuid;
    // The count comes with the ready event; a camera that does not tell it
    // there is asked for it again, and one that tells it neither way has
    // its burst named, so it is known to be the camera's to crop. Each is
    // the burst's own camera's, and so is the name it is told under.
    if (adapter->adp_KVR_func_api_GetEventTag(&count, kReadyEvent, camera) != Utilities::Ternary_True
        && adapter->adp_KVR_func_api_4k6k_Cutting_GetNumOfFrames(&count, camera) != Utilities::Ternary_True) {
        if (!closed())
            m_copy.reportFramesNotCut(ObjectCopy::cameraName(camera), 0,
                                      QStringLiteral("the camera did not tell the frame count"),
                                      ObjectCopy::TF_CameraRead);
        return {};
    }
    // Frames are read from the selected camera alone: another camera's
    // burst stays on its card, told under its name.
    if (camera != selected) {
        if (!closed())
            m_copy.reportFramesNotCut(
                ObjectCopy::cameraName(camera), int(std::min<uint>(count, std::numeric_limits<int>::max())),
                QStringLiteral("the burst is not the selected camera's"), ObjectCopy::TF_NotSelected);
        return {};
    }
    // The camera moves on to the new burst: the frames of the last that it
    // did not hand over stay on its card, and are told of whatever the
    // answer to the new question.
    Offer offer;
    {
        std::lock_guard<std::mutex> g(m_lock);
        offer.endsCut = !m_closed && !m_cutCamera.isEmpty();
        if (offer.endsCut)
            m_interrupted = true;
        m_cutCamera.clear();
    }
    const int asked = m_copy.cut6K4KDataNum();
    if (!offer.endsCut && !closed() && asked > 0 && m_copy.cut6K4KState() == ObjectCopy::CT6K4K_Confirm)
        m_copy.reportFramesNotCut(ObjectCopy::cameraName(camera), asked, newBurst(), ObjectCopy::TF_NewBurst);
    // A count past the int range is no count of frames to show or cut.
    offer.frames = int(std::min<uint>(count, std::numeric_limits<int>::max()));
    return offer;
}

void Cut6K4KWorkers::ask(int frames)
{
    m_copy.resetCutting(frames);
    QMetaObject::invokeMethod(&m_copy, "setCut6K4KDataProgressValue", Qt::QueuedConnection, Q_ARG(int, 0));
    QMetaObject::invokeMethod(&m_copy, "setCut6K4KStateValue", Qt::QueuedConnection,
                              Q_ARG(int, ObjectCopy::CT6K4K_Confirm));
}

void Cut6K4KWorkers::start6K4K(int run)
{
    DeviceAdapter *adapter = ApplicationData::getDeviceAdapter();
    ApplicationSettings *settings = ApplicationData::getApplicationSettings();
    if (!adapter || !settings)
        return;
    {
        std::lock_guard<std::mutex> g(m_lock);
        m_interrupted = false;
        m_run = run;
    }
    const int count = m_copy.cut6K4KDataNum();
    QString uuid;
    QString label;
    const QString folder = cameraFolder(adapter, uuid, &label);
    if (folder.isEmpty()) {
        m_copy.reportFrameFailure(uuid, QString(), QStringLiteral("no folder for the cut frames"),
                                  ObjectCopy::TF_Folder);
        return startFailed(run);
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
        startFailed(run);
    };
    // The count is the camera's: the start is found from one reading of the
    // folder, without the naming lock every other save needs, and a frame
    // that meets a name taken after it was read moves on to the next free one.
    const auto stop = [this] { return interrupted(); };
    std::optional<std::vector<int>> taken = takenFrameNumbers(folder, base.baseName, stop);
    if (!taken) {
        if (!interrupted())
            m_copy.reportFrameFailure(uuid, folder, QStringLiteral("the folder of the cut frames cannot be read"),
                                      ObjectCopy::TF_Folder);
        return giveBack();
    }
    const std::optional<int> start = naming::frameStartNumber(count, std::move(*taken), stop);
    if (!start) {
        if (!interrupted())
            m_copy.reportFrameFailure(uuid, folder, noFrameNumbersLeft(), ObjectCopy::TF_Folder);
        return giveBack();
    }
    m_copy.setCut6K4KDataDirPath(folder);
    m_copy.setCut6K4KDataBaseName(base.baseName);
    m_copy.setCut6K4KDataStartNum(*start);
    {
        std::lock_guard<std::mutex> g(m_lock);
        m_cutCamera = uuid;
    }
    if (sendControl(adapter, kStartCutting) != Utilities::Ternary_True) {
        const bool told = !interrupted();
        {
            std::lock_guard<std::mutex> g(m_lock);
            m_cutCamera.clear();
        }
        if (told && !closed())
            m_copy.reportFramesNotCut(ObjectCopy::cameraName(uuid), count,
                                      QStringLiteral("the camera did not start cutting"), ObjectCopy::TF_CameraRead);
        return giveBack();
    }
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
    const bool read = adapter->adp_KVR_func_api_4k6k_Cutting_Get_StreamFrame_data(m_frameBuffer.get(), &size)
                      == Utilities::Ternary_True;
    // With no cut under way the camera has no frames left to read: those
    // announced before a stop are the stop's (the photographer's, or the
    // end's that counted them), and a cut that is complete has none.
    if (closed() || (!read && !cutUnderWay()))
        return;
    // The close's end of the session cut it short: counted with the frames
    // the close leaves, not each named.
    if (!read && adapter->closeBegun())
        return;
    bool numbersLeft = true;
    {
        TransferAccount account([this](const QString &path, const QString &reason, ObjectCopy::TransferFailure cause) {
            m_copy.reportFrameFailure(QString(), path, reason, cause);
        });
        numbersLeft = storeFrame(read, size, account);
    }
    if (!numbersLeft) {
        // Once: the frames still announced find the cut ended.
        if (takeCutToStop())
            endCut(QString(), noFrameNumbersLeft(), ObjectCopy::TF_Folder);
        return;
    }
    m_copy.setCut6K4KDataProgressInc();
    if (m_copy.cut6K4KDataProgress() >= m_copy.cut6K4KDataNum()) {
        std::lock_guard<std::mutex> g(m_lock);
        m_cutCamera.clear();
    }
}

bool Cut6K4KWorkers::storeFrame(bool read, quint32 size, TransferAccount &account)
{
    const QString folder = m_copy.cut6K4KDataDirPath();
    const QString baseName = m_copy.cut6K4KDataBaseName();
    account.step(QStringLiteral("no folder for the cut frames"), ObjectCopy::TF_Folder);
    if (folder.isEmpty() || baseName.isEmpty())
        return true;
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
        // The last number is another frame's: this frame and the rest are
        // counted by the end of the cut.
        if (FileNameReservations::isTakenLocked(path)) {
            account.close();
            return false;
        }
        FileNameReservations::reserveLocked(path);
    }
    // A frame that is not saved uses up its number too: the notice names it
    // by the name it would have had, and the next one is told by a name of
    // its own rather than the same free name again.
    if (number < std::numeric_limits<int>::max())
        m_copy.setCut6K4KDataStartNum(number + 1);
    account.setName(path);
    const auto notWritten = [&] {
        FileNameReservations::release(path);
        return true;
    };
    account.step(QStringLiteral("the camera did not deliver the frame"));
    if (!read)
        return notWritten();
    account.step(QStringLiteral("a cut frame larger than its buffer was refused"));
    if (size > ObjectCopy::kFrameBufferSize || !hasBytes(size, account))
        return notWritten();
    SafeFileWriter writer(path);
    if (writer.open() && writer.write(m_frameBuffer.get(), size) && writer.commit(nextFree)) {
        account.close();
        return true;
    }
    writer.abort();
    account.setName(writer.path());
    account.fail(writer.errorString(), ObjectCopy::writeFailure(writer));
    return true;
}

} // namespace kavrotether
