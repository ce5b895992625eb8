// What the program does when it closes, against the SDK stand-in: every
// thread has stopped (and the event worker unregistered from the SDK, live
// view stopped on the cameras) before the SDK is finished, on every closing
// path and whichever thread is busy; an SDK the interface already finished is
// not finished again.

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtGui/qguiapplication_platform.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include "KvrSim.h"
#include "camera/DeviceAdapter.h"
#include "camera/DeviceAdapterCallback.h"
#include "camera/DeviceSearch.h"
#include "core/ApplicationData.h"
#include "core/SettingsFile.h"
#include "core/WorkerThread.h"
#include "app/Startup.h"
#include "flash/FlashAdapter.h"
#include "liveview/LiveViewManager.h"
#include "support/AdapterFixture.h"
#include "support/DeviceAdapterTestAccess.h"
#include "support/SimulatorFixture.h"
#include "transfer/ObjectCopy.h"

using namespace kavrotether;

namespace {

int count(const std::vector<std::string> &log, const std::string &name)
{
    return int(std::count(log.begin(), log.end(), name));
}

// Position of the last entry named `name`, -1 when there is none.
int lastIndex(const std::vector<std::string> &log, const std::string &name)
{
    for (int i = int(log.size()) - 1; i >= 0; --i)
        if (log[std::size_t(i)] == name)
            return i;
    return -1;
}

bool logged(const std::string &name)
{
    return count(kvrsim::globalCallLog(), name) > 0;
}

// How long the busy thread's SDK call takes: long enough that a close that
// does not wait for it finishes the SDK first.
constexpr int kSlowCallMs = 400;
// A bound on waits for what must happen, generous for sanitizer builds.
constexpr int kWaitMs = 20000;
// The stop's time limit in the children of heldTransferAtClose, each of
// which sits out the close's limits.
constexpr int kChildStopLimitMs = 500;
// The library's time-out for one read there: a read in flight is movement
// for the close's wait this long.
constexpr int kChildReadLimitMs = 4 * kChildStopLimitMs;
// The pictures of the slow burst, over two cameras.
constexpr int kSlowPictures = 6;

enum class Busy { Search, Connect, Reader, Worker, LiveView, Firmware };
enum class ClosePath { InterfaceFinish, AfterEventLoop, Destructor };
// Where the held call comes from: a transfer worker's picture, the search
// (over USB or the network) or the network connect thread's certificate
// read, these three under the SDK lock; a connected network camera's call
// under its own lock: the event worker's read, its close of the camera's
// device on its disconnect (under the camera table too), live view's start;
// the post-connect reader's store location for a camera, under the table;
// a call under the SDK lock made by a thread that no stop knows; in a
// network camera's session the network search's call, which the search's
// stop waits for before the close. Last, no call held at the close: in the
// session before it, the network search's stop found the SDK lock taken past
// the time limit, or the search's stop gave up on a call that came back; or
// the cameras' pictures come slowly, each read within the time limit or
// longer (a large chunk over a slow network); or a bulb exposure is open:
// its camera ends it, refuses to, announces its files only once the close
// named them, or is mirrored to a camera whose files come first.
// Last, a termination signal comes while slow pictures are on their way,
// or the same one again while the close waits for a picture held in its
// read, or a logout's other signal while the close waits; or one comes
// twice while a camera takes new firmware. Or the display goes while the
// pictures come slowly, while one is held in its read, or a moment after a
// termination signal.
// Or the whole program is held (stopped) during the close's wait, longer
// than the wait's limits, while a picture's read is in flight.
enum class Held {
    Still,
    StillMovieBehind, // a movie of the same camera announced behind the held still
    Movie,
    Start6K4K,
    Search,
    NetworkSearch,
    Certificate,
    NetworkRead,
    NetworkDisconnect,
    NetworkLiveView,
    StoreLocation,
    SdkLockElsewhere,
    NetworkSearchStopped,
    SearchStopWaitedEarlier,
    SearchLeftEarlier,
    SlowPictures,
    SlowerReads,
    BulbOpen,
    BulbNotEnded,
    BulbAnnouncedLate,
    BulbMirrored,
    Signalled,
    SignalledTwice,
    LogoutTermThenHup,
    LogoutHupThenTerm,
    SignalledDuringFirmware,
    DisplayGone,
    DisplayGoneHeld,
    DisplayGoneAfterSignal,
    Paused
};

// Set once the close's wait for the pictures has begun.
std::atomic<bool> g_closeWaits{false};

bool bulb(Held held)
{
    return held == Held::BulbOpen || held == Held::BulbNotEnded || held == Held::BulbAnnouncedLate
           || held == Held::BulbMirrored;
}

// Closes the program the way the given path does; the destructor path
// leaves the adapter gone and finishes the SDK itself, as main would.
bool closeThrough(ClosePath path, std::unique_ptr<DeviceAdapter> &adapter)
{
    switch (path) {
    case ClosePath::InterfaceFinish:
        return adapter->adp_KVR_func_api_Finish() == 1;
    case ClosePath::AfterEventLoop:
        startup::stopBackgroundWork(*adapter);
        return true;
    case ClosePath::Destructor:
        adapter.reset();
        return KVR_func_api_Finish() == 1;
    }
    return false;
}

// The busy step of the reader and the worker: a call that shows it has
// started, then the slow one. With USB cameras neither takes the SDK lock,
// so a close that does not wait for them is not held up by it either.
void markedSlowCall(DeviceAdapter &adapter)
{
    (void)adapter.adp_KVR_func_api_ptpip_Get_Ip_Addr();
    (void)adapter.adp_KVR_func_api_ptpip_Get_Connection_Type();
}

Utilities::Ternary busyReader(DeviceAdapter &adapter)
{
    markedSlowCall(adapter);
    return Utilities::Ternary_True;
}

void busyHandler(DeviceAdapter &adapter, const CallbackQueueItem &)
{
    markedSlowCall(adapter);
}

// The other owners of background threads, registered as the program
// registers them.
struct OtherOwners
{
    explicit OtherOwners(DeviceAdapter &adapter) { startup::registerBackgroundStops(adapter, flash, copy); }
    FlashAdapter flash;
    ObjectCopy copy;
};

// A network camera with a certificate, announced: the connect thread reads
// its certificate first.
bool announceTlsCamera(DeviceAdapter &adapter)
{
    kvrsim::CameraProfile p;
    p.serial = "TLS-SHUTDOWN";
    p.friendlyName = "Closing Cam";
    p.connection = kvrsim::Connection::Lan;
    p.tls = true;
    const int index = kvrsim::addCamera(p);
    if (adapter.adp_KVR_func_api_Reg_NotifyCallback() != Utilities::Ternary_True)
        return false;
    kvrsim::emitPtpip(KVR_PTPIP_KIND_FOUND, index);
    return true;
}

// A new picture of the camera, its transfer waiting in the event worker's
// queue.
bool pictureWaitsBehind(DeviceAdapter &adapter, int camera)
{
    const quint32 queued = kvrsim::addObject(camera, 1, 1000);
    const QString uuid = QString::fromStdString(kvrsim::uuidOf(camera));
    return QTest::qWaitFor(
        [&] {
            const std::deque<CallbackQueueItem> items = adapter.callbackReceiverObject()->pendingItems();
            return std::any_of(items.begin(), items.end(), [&](const CallbackQueueItem &i) {
                return i.cb_event_type == CameraEventCode::ObjectReqTransfer && i.cb_event_param == queued
                       && i.cb_event_uuid == uuid;
            });
        },
        kWaitMs);
}

// As the main window closes: the pictures on their way are waited for, its
// live view stops, the interface's stop steps (KvShell.js stopBackEnd, the
// close's beginning first) run, then it finishes the SDK.
Utilities::Ternary closeAsInterface(DeviceAdapter &adapter, OtherOwners &owners)
{
    QSignalSpy waited(adapter.pictureWait(), &PictureWait::ended);
    if (adapter.pictureWait()->start() && !waited.wait(kWaitMs))
        return Utilities::Ternary_Unknown;
    if (adapter.liveViewManager()->videoImageStatus() != LiveViewManager::VIS_Stop)
        (void)adapter.adp_KVR_func_api_Ctrl_LiveView_Stop();
    adapter.beginClose();
    adapter.deviceSearch()->stopSearch();
    adapter.stopCallbackThread();
    owners.flash.stopCallbackThread();
    (void)adapter.adp_KVR_func_api_CloseSession();
    return adapter.adp_KVR_func_api_Finish();
}

// A camera call under the SDK lock by a thread that no stop knows, held for
// `ms`; true once it holds the lock.
bool sdkLockHeldElsewhere(DeviceAdapter &adapter, int ms)
{
    kvrsim::delayNext("ptpip_Get_Connection_Type", 1, ms);
    std::thread([&lock = DeviceAdapterTestAccess::sdkLock(adapter)] {
        QMutexLocker g(&lock);
        uint32_t type = 0;
        (void)KVR_func_api_ptpip_Get_Connection_Type(&type, nullptr);
    }).detach();
    return QTest::qWaitFor([] { return kvrsim::delayedCalls("ptpip_Get_Connection_Type") == 1; }, kWaitMs);
}

constexpr ConnectReadStep kBusyReading[] = {{"busy", busyReader, true, false}};
// A connect whose reading is nobody's concern here.
constexpr ConnectReadTables kNoReading{nullptr, 0, nullptr, 0};
constexpr DispatchEntry kBusyWorker[] = {{WorkerCommandCode::SearchCameraList, busyHandler}};

} // namespace

Q_DECLARE_METATYPE(Busy)
Q_DECLARE_METATYPE(ClosePath)
Q_DECLARE_METATYPE(Held)

class TestShutdown : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { kvrsim::reset(); }
    void cleanup();

    void workerLeavesBeforeTheSdkFinishes();
    void sdkFinishedByTheInterfaceIsLeftAlone();
    void neverStartedSdkIsNotFinished();
    void busyThreadStopsBeforeFinish_data();
    void busyThreadStopsBeforeFinish();
    void threadsStartAgainAfterInit();
    void appendedStopsRunLastBeforeFinish_data();
    void appendedStopsRunLastBeforeFinish();
    void heldTransferAtClose_data();
    void heldTransferAtClose();

private:
    // Ends the child of heldTransferAtClose as main ends.
    [[noreturn]] void endAsMain(std::unique_ptr<DeviceAdapter> &adapter, std::unique_ptr<OtherOwners> &owners,
                                bool exit);

    QTemporaryDir m_settingsDir;
    DispatchTables m_tables;
};

void TestShutdown::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_settingsDir.isValid());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsDir.path());
    SettingsFile::setUserFolder(m_settingsDir.path());
}

void TestShutdown::cleanup()
{
    ApplicationData::setDeviceAdapter(nullptr);
    ApplicationData::setObjectCopy(nullptr);
    DeviceAdapterCallback::setDispatchTables(nullptr);
    DeviceSearch::setConnectReadTables(nullptr);
    kvrsim::clearInjections();
    WorkerThread::setStopTimeLimit(WorkerThread::kProgramStopTimeLimitMs);
}

void TestShutdown::workerLeavesBeforeTheSdkFinishes()
{
    DeviceAdapter adapter;
    OtherOwners owners(adapter);
    ApplicationData::setDeviceAdapter(&adapter);
    QCOMPARE(adapter.adp_KVR_func_api_Init(), 1);
    kvrsim::clearCallLogs();
    QCOMPARE(adapter.adp_KVR_func_api_Reg_NotifyCallback(), Utilities::Ternary_True);
    QTRY_VERIFY(logged("Reg_NotifyCallback"));

    startup::stopBackgroundWork(adapter);

    QCOMPARE(adapter.callbackReceiverObject(), nullptr);
    const std::vector<std::string> log = kvrsim::globalCallLog();
    QCOMPARE(count(log, "Finish"), 1);
    QCOMPARE(count(log, "Delete_CallBackInfo"), count(log, "Reg_NotifyCallback"));
    QVERIFY(lastIndex(log, "Delete_CallBackInfo") < lastIndex(log, "Finish"));

    // The destructors that follow find nothing left to stop.
    startup::stopBackgroundWork(adapter);
    QCOMPARE(count(kvrsim::globalCallLog(), "Finish"), 1);
}

void TestShutdown::sdkFinishedByTheInterfaceIsLeftAlone()
{
    DeviceAdapter adapter;
    OtherOwners owners(adapter);
    ApplicationData::setDeviceAdapter(&adapter);
    QCOMPARE(adapter.adp_KVR_func_api_Init(), 1);
    QCOMPARE(adapter.adp_KVR_func_api_Finish(), 1);
    kvrsim::clearCallLogs();
    startup::stopBackgroundWork(adapter);
    QCOMPARE(count(kvrsim::globalCallLog(), "Finish"), 0);
}

void TestShutdown::neverStartedSdkIsNotFinished()
{
    DeviceAdapter adapter;
    OtherOwners owners(adapter);
    kvrsim::clearCallLogs();
    startup::stopBackgroundWork(adapter);
    QCOMPARE(count(kvrsim::globalCallLog(), "Finish"), 0);
    QCOMPARE(adapter.callbackReceiverObject(), nullptr);
}

void TestShutdown::busyThreadStopsBeforeFinish_data()
{
    QTest::addColumn<Busy>("busy");
    QTest::addColumn<ClosePath>("path");
    QTest::addColumn<QString>("slowCall");

    const struct
    {
        const char *name;
        Busy busy;
        const char *slowCall;
    } threads[] = {
        {"search", Busy::Search, "GetPnPDeviceInfo"},
        {"network connect", Busy::Connect, "ptpip_GetCertPEM"},
        {"post-connect reader", Busy::Reader, "ptpip_Get_Connection_Type"},
        {"event worker", Busy::Worker, "ptpip_Get_Connection_Type"},
        {"live view", Busy::LiveView, "Get_LiveView_data"},
        {"firmware update", Busy::Firmware, "FirmwareUpdate"},
    };
    const struct
    {
        const char *name;
        ClosePath path;
    } paths[] = {
        {"interface finishes the SDK", ClosePath::InterfaceFinish},
        {"after the event loop", ClosePath::AfterEventLoop},
        {"adapter destroyed", ClosePath::Destructor},
    };
    for (const auto &t : threads)
        for (const auto &p : paths)
            QTest::addRow("%s, %s", t.name, p.name) << t.busy << p.path << QString::fromLatin1(t.slowCall);
}

void TestShutdown::busyThreadStopsBeforeFinish()
{
    QFETCH(Busy, busy);
    QFETCH(ClosePath, path);
    QFETCH(QString, slowCall);

    auto adapter = std::make_unique<DeviceAdapter>();
    OtherOwners owners(*adapter);
    // The live-view camera's calls as the stop list had them once it had
    // run (they go to the camera's own log, not the global one).
    int liveCamera = -1; // also the camera taking the firmware
    std::vector<std::string> liveCameraLogAtStop;
    bool listRan = false;
    adapter->appendBackgroundStop(QStringLiteral("last owner"), [&] {
        if (!listRan && liveCamera >= 0)
            liveCameraLogAtStop = kvrsim::callLog(liveCamera);
        listRan = true;
    });
    ApplicationData::setDeviceAdapter(adapter.get());
    QCOMPARE(adapter->adp_KVR_func_api_Init(), 1);
    const std::string slow = slowCall.toStdString();
    kvrsim::delayNext(slow, 1, kSlowCallMs);
    kvrsim::clearCallLogs();

    // Make the thread busy in its slow call (or just about to make it).
    switch (busy) {
    case Busy::Search:
        // No camera is found: the search would go on pass after pass.
        for (int index : kvrsim::cameras())
            kvrsim::unplug(index);
        QVERIFY(adapter->deviceSearch()->startSearch(false, false, DeviceSearch::DEVSEARCH_MODE_USB));
        QTRY_VERIFY(logged("SetSearchCondition"));
        break;
    case Busy::Connect:
        QVERIFY(announceTlsCamera(*adapter));
        QTRY_VERIFY(logged("ptpip_GetCertPEM"));
        break;
    case Busy::Reader: {
        static const ConnectReadTables tables{kBusyReading, std::size(kBusyReading), nullptr, 0};
        DeviceSearch::setConnectReadTables(&tables);
        adapter->setConnectionTypeValue(0);
        adapter->deviceSearch()->startGetConnectInitData();
        QTRY_VERIFY(logged("ptpip_Get_Ip_Addr"));
        break;
    }
    case Busy::Worker:
        m_tables = DispatchTables();
        m_tables.queued = kBusyWorker;
        m_tables.queuedCount = std::size(kBusyWorker);
        DeviceAdapterCallback::setDispatchTables(&m_tables);
        adapter->setConnectionTypeValue(0);
        QCOMPARE(adapter->adp_KVR_func_api_Reg_NotifyCallback(), Utilities::Ternary_True);
        QCOMPARE(adapter->enqueueCommand(WorkerCommandCode::SearchCameraList), Utilities::Ternary_True);
        QTRY_VERIFY(logged("ptpip_Get_Ip_Addr"));
        break;
    case Busy::LiveView: {
        QVERIFY(test::connectUsbCameras(*adapter));
        const std::string uuid = adapter->camera_list_get_selected_camera_uuid().toStdString();
        for (int index : kvrsim::cameras())
            if (kvrsim::uuidOf(index) == uuid)
                liveCamera = index;
        QVERIFY(liveCamera >= 0);
        // Every frame read is slow, one after the other: whenever the close
        // comes, a fetch thread is in one (or about to make the next).
        kvrsim::delayNext(slow, 1 << 20, kSlowCallMs);
        QCOMPARE(adapter->adp_KVR_func_api_Ctrl_LiveView_Start(), Utilities::Ternary_True);
        QTRY_VERIFY_WITH_TIMEOUT(count(kvrsim::callLog(liveCamera), slow) > 0, kWaitMs);
        break;
    }
    case Busy::Firmware: {
        // A write cut off can break the camera: it outlasts the stop's time
        // limit, and the close waits for it all the same.
        WorkerThread::setStopTimeLimit(kSlowCallMs / 4);
        QVERIFY(test::connectUsbCameras(*adapter));
        const QString uuid = adapter->camera_list_get_selected_camera_uuid();
        for (int index : kvrsim::cameras())
            if (kvrsim::uuidOf(index) == uuid.toStdString())
                liveCamera = index;
        QTemporaryDir folder;
        QFile file(folder.filePath(QStringLiteral("fw.bin")));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("fw") == 2);
        file.close();
        QCOMPARE(adapter->adp_KVR_func_api_Reg_NotifyCallback(), Utilities::Ternary_True);
        QVERIFY(adapter->adp_KVR_func_api_FirmwareUpdate_start(uuid, file.fileName(), true));
        QTRY_COMPARE_WITH_TIMEOUT(kvrsim::delayedCalls(slow), 1, kWaitMs);
        break;
    }
    }

    QVERIFY(closeThrough(path, adapter));
    if (adapter) {
        // Closed, not merely outrun.
        switch (busy) {
        case Busy::Search:
            QCOMPARE(adapter->deviceSearch()->devSearchStatus(), int(DeviceSearch::DEVSEARCH_STATUS_Stop));
            break;
        case Busy::Connect:
            QVERIFY(!adapter->isConnectThreadRunning());
            break;
        case Busy::Reader:
            QVERIFY(adapter->deviceSearch()->IsConnectTreadCancel(0));
            break;
        case Busy::Worker:
        case Busy::Firmware:
            QCOMPARE(adapter->callbackReceiverObject(), nullptr);
            break;
        case Busy::LiveView:
            QVERIFY(!adapter->liveViewManager()->IsLiveViewWorking());
            break;
        }
    }
    // What the program destroys after its loop finds nothing to do.
    adapter.reset();

    const std::vector<std::string> log = kvrsim::globalCallLog();
    QCOMPARE(count(log, "Finish"), 1);
    if (busy == Busy::LiveView) {
        // The read under way ended within the list, live view was stopped on
        // the camera, and no read followed: not after the SDK's finish, not
        // when the adapter went.
        QVERIFY(listRan);
        QVERIFY(count(liveCameraLogAtStop, "Ctrl_LiveView_Stop") > 0);
        QVERIFY(lastIndex(liveCameraLogAtStop, slow) < lastIndex(liveCameraLogAtStop, "Ctrl_LiveView_Stop"));
        QCOMPARE(count(kvrsim::callLog(liveCamera), slow), count(liveCameraLogAtStop, slow));
    } else {
        QVERIFY2(count(busy == Busy::Firmware ? kvrsim::callLog(liveCamera) : log, slow) == 1,
                 "the busy call was made once and finished");
    }
    // Nothing ran after the SDK was finished.
    QCOMPARE(log.back(), std::string("Finish"));
    QCOMPARE(count(log, "Delete_CallBackInfo"), count(log, "Reg_NotifyCallback"));
    kvrsim::flush();
    QCOMPARE(kvrsim::globalCallLog().back(), std::string("Finish"));
}

void TestShutdown::threadsStartAgainAfterInit()
{
    // The stop list closes the threads until the SDK starts again.
    DeviceAdapter adapter;
    ApplicationData::setDeviceAdapter(&adapter);
    QCOMPARE(adapter.adp_KVR_func_api_Init(), 1);
    QCOMPARE(adapter.adp_KVR_func_api_Finish(), 1);
    QVERIFY(!adapter.deviceSearch()->startSearch(false, true, DeviceSearch::DEVSEARCH_MODE_USB));
    QCOMPARE(adapter.adp_KVR_func_api_Reg_NotifyCallback(), Utilities::Ternary_False);

    QCOMPARE(adapter.adp_KVR_func_api_Init(), 1);
    QCOMPARE(adapter.adp_KVR_func_api_Reg_NotifyCallback(), Utilities::Ternary_True);
    QVERIFY(adapter.callbackReceiverObject());
    QVERIFY(adapter.deviceSearch()->startSearch(false, true, DeviceSearch::DEVSEARCH_MODE_USB));
    QTRY_VERIFY(logged("GetPnPDeviceInfo"));
    // Live view runs its commands again (here: the paused picture).
    adapter.liveViewManager()->StartLiveAsync();
    QVERIFY(adapter.liveViewManager()->waitCommandsDone(kWaitMs));
    QVERIFY(adapter.liveViewManager()->IsLiveViewWorking());
    adapter.finishSdkIfInitialised();
}

void TestShutdown::appendedStopsRunLastBeforeFinish_data()
{
    QTest::addColumn<ClosePath>("path");
    QTest::newRow("interface finishes the SDK") << ClosePath::InterfaceFinish;
    QTest::newRow("after the event loop") << ClosePath::AfterEventLoop;
    QTest::newRow("adapter destroyed") << ClosePath::Destructor;
}

void TestShutdown::appendedStopsRunLastBeforeFinish()
{
    // The flash adapter has no thread of its own yet: its row is checked for
    // its place, and a row appended after it for when it runs.
    QFETCH(ClosePath, path);

    bool ran = false;
    std::vector<std::string> logWhenRun;
    auto adapter = std::make_unique<DeviceAdapter>();
    OtherOwners owners(*adapter);
    adapter->appendBackgroundStop(QStringLiteral("last owner"), [&] {
        if (!ran)
            logWhenRun = kvrsim::globalCallLog();
        ran = true;
    });
    QCOMPARE(adapter->backgroundStopNames(),
             QStringList({"device search", "network connect", "post-connect reader", "event worker", "live view",
                          "flash worker", "transfer workers", "last owner"}));

    ApplicationData::setDeviceAdapter(adapter.get());
    QCOMPARE(adapter->adp_KVR_func_api_Init(), 1);
    kvrsim::clearCallLogs();
    QCOMPARE(adapter->adp_KVR_func_api_Reg_NotifyCallback(), Utilities::Ternary_True);
    QTRY_VERIFY(logged("Reg_NotifyCallback"));

    QVERIFY(closeThrough(path, adapter));
    adapter.reset();

    QVERIFY(ran);
    // After the adapter's own threads, before the SDK was finished.
    QVERIFY(count(logWhenRun, "Delete_CallBackInfo") > 0);
    QCOMPARE(count(logWhenRun, "Delete_CallBackInfo"), count(logWhenRun, "Reg_NotifyCallback"));
    QCOMPARE(count(logWhenRun, "Finish"), 0);
    QCOMPARE(count(kvrsim::globalCallLog(), "Finish"), 1);
}

void TestShutdown::heldTransferAtClose_data()
{
    QTest::addColumn<QString>("call"); // the stand-in function that hangs
    QTest::addColumn<Held>("held");
    QTest::addColumn<uint>("format");
    // A cut's frame count for the 6K/4K start.
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("exit"); // the program ends with the call still held
    const qint64 natural = kvrsim::NaturalSize;
    const struct
    {
        const char *name;
        const char *call;
        Held held;
        uint format;
        qint64 size;
    } calls[] = {
        {"JPEG", "Get_Object", Held::Still, 1, natural},
        {"JPEG above one chunk", "Get_Partial_Object", Held::Still, 1, qint64(ObjectCopy::kChunkSize) + 1},
        {"RAW", "Get_Partial_Object", Held::Still, 2, natural},
        {"HLG", "Get_Partial_Object", Held::Still, 6, natural},
        {"HEIF", "Get_Partial_Object", Held::Still, 7, natural},
        {"association type", "Get_Object_AssociatType", Held::Still, 1, natural},
        {"format", "Get_Object_FormatType", Held::Still, 1, natural},
        {"size", "Get_Object_DataSize", Held::Still, 1, natural},
        {"file name", "Get_Object_FileName", Held::Still, 1, natural},
        {"JPEG, a movie announced behind it", "Get_Object", Held::StillMovieBehind, 1, natural},
        {"movie chunk, import cancelled", "Get_Partial_ObjectEx", Held::Movie, 5, qint64(3 << 20)},
        {"6K/4K start", "Rec_Ctrl_4K6K", Held::Start6K4K, 0, 3},
        {"6K/4K start after a camera's count of 2147483647", "Rec_Ctrl_4K6K", Held::Start6K4K, 0, INT_MAX},
        {"camera search", "GetPnPDeviceInfo", Held::Search, 0, 0},
        {"network camera search", "GetPnPDeviceInfo", Held::NetworkSearch, 0, 0},
        {"certificate of a camera found", "ptpip_GetCertPEM", Held::Certificate, 0, 0},
        {"network camera's read", "GetBatteryInfo", Held::NetworkRead, 0, 0},
        {"network camera's device closed at its disconnect", "CloseDevice", Held::NetworkDisconnect, 0, 0},
        {"network camera's live view start", "Ctrl_LiveView_Start", Held::NetworkLiveView, 0, 0},
        {"store location sent after the connect", "SetupFilesConfig_Set_Target", Held::StoreLocation, 1, natural},
        {"SDK lock kept by a thread no stop knows", "ptpip_Get_Connection_Type", Held::SdkLockElsewhere, 0, 0},
        {"network search stopped in a network camera's session", "GetPnPDeviceInfo", Held::NetworkSearchStopped, 0, 0},
    };
    for (const auto &c : calls)
        for (const bool exit : {false, true})
            QTest::addRow("%s, %s", c.name, exit ? "held at exit" : "let go after the close")
                << QString::fromLatin1(c.call) << c.held << c.format << c.size << exit;
    QTest::newRow("search's stop waited past the time limit, then a close during a network camera's frame read")
        << QStringLiteral("Get_LiveView_data") << Held::SearchStopWaitedEarlier << 0u << qint64(0) << false;
    QTest::newRow("search's stop gave up on a call that came back before the close")
        << QStringLiteral("GetPnPDeviceInfo") << Held::SearchLeftEarlier << 0u << qint64(0) << false;
    QTest::newRow("RAW burst of two cameras on its way, each chunk slow")
        << QStringLiteral("Get_Partial_Object") << Held::SlowPictures << 2u << qint64(kvrsim::NaturalSize) << false;
    QTest::newRow("RAW burst of two cameras on its way, each chunk longer than the time limit")
        << QStringLiteral("Get_Partial_Object") << Held::SlowerReads << 2u << qint64(kvrsim::NaturalSize) << false;
    QTest::newRow("RAW burst of two cameras on its way, the program stopped and continued during the close's wait")
        << QStringLiteral("Get_Partial_Object") << Held::Paused << 2u << qint64(kvrsim::NaturalSize) << false;
    const struct
    {
        const char *name;
        Held held;
    } bulbs[] = {
        {"bulb exposure open at the close", Held::BulbOpen},
        {"bulb exposure the camera does not end at the close", Held::BulbNotEnded},
        {"bulb exposure whose files are announced after the close named them", Held::BulbAnnouncedLate},
        {"bulb exposure mirrored, the other camera's files first", Held::BulbMirrored},
    };
    for (const auto &b : bulbs)
        QTest::newRow(b.name) << QStringLiteral("Rec_Ctrl_Release") << b.held << 2u << qint64(kvrsim::NaturalSize)
                              << false;
    // A RAW burst of two cameras on its way as the program's end comes.
    const struct
    {
        const char *name;
        Held held;
        bool exit;
    } bursts[] = {
        {"RAW burst of two cameras on its way at a termination signal", Held::Signalled, false},
        {"second termination signal while the close waits for a held picture", Held::SignalledTwice, true},
        {"a logout's SIGTERM, then its SIGHUP while the close waits", Held::LogoutTermThenHup, false},
        {"a logout's SIGHUP, then its SIGTERM while the close waits", Held::LogoutHupThenTerm, false},
        {"display gone while a RAW burst of two cameras is on its way", Held::DisplayGone, false},
        {"display gone while a picture is held in its read", Held::DisplayGoneHeld, true},
        {"display gone as the close of a termination signal waits", Held::DisplayGoneAfterSignal, false},
    };
    for (const auto &b : bursts)
        QTest::newRow(b.name) << QStringLiteral("Get_Partial_Object") << b.held << 2u << qint64(kvrsim::NaturalSize)
                              << b.exit;
    QTest::newRow("termination signal twice during a firmware update")
        << QStringLiteral("FirmwareUpdate") << Held::SignalledDuringFirmware << 0u << qint64(0) << false;
}

void TestShutdown::heldTransferAtClose()
{
    // A camera call hangs past the close: the program ends all the same
    // (also where the call holds the SDK lock), and whatever comes back
    // touches nothing destroyed and keeps nothing. A fault shows as a crash,
    // a hang or a sanitizer report at the process's end, so each case runs
    // in a child whose end is checked.
    QFETCH(QString, call);
    QFETCH(Held, held);
    QFETCH(uint, format);
    QFETCH(qint64, size);
    QFETCH(bool, exit);
    const bool display = held == Held::DisplayGone || held == Held::DisplayGoneHeld
                         || held == Held::DisplayGoneAfterSignal;
    if (!qEnvironmentVariableIsSet("KAVRO_TEST_FOLDER")) {
        QTemporaryDir folder;
        QTemporaryDir notKeptFolder;
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KAVRO_TEST_FOLDER"), folder.path());
        const QString notKept = notKeptFolder.filePath(QStringLiteral("notkept.json"));
        // The child's own X server, which the child ends.
        QProcess xserver;
        if (display) {
            xserver.start(QStringLiteral("Xvfb"),
                          {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                           QStringLiteral("0"), QStringLiteral("640x480x24"), QStringLiteral("-nolisten"),
                           QStringLiteral("tcp")});
            QVERIFY2(xserver.waitForReadyRead(kWaitMs), "Xvfb did not start");
            env.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + QString::fromLatin1(xserver.readAll()).trimmed());
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
            env.insert(QStringLiteral("KAVRO_TEST_XSERVER"), QString::number(xserver.processId()));
            env.insert(QStringLiteral("KAVRO_TEST_NOT_KEPT"), notKept);
        }
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels); // the test log too
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("heldTransferAtClose:") + QString::fromUtf8(QTest::currentDataTag())});
        const bool ended = child.waitForFinished(3 * kWaitMs);
        if (!ended)
            child.kill();
        const QString errors = QString::fromLocal8Bit(child.readAll());
        QVERIFY2(ended, "the program did not end while a camera call was held");
        // A crash in a thread while the process exits can leave the exit
        // code at 0: the crash reports count too.
        const bool crashed = errors.contains(
            QRegularExpression(QStringLiteral("Received signal|Sanitizer|runtime error|terminate called")));
        // The second signal ends the program at once, as the shell tells a
        // process ended by it.
        // The display's end ends it with the status Qt's X layer asks for.
        const int code = held == Held::SignalledTwice ? 128 + SIGTERM : display ? 1 : 0;
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == code && !crashed,
                 qPrintable(QStringLiteral("exit code %1: %2").arg(child.exitCode()).arg(errors.right(700))));
        // Taken apart unless a call or a lock is still held.
        const bool allSaved = held == Held::SlowPictures || held == Held::SlowerReads || held == Held::BulbOpen
                              || held == Held::Signalled || held == Held::LogoutTermThenHup
                              || held == Held::LogoutHupThenTerm || held == Held::DisplayGone
                              || held == Held::DisplayGoneAfterSignal || held == Held::Paused;
        QCOMPARE(errors.contains(QLatin1String("nothing is taken apart")),
                 held != Held::SearchStopWaitedEarlier && held != Held::SearchLeftEarlier && !allSaved && !bulb(held)
                     && held != Held::SignalledTwice && held != Held::SignalledDuringFirmware && !display);
        // Ended at once, each picture it gives up is named.
        if (held == Held::SignalledTwice)
            QVERIFY2(errors.split(QLatin1Char('\n'))
                             .filter(QLatin1String("pictures on their way not saved:"))
                             .join(' ')
                             .count(QLatin1String("(object "))
                         == kSlowPictures,
                     qPrintable(errors.right(3000)));
        // Each picture the display's end did not keep is named, and kept for
        // the next start.
        if (display) {
            const int lost = held == Held::DisplayGoneHeld ? kSlowPictures : 0;
            QCOMPARE(errors.split(QLatin1Char('\n'))
                         .filter(QLatin1String("DisplayEnding: pictures not kept:"))
                         .join(' ')
                         .count(QLatin1String("(object ")),
                     lost);
            QCOMPARE(startup::takeNotKeptAtLastEnding(notKept).size(), lost);
        }
        // Not the picture, and not its temporary (whether the call came back
        // or not); every picture that came, slowly, and nothing left unsaved
        // (the bulb's RAW and JPEG).
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot).size(),
                 held == Held::BulbOpen || held == Held::BulbMirrored ? 2 : allSaved ? kSlowPictures : 0);
        if (allSaved)
            QVERIFY2(!errors.contains(QLatin1String("not saved by the close")), qPrintable(errors.right(3000)));
        // The pictures the close leaves unsaved stay named in the log (here
        // the held one and the one behind it, or one of them).
        int named = 0;
        if (held == Held::Still)
            named = 2;
        else if (held == Held::StillMovieBehind)
            named = 3;
        else if (held == Held::NetworkDisconnect || held == Held::StoreLocation)
            named = 1;
        if (named > 0)
            QVERIFY2(errors.split(QLatin1Char('\n'))
                             .filter(QLatin1String("not saved by the close"))
                             .join(' ')
                             .count(QLatin1String("(object "))
                         == named,
                     qPrintable(errors.right(3000)));
        return;
    }
    const QString folder = qEnvironmentVariable("KAVRO_TEST_FOLDER");
    WorkerThread::setStopTimeLimit(kChildStopLimitMs);
    PictureWait::setReadTimeLimit(kChildReadLimitMs);
    test::InstalledSettings settings;
    settings.setStoreFolderType(ApplicationSettings::StoFolderType_User);
    settings.setStoreFolderUrl(folder);
    auto adapter = std::make_unique<DeviceAdapter>();
    auto owners = std::make_unique<OtherOwners>(*adapter);
    ApplicationData::setDeviceAdapter(adapter.get());
    ApplicationData::setObjectCopy(&owners->copy);
    QCOMPARE(adapter->adp_KVR_func_api_Init(), 1);
    if (held == Held::SearchLeftEarlier) {
        // The search's call outlasts its stop, then comes back: the search
        // ends, and the close takes everything apart.
        kvrsim::delayNext(call.toStdString(), 1, 6 * kChildStopLimitMs);
        for (int index : kvrsim::cameras())
            kvrsim::unplug(index);
        QVERIFY(adapter->deviceSearch()->startSearch(false, false, DeviceSearch::DEVSEARCH_MODE_USB));
        QTRY_COMPARE_WITH_TIMEOUT(kvrsim::delayedCalls(call.toStdString()), 1, kWaitMs);
        adapter->deviceSearch()->stopSearch();
        QCOMPARE(WorkerThread::stillLeftRunning(), QStringList({"device search"}));
        QTRY_VERIFY_WITH_TIMEOUT(WorkerThread::stillLeftRunning().isEmpty(), kWaitMs);
        QCOMPARE(closeAsInterface(*adapter, *owners), Utilities::Ternary_True);
        endAsMain(adapter, owners, exit);
    }
    if (held == Held::NetworkSearchStopped) {
        QCOMPARE(adapter->adp_KVR_func_api_Reg_NotifyCallback(), Utilities::Ternary_True);
        DeviceSearch::setConnectReadTables(&kNoReading);
        QVERIFY(test::connectNetworkCamera(*adapter, test::firstCamera(kvrsim::Connection::Lan),
                                           QStringLiteral("Rozado2026")));
        QTRY_COMPARE_WITH_TIMEOUT(adapter->camConnectStatus(), Utilities::CamConnectSts_Success, kWaitMs);
    }
    if (held == Held::Search || held == Held::NetworkSearch || held == Held::Certificate
        || held == Held::NetworkSearchStopped) {
        kvrsim::delayNext(call.toStdString(), 1, 3'600'000);
        if (held == Held::Certificate) {
            QVERIFY(announceTlsCamera(*adapter));
        } else {
            // No camera is found: the search would go on pass after pass
            // (where the network camera stays connected, its call is held).
            if (held != Held::NetworkSearchStopped)
                for (int index : kvrsim::cameras())
                    kvrsim::unplug(index);
            QVERIFY(adapter->deviceSearch()->startSearch(false, false,
                                                         held == Held::Search ? DeviceSearch::DEVSEARCH_MODE_USB
                                                                              : DeviceSearch::DEVSEARCH_MODE_LAN));
        }
        QTRY_COMPARE_WITH_TIMEOUT(kvrsim::delayedCalls(call.toStdString()), 1, kWaitMs);
        if (held == Held::NetworkSearchStopped) {
            // As the camera list's Update does, before any close: the stop
            // waits for the SDK lock up to the interface's bound and then
            // goes on without it, so that the interface can close.
            WorkerThread::setInterfaceWaitLimit(2 * kChildStopLimitMs);
            const int stops = count(kvrsim::globalCallLog(), "ptpip_StopGetDeviceInfo");
            adapter->deviceSearch()->stopSearch();
            QCOMPARE(count(kvrsim::globalCallLog(), "ptpip_StopGetDeviceInfo"), stops);
        }
        // Without the SDK lock the close does not call the SDK at all.
        QCOMPARE(closeAsInterface(*adapter, *owners), Utilities::Ternary_False);
        QVERIFY(!logged("Finish"));
        endAsMain(adapter, owners, exit);
    }
    if (held == Held::SdkLockElsewhere) {
        // No thread is left running, and the SDK lock stays taken. Held at
        // exit, the event loop ends without the interface's close: main's
        // own stop steps begin it.
        QVERIFY(sdkLockHeldElsewhere(*adapter, 3'600'000));
        if (!exit) {
            QCOMPARE(closeAsInterface(*adapter, *owners), Utilities::Ternary_False);
            QVERIFY(!logged("Finish"));
        }
        endAsMain(adapter, owners, exit);
    }
    if (held == Held::SearchStopWaitedEarlier) {
        QCOMPARE(adapter->adp_KVR_func_api_Reg_NotifyCallback(), Utilities::Ternary_True);
        const int camera = test::firstCamera(kvrsim::Connection::Lan);
        DeviceSearch::setConnectReadTables(&kNoReading);
        QVERIFY(test::connectNetworkCamera(*adapter, camera, QStringLiteral("Rozado2026")));
        QTRY_COMPARE_WITH_TIMEOUT(adapter->camConnectStatus(), Utilities::CamConnectSts_Success, kWaitMs);
        // Before the close a stop waits for its lock as long as it takes.
        QVERIFY(sdkLockHeldElsewhere(*adapter, 3 * kChildStopLimitMs));
        QCOMPARE(adapter->adp_KVR_func_api_ptpip_StopGetDeviceInfo(), Utilities::Ternary_True);
        // The close comes while a frame read holds the camera's lock for a
        // part of its allowance.
        QCOMPARE(adapter->adp_KVR_func_api_Ctrl_LiveView_Start(), Utilities::Ternary_True);
        kvrsim::delayNext(call.toStdString(), 1, kChildStopLimitMs / 3, kvrsim::uuidOf(camera));
        QTRY_COMPARE_WITH_TIMEOUT(kvrsim::delayedCalls(call.toStdString()), 1, kWaitMs);
        QCOMPARE(closeAsInterface(*adapter, *owners), Utilities::Ternary_True);
        QCOMPARE(test::callCount(camera, "CloseSession"), 1);
        endAsMain(adapter, owners, exit);
    }
    if (held == Held::NetworkRead || held == Held::NetworkDisconnect || held == Held::NetworkLiveView) {
        QCOMPARE(adapter->adp_KVR_func_api_Reg_NotifyCallback(), Utilities::Ternary_True);
        const int camera = test::firstCamera(kvrsim::Connection::Lan);
        DeviceSearch::setConnectReadTables(&kNoReading);
        QVERIFY(test::connectNetworkCamera(*adapter, camera, QStringLiteral("Rozado2026")));
        QTRY_COMPARE_WITH_TIMEOUT(adapter->camConnectStatus(), Utilities::CamConnectSts_Success, kWaitMs);
        if (held == Held::NetworkDisconnect) {
            // Its pictures come to the computer: the SDK's notice of one
            // counts the cameras in the table.
            kvrsim::turnDial(camera, "fileTarget", 1);
            QTRY_VERIFY_WITH_TIMEOUT(adapter->fileTarget() == Utilities::FLTG_PcOnly
                                         || adapter->fileTarget() == Utilities::FLTG_PcAndCamera,
                                     kWaitMs);
        }
        kvrsim::delayNext(call.toStdString(), 1, 3'600'000, kvrsim::uuidOf(camera));
        switch (held) {
        case Held::NetworkRead:
            QCOMPARE(adapter->adp_KVR_func_api_GetBatteryInfo_Start(), Utilities::Ternary_True);
            break;
        case Held::NetworkDisconnect:
            kvrsim::emitPtpip(KVR_PTPIP_KIND_DISCONNECTED, camera);
            break;
        default:
            QCOMPARE(adapter->adp_KVR_func_api_Ctrl_LiveView_Start(), Utilities::Ternary_True);
            break;
        }
        QTRY_COMPARE_WITH_TIMEOUT(kvrsim::delayedCalls(call.toStdString()), 1, kWaitMs);
        // Meanwhile the SDK's threads report a picture, whose transfer
        // waits behind the held call (no movie was recorded: its
        // announcement has no notice that needs the table), and a camera
        // connected already, which needs the table: it waits for it until
        // the close begins, and from then on no longer than it allows.
        if (held == Held::NetworkDisconnect) {
            QVERIFY(pictureWaitsBehind(*adapter, camera));
            kvrsim::emitPtpip(KVR_PTPIP_KIND_FOUND_CONNECTED, camera);
        }
        // The SDK is finished all the same; the camera whose lock stayed
        // taken is not called.
        QCOMPARE(closeAsInterface(*adapter, *owners), Utilities::Ternary_True);
        QCOMPARE(test::callCount(camera, "CloseSession"), 0);
        endAsMain(adapter, owners, exit);
    }
    const std::vector<int> cameras = kvrsim::cameras();
    QVERIFY(cameras.size() >= 2);
    if (held == Held::SignalledDuringFirmware) {
        // The interface refuses the close while a camera takes new firmware;
        // neither signal ends the program, and the close runs once the
        // update has ended.
        QVERIFY(test::connectUsbCameras(*adapter));
        QCOMPARE(adapter->adp_KVR_func_api_Reg_NotifyCallback(), Utilities::Ternary_True);
        QTemporaryDir firmwareFolder;
        QFile firmware(firmwareFolder.filePath(QStringLiteral("fw.bin")));
        QVERIFY(firmware.open(QIODevice::WriteOnly) && firmware.write("fw") == 2);
        firmware.close();
        kvrsim::delayNext(call.toStdString(), 1, 3'600'000);
        QVERIFY(adapter->adp_KVR_func_api_FirmwareUpdate_start(adapter->camera_list_get_selected_camera_uuid(),
                                                               firmware.fileName(), true));
        QTRY_COMPARE_WITH_TIMEOUT(kvrsim::delayedCalls(call.toStdString()), 1, kWaitMs);
        // The interface is not asked while the update runs: its warning box
        // would hold the signal's close in the box's own event loop past
        // the update's end, and the kept signal would be forgotten.
        int asked = 0;
        bool askedDuringUpdate = false;
        startup::SignalClose signalClose(
            *adapter,
            [&] {
                ++asked;
                askedDuringUpdate = askedDuringUpdate || adapter->isFwupProcessing();
                return adapter->isFwupProcessing() ? startup::InterfaceAnswer::Refused : startup::InterfaceAnswer::None;
            },
            [&] { (void)m_settingsDir.remove(); });
        static std::atomic<int> kept{0};
        static QtMessageHandler previous = nullptr;
        previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
            if (text.contains(QLatin1String("the close begins once it has ended")))
                ++kept;
            previous(type, context, text);
        });
        for (int sent = 1; sent <= 2; ++sent) {
            QCOMPARE(::kill(::getpid(), SIGTERM), 0);
            QTRY_COMPARE_WITH_TIMEOUT(kept.load(), sent, kWaitMs);
        }
        QTimer::singleShot(0, [] { kvrsim::clearInjections(); });
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(!askedDuringUpdate);
        QCOMPARE(asked, 1);
        QVERIFY(!adapter->isFwupProcessing());
        endAsMain(adapter, owners, exit);
    }
    const bool logout = held == Held::LogoutTermThenHup || held == Held::LogoutHupThenTerm;
    const bool signalled = held == Held::Signalled || held == Held::SignalledTwice || logout;
    if (held == Held::SlowPictures || held == Held::SlowerReads || held == Held::Paused || bulb(held) || signalled || display) {
        // The close comes just after the pictures were announced: the event
        // worker is in the first chunk, the others wait behind it. Together
        // they take longer than the stop's time limit, each chunk less, or
        // each more (within the library's time-out).
        QVERIFY(test::connectUsbCameras(*adapter));
        QCOMPARE(adapter->adp_KVR_func_api_Reg_NotifyCallback(), Utilities::Ternary_True);
        for (const int camera : {cameras[0], cameras[1]}) {
            kvrsim::turnDial(camera, "fileTarget", 1);
            kvrsim::turnDial(camera, "imgInfoQuality", 4);
        }
        if (bulb(held)) {
            // The close ends the exposure as the shutter button would, and
            // waits for its picture, which the camera announces after.
            const std::string selected = kvrsim::uuidOf(cameras[0]);
            const QString other = QString::fromStdString(kvrsim::uuidOf(cameras[1]));
            if (held == Held::BulbMirrored)
                adapter->withCameraTable([&](QMap<QString, CameraInfo> &table) {
                    table[other].powerOnMode = 1;
                    table[other].sendCmdEnable = 1;
                });
            for (const int camera : {cameras[0], cameras[1]})
                kvrsim::turnDial(camera, "shutterSpeed", 0xFFFFFFFFu);
            QTRY_COMPARE_WITH_TIMEOUT(int(adapter->imgInfoQuality()), int(Utilities::ImgInfoQ_Raw_Fine), kWaitMs);
            QCOMPARE(adapter->adp_KVR_func_api_Rec_Ctrl_Release_cont_start(), Utilities::Ternary_True);
            kvrsim::flush();
            QCOMPARE(adapter->picturesOnTheirWay(), 0);
            // The camera asks the computer to take the picture only once the
            // close waits for it; one that is still reducing noise says the
            // exposure ended and announces nothing yet.
            connect(adapter->pictureWait(), &PictureWait::waitingChanged, [] { g_closeWaits = true; });
            m_tables = DeviceAdapterCallback::productionTables();
            m_tables.objectAddedNotice = [](DeviceAdapter &a, quint32 code, quint32 param, const QString &uuid) {
                QElapsedTimer waited;
                waited.start();
                while (!g_closeWaits && !waited.hasExpired(kWaitMs))
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                DeviceAdapterCallback::productionTables().objectAddedNotice(a, code, param, uuid);
            };
            if (held == Held::BulbOpen)
                DeviceAdapterCallback::setDispatchTables(&m_tables);
            if (held == Held::BulbNotEnded)
                kvrsim::failNext(call.toStdString(), 1, 0, KVR_ERR_REFUSED, selected);
            if (held == Held::BulbAnnouncedLate || held == Held::BulbMirrored)
                kvrsim::failNext(call.toStdString(), 1, 1, KVR_ERR_NONE, selected);
            QCOMPARE(adapter->endExposureAtClose(),
                     held == Held::BulbNotEnded ? Utilities::Ternary_False : Utilities::Ternary_True);
            // The other camera's files are saved before the close waits.
            if (held == Held::BulbMirrored)
                QTRY_COMPARE_WITH_TIMEOUT(QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot).size(), 2,
                                          kWaitMs);
            if (held == Held::BulbOpen) {
                // Nothing is given up here: the close's wait ends on the
                // pictures, however slow the steps between them; the stops
                // after it keep their limit.
                WorkerThread::setStopTimeLimit(kWaitMs);
                QSignalSpy waited(adapter->pictureWait(), &PictureWait::ended);
                QVERIFY(adapter->pictureWait()->start());
                QVERIFY(waited.wait(kWaitMs));
                QCOMPARE(waited.at(0).at(0).toBool(), true);
                WorkerThread::setStopTimeLimit(kChildStopLimitMs);
            }
            QCOMPARE(closeAsInterface(*adapter, *owners), Utilities::Ternary_True);
            if (held == Held::BulbAnnouncedLate)
                for (const quint32 handle : {0x101u, 0x102u})
                    (void)DeviceAdapterCallback::registerCallback(CameraEventCode::ObjectReqTransfer, handle,
                                                                  selected.c_str());
            // Each of the selected camera's files is named once, under its
            // name; the exposure the camera did not end once, by itself.
            const QVariantList givenUp = adapter->picturesGivenUpAtClose();
            const int named = held == Held::BulbNotEnded ? 1 : held == Held::BulbOpen ? 0 : 2;
            QCOMPARE(givenUp.size(), named);
            const QString name = adapter->camera_list_get_camera_individual_id(QString::fromStdString(selected));
            for (const QVariant &picture : givenUp) {
                QCOMPARE(picture.toMap().value("camera").toString(), name);
                QCOMPARE(picture.toMap().value("exposureOpen").toBool(), held == Held::BulbNotEnded);
            }
            endAsMain(adapter, owners, exit);
        }
        const int chunkMs = held == Held::SignalledTwice || held == Held::DisplayGoneHeld ? 3'600'000
                            : held == Held::SlowerReads                                   ? 3 * kChildStopLimitMs / 2
                                                                                          : kChildStopLimitMs / 2;
        // The longer chunk: the first is held until the close's wait has
        // been seen to go on past the time limit.
        if (held == Held::SlowerReads || held == Held::Paused)
            kvrsim::delayNext(call.toStdString(), 1, 3'600'000);
        kvrsim::delayNext(call.toStdString(), kSlowPictures, chunkMs);
        for (int i = 0; i < kSlowPictures; ++i)
            (void)kvrsim::addObject(cameras[size_t(i % 2)], format, size);
        kvrsim::flush();
        QTRY_COMPARE_WITH_TIMEOUT(kvrsim::delayedCalls(call.toStdString()), 1, kWaitMs);
        if (held == Held::SlowerReads) {
            // However long the held read has run before the wait began, it
            // stays within the library's time-out here.
            PictureWait::setReadTimeLimit(PictureWait::kProgramReadTimeLimitMs);
            QSignalSpy waited(adapter->pictureWait(), &PictureWait::ended);
            QElapsedTimer sinceStart;
            sinceStart.start();
            QVERIFY(adapter->pictureWait()->start());
            QTRY_VERIFY_WITH_TIMEOUT(sinceStart.hasExpired(2 * kChildStopLimitMs) || !waited.isEmpty(), kWaitMs);
            QVERIFY(adapter->pictureWait()->waiting());
            // From here nothing is given up by time: the wait ends on the
            // pictures, however slow the steps between the chunks; the
            // stops after it keep their limit.
            WorkerThread::setStopTimeLimit(kWaitMs);
            kvrsim::clearInjections();
            kvrsim::delayNext(call.toStdString(), kSlowPictures - 1, chunkMs);
            QVERIFY(waited.wait(kWaitMs));
            QCOMPARE(waited.at(0).at(0).toBool(), true);
            WorkerThread::setStopTimeLimit(kChildStopLimitMs);
        }
        if (display) {
            // Qt's X layer ends the process once its X server is gone;
            // the display's end waits for the pictures first. With a
            // termination signal, the display goes as its close waits.
            xcb_connection_t *connection = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
            const startup::DisplayEnding displayEnding(
                *adapter, [connection] { return xcb_connection_has_error(connection) != 0; },
                [&] { (void)m_settingsDir.remove(); }, qEnvironmentVariable("KAVRO_TEST_NOT_KEPT"));
            const auto endDisplay = [] { (void)::kill(qEnvironmentVariableIntValue("KAVRO_TEST_XSERVER"), SIGTERM); };
            startup::SignalClose signalClose(
                *adapter, [] { return startup::InterfaceAnswer::None; }, [] {});
            if (held == Held::DisplayGoneAfterSignal) {
                connect(adapter->pictureWait(), &PictureWait::waitingChanged, this, [&endDisplay](bool waiting) {
                    if (waiting)
                        endDisplay();
                });
                QCOMPARE(::kill(::getpid(), SIGTERM), 0);
            } else {
                endDisplay();
            }
            (void)QCoreApplication::exec();
            QFAIL("the display's end came back");
        }
        if (held == Held::Paused) {
            // As a stop from the terminal, a debugger or a machine stalled
            // by swapping: the whole program is held longer than the wait's
            // limits (a read's too), the read still in flight, then goes on.
            QSignalSpy waited(adapter->pictureWait(), &PictureWait::ended);
            QVERIFY(adapter->pictureWait()->start());
            const pid_t program = ::getpid();
            const pid_t holder = ::fork();
            QVERIFY(holder >= 0);
            if (holder == 0) {
                constexpr int pauseMs = 3 * kChildReadLimitMs / 2;
                ::kill(program, SIGSTOP);
                timespec pause{pauseMs / 1000, (pauseMs % 1000) * 1'000'000L};
                while (::nanosleep(&pause, &pause) != 0) {
                }
                ::kill(program, SIGCONT);
                ::_exit(0);
            }
            int status = 0;
            while (::waitpid(holder, &status, 0) < 0 && errno == EINTR) {
            }
            // The wait goes on over the next looks, then ends on the pictures.
            QVERIFY2(!waited.wait(4 * PictureWait::kLookMs), "the pause was taken for the cameras' silence");
            kvrsim::clearInjections();
            kvrsim::delayNext(call.toStdString(), kSlowPictures - 1, chunkMs);
            QVERIFY(waited.wait(kWaitMs));
            QCOMPARE(waited.at(0).at(0).toBool(), true);
        }
        if (signalled) {
            // No interface: the signal's close waits for the pictures and
            // ends the event loop; the second signal comes as that wait
            // begins, the held picture's temporary in the folder.
            startup::SignalClose signalClose(
                *adapter, [] { return startup::InterfaceAnswer::None; }, [&] { (void)m_settingsDir.remove(); });
            const int first = held == Held::LogoutHupThenTerm ? SIGHUP : SIGTERM;
            const int second = held == Held::SignalledTwice ? SIGTERM : first == SIGTERM ? SIGHUP : SIGTERM;
            if (held == Held::SignalledTwice)
                QTRY_VERIFY_WITH_TIMEOUT(!QDir(folder).entryList({".*.part-*"}, QDir::Files | QDir::Hidden).isEmpty(),
                                         kWaitMs);
            if (held != Held::Signalled)
                connect(adapter->pictureWait(), &PictureWait::waitingChanged, this, [second](bool waiting) {
                    if (waiting)
                        (void)::kill(::getpid(), second);
                });
            QCOMPARE(::kill(::getpid(), first), 0);
            QCOMPARE(QCoreApplication::exec(), 0);
        } else {
            QCOMPARE(closeAsInterface(*adapter, *owners), Utilities::Ternary_True);
        }
        QCOMPARE(adapter->picturesGivenUpAtClose(), QVariantList());
        endAsMain(adapter, owners, exit);
    }
    if (held == Held::StoreLocation) {
        // Both cameras are known: the post-connect reader sends the one not
        // selected its store location, with the camera table held.
        test::loadKnownCameras(*adapter, {QString::fromStdString(kvrsim::profileOf(cameras[0]).serial),
                                          QString::fromStdString(kvrsim::profileOf(cameras[1]).serial)});
        DeviceSearch::setConnectReadTables(&kNoReading);
        QCOMPARE(adapter->adp_KVR_func_api_Reg_NotifyCallback(), Utilities::Ternary_True);
        QVERIFY(test::connectUsbCameras(*adapter));
        QTRY_COMPARE_WITH_TIMEOUT(adapter->camConnectStatus(), Utilities::CamConnectSts_Success, kWaitMs);
        // The selected camera's picture is held in its transfer, which the
        // close names as not saved.
        kvrsim::delayNext("Get_Object_DataSize", 1, 3'600'000, kvrsim::uuidOf(cameras[0]));
        (void)kvrsim::addObject(cameras[0], format, size);
        QTRY_COMPARE_WITH_TIMEOUT(kvrsim::delayedCalls("Get_Object_DataSize"), 1, kWaitMs);
        kvrsim::delayNext(call.toStdString(), 1, 3'600'000, kvrsim::uuidOf(cameras[1]));
        adapter->deviceSearch()->startGetConnectInitData();
        QTRY_COMPARE_WITH_TIMEOUT(kvrsim::delayedCalls(call.toStdString()), 1, kWaitMs);
        QCOMPARE(closeAsInterface(*adapter, *owners), Utilities::Ternary_True);
        endAsMain(adapter, owners, exit);
    }
    QVERIFY(test::connectUsbCameras(*adapter));
    QCOMPARE(adapter->adp_KVR_func_api_Reg_NotifyCallback(), Utilities::Ternary_True);
    for (int i : {0, 1})
        kvrsim::turnDial(cameras[size_t(i)], "fileTarget", 1);
    // The quality and HLG setting under which the camera's kind of still is copied.
    kvrsim::turnDial(cameras[0], "imgInfoQuality", format == 2 ? 4 : format == 7 ? 13 : 0);
    kvrsim::turnDial(cameras[0], "hlgShootingType", format == 6 ? 2 : 0);
    kvrsim::delayNext(call.toStdString(), 1, 3'600'000, kvrsim::uuidOf(cameras[0]));
    switch (held) {
    case Held::Still:
    case Held::StillMovieBehind:
        (void)kvrsim::addObject(cameras[0], format, size);
        break;
    case Held::Movie:
        owners->copy.setMovieHandle(kvrsim::addObject(cameras[0], format, size, false));
        owners->copy.setObjectAddState(ObjectCopy::OAS_Movie_Start);
        break;
    case Held::Start6K4K:
        owners->copy.setCut6K4KDataNum(int(size)); // the frame count
        owners->copy.setCut6K4KState(ObjectCopy::CT6K4K_Start);
        break;
    default:
        break;
    }
    QTRY_COMPARE_WITH_TIMEOUT(kvrsim::delayedCalls(call.toStdString()), 1, kWaitMs);
    if (held == Held::Movie) // the photographer gives up on the stuck import
        owners->copy.setObjectAddState(ObjectCopy::OAS_Movie_Stop);
    if (held == Held::Still || held == Held::StillMovieBehind) // another camera's picture waits behind the held one
        QVERIFY(pictureWaitsBehind(*adapter, cameras[1]));
    if (held == Held::StillMovieBehind) {
        QTRY_VERIFY_WITH_TIMEOUT(adapter->fileTarget() == Utilities::FLTG_PcOnly
                                     || adapter->fileTarget() == Utilities::FLTG_PcAndCamera,
                                 kWaitMs);
        // Behind a still of its own camera, whose request names it.
        (void)kvrsim::addObject(cameras[0], format, size);
        (void)kvrsim::addObject(cameras[0], 5, 1 << 20);
        kvrsim::flush();
    }

    QCOMPARE(closeAsInterface(*adapter, *owners), Utilities::Ternary_True);
    if (held == Held::StillMovieBehind) {
        // The movie the close never offered is named with the pictures.
        const QVariantList givenUp = adapter->picturesGivenUpAtClose();
        QCOMPARE(givenUp.size(), 4);
        QCOMPARE(int(std::count_if(givenUp.begin(), givenUp.end(),
                                   [](const QVariant &p) { return p.toMap().value("movie").toBool(); })),
                 1);
    }
    if (held == Held::Still) {
        // The box names both before the program ends: the held one as its
        // camera's (unless the call held is the announcement's, ahead of
        // both), the one behind it as the close's.
        const QVariantList givenUp = adapter->picturesGivenUpAtClose();
        QCOMPARE(givenUp.size(), 2);
        QCOMPARE(int(std::count_if(givenUp.begin(), givenUp.end(),
                                   [](const QVariant &p) { return p.toMap().value("inFlight").toBool(); })),
                 call == "Get_Object_FormatType" ? 0 : 1);
    }
    endAsMain(adapter, owners, exit);
}

void TestShutdown::endAsMain(std::unique_ptr<DeviceAdapter> &adapter, std::unique_ptr<OtherOwners> &owners, bool exit)
{
    // As main ends, after the interface's close; what comes back after the
    // close does so at the last step.
    const QString certificates = adapter->createCerSaveFolderPath();
    const int code = startup::endProgram(
        *adapter, 0,
        [&] {
            owners.reset();
            adapter.reset();
        },
        [&] {
            if (!exit) {
                kvrsim::clearInjections();
                if (!QTest::qWaitFor([] { return WorkerThread::stillLeftRunning().isEmpty(); }, kWaitMs))
                    std::_Exit(3); // the call came back, the worker did not end
            }
            // A certificate read after the close is nobody's.
            const bool certificateLeft = !QDir(certificates).isEmpty(QDir::Files | QDir::NoDotAndDotDot);
            // No destructor runs after this: the child's settings go now.
            (void)m_settingsDir.remove();
            if (certificateLeft) {
                std::fputs("a certificate nobody accepted stayed\n", stderr);
                std::_Exit(4);
            }
        });
    std::exit(code);
}

QTEST_MAIN(TestShutdown)
#include "tst_shutdown.moc"
