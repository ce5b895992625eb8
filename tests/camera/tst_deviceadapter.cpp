// DeviceAdapter: its data block, properties, posted-event hook, the event
// worker's thread and shutdown, the read enqueuers and the locks.

#include <QtTest>

#include <QSemaphore>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "IsolatedSettings.h"
#include "QueueTestSupport.h"
#include "camera/DeviceAdapter.h"
#include "camera/DeviceAdapterCallback.h"
#include "core/ApplicationData.h"

using namespace kavrotether;
using kavrotether::test::itemText;
using kavrotether::test::queueText;

namespace {

// Worker-side observations of the test dispatch table.
struct WorkerProbe
{
    // Released once at the end of every handler run, blocking or not, so tests wait on it with a
    // bounded tryAcquire instead of polling the run count.
    QSemaphore ran;
    // Released only in blocking mode, after the receiver pointer has been fetched;
    // shutdownWhileHandlerRuns waits on it so the stop is issued while the worker is inside the
    // handler.
    QSemaphore entered;
    // When true, the handler stays inside until the receiver reports an interruption request; init
    // leaves it false, so only the shutdown case blocks.
    std::atomic<bool> block{false};
    // Set in the blocking path just after the stop request is seen; the shutdown case checks it
    // after stopCallbackThread returns.
    std::atomic<bool> sawStopRequest{false};
    // Set after the handler has read and written the adapter, so seeing it true once
    // stopCallbackThread has returned shows that the stop waited for the handler to finish.
    std::atomic<bool> left{false};
    // Counted on entry, before any blocking, so a handler still stuck in its loop already counts
    // as one run.
    std::atomic<int> runs{0};
    std::atomic<QThread *> thread{nullptr};
} *g_probe = nullptr;

// Reaches the probe through g_probe, which init sets and cleanup clears, so it may only run
// between the two; the queued item is ignored, so every run counts the same whatever its argument.
void probeHandler(DeviceAdapter &adapter, const CallbackQueueItem &)
{
    g_probe->thread.store(QThread::currentThread());
    ++g_probe->runs;
    // Only the shutdown case sets block; every other case passes straight through to the release
    // below.
    if (g_probe->block.load()) {
        // Shutdown takes the receiver away from the adapter: fetch it first.
        DeviceAdapterCallback *receiver = adapter.callbackReceiverObject();
        g_probe->entered.release();
        // Stay in the handler until shutdown has asked the worker to stop,
        // then use the adapter: it must still be alive.
        while (!receiver->IsInterruptionRequested())
            std::this_thread::yield();
        g_probe->sawStopRequest.store(true);
        (void)adapter.btnAllCameraStatus();
        // A write from the worker thread while shutdown is in progress; the adapter must still be
        // usable here.
        adapter.setBtnAllCameraStatusValue(1);
        g_probe->left.store(true);
    }
    // Released after the blocking work, so a waiter that acquires ran also sees left already set.
    g_probe->ran.release();
}

// Installed by init as the queued table in place of the program's routing; in it only these two
// codes reach probeHandler.
constexpr DispatchEntry kProbeTable[] = {
    {0x02000040, probeHandler}, {0xFFFF0217, probeHandler}, // the battery read the shutdown case queues
};

} // namespace

// Each case gets a fresh probe and table from init, and cleanup undoes the global state, so cases
// do not depend on each other's order.
class TestDeviceAdapter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startValues();
    void storeEmitsOnChange();
    void postedEventHook();
    void destroyWithoutRegistration();

    void readEnqueuers_data();
    void readEnqueuers();

    void secondRegistrationStartsNothing();
    void stopRequestBeforeWorkerStartsIsKept();
    void shutdownWhileHandlerRuns();
    void registerAgainAfterStop();
    void enqueuersDuringShutdown();

    void deviceLock_data();
    void deviceLock();
    void deviceLockRemembersItLocked();
    void deviceMutexMap();
    void deviceLockExcludes();
    void deviceLockSurvivesRemoval();

    void cameraTableLimit();
    void cameraListLoad_data();
    void cameraListLoad();

private:
    // Keeps settings files in a separate location; cameraListLoad checks that the camera list file
    // is created under its path.
    test::IsolatedSettings m_settings;
    WorkerProbe *m_probe = nullptr;
    // A member rather than a local in init, so the pointer handed to setDispatchTables stays valid
    // for the whole test function.
    DispatchTables m_tables;
};

void TestDeviceAdapter::initTestCase()
{
    QVERIFY(m_settings.isValid());
}

void TestDeviceAdapter::init()
{
    // A new probe per case, so semaphore counts and flags never carry over from an earlier case.
    m_probe = new WorkerProbe;
    g_probe = m_probe;
    // Reset to default first so that only the queued table is set by the lines below.
    m_tables = DispatchTables();
    m_tables.queued = kProbeTable;
    m_tables.queuedCount = std::size(kProbeTable);
    DeviceAdapterCallback::setDispatchTables(&m_tables);
}

void TestDeviceAdapter::cleanup()
{
    // The global adapter pointer and the tables are cleared before the probe is deleted, which the
    // handler reaches through g_probe.
    ApplicationData::setDeviceAdapter(nullptr);
    DeviceAdapterCallback::setDispatchTables(nullptr);
    g_probe = nullptr;
    delete m_probe;
    m_probe = nullptr;
}

void TestDeviceAdapter::startValues()
{
    DeviceAdapter adapter;
    // Through the meta-object, as the interface reads them.
    QCOMPARE(adapter.property("isCamerasConnected").toBool(), false);
    // -1 is the start value, so the first store of 1 or 0 in storeEmitsOnChange counts as a
    // change.
    QCOMPARE(adapter.property("btnAllCameraStatus").toInt(), -1);
    // USB until a search decides: a first search pass over the network
    // would end the search before any USB camera was listed.
    QCOMPARE(adapter.property("connectionType").toInt(), 0);
    QVERIFY(!adapter.isMultiviewMode());
    // The search is the adapter's own member, not a Qt child: it must not be
    // deleted twice.
    QCOMPARE(adapter.deviceSearch()->parent(), nullptr);
}

void TestDeviceAdapter::storeEmitsOnChange()
{
    DeviceAdapter adapter;
    QSignalSpy spy(&adapter, &DeviceAdapter::btnAllCameraStatusChanged);
    QSignalSpy connected(&adapter, &DeviceAdapter::isCamerasConnectedChanged);
    // Three stores but two changes: -1 to 1 emits, the repeated 1 does not, and 1 to 0 emits. That
    // gives two signals carrying 1 and then 0.
    adapter.setBtnAllCameraStatusValue(1);
    adapter.setBtnAllCameraStatusValue(1);
    adapter.setBtnAllCameraStatusValue(0);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).toInt(), 1);
    QCOMPARE(spy.at(1).at(0).toInt(), 0);
    // False equals the start value, so no signal is expected until the store of true.
    adapter.setIsCamerasConnected(false);
    QCOMPARE(connected.count(), 0);
    adapter.setIsCamerasConnected(true);
    QCOMPARE(connected.count(), 1);
    QVERIFY(adapter.isCamerasConnected());
}

void TestDeviceAdapter::postedEventHook()
{
    DeviceAdapter adapter;
    QEvent passwordRequest(QEvent::Type(1000));
    // The adapter claims this event type itself and returns true.
    QVERIFY(adapter.event(&passwordRequest));
    // Anything else is QObject's: it does not handle a mouse press.
    QEvent other(QEvent::MouseButtonPress);
    QVERIFY(!adapter.event(&other));
}

void TestDeviceAdapter::destroyWithoutRegistration()
{
    // Held in a unique_ptr so destruction happens at a chosen point, after the stop call.
    auto adapter = std::make_unique<DeviceAdapter>();
    QCOMPARE(adapter->callbackReceiverObject(), nullptr);
    // Stopping when no worker was ever registered must return without effect, and destruction
    // after it must too.
    adapter->stopCallbackThread();
    adapter.reset();
}

void TestDeviceAdapter::readEnqueuers_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<quint32>("code");
// X-macro: KAVRO_WORKER_COMMANDS expands ROW once per command, and ROW pastes the kind into
// ROW_Enqueuer or ROW_Internal. Enqueuer commands become a data row named after the method and
// carrying its code, while internal ones expand to nothing.
#define ROW_Enqueuer(name, code) QTest::newRow(#name) << QByteArray(#name) << quint32(code);
#define ROW_Internal(name, code)
#define ROW(kind, name, code, handler) ROW_##kind(name, code)
    KAVRO_WORKER_COMMANDS(ROW)
#undef ROW
#undef ROW_Internal
#undef ROW_Enqueuer
}

void TestDeviceAdapter::readEnqueuers()
{
    QFETCH(QByteArray, name);
    QFETCH(quint32, code);
    // The program's own routing decides which reads are queued.
    DeviceAdapterCallback::setDispatchTables(nullptr);
    DeviceAdapter adapter;
    // Calls the enqueuer on the test thread. A name that cannot be invoked leaves invoked false,
    // which maps to Ternary_Unknown, so the first comparison with Ternary_False fails for that
    // row.
    auto call = [&] {
        Utilities::Ternary result = Utilities::Ternary_Unknown;
        // By name, the way the interface calls them.
        const bool invoked = QMetaObject::invokeMethod(&adapter, name.constData(), Qt::DirectConnection,
                                                       Q_RETURN_ARG(kavrotether::Utilities::Ternary, result));
        return invoked ? result : Utilities::Ternary_Unknown;
    };
    // With no receiver attached, every enqueuer answers Ternary_False.
    QCOMPARE(call(), Utilities::Ternary_False);

    DeviceAdapterCallback receiver;
    QVERIFY(adapter.attachCallbackReceiver(&receiver));
    // A read is answered as queued only when the worker will run it; one it
    // has no handler for is neither queued nor answered Ternary_True.
    const DispatchTables &production = DeviceAdapterCallback::productionTables();
    const DispatchEntry *begin = production.queued;
    const DispatchEntry *end = begin + production.queuedCount;
    // An entry with the code but a null run pointer counts as unhandled, matching the rule that
    // only reads the worker will run are queued.
    const bool handled = std::any_of(begin, end, [&](const DispatchEntry &e) { return e.code == code && e.run; });
    if (handled) {
        // Two identical calls both answer Ternary_True, but the queue holds a single item, with
        // argument 0 and an empty string.
        QCOMPARE(call(), Utilities::Ternary_True);
        QCOMPARE(call(), Utilities::Ternary_True);
        QCOMPARE(queueText(receiver), QStringList{itemText(code, 0, QString())});
    } else {
        QCOMPARE(call(), Utilities::Ternary_Unknown);
        QVERIFY(queueText(receiver).isEmpty());
    }
    // Detaches the local receiver, which is destroyed before the adapter because it was declared
    // after it.
    adapter.attachCallbackReceiver(nullptr);
}

void TestDeviceAdapter::secondRegistrationStartsNothing()
{
    DeviceAdapter adapter;
    ApplicationData::setDeviceAdapter(&adapter);
    adapter.adp_KVR_func_api_Reg_NotifyCallback();
    DeviceAdapterCallback *first = adapter.callbackReceiverObject();
    // A second registration answers Ternary_True and keeps the first receiver rather than creating
    // a new one.
    QCOMPARE(adapter.adp_KVR_func_api_Reg_NotifyCallback(), Utilities::Ternary_True);
    QCOMPARE(adapter.callbackReceiverObject(), first);
    first->pushArgumentLast(0x02000040, 1, QString());
    // One pushed item must run within ten seconds.
    QVERIFY(m_probe->ran.tryAcquire(1, 10000));
    adapter.stopCallbackThread();
    // After stop the single item has run exactly once, so no second worker also took it.
    QCOMPARE(m_probe->runs.load(), 1);
}

void TestDeviceAdapter::stopRequestBeforeWorkerStartsIsKept()
{
    DeviceAdapter adapter;
    ApplicationData::setDeviceAdapter(&adapter);
    DeviceAdapterCallback receiver;
    // The item is queued and interruption is requested before any worker exists.
    receiver.pushArgumentLast(0x02000040, 1, QString());
    receiver.RequestInterruption();
    WorkerThread worker(QStringLiteral("test event worker"));
    QVERIFY(worker.startQueue([&] { return receiver.runNext(); }));
    // The stop may arrive before the worker loop has begun. The case expects it not to be lost,
    // and the queued item not to run because interruption was already requested.
    worker.requestStop();
    // Bounded, so a lost request shows as a failure, not a hang.
    QVERIFY(worker.stop(30000));
    QCOMPARE(m_probe->runs.load(), 0);
}

void TestDeviceAdapter::shutdownWhileHandlerRuns()
{
    // A unique_ptr lets the adapter outlive stopCallbackThread and be destroyed only after
    // ApplicationData is cleared.
    auto adapter = std::make_unique<DeviceAdapter>();
    ApplicationData::setDeviceAdapter(adapter.get());
    // Set before registration so the first item the worker takes blocks.
    m_probe->block.store(true);
    adapter->adp_KVR_func_api_Reg_NotifyCallback();
    DeviceAdapterCallback *receiver = adapter->callbackReceiverObject();
    receiver->pushArgumentLast(0x02000040, 1, QString());
    receiver->pushArgumentLast(0x02000040, 2, QString()); // still queued at stop: never runs
    // Waits until the worker is inside the handler, so the stop below happens mid-run.
    QVERIFY(m_probe->entered.tryAcquire(1, 10000));

    adapter->stopCallbackThread();
    // The worker left its handler before stopCallbackThread returned.
    QVERIFY(m_probe->sawStopRequest.load());
    QVERIFY(m_probe->left.load());
    // Only the first item ran; the second was still queued when the stop came.
    QCOMPARE(m_probe->runs.load(), 1);
    QCOMPARE(adapter->callbackReceiverObject(), nullptr);
    // Cleared before reset, so no global pointer to the destroyed adapter remains.
    ApplicationData::setDeviceAdapter(nullptr);
    adapter.reset();
}

void TestDeviceAdapter::registerAgainAfterStop()
{
    DeviceAdapter adapter;
    ApplicationData::setDeviceAdapter(&adapter);
    adapter.adp_KVR_func_api_Reg_NotifyCallback();
    adapter.stopCallbackThread();
    // Registering again after a stop answers Ternary_True and gives a new receiver whose worker
    // runs items again.
    QCOMPARE(adapter.adp_KVR_func_api_Reg_NotifyCallback(), Utilities::Ternary_True);
    QVERIFY(adapter.callbackReceiverObject());
    adapter.callbackReceiverObject()->pushArgumentLast(0x02000040, 9, QString());
    QVERIFY(m_probe->ran.tryAcquire(1, 10000));
    // The destructor stops it.
}

void TestDeviceAdapter::enqueuersDuringShutdown()
{
    // Threads other than the worker may queue reads while the program
    // closes: once the receiver is gone they get Ternary_False, and none
    // ever pushes into a receiver that shutdown has freed.
    for (int round = 0; round < 20; ++round) {
        DeviceAdapter adapter;
        ApplicationData::setDeviceAdapter(&adapter);
        adapter.adp_KVR_func_api_Reg_NotifyCallback();
        std::atomic<bool> started{false};
        std::thread producer([&] {
            // The producer keeps queuing battery reads until one is answered with anything but
            // Ternary_True, which is what ends it after shutdown.
            while (adapter.adp_KVR_func_api_GetBatteryInfo_Start() == Utilities::Ternary_True)
                started.store(true);
        });
        // Waits for at least one queued read, so the stop happens while the producer is active.
        while (!started.load())
            std::this_thread::yield();
        adapter.stopCallbackThread();
        // The join only returns once an enqueue has stopped answering Ternary_True.
        producer.join();
        QCOMPARE(adapter.callbackReceiverObject(), nullptr);
        ApplicationData::setDeviceAdapter(nullptr);
    }
}

void TestDeviceAdapter::deviceLock_data()
{
    // Rows: a network type (1) locks, USB (0) does not, and a camera with no created mutex does
    // not. An empty UUID falls back to the selected camera "cam", and the lookup is
    // case-sensitive, so "CAM" finds no mutex.
    QTest::addColumn<int>("connectionType");
    QTest::addColumn<bool>("withMutex");
    QTest::addColumn<QString>("lockedUuid");
    QTest::addColumn<bool>("locks");
    const QString cam = QStringLiteral("cam");
    QTest::newRow("network camera") << 1 << true << cam << true;
    QTest::newRow("USB camera") << 0 << true << cam << false;
    QTest::newRow("camera without lock") << 1 << false << cam << false;
    QTest::newRow("empty UUID: the selected camera") << 1 << true << QString() << true;
    QTest::newRow("UUID differing in case") << 1 << true << QStringLiteral("CAM") << false;
}

void TestDeviceAdapter::deviceLock()
{
    QFETCH(int, connectionType);
    QFETCH(bool, withMutex);
    QFETCH(QString, lockedUuid);
    QFETCH(bool, locks);
    DeviceAdapter adapter;
    adapter.setConnectionTypeValue(connectionType);
    adapter.setSelectedCameraUuid(QStringLiteral("cam"));
    // The mutex is created only for "cam"; without it the map stays empty.
    const DeviceAdapter::DeviceMutex mutex = withMutex ? adapter.getOrCreateDeviceMutex(QStringLiteral("cam"))
                                                       : nullptr;
    {
        DeviceAdapter::DeviceLock lock(adapter, lockedUuid);
        QCOMPARE(lock.isLocked(), locks);
        if (mutex) {
            // From the same thread, tryLock is expected to fail exactly while the DeviceLock holds
            // the mutex.
            const bool free = mutex->tryLock();
            QCOMPARE(free, !locks);
            if (free)
                mutex->unlock();
        }
    }
    // Once the DeviceLock is out of scope the mutex must be free again.
    if (mutex) {
        QVERIFY(mutex->tryLock());
        mutex->unlock();
    }
}

void TestDeviceAdapter::deviceLockRemembersItLocked()
{
    DeviceAdapter adapter;
    adapter.setConnectionTypeValue(1);
    const DeviceAdapter::DeviceMutex mutex = adapter.getOrCreateDeviceMutex(QStringLiteral("cam"));
    {
        DeviceAdapter::DeviceLock lock(adapter, QStringLiteral("cam"));
        QVERIFY(lock.isLocked());
        // The release must still unlock although the type now reads USB, so DeviceLock has to keep
        // whether it locked rather than check the type again.
        adapter.setConnectionTypeValue(0); // the type changes while held
    }
    QVERIFY(mutex->tryLock());
    mutex->unlock();
}

void TestDeviceAdapter::deviceMutexMap()
{
    DeviceAdapter adapter;
    const DeviceAdapter::DeviceMutex a = adapter.getOrCreateDeviceMutex(QStringLiteral("cam"));
    // The same UUID returns the same mutex; a UUID differing only in case gets its own.
    QCOMPARE(adapter.getOrCreateDeviceMutex(QStringLiteral("cam")), a);
    QVERIFY(adapter.getOrCreateDeviceMutex(QStringLiteral("CAM")) != a);
    // Deleting an absent key leaves the existing entries alone.
    adapter.deleteDeviceMutex(QStringLiteral("other"));
    QVERIFY(adapter.hasDeviceMutex(QStringLiteral("cam")));
    QVERIFY(adapter.hasDeviceMutex(QStringLiteral("CAM")));
    adapter.deleteDeviceMutex(QStringLiteral("cam"));
    QVERIFY(!adapter.hasDeviceMutex(QStringLiteral("cam")));
    adapter.dev_mutex_delete_all();
    QVERIFY(!adapter.hasDeviceMutex(QStringLiteral("CAM")));
}

void TestDeviceAdapter::deviceLockExcludes()
{
    DeviceAdapter adapter;
    adapter.setConnectionTypeValue(1);
    adapter.getOrCreateDeviceMutex(QStringLiteral("cam"));
    constexpr int kThreads = 8;
    constexpr int kRounds = 2000;
    // 8 threads × 2000 rounds = 16000 increments; two threads holding the lock at once could lose
    // an update and leave counter short.
    int counter = 0; // deliberately not atomic: only the camera lock guards it
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < kRounds; ++i) {
                DeviceAdapter::DeviceLock lock(adapter, QStringLiteral("cam"));
                ++counter;
            }
        });
    for (std::thread &t : threads)
        t.join();
    QCOMPARE(counter, kThreads * kRounds);
}

void TestDeviceAdapter::deviceLockSurvivesRemoval()
{
    // A camera going away (its lock removed from the map) while other
    // threads hold or wait on its lock must not free the lock under them.
    DeviceAdapter adapter;
    adapter.setConnectionTypeValue(1);
    const QString cam = QStringLiteral("cam");
    adapter.getOrCreateDeviceMutex(cam);
    std::atomic<bool> stop{false};
    std::atomic<int> locked{0};
    std::vector<std::thread> users;
    // Four users take the lock in a loop and count only the attempts that actually locked.
    for (int t = 0; t < 4; ++t)
        users.emplace_back([&] {
            while (!stop.load()) {
                DeviceAdapter::DeviceLock lock(adapter, cam);
                // isLocked can be false while the map has no entry for cam, so only successful
                // locks are counted.
                if (lock.isLocked())
                    ++locked;
            }
        });
    // Waits for one successful lock, so the churn below overlaps threads that hold or wait on the
    // lock.
    while (locked.load() == 0)
        std::this_thread::yield();
    // 2000 delete-and-recreate cycles, with every 100th also clearing the whole map.
    for (int i = 0; i < 2000; ++i) {
        adapter.deleteDeviceMutex(cam);
        adapter.getOrCreateDeviceMutex(cam);
        if (i % 100 == 0)
            adapter.dev_mutex_delete_all();
    }
    stop.store(true);
    for (std::thread &t : users)
        t.join();
    QVERIFY(locked.load() > 0);
}

void TestDeviceAdapter::cameraTableLimit()
{
    DeviceAdapter adapter;
    // Fills the table with 12 cameras, cam00 to cam11; the zero-padded arg turns i = 3 into
    // "cam03".
    for (int i = 0; i < 12; ++i)
        QVERIFY(adapter.addCameraToTable(QStringLiteral("cam%1").arg(i, 2, 10, QLatin1Char('0')), CameraInfo()));
    // A thirteenth new UUID is refused while the table is full.
    QVERIFY(!adapter.addCameraToTable(QStringLiteral("cam12"), CameraInfo()));
    CameraInfo info;
    info.serialNo = QStringLiteral("S1");
    // Overwriting an existing UUID is accepted even when full, and the count stays 12.
    QVERIFY(adapter.addCameraToTable(QStringLiteral("cam03"), info)); // replacing is no addition
    QCOMPARE(adapter.cameraTableCount(), 12);
    CameraInfo out;
    QVERIFY(adapter.cameraInfoByUuid(QStringLiteral("cam03"), &out));
    QCOMPARE(out.serialNo, QStringLiteral("S1"));
    QVERIFY(!adapter.cameraInfoByUuid(QStringLiteral("CAM03"), &out));
    QVERIFY(adapter.removeCameraFromTable(QStringLiteral("cam00")));
    // Removing cam00 frees one slot, so cam12 now fits.
    QVERIFY(adapter.addCameraToTable(QStringLiteral("cam12"), CameraInfo()));
}

void TestDeviceAdapter::cameraListLoad_data()
{
    // The file holds keys 1 and 3: the missing key 2 is a gap, not a camera
    // without a serial number.
    QTest::addColumn<QVariant>("count");
    // The count bounds the keys read, from 1 up to count. Count 2 reads key 1 and the missing key
    // 2, giving one serial, while 100000 still yields only the two keys present.
    QTest::addColumn<QStringList>("expected");
    const QStringList both{QStringLiteral("SER-1"), QStringLiteral("SER-3")};
    QTest::newRow("absent") << QVariant() << QStringList();
    QTest::newRow("two") << QVariant(2) << QStringList{QStringLiteral("SER-1")};
    QTest::newRow("three") << QVariant(3) << both;
    QTest::newRow("negative") << QVariant(-4) << QStringList();
    QTest::newRow("beyond the list") << QVariant(100000) << both;
    QTest::newRow("not a number") << QVariant(QStringLiteral("x")) << QStringList();
}

void TestDeviceAdapter::cameraListLoad()
{
    QFETCH(QVariant, count);
    QFETCH(QStringList, expected);
    {
        // Scoped so the file is saved and released before the adapter reads it.
        auto file = DeviceAdapterData::openCameraListFile();
        QVERIFY(file->fileName().startsWith(m_settings.path()));
        file->remove(QString());
        // The "absent" row writes no count key at all.
        if (count.isValid())
            file->setValue(QStringLiteral("NumberOfCamera"), count);
        file->setValue(QStringLiteral("CameraID1"), QStringLiteral("SER-1"));
        file->setValue(QStringLiteral("CameraID3"), QStringLiteral("SER-3"));
        QVERIFY(file->save());
    }
    DeviceAdapter adapter;
    adapter.camera_list_load_setting_file();
    QCOMPARE(adapter.camera_list_number_of_camera(), int(expected.size()));
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(adapter.camera_list_get_camera_serial_number(i), expected.at(i));
    // An index one past the list answers an empty serial.
    QVERIFY(adapter.camera_list_get_camera_serial_number(int(expected.size())).isEmpty());
    // Known from the file, not connected: no device index, no status.
    QCOMPARE(adapter.camConnectDeviceStatus(0), Utilities::Ternary_False);
}

// Runs the cases under a non-GUI application object.
QTEST_GUILESS_MAIN(TestDeviceAdapter)
#include "tst_deviceadapter.moc"
