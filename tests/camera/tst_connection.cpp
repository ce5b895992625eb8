// Connecting cameras against the SDK stand-in: the known-camera file, the
// SDK's configuration calls, USB selection and sessions, device information,
// the camera table's limit, a vanished camera's re-scan and switching the
// selected camera.

#include <QtTest>

#include <QSettings>
#include <QThread>

#include <atomic>
#include <memory>

#include "AdapterFixture.h"
#include "DeviceAdapterTestAccess.h"
#include "IsolatedSettings.h"
#include "KvrSim.h"
#include "Kvrptpif.h"
#include "QueueTestSupport.h"
#include "SimulatorFixture.h"
#include "camera/DeviceAdapter.h"
#include "camera/DeviceAdapterCallback.h"
#include "core/ApplicationData.h"
#include "core/SettingsFile.h"

using namespace kavrotether;
using kavrotether::test::callCount;
using kavrotether::test::countCalls;
using kavrotether::test::itemText;
using kavrotether::test::loadKnownCameras;
using kavrotether::test::queueText;
using Access = kavrotether::DeviceAdapterTestAccess;

// Registers the vector of live-view commands as a metatype so QFETCH can carry it as a data column
// in switchRestartsLiveView_data and compare it with pendingCommands().
Q_DECLARE_METATYPE(std::vector<kavrotether::LiveViewManager::Command>)

namespace {

// These are the serial numbers of the two USB cameras the tests expect in the simulator's default
// scenario. Tests turn them into device indexes with kvrsim::indexOfSerial rather than fixing the
// indexes.
const QString kA1 = QStringLiteral("SIMA10000001");
const QString kB2 = QStringLiteral("SIMB20000002");

// Builds a simulator scenario in JSON with the given number of USB cameras. For example, cameras =
// 2 gives models "Rozado Sim U0" and "Rozado Sim U1" with serials SER100 and SER101. With 13
// cameras the last serial is SER112, which thirteenthCameraOnAddPath unplugs.
std::string usbScenario(int cameras)
{
    std::string json = "{\"cameras\": [";
    for (int i = 0; i < cameras; ++i) {
        // A comma goes only before entries after the first, so the array stays valid JSON. Zero
        // cameras yields {"cameras": []}.
        if (i)
            json += ",";
        json += "{\"model\": \"Rozado Sim U" + std::to_string(i) + "\", \"serial\": \"SER" + std::to_string(100 + i)
                + "\", \"connection\": \"usb\"}";
    }
    return json + "]}";
}

// A camera record as the connection code would enter it.
CameraInfo cameraRecord(const QString &serial, int devIndex)
{
    // Model name and individual id are derived from the serial so records stay distinguishable.
    // For example, serial "S1" gives "Model S1" and "Id S1", and accessorsByUuid reads the latter
    // back.
    CameraInfo c;
    c.serialNo = serial;
    c.devIndex = devIndex;
    c.modelName = QStringLiteral("Model ") + serial;
    c.individualId = QStringLiteral("Id ") + serial;
    return c;
}

} // namespace

// Each private slot is one QtTest case. initTestCase runs once; init and cleanup wrap every case,
// including each data row of the _data-driven ones.
class TestConnection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // known cameras
    void knownCameraFileRoundTrip();
    void knownCameraFileWithoutGaps();
    void knownCameraFileGapsAndEmptySerials_data();
    void knownCameraFileGapsAndEmptySerials();
    void savedListReadWhileRescanAdds();
    void knownCameraListFull();
    void existenceAndIndex_data();
    void existenceAndIndex();
    void accessorsByPosition();
    void tristateBytes_data();
    void tristateBytes();
    void accessorsByUuid();

    // start-up
    void debugLogLevel_data();
    void debugLogLevel();
    void configurationCallsAnswerTrue();

    // USB connection and sessions
    void connectTwoUsbCameras();
    void connectOnlyTickedCamera();
    void selectRetriesUpToTen_data();
    void selectRetriesUpToTen();
    void failedSessionIsNoSuccess();
    void connectOpensEachSessionOnce();
    void connectWithEmptyList();
    void thirteenthCameraRefused();
    void thirteenthCameraOnAddPath();
    void sessionsAll();
    void selectedCameraWithoutIndexZero();
    void vanishedCameraRescan();
    void rescanEnqueuer();
    void disconnectAll();
    void networkSelectWithPassword();

    // device information
    void extendedIdentifier_data();
    void extendedIdentifier();
    void cameraWithoutPowerSaving();
    void recordingStatusSetsFlag_data();
    void recordingStatusSetsFlag();

    // selection and live view
    void switchSelectedCamera();
    void switchToUnknownIndex();
    void selectDeviceEnqueuer();
    void multiviewPage();
    void skipFlag_data();
    void skipFlag();
    void noFrameWhileReading_data();
    void noFrameWhileReading();
    void liveViewStartSingle_data();
    void liveViewStartSingle();
    void liveViewStopAndPause();
    void switchRestartsLiveView_data();
    void switchRestartsLiveView();

private:
    // Chooses USB and fills the device list with the plugged cameras.
    void searchUsb(DeviceAdapter &adapter);
    // Leaves only the search-list entry at position keep ticked.
    static void tickOnly(DeviceAdapter &adapter, int keep);
    // Owns the per-case settings folder. It is reset last in cleanup, after the simulator has
    // stopped.
    std::unique_ptr<test::IsolatedSettings> m_settings;
};

void TestConnection::initTestCase()
{
    // Qt's test mode points QStandardPaths at test locations, so these cases never write into the
    // user's real settings folders.
    QStandardPaths::setTestModeEnabled(true);
}

void TestConnection::init()
{
    // A fresh folder per case: the known-camera file starts absent.
    m_settings = std::make_unique<test::IsolatedSettings>();
    // The settings folder must exist before the simulator starts. A failing QVERIFY aborts the
    // case before any adapter is built.
    QVERIFY(m_settings->isValid());
    QVERIFY(test::startSimulator());
}

void TestConnection::cleanup()
{
    // Unregisters any adapter handed to ApplicationData, so no later case reaches an adapter that
    // lived on a finished case's stack. Then the simulator and settings are torn down in that
    // order.
    ApplicationData::setDeviceAdapter(nullptr);
    test::stopSimulator();
    m_settings.reset();
}

void TestConnection::searchUsb(DeviceAdapter &adapter)
{
    // Both calls must answer Ternary_True. GetPnPDeviceInfo fills the search list that tickOnly,
    // searchListCount and searchList() read afterwards.
    QCOMPARE(adapter.adp_KVR_func_api_ptpip_Set_Connection_Type(0), Utilities::Ternary_True);
    QCOMPARE(adapter.adp_KVR_func_api_GetPnPDeviceInfo(), Utilities::Ternary_True);
}

void TestConnection::tickOnly(DeviceAdapter &adapter, int keep)
{
    // Every search-list entry is assumed to be a SearchCameraListItemObject. A keep outside
    // 0..size-1 unticks every entry.
    const QList<QObject *> items = adapter.searchList();
    for (int i = 0; i < items.size(); ++i)
        qobject_cast<SearchCameraListItemObject *>(items.at(i))->setEnable(i == keep);
}

// ---- known cameras ----

void TestConnection::knownCameraFileRoundTrip()
{
    {
        DeviceAdapter adapter;
        // init gave a fresh folder, so there is no file yet and the list starts empty.
        adapter.camera_list_load_setting_file();
        QCOMPARE(adapter.camera_list_number_of_camera(), 0);
        // Connecting is what enters both cameras into the remembered list.
        QVERIFY(test::connectUsbCameras(adapter));
        QCOMPARE(adapter.camera_list_number_of_camera(), 2);
        // Connecting the same cameras again remembers nothing twice.
        adapter.camera_list_update_camera_list(false);
        QCOMPARE(adapter.camera_list_number_of_camera(), 2);
    }
    // Reads the file directly through QSettings in INI format with user scope. A set comparison is
    // used because the test does not fix which camera gets key 1.
    QSettings file(QSettings::IniFormat, QSettings::UserScope, "(KAVROTether x64)", "CameraList");
    QCOMPARE(file.value("NumberOfCamera").toInt(), 2);
    QCOMPARE(QSet<QString>({file.value("CameraID1").toString(), file.value("CameraID2").toString()}),
             QSet<QString>({kA1, kB2}));

    // A second adapter sees the list only through the file, so this checks the write and the read
    // together. Positions 0 and 1 follow keys CameraID1 and CameraID2.
    DeviceAdapter later;
    later.camera_list_load_setting_file();
    QCOMPARE(later.camera_list_number_of_camera(), 2);
    QCOMPARE(later.camera_list_get_camera_serial_number(0), file.value("CameraID1").toString());
    QCOMPARE(later.camera_list_get_camera_serial_number(1), file.value("CameraID2").toString());
    // Remembered but not connected.
    QCOMPARE(later.camConnectDeviceStatus(0), Utilities::Ternary_False);
    QCOMPARE(later.camera_list_get_camera_dev_index(0), 0);
    QVERIFY(later.camera_list_get_camera_uuid(1).isEmpty());
}

void TestConnection::knownCameraFileWithoutGaps()
{
    DeviceAdapter adapter;
    // The empty middle serial gives a list with a gap. The update below must write only AAA and
    // CCC.
    loadKnownCameras(adapter, {QStringLiteral("AAA"), QString(), QStringLiteral("CCC")});
    {
        // A longer list written earlier must not leave stale keys behind.
        QSettings file(QSettings::IniFormat, QSettings::UserScope, "(KAVROTether x64)", "CameraList");
        file.setValue("NumberOfCamera", 5);
        for (int i = 1; i <= 5; ++i)
            file.setValue(QStringLiteral("CameraID%1").arg(i), QStringLiteral("OLD%1").arg(i));
    }
    // The update runs after the five-entry file was written, so it has to overwrite the count and
    // delete CameraID3 to CameraID5.
    adapter.camera_list_update_camera_list(false);

    DeviceAdapter later;
    later.camera_list_load_setting_file();
    QCOMPARE(later.camera_list_number_of_camera(), 2);
    QCOMPARE(later.camera_list_get_camera_serial_number(0), QStringLiteral("AAA"));
    QCOMPARE(later.camera_list_get_camera_serial_number(1), QStringLiteral("CCC"));
    QSettings file(QSettings::IniFormat, QSettings::UserScope, "(KAVROTether x64)", "CameraList");
    QVERIFY(!file.contains("CameraID3"));
    QVERIFY(!file.contains("CameraID5"));

    // Looking a serial number up rewrites the count the same way.
    QVERIFY(adapter.isFindSerialNo(QStringLiteral("ccc")));
    // sync() makes this QSettings object read the file again after the adapter's write, instead of
    // its earlier copy.
    file.sync();
    QCOMPARE(file.value("NumberOfCamera").toInt(), 2);
}

namespace {
// The known-camera file as "key=value" lines in key order. Read and written
// as the program does: Qt's own settings keep a copy that they read again
// only when the file's size or time has changed, which two saves of one
// size within a millisecond do not.
QStringList cameraListFile()
{
    // Sorting makes the comparison independent of key order. With up to three IDs the plain string
    // order CameraID1, CameraID2, CameraID3, NumberOfCamera is also the numeric one.
    const SettingsFile file(QStringLiteral("CameraList"));
    QStringList out;
    QStringList keys = file.allKeys();
    keys.sort();
    for (const QString &key : std::as_const(keys))
        out << key + QLatin1Char('=') + file.value(key).toString();
    return out;
}

void writeCameraListFile(const QStringList &lines)
{
    // Every existing key is removed first, so the file holds exactly the given lines. section()
    // splits at the first '=', so "CameraID2=" writes key CameraID2 with an empty value.
    SettingsFile file(QStringLiteral("CameraList"));
    // the program's guard makes the folder as it starts
    QVERIFY(QDir().mkpath(QFileInfo(file.fileName()).absolutePath()));
    const QStringList keys = file.allKeys();
    for (const QString &key : keys)
        file.remove(key);
    for (const QString &line : lines)
        file.setValue(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1));
    QString error;
    // save() reports its error text, which becomes the failure message.
    QVERIFY2(file.save(&error), qPrintable(error));
}

// Reads the in-memory remembered list by position 0..count-1. It is compared with the expected
// serials.
QStringList savedSerials(DeviceAdapter &adapter)
{
    QStringList out;
    for (int i = 0; i < adapter.camera_list_number_of_camera(); ++i)
        out << adapter.camera_list_get_camera_serial_number(i);
    return out;
}
} // namespace

void TestConnection::knownCameraFileGapsAndEmptySerials_data()
{
    // Each row gives the file before, the adapter call to make, the exact file after, and the
    // serial list the adapter holds.
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("call");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QStringList>("list");
    const QStringList compact{"CameraID1=AAA", "CameraID2=CCC", "NumberOfCamera=2"};
    // "gap" has no CameraID2 but a count of 3. "emptyKey" has CameraID2 present with an empty
    // value. Both must compact to AAA, CCC with a count of 2 once the adapter rewrites the file.
    const QStringList gap{"CameraID1=AAA", "CameraID3=CCC", "NumberOfCamera=3"};
    const QStringList emptyKey{"CameraID1=AAA", "CameraID2=", "CameraID3=CCC", "NumberOfCamera=3"};
    // Loading alone leaves the file untouched while the in-memory list is already compact. A
    // lookup or an update is what rewrites the file.
    QTest::newRow("gap, loaded only") << gap << "load" << gap << QStringList{"AAA", "CCC"};
    QTest::newRow("gap, looked up") << gap << "find" << compact << QStringList{"AAA", "CCC"};
    QTest::newRow("empty key, looked up") << emptyKey << "find" << compact << QStringList{"AAA", "CCC"};
    QTest::newRow("empty key, updated") << emptyKey << "update" << compact << QStringList{"AAA", "CCC"};
    // With a count of 1, the CameraID2 key beyond the count is dropped on rewrite. With a count of
    // 4 over one key, the count shrinks to 1.
    QTest::newRow("count short of its keys")
        << QStringList{"CameraID1=AAA", "CameraID2=OLD", "NumberOfCamera=1"} << "find"
        << QStringList{"CameraID1=AAA", "NumberOfCamera=1"} << QStringList{"AAA"};
    QTest::newRow("count beyond its keys") << QStringList{"CameraID1=AAA", "NumberOfCamera=4"} << "find"
                                           << QStringList{"CameraID1=AAA", "NumberOfCamera=1"} << QStringList{"AAA"};
    // A connected camera with an empty serial is never remembered. Only NEW is appended after AAA
    // and CCC, and the result is written compactly as three keys.
    QTest::newRow("nameless camera connected")
        << gap << "connect nameless"
        << QStringList{"CameraID1=AAA", "CameraID2=CCC", "CameraID3=NEW", "NumberOfCamera=3"}
        << QStringList{"AAA", "CCC", "NEW"};
    // Setting position 1 to an empty serial changes neither the file nor the list.
    QTest::newRow("empty serial set") << compact << "set empty" << compact << QStringList{"AAA", "CCC"};
    // With no file at all, a lookup still writes a file holding only NumberOfCamera=0.
    QTest::newRow("no file, looked up") << QStringList() << "find" << QStringList{"NumberOfCamera=0"} << QStringList();
}

void TestConnection::knownCameraFileGapsAndEmptySerials()
{
    QFETCH(QStringList, before);
    QFETCH(QString, call);
    QFETCH(QStringList, after);
    QFETCH(QStringList, list);
    writeCameraListFile(before);
    DeviceAdapter adapter;
    adapter.camera_list_load_setting_file();
    if (call == QLatin1String("find")) {
        // The lookup uses the lowercase "ccc", so it finds a camera exactly when CCC is in the
        // expected list.
        QCOMPARE(adapter.isFindSerialNo(QStringLiteral("ccc")), list.contains(QStringLiteral("CCC")));
    } else if (call == QLatin1String("update")) {
        adapter.camera_list_update_camera_list(false);
    } else if (call == QLatin1String("connect nameless")) {
        // The UUIDs u1 and u2 are arbitrary table keys. The nameless record comes first so it is
        // seen before NEW during the update.
        QVERIFY(adapter.addCameraToTable(QStringLiteral("u1"), cameraRecord(QString(), 0)));
        QVERIFY(adapter.addCameraToTable(QStringLiteral("u2"), cameraRecord(QStringLiteral("NEW"), 1)));
        adapter.camera_list_update_camera_list(false);
    } else if (call == QLatin1String("set empty")) {
        adapter.camera_list_set_camera_value(1, QString(), true);
    }
    // Both the file and a fresh adapter's reading of it must match. This catches a file that is
    // compact but loads back differently.
    QCOMPARE(cameraListFile(), after);
    QCOMPARE(savedSerials(adapter), list);
    // The next start reads the same list back.
    DeviceAdapter later;
    later.camera_list_load_setting_file();
    QCOMPARE(savedSerials(later), list);
}

void TestConnection::savedListReadWhileRescanAdds()
{
    // The re-scan remembers cameras on the event worker while the interface
    // reads the list: a reader sees whole entries, and the list only grows.
    DeviceAdapter adapter;
    loadKnownCameras(adapter, {QStringLiteral("S0")});
    constexpr int kAdds = 48;
    std::atomic<bool> done{false};
    // Each round adds camera S<i> under UUID u<i>, remembers it, then drops its table row. The
    // saved list grows by exactly one serial per round.
    std::unique_ptr<QThread> rescan(QThread::create([&] {
        for (int i = 1; i <= kAdds; ++i) {
            const QString uuid = QStringLiteral("u%1").arg(i);
            adapter.addCameraToTable(uuid, cameraRecord(QStringLiteral("S%1").arg(i), i));
            adapter.camera_list_update_camera_list(false);
            adapter.removeCameraFromTable(uuid);
        }
        done.store(true);
    }));
    rescan->start();
    int wrong = 0;
    while (!done.load()) {
        // With S0 preloaded and each add appended, a count of n means the last entry must be
        // "S<n-1>". For example, n = 5 expects "S4" at position 4.
        const int n = adapter.camera_list_number_of_camera();
        const QString last = QStringLiteral("S%1").arg(n - 1);
        wrong += adapter.camera_list_get_camera_serial_number(n - 1) == last ? 0 : 1;
        wrong += adapter.GetCameraSettingListIndex(last) == n - 1 ? 0 : 1;
        // camera_list_check_camera_existence answers true for a serial not yet remembered. So a
        // true here for the last entry counts as a wrong read.
        wrong += adapter.camera_list_check_camera_existence(last) ? 1 : 0;
    }
    // Waits up to 30 seconds for the 48 rounds. Afterwards the list must hold S0 plus all 48, that
    // is 49 serials.
    QVERIFY(rescan->wait(30000));
    QCOMPARE(wrong, 0);
    QCOMPARE(adapter.camera_list_number_of_camera(), kAdds + 1);
}

void TestConnection::knownCameraListFull()
{
    DeviceAdapter adapter;
    QStringList full;
    for (int i = 0; i < DeviceAdapterData::kSavedCameraCapacity; ++i)
        full << QStringLiteral("S%1").arg(i);
    // The list is filled to kSavedCameraCapacity before a new camera connects.
    loadKnownCameras(adapter, full);
    QVERIFY(adapter.addCameraToTable(QStringLiteral("u1"), cameraRecord(QStringLiteral("NEW"), 0)));
    // The update must not grow a full list. NEW gets no position, so GetCameraSettingListIndex
    // answers -1.
    adapter.camera_list_update_camera_list(false);
    QCOMPARE(adapter.camera_list_number_of_camera(), DeviceAdapterData::kSavedCameraCapacity);
    QCOMPARE(adapter.GetCameraSettingListIndex(QStringLiteral("NEW")), -1);
    // Positions outside the list read nothing.
    QVERIFY(adapter.camera_list_get_camera_serial_number(DeviceAdapterData::kSavedCameraCapacity).isEmpty());
    QVERIFY(adapter.camera_list_get_camera_serial_number(-1).isEmpty());
    QCOMPARE(adapter.camera_list_get_camera_dev_index(-1), 0);
    // Writing at the position one past the last must simply return without touching the list.
    adapter.camera_list_set_camera_value(DeviceAdapterData::kSavedCameraCapacity, QStringLiteral("X"), true);
}

void TestConnection::existenceAndIndex_data()
{
    // In each row, notYetKnown is what camera_list_check_camera_existence answers, found is what
    // isFindSerialNo answers, and index is GetCameraSettingListIndex's result. The saved list is
    // XYZ at 0 and ABC at 1.
    QTest::addColumn<QString>("serial");
    QTest::addColumn<bool>("notYetKnown");
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("index");
    // An empty serial counts as neither new nor found.
    QTest::newRow("empty") << QString() << false << false << -1;
    QTest::newRow("remembered") << QStringLiteral("ABC") << false << true << 1;
    // "abc" shows the split: existence and index compare case-sensitively, while isFindSerialNo
    // ignores case.
    QTest::newRow("other case") << QStringLiteral("abc") << true << true << -1;
    QTest::newRow("unknown") << QStringLiteral("ZZZ") << true << false << -1;
    // A prefix does not match a longer saved serial.
    QTest::newRow("prefix only") << QStringLiteral("AB") << true << false << -1;
}

void TestConnection::existenceAndIndex()
{
    QFETCH(QString, serial);
    QFETCH(bool, notYetKnown);
    QFETCH(bool, found);
    QFETCH(int, index);
    DeviceAdapter adapter;
    loadKnownCameras(adapter, {QStringLiteral("XYZ"), QStringLiteral("ABC")});
    QCOMPARE(adapter.camera_list_check_camera_existence(serial), notYetKnown);
    QCOMPARE(adapter.isFindSerialNo(serial), found);
    QCOMPARE(adapter.GetCameraSettingListIndex(serial), index);
}

void TestConnection::accessorsByPosition()
{
    DeviceAdapter adapter;
    loadKnownCameras(adapter, {QStringLiteral("DUP"), QStringLiteral("GONE")});
    // Both rows carry serial DUP, so position 0 has two candidate rows. The HLG and live-view
    // flags are set only on the row that should win.
    CameraInfo first = cameraRecord(QStringLiteral("DUP"), 3);
    first.supportHLG = 1;
    first.liveViewEnable = 1;
    CameraInfo second = cameraRecord(QStringLiteral("DUP"), 4);
    // Keys sort "b" before "c": the first one in UUID order wins.
    QVERIFY(adapter.addCameraToTable(QStringLiteral("c-uuid"), second));
    QVERIFY(adapter.addCameraToTable(QStringLiteral("b-uuid"), first));

    // The winner is b-uuid with device index 3, although it was inserted second.
    QCOMPARE(adapter.camera_list_get_camera_dev_index(0), 3);
    QCOMPARE(adapter.camera_list_get_camera_uuid(0), QStringLiteral("b-uuid"));
    QCOMPARE(adapter.camConnectDeviceStatus(0), Utilities::Ternary_True);
    QVERIFY(adapter.camera_list_get_camera_supportHLG(0));
    QVERIFY(adapter.camera_list_get_camera_liveViewEnable(0));
    // Setting by position reaches only the row position 0 resolves to. The c-uuid row keeps its
    // default.
    adapter.camera_list_set_camera_sendCmdEnable(0, true);
    QVERIFY(adapter.camera_list_get_camera_sendCmdEnableByUUID(QStringLiteral("b-uuid")));
    QVERIFY(!adapter.camera_list_get_camera_sendCmdEnableByUUID(QStringLiteral("c-uuid")));

    // After this call, the power mode reads true by position 0 and for b-uuid, but not for c-uuid.
    adapter.camera_list_set_camera_value(0, QStringLiteral("DUP"), true);
    QVERIFY(adapter.camera_list_get_camera_power_mode(0));
    QVERIFY(adapter.camera_list_get_camera_power_mode_DisplayList(QStringLiteral("b-uuid")));
    QVERIFY(!adapter.camera_list_get_camera_power_mode_DisplayList(QStringLiteral("c-uuid")));

    // The second saved camera is not connected: every reader gives its default.
    QCOMPARE(adapter.camConnectDeviceStatus(1), Utilities::Ternary_False);
    QCOMPARE(adapter.camera_list_get_camera_dev_index(1), 0);
    QVERIFY(adapter.camera_list_get_camera_modelName(1).isEmpty());
    QVERIFY(!adapter.camera_list_check_camera_support_power_saving(1));
    QCOMPARE(adapter.camera_list_get_camera_tether_mode_status(1), 0u);
    // The displayed count includes the remembered camera GONE even though it has no row.
    QCOMPARE(adapter.camera_list_get_number_of_displayed_camera(), 2);
}

void TestConnection::tristateBytes_data()
{
    // The same value is written into both tail bytes. The expectations show how each reader treats
    // it, and how power-saving support decides the value 2 and 0x0F cases for setupFilesCfgSet.
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("powerSaving");
    QTest::addColumn<bool>("setupFiles");
    QTest::addColumn<bool>("fwup");
    QTest::newRow("0") << 0 << true << false << false;
    // The value 1 reads true for both. The value 2 reads true for firmware update, while
    // setupFilesCfgSet follows power saving. For example, 2 with power saving gives true and true.
    QTest::newRow("1") << 1 << false << true << true;
    QTest::newRow("2, no power saving") << 2 << false << false << true;
    QTest::newRow("2, power saving") << 2 << true << true << true;
    QTest::newRow("3") << 3 << false << false << false;
    // For 0x0F both readers follow power-saving support.
    QTest::newRow("not stated, power saving") << 0x0F << true << true << true;
    QTest::newRow("not stated, none") << 0x0F << false << false << false;
}

void TestConnection::tristateBytes()
{
    QFETCH(int, value);
    QFETCH(bool, powerSaving);
    QFETCH(bool, setupFiles);
    QFETCH(bool, fwup);
    DeviceAdapter adapter;
    loadKnownCameras(adapter, {QStringLiteral("S1")});
    CameraInfo c = cameraRecord(QStringLiteral("S1"), 0);
    c.supportPowerSaving = powerSaving ? 1 : 0;
    c.extInfoTail[CameraInfo::kExtSetupFilesCfgSet] = quint8(value);
    c.extInfoTail[CameraInfo::kExtSupportFwup] = quint8(value);
    QVERIFY(adapter.addCameraToTable(QStringLiteral("u"), c));
    QCOMPARE(adapter.camera_list_get_camera_setupFilesCfgSet(0), setupFiles);
    QCOMPARE(adapter.camera_list_get_camera_support_FWUP(0), fwup);
}

void TestConnection::accessorsByUuid()
{
    DeviceAdapter adapter;
    QVERIFY(adapter.addCameraToTable(QStringLiteral("u"), cameraRecord(QStringLiteral("S1"), 0)));
    // Both a missing UUID and a fresh row read -1.
    QCOMPARE(adapter.camera_list_get_objCopyFileNumber(QStringLiteral("none")), -1);
    QCOMPARE(adapter.camera_list_get_objCopyFileNumber(QStringLiteral("u")), -1);
    adapter.camera_list_set_objCopyFileNumber(QStringLiteral("u"), 7);
    // A setter given an unknown UUID must not create a row, as the table count below confirms.
    adapter.camera_list_set_objCopyFileNumber(QStringLiteral("none"), 9);
    QCOMPARE(adapter.camera_list_get_objCopyFileNumber(QStringLiteral("u")), 7);
    QCOMPARE(adapter.cameraTableCount(), 1); // a missing UUID inserts nothing
    adapter.camera_list_set_objAssociatDesc(QStringLiteral("u"), 0x30);
    QCOMPARE(adapter.camera_list_get_objAssociatDesc(QStringLiteral("u")), 0x30u);
    adapter.camera_list_set_camera_tether_mode_status(QStringLiteral("u"), Utilities::TETHERMODE_Copy, true);
    adapter.camera_list_set_camera_tether_mode_status(QStringLiteral("u"), Utilities::TETHERMODE_Rec, true);
    // The tether mode is a bit set. Setting Copy, setting Rec and then clearing Copy leaves only
    // the Rec bit.
    adapter.camera_list_set_camera_tether_mode_status(QStringLiteral("u"), Utilities::TETHERMODE_Copy, false);
    CameraInfo c;
    QVERIFY(adapter.cameraInfoByUuid(QStringLiteral("u"), &c));
    QCOMPARE(c.tetherModeStatus, quint32(Utilities::TETHERMODE_Rec));
    QCOMPARE(adapter.camera_list_get_camera_serialNo_DisplayList(QStringLiteral("u")), QStringLiteral("S1"));
    // An unknown UUID reads an empty serial.
    QVERIFY(adapter.camera_list_get_camera_serialNo_DisplayList(QStringLiteral("x")).isEmpty());
    QCOMPARE(adapter.camera_list_get_camera_individual_id(QStringLiteral("u")), QStringLiteral("Id S1"));
}

// ---- start-up ----

void TestConnection::debugLogLevel_data()
{
    QTest::addColumn<bool>("enable");
    QTest::addColumn<int>("type");
    QTest::addColumn<quint32>("level");
    // The level equals the type only when logging is enabled and the type is 1 or 2. Every other
    // combination gives 0. For example, enabled with type 3 yields 0.
    QTest::newRow("off, file") << false << 1 << 0u;
    QTest::newRow("off, output") << false << 2 << 0u;
    QTest::newRow("on, none") << true << 0 << 0u;
    QTest::newRow("on, file") << true << 1 << 1u;
    QTest::newRow("on, output") << true << 2 << 2u;
    QTest::newRow("on, 3") << true << 3 << 0u;
    QTest::newRow("on, negative") << true << -1 << 0u;
}

void TestConnection::debugLogLevel()
{
    QFETCH(bool, enable);
    QFETCH(int, type);
    QFETCH(quint32, level);
    // sdkDebugLogLevel is static, so no adapter or simulator state takes part.
    QCOMPARE(DeviceAdapter::sdkDebugLogLevel(enable, type), level);
}

void TestConnection::configurationCallsAnswerTrue()
{
    DeviceAdapter adapter;
    // The SDK refusing a configuration call is not the interface's failure;
    // the error stays readable.
    kvrsim::failNext("DbgLog_Config", 1, 0, 0x1234);
    QCOMPARE(adapter.adp_KVR_func_api_DbgLog_Config(), Utilities::Ternary_True);
    ulong error = 0;
    QCOMPARE(adapter.adp_Kvr_func_api_Get_Error(error), Utilities::Ternary_True);
    QCOMPARE(error, 0x1234ul);
    QCOMPARE(adapter.adp_KVR_func_api_Set_SendCommand_RetryType_Config(), Utilities::Ternary_True);
    QCOMPARE(adapter.adp_KVR_func_api_Set_SendCommand_TimeOutVal_Config(), Utilities::Ternary_True);
    // The message carries non-ASCII characters, so it is converted before reaching the SDK.
    QCOMPARE(adapter.adp_KVR_func_api_Set_Awake_Msg(QStringLiteral("KAVROTether busy. \u00e9\u4e2d")),
             Utilities::Ternary_True);
    const auto log = kvrsim::globalCallLog();
    // Each configuration call reached the simulator exactly once, so a refusal does not trigger a
    // retry.
    for (const char *name :
         {"DbgLog_Config", "Set_SendCommand_RetryType_Config", "Set_SendCommand_TimeOutVal_Config", "Set_Awake_Msg"})
        QVERIFY2(countCalls(log, name) == 1, name);
}

// ---- USB connection and sessions ----

void TestConnection::connectTwoUsbCameras()
{
    DeviceAdapter adapter;
    // The spies are attached before connecting so they count every emission the connect makes.
    QSignalSpy connected(&adapter, &DeviceAdapter::isCamerasConnectedChanged);
    QSignalSpy status(&adapter, &DeviceAdapter::camConnectStatusChanged);
    QSignalSpy model(&adapter, &DeviceAdapter::camModelNameChanged);
    QVERIFY(test::connectUsbCameras(adapter));
    QCOMPARE(connected.count(), 1);
    QVERIFY(adapter.isCamerasConnected());
    QCOMPARE(status.count(), 1);
    // After connecting, the status is Connecting, not Success, and it changed exactly once.
    QCOMPARE(adapter.camConnectStatus(), int(Utilities::CamConnectSts_Connecting));

    QCOMPARE(adapter.cameraTableCount(), 2);
    const int a1 = kvrsim::indexOfSerial(kA1.toStdString());
    const int b2 = kvrsim::indexOfSerial(kB2.toStdString());
    QVERIFY(kvrsim::inSession(a1));
    QVERIFY(kvrsim::inSession(b2));
    // The row is keyed by the UUID the simulator assigned. Its fields match the camera's profile,
    // and objCopyFileNumber starts at -1.
    const QString uuidA = QString::fromStdString(kvrsim::uuidOf(a1));
    CameraInfo a;
    QVERIFY(adapter.cameraInfoByUuid(uuidA, &a));
    QCOMPARE(a.serialNo, kA1);
    QCOMPARE(a.modelName, QStringLiteral("Rozado Sim A1"));
    QCOMPARE(a.individualId, QStringLiteral("Studio-A"));
    QCOMPARE(a.firmVersion, QStringLiteral("2.1"));
    QCOMPARE(a.devIndex, a1);
    QCOMPARE(a.objCopyFileNumber, -1);
    QVERIFY(adapter.hasDeviceMutex(uuidA));
    // Every camera was sent its recording target.
    QCOMPARE(callCount(a1, "SetupFilesConfig_Set_Target"), 1);
    QCOMPARE(callCount(b2, "SetupFilesConfig_Set_Target"), 1);

    // No remembered camera and none with device index 0: the first one is
    // selected, and its record fills the properties.
    QCOMPARE(adapter.camera_list_get_selected_camera_uuid(), uuidA);
    QCOMPARE(model.count(), 1);
    QCOMPARE(adapter.camModelName(), QStringLiteral("Rozado Sim A1"));
    QCOMPARE(adapter.camCurrentSelectedSerialNo(), kA1);
    QVERIFY(adapter.camFirmUpEnable());
    // These flags come from A1's record once it is the selected camera. afFramesMax is 1 for this
    // profile.
    QVERIFY(adapter.afPDAFEnable());
    QCOMPARE(adapter.afFramesMax(), 1);
}

void TestConnection::connectOnlyTickedCamera()
{
    DeviceAdapter adapter;
    searchUsb(adapter);
    QCOMPARE(adapter.searchListCount(), 2);
    // The device list is rebuilt from the ticks: it holds only the second camera.
    tickOnly(adapter, 1);
    // The saved list is loaded after ticking, so the connect sees both cameras as remembered but
    // rebuilds its device list from the ticks.
    loadKnownCameras(adapter, {kA1, kB2});
    QCOMPARE(adapter.connectEnableDevice(), Utilities::Ternary_True);
    QCOMPARE(adapter.cameraTableCount(), 1);
    QVERIFY(!kvrsim::inSession(kvrsim::indexOfSerial(kA1.toStdString())));
    // The only connected camera, B2, becomes the selected camera.
    QCOMPARE(adapter.camSerialNo(), kB2);
    // B2 offers no power saving: its flags follow that.
    QVERIFY(!adapter.camSupportPowerSaving());
    // Without power saving the tether-connect mode stays Unknown, and firmware update is off.
    QCOMPARE(adapter.pwTetherConnectMode(), int(Utilities::PwTether_Unknown));
    QVERIFY(!adapter.camFirmUpEnable());
}

void TestConnection::selectRetriesUpToTen_data()
{
    // failures is how many SelectPnPDevice calls the simulator refuses. notices is the expected
    // number of connect-error signals.
    QTest::addColumn<int>("failures");
    QTest::addColumn<bool>("connects");
    // Instead of refusing its selects, the camera is pulled out at this call,
    // on the connect's road or on the road that adds cameras to those
    // connected; it is named once per attempt.
    QTest::addColumn<QString>("leavesAt");
    QTest::addColumn<bool>("adding");
    QTest::addColumn<int>("notices");
    // Nine refusals still connect on the tenth try, with nine notices. Ten refusals exhaust the
    // attempts, giving ten notices and no connection.
    QTest::newRow("nine") << 9 << true << "" << false << 9;
    QTest::newRow("ten") << 10 << false << "" << false << 10;
    // A camera pulled out is noticed on every one of the ten connect attempts, but only once on
    // the adding path.
    QTest::newRow("pulled at its first read") << 0 << false << "GetDeviceInfo" << false << 10;
    QTest::newRow("pulled at its status read") << 0 << false << "GetCameraStatus" << false << 10;
    QTest::newRow("added, pulled at its first read") << 0 << false << "GetDeviceInfo" << true << 1;
    QTest::newRow("added, pulled at its status read") << 0 << false << "GetCameraStatus" << true << 1;
}

void TestConnection::selectRetriesUpToTen()
{
    QFETCH(int, failures);
    QFETCH(bool, connects);
    QFETCH(QString, leavesAt);
    QFETCH(bool, adding);
    QFETCH(int, notices);
    DeviceAdapter adapter;
    QSignalSpy errors(&adapter, &DeviceAdapter::notifyConnectErrorMessage);
    searchUsb(adapter);
    tickOnly(adapter, 0);
    const auto *entry = qobject_cast<SearchCameraListItemObject *>(adapter.searchList().at(0));
    // The refusals are armed before the pull, so both faults are in place before the chosen path
    // runs.
    kvrsim::failNext("SelectPnPDevice", failures);
    kvrsim::leaveAt(entry->devIndex(), leavesAt.toStdString());
    // adding picks which path runs. Its Ternary result is compared with the row's connects.
    QCOMPARE(adding ? adapter.searchAddedDevice() : adapter.connectEnableDevice(),
             connects ? Utilities::Ternary_True : Utilities::Ternary_False);
    QCOMPARE(errors.count(), notices);
    // The message names the camera by the name the search list shows.
    const QString shown = entry->devFrlyName();
    QVERIFY(!shown.isEmpty());
    // The second argument of the first error signal is the friendly name from the search list.
    QCOMPARE(errors.at(0).at(1).toString(), shown);
    QCOMPARE(adapter.isCamerasConnected(), connects);
    // A camera not connected keeps no row, session or lock.
    QCOMPARE(adapter.cameraTableCount(), connects ? 1 : 0);
    QCOMPARE(Access::deviceLockCount(adapter), connects ? 1 : 0);
    QCOMPARE(kvrsim::inSession(entry->devIndex()), connects);
    // The status check applies only to the connect path. The adding path is not expected to set
    // Error.
    if (!adding)
        QCOMPARE(adapter.camConnectStatus(),
                 int(connects ? Utilities::CamConnectSts_Connecting : Utilities::CamConnectSts_Error));
}

void TestConnection::failedSessionIsNoSuccess()
{
    const int b2 = kvrsim::indexOfSerial(kB2.toStdString());
    {
        // One camera's session fails: it is closed again and left out.
        DeviceAdapter adapter;
        searchUsb(adapter);
        // The UUID argument to failNext limits the refused OpenSession to B2 alone.
        const std::string uuidB = kvrsim::uuidOf(b2);
        const int closedBefore = callCount(b2, "CloseDevice");
        kvrsim::failNext("OpenSession", 1, 0, KVR_ERR_REFUSED, uuidB);
        QCOMPARE(adapter.connectEnableDevice(), Utilities::Ternary_True);
        QCOMPARE(adapter.cameraTableCount(), 1);
        QVERIFY(!adapter.hasDeviceMutex(QString::fromStdString(uuidB)));
        QVERIFY(!kvrsim::inSession(b2));
        // B2's device was closed exactly once more than before, after its failed session.
        QCOMPARE(callCount(b2, "CloseDevice"), closedBefore + 1);
        // Closes A1's session before the second block builds a new adapter and searches again.
        adapter.adp_KVR_func_api_CloseSession();
    }
    {
        // No session opens at all: not a success, and no camera is kept half
        // connected: sessions and devices closed, locks and rows gone.
        DeviceAdapter adapter;
        searchUsb(adapter);
        // Clearing the logs first means the counts below cover only this connect.
        kvrsim::clearCallLogs();
        // 1000 refusals exceed every attempt the connect makes, so every camera's session fails.
        kvrsim::failNext("OpenSession", 1000);
        QCOMPARE(adapter.connectEnableDevice(), Utilities::Ternary_False);
        QVERIFY(!adapter.isCamerasConnected());
        QCOMPARE(adapter.cameraTableCount(), 0);
        QCOMPARE(Access::deviceLockCount(adapter), 0);
        QCOMPARE(adapter.camConnectStatus(), int(Utilities::CamConnectSts_Error));
        QVERIFY(adapter.camera_list_get_selected_camera_uuid().isEmpty());
        for (int index : kvrsim::cameras()) {
            if (kvrsim::profileOf(index).connection != kvrsim::Connection::Usb)
                continue;
            QVERIFY(!kvrsim::inSession(index));
            // Each of the ten attempts selected it and closed it again.
            QCOMPARE(callCount(index, "CloseDevice"), callCount(index, "OpenSession"));
            QVERIFY(callCount(index, "CloseDevice") >= 1);
        }
    }
}

void TestConnection::connectOpensEachSessionOnce()
{
    DeviceAdapter adapter;
    searchUsb(adapter);
    // The call logs start after the search, so OpenSession and CloseSession are counted for the
    // connect alone.
    kvrsim::clearCallLogs();
    QCOMPARE(adapter.connectEnableDevice(), Utilities::Ternary_True);
    QCOMPARE(adapter.cameraTableCount(), 2);
    for (const QString &serial : {kA1, kB2}) {
        const int index = kvrsim::indexOfSerial(serial.toStdString());
        QVERIFY(kvrsim::inSession(index));
        QCOMPARE(callCount(index, "OpenSession"), 1);
        QCOMPARE(callCount(index, "CloseSession"), 0);
    }
}

void TestConnection::connectWithEmptyList()
{
    DeviceAdapter adapter;
    // No search is done, so the device list stays empty.
    QCOMPARE(adapter.adp_KVR_func_api_ptpip_Set_Connection_Type(0), Utilities::Ternary_True);
    // All three entry points refuse an empty list, and the status becomes Error.
    QCOMPARE(adapter.connectEnableDevice(), Utilities::Ternary_False);
    QCOMPARE(adapter.adp_KVR_func_api_SelectPnPDevice(), Utilities::Ternary_False);
    QCOMPARE(adapter.selectUsbDevices(), Utilities::Ternary_False);
    QCOMPARE(adapter.camConnectStatus(), int(Utilities::CamConnectSts_Error));
    // A device count beyond the list's capacity is not walked past it.
    Access::corruptDeviceList(adapter, 1000);
    QCOMPARE(adapter.adp_KVR_func_api_SelectPnPDevice(), Utilities::Ternary_False);
}

void TestConnection::thirteenthCameraRefused()
{
    // Restarts the simulator with thirteen USB cameras, so one more than kMaxCameras is plugged
    // in.
    QVERIFY(test::startSimulator(usbScenario(13)));
    DeviceAdapter adapter;
    searchUsb(adapter);
    QCOMPARE(adapter.searchListCount(), 13);
    // Connect still succeeds but keeps kMaxCameras rows.
    QCOMPARE(adapter.connectEnableDevice(), Utilities::Ternary_True);
    QCOMPARE(adapter.cameraTableCount(), DeviceAdapter::kMaxCameras);
    int inSession = 0;
    for (int index : kvrsim::cameras())
        inSession += kvrsim::inSession(index) ? 1 : 0;
    // The count of cameras in session equals kMaxCameras, so the extra camera's session was not
    // left open.
    QCOMPARE(inSession, DeviceAdapter::kMaxCameras);
    // The remembered list is capped at the same number.
    QCOMPARE(adapter.camera_list_number_of_camera(), DeviceAdapter::kMaxCameras);
}

void TestConnection::thirteenthCameraOnAddPath()
{
    QVERIFY(test::startSimulator(usbScenario(13)));
    // SER112 is the thirteenth camera in usbScenario(13). Unplugging it first lets exactly twelve
    // connect.
    const int last = kvrsim::indexOfSerial("SER112");
    kvrsim::unplug(last);
    DeviceAdapter adapter;
    QVERIFY(test::connectUsbCameras(adapter));
    QCOMPARE(adapter.cameraTableCount(), 12);

    kvrsim::plug(last);
    // The spy is attached after reconnecting, so it counts only what the adding path emits.
    QSignalSpy listChanged(&adapter, &DeviceAdapter::cameraListChanged);
    QCOMPARE(adapter.adp_KVR_func_api_GetPnPDeviceInfo(), Utilities::Ternary_True);
    // With the table full, the adding path refuses and emits no list change.
    QCOMPARE(adapter.searchAddedDevice(), Utilities::Ternary_False);
    QCOMPARE(adapter.cameraTableCount(), 12);
    QCOMPARE(listChanged.count(), 0);
    // Its session was not left open for nobody.
    QVERIFY(!kvrsim::inSession(last));
    QVERIFY(!adapter.hasDeviceMutex(QString::fromStdString(kvrsim::uuidOf(last))));
}

void TestConnection::sessionsAll()
{
    DeviceAdapter adapter;
    // With no cameras, opening and closing sessions both answer False.
    QCOMPARE(adapter.adp_KVR_func_api_OpenSession(), Utilities::Ternary_False);
    QCOMPARE(adapter.adp_KVR_func_api_CloseSession(), Utilities::Ternary_False);
    QVERIFY(test::connectUsbCameras(adapter));
    const int a1 = kvrsim::indexOfSerial(kA1.toStdString());
    const int b2 = kvrsim::indexOfSerial(kB2.toStdString());
    const QString uuidB = QString::fromStdString(kvrsim::uuidOf(b2));

    // Closing by UUID ends only B2's session and leaves A1 connected.
    QCOMPARE(adapter.adp_KVR_func_api_CloseSession(uuidB), Utilities::Ternary_True);
    QVERIFY(!kvrsim::inSession(b2));
    QVERIFY(kvrsim::inSession(a1));
    // One camera answering is enough for "All".
    QCOMPARE(adapter.adp_KVR_func_api_CloseSession(), Utilities::Ternary_True);
    QVERIFY(!kvrsim::inSession(a1));
    // "All" is a name only in that spelling.
    QCOMPARE(adapter.adp_KVR_func_api_OpenSession(QStringLiteral("all")), Utilities::Ternary_False);
    QCOMPARE(adapter.adp_KVR_func_api_OpenSession(), Utilities::Ternary_True);
    QVERIFY(kvrsim::inSession(a1));
    QVERIFY(kvrsim::inSession(b2));
    // An empty UUID names no device, so the close is refused.
    QCOMPARE(adapter.adp_KVR_func_api_CloseDevice(QString()), Utilities::Ternary_False);
}

void TestConnection::selectedCameraWithoutIndexZero()
{
    DeviceAdapter adapter;
    searchUsb(adapter);
    tickOnly(adapter, 1);
    // Confirms that the ticked camera's device index is not 0 before connecting.
    QVERIFY(qobject_cast<SearchCameraListItemObject *>(adapter.searchList().at(1))->devIndex() != 0);
    QCOMPARE(adapter.connectEnableDevice(), Utilities::Ternary_True);
    // The only camera is selected although no camera has index 0.
    QCOMPARE(adapter.camSerialNo(), kB2);
    QVERIFY(!adapter.camera_list_get_selected_camera_uuid().isEmpty());
}

void TestConnection::vanishedCameraRescan()
{
    DeviceAdapter adapter;
    QVERIFY(test::connectUsbCameras(adapter));
    const int b2 = kvrsim::indexOfSerial(kB2.toStdString());
    const QString oldUuid = QString::fromStdString(kvrsim::uuidOf(b2));
    kvrsim::unplug(b2);
    // flush lets the simulator deliver its pending events before the table is edited.
    kvrsim::flush();
    // What the lost-camera handler does with the table.
    QVERIFY(adapter.removeCameraFromTable(oldUuid));
    // The removal and mutex deletion are done here directly, so no lost-camera handler is needed.
    adapter.deleteDeviceMutex(oldUuid);

    // Nothing new yet: the re-scan adds nothing.
    QSignalSpy listChanged(&adapter, &DeviceAdapter::cameraListChanged);
    // With B2 still unplugged the re-scan answers False and adds no row.
    QCOMPARE(adapter.adp_KVR_func_api_Search_Camera_List(), Utilities::Ternary_False);
    QCOMPARE(adapter.cameraTableCount(), 1);

    kvrsim::plug(b2);
    QCOMPARE(adapter.adp_KVR_func_api_Search_Camera_List(), Utilities::Ternary_True);
    QCOMPARE(listChanged.count(), 1);
    QCOMPARE(adapter.cameraTableCount(), 2);
    const QString newUuid = QString::fromStdString(kvrsim::uuidOf(b2));
    // Plugging back in gives B2 a new UUID. The re-scan keys its new row and session under that
    // UUID.
    QVERIFY(newUuid != oldUuid);
    CameraInfo b;
    QVERIFY(adapter.cameraInfoByUuid(newUuid, &b));
    QCOMPARE(b.serialNo, kB2);
    QVERIFY(kvrsim::inSession(b2));
    // A second pass finds both known: nothing changes.
    QCOMPARE(adapter.adp_KVR_func_api_Search_Camera_List(), Utilities::Ternary_False);
    QCOMPARE(listChanged.count(), 1);

    // A busy SDK lock with trylock gives up at once.
    Access::sdkLock(adapter).lock();
    // The lock is held by this same thread, so the trylock re-scan fails immediately and answers
    // False.
    QCOMPARE(adapter.adp_KVR_func_api_Search_Camera_List(true), Utilities::Ternary_False);
    Access::sdkLock(adapter).unlock();
}

void TestConnection::rescanEnqueuer()
{
    DeviceAdapter adapter;
    // Without a callback receiver there is nowhere to queue, so the start call answers False.
    QCOMPARE(adapter.adp_KVR_func_api_Search_Camera_List_start(), Utilities::Ternary_False);
    DeviceAdapterCallback receiver;
    QVERIFY(adapter.attachCallbackReceiver(&receiver));
    QCOMPARE(adapter.adp_KVR_func_api_Search_Camera_List_start(), Utilities::Ternary_True);
    // Both calls answer True, yet the queue holds a single item. A second request while one is
    // pending adds nothing.
    QCOMPARE(adapter.adp_KVR_func_api_Search_Camera_List_start(), Utilities::Ternary_True);
    QCOMPARE(queueText(receiver), QStringList{itemText(0xFFFF0307, 0, QString())});
    // The receiver is detached before it leaves scope at the end of the case.
    adapter.attachCallbackReceiver(nullptr);
}

void TestConnection::disconnectAll()
{
    DeviceAdapter adapter;
    QVERIFY(test::connectUsbCameras(adapter));
    // The spies are created after connecting, so only the disconnect's emissions are counted.
    QSignalSpy connected(&adapter, &DeviceAdapter::isCamerasConnectedChanged);
    QSignalSpy type(&adapter, &DeviceAdapter::connectionTypeChanged);
    adapter.disconnectAllNotify();
    QCOMPARE(connected.count(), 1);
    QVERIFY(!adapter.isCamerasConnected());
    QVERIFY(adapter.camCurrentSelectedSerialNo().isEmpty());
    // Disconnecting resets the connection type to 1 and emits one change. It also drops every
    // device lock and clears the live-view camera.
    QCOMPARE(adapter.connectionType(), 1);
    QCOMPARE(type.count(), 1);
    QCOMPARE(Access::deviceLockCount(adapter), 0);
    QVERIFY(!Access::liveViewCameraChosen(adapter));

    // Adding while connected ends in the reset when no camera is left.
    DeviceAdapter empty;
    QCOMPARE(empty.adp_KVR_func_api_ptpip_Set_Connection_Type(0), Utilities::Ternary_True);
    // The adapter claims to be connected while its table is empty.
    empty.setIsCamerasConnected(true);
    // The adding path finds nothing, answers False, and resets the connected flag.
    QCOMPARE(empty.searchAddedDevice(), Utilities::Ternary_False);
    QVERIFY(!empty.isCamerasConnected());
}

void TestConnection::networkSelectWithPassword()
{
    // n3 is the first LAN camera in the scenario. Both passwords are scrambled with that camera's
    // device key before they are passed in.
    const int n3 = test::firstCamera(kvrsim::Connection::Lan);
    QVERIFY(n3 >= 0);
    const QString scrambled = QString::fromStdString(kvrsim::scramblePassword("Rozado2026", kvrsim::deviceKey(n3)));
    const QString wrong = QString::fromStdString(kvrsim::scramblePassword("nope", kvrsim::deviceKey(n3)));
    DeviceAdapter adapter;
    QCOMPARE(adapter.adp_KVR_func_api_ptpip_Set_Connection_Type(0), Utilities::Ternary_True);
    QSignalSpy listChanged(&adapter, &DeviceAdapter::cameraListChanged);

    // The camera found in the search is taken up, even by a refused select.
    Access::setLanConnected(adapter, true);
    QCOMPARE(adapter.adp_KVR_func_api_SelectPnPDevice_With_EncryptPW(n3, QString(), wrong, 1),
             Utilities::Ternary_False);
    QVERIFY(!adapter.ptpip_camera_is_connect_by_lan_wifi());
    // flush delivers the simulator's events, after which the connection type reads 1 and no row
    // was added.
    kvrsim::flush();
    QCOMPARE(adapter.connectionType(), 1);
    QCOMPARE(adapter.cameraTableCount(), 0);
    // A negative device index is refused even with the right password.
    QCOMPARE(adapter.adp_KVR_func_api_SelectPnPDevice_With_EncryptPW(-1, QString(), scrambled, 1),
             Utilities::Ternary_False);

    QCOMPARE(adapter.adp_KVR_func_api_SelectPnPDevice_With_EncryptPW(n3, QString(), scrambled, 1),
             Utilities::Ternary_True);
    QVERIFY(kvrsim::inSession(n3));
    QCOMPARE(adapter.cameraTableCount(), 1);
    const QString uuid = QString::fromStdString(kvrsim::uuidOf(n3));
    CameraInfo c;
    QVERIFY(adapter.cameraInfoByUuid(uuid, &c));
    // The row marks the camera as WLAN and uses the simulator's index as devIndex.
    QCOMPARE(c.isWlan, quint8(1));
    QCOMPARE(c.devIndex, n3);
    QCOMPARE(adapter.camera_list_get_selected_camera_uuid(), uuid);
    QVERIFY(adapter.isCamerasConnected());
    // One list-change signal was emitted, and the camera was remembered as the only saved entry.
    QCOMPARE(listChanged.count(), 1);
    QCOMPARE(adapter.camera_list_number_of_camera(), 1);
    QCOMPARE(adapter.camera_list_get_camera_serial_number(0), c.serialNo);
    // Closes the session so the next case starts without this camera connected.
    adapter.adp_KVR_func_api_CloseSession();
}

// ---- device information ----

void TestConnection::extendedIdentifier_data()
{
    QTest::addColumn<quint32>("length");
    QTest::addColumn<quint32>("word4");
    QTest::addColumn<quint32>("word6");
    // In each row, length is the byte count written at offset 8. word4 and word6 are 32-bit words
    // at offsets 28 and 36. expected lists the nine decoded fields in the order noted.
    QTest::addColumn<QList<int>>("expected"); // scope, animal, freq, frames, menu, files, fwup, mag, pdaf
    // A length of 16 covers four words, so neither word is read and the row expects its defaults.
    // A length of 20 reaches word 4 but not word 6, so pdaf stays 0 while every word-4 field reads
    // 1.
    QTest::newRow("four words") << 16u << 0x11111111u << 1u << QList<int>{0, 0, 1, 0, 15, 15, 15, 0, 0};
    // Reading word 4 from its lowest hex digit up gives scope, animal, frequency, frames, menu,
    // files, firmware and magnification. For 0x00210111 that yields 1, 1, 1, 0, 1, 2, 0, 0.
    QTest::newRow("mixed word 4") << 28u << 0x00210111u << 0u << QList<int>{1, 1, 1, 0, 1, 2, 0, 0, 0};
    QTest::newRow("frames 3, pdaf") << 28u << 0x10003000u << 1u << QList<int>{0, 0, 0, 3, 0, 0, 0, 1, 1};
    // A frames digit of 4 decodes as 0, while 3 is kept.
    QTest::newRow("frames 4") << 28u << 0x00004000u << 0u << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("five words") << 20u << 0x11111111u << 1u << QList<int>{1, 1, 1, 1, 1, 1, 1, 1, 0};
    // A length claiming more words than the buffer holds reads only those.
    QTest::newRow("oversized length") << 0xFFFFFFF0u << 0x11111111u << 1u << QList<int>{1, 1, 1, 1, 1, 1, 1, 1, 1};
}

void TestConnection::extendedIdentifier()
{
    QFETCH(quint32, length);
    QFETCH(quint32, word4);
    QFETCH(quint32, word6);
    QFETCH(QList<int>, expected);
    // The 40-byte buffer is zeroed so unwritten bytes read 0. memcpy stores the values in host
    // byte order.
    quint8 buffer[40] = {};
    std::memcpy(buffer + 8, &length, 4);
    std::memcpy(buffer + 12 + 16, &word4, 4);
    std::memcpy(buffer + 12 + 24, &word6, 4);
    // decodeExtDeviceId is static and is given the real buffer size, which is what clips the
    // oversized length.
    const DeviceAdapter::DeviceExtInfo e = DeviceAdapter::decodeExtDeviceId(buffer, sizeof buffer);
    const QList<int> got{e.afPointScope,     e.animalRecognition, e.changeSystemFreq,
                         int(e.afFramesMax), e.recCtrlMenu,       e.setupFiles,
                         e.firmwareUpdate,   e.lvMagnification,   e.pdaf};
    QCOMPARE(got, expected);
}

void TestConnection::cameraWithoutPowerSaving()
{
    DeviceAdapter adapter;
    QVERIFY(test::connectUsbCameras(adapter));
    const int b2 = kvrsim::indexOfSerial(kB2.toStdString());
    const QString uuid = QString::fromStdString(kvrsim::uuidOf(b2));
    CameraInfo b;
    QVERIFY(adapter.cameraInfoByUuid(uuid, &b));
    // B2's profile has power mode 1, carries the not-supported tether bit, and offers no power
    // saving.
    QCOMPARE(b.powerOnMode, quint8(1));
    QVERIFY(b.tetherModeStatus & Utilities::TETHERMODE_NOT_SUPPORT);
    QCOMPARE(b.supportPowerSaving, quint8(0));
    kvrsim::clearCallLogs();
    // The write is refused before any SDK call, as the zero call count shows.
    QCOMPARE(adapter.adp_KVR_func_api_Power_SavingInfo_Set_Tether_Connect_Mode(uuid, Utilities::PwTether_OFF),
             Utilities::Ternary_False);
    QCOMPARE(callCount(b2, "Power_SavingInfo_Set_Tether_Connect_Mode"), 0);

    // A camera with power saving whose write is refused keeps its mode.
    const int a1 = kvrsim::indexOfSerial(kA1.toStdString());
    const QString uuidA = QString::fromStdString(kvrsim::uuidOf(a1));
    CameraInfo before;
    QVERIFY(adapter.cameraInfoByUuid(uuidA, &before));
    QCOMPARE(before.supportPowerSaving, quint8(1));
    QSignalSpy settingError(&adapter, &DeviceAdapter::settingErrorNotify);
    // The opposite of the current mode is chosen so a successful write would have changed it.
    const auto other = before.powerOnMode ? Utilities::PwTether_OFF : Utilities::PwTether_ON;
    kvrsim::failNext("Power_SavingInfo_Set_Tether_Connect_Mode", 1);
    // With the SDK write failing, the setter answers False and emits one setting error.
    QCOMPARE(adapter.adp_KVR_func_api_Power_SavingInfo_Set_Tether_Connect_Mode(uuidA, other), Utilities::Ternary_False);
    QCOMPARE(settingError.count(), 1);
    CameraInfo after;
    QVERIFY(adapter.cameraInfoByUuid(uuidA, &after));
    QCOMPARE(after.powerOnMode, before.powerOnMode);
}

void TestConnection::recordingStatusSetsFlag_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("rec");
    // Statuses 1, 8, 9 and 11 set the Rec bit. The others listed do not.
    QTest::newRow("idle") << 0 << false;
    QTest::newRow("1") << 1 << true;
    QTest::newRow("2") << 2 << false;
    QTest::newRow("7") << 7 << false;
    QTest::newRow("8") << 8 << true;
    QTest::newRow("9") << 9 << true;
    QTest::newRow("11") << 11 << true;
    QTest::newRow("12") << 12 << false;
}

void TestConnection::recordingStatusSetsFlag()
{
    QFETCH(int, status);
    QFETCH(bool, rec);
    const int a1 = kvrsim::indexOfSerial(kA1.toStdString());
    // The status is set before connecting, so the connect reads it into the row. flush makes the
    // update visible first.
    kvrsim::updateStatus(a1, [&](kvrsim::StatusValues &s) { s.cameraStatus = uint16_t(status); });
    kvrsim::flush();
    DeviceAdapter adapter;
    QVERIFY(test::connectUsbCameras(adapter));
    CameraInfo a;
    QVERIFY(adapter.cameraInfoByUuid(QString::fromStdString(kvrsim::uuidOf(a1)), &a));
    QCOMPARE(a.cameraStatus, quint16(status));
    QCOMPARE(bool(a.tetherModeStatus & Utilities::TETHERMODE_Rec), rec);
}

// ---- selection and live view ----

void TestConnection::switchSelectedCamera()
{
    DeviceAdapter adapter;
    QVERIFY(test::connectUsbCameras(adapter));
    const int b2 = kvrsim::indexOfSerial(kB2.toStdString());
    QSignalSpy switched(&adapter, &DeviceAdapter::switchCameraNotify);
    QSignalSpy serial(&adapter, &DeviceAdapter::camSerialNoChanged);
    QCOMPARE(adapter.adp_KVR_func_api_Select_Device(b2), Utilities::Ternary_True);
    QCOMPARE(switched.count(), 1);
    // The switch notification carries the new device index.
    QCOMPARE(switched.at(0).at(0).toInt(), b2);
    QCOMPARE(serial.count(), 1);
    QCOMPARE(adapter.camSerialNo(), kB2);
    QCOMPARE(adapter.camera_list_get_selected_camera_uuid(), QString::fromStdString(kvrsim::uuidOf(b2)));
    QCOMPARE(adapter.camera_list_get_camera_current_dev_index(), b2);
    // B2's record now fills the properties, and it offers neither firmware update nor a frequency
    // change.
    QVERIFY(!adapter.camFirmUpEnable());
    QVERIFY(!adapter.changeSystemFreqEnable());
}

void TestConnection::switchToUnknownIndex()
{
    DeviceAdapter adapter;
    QVERIFY(test::connectUsbCameras(adapter));
    const QString before = adapter.camera_list_get_selected_camera_uuid();
    QSignalSpy switched(&adapter, &DeviceAdapter::switchCameraNotify);
    // An index matching no camera still answers True and sends the notification, but the selection
    // stays on A1.
    QCOMPARE(adapter.adp_KVR_func_api_Select_Device(42), Utilities::Ternary_True);
    QCOMPARE(switched.count(), 1);
    QCOMPARE(adapter.camera_list_get_selected_camera_uuid(), before);
    QCOMPARE(adapter.camSerialNo(), kA1);
}

void TestConnection::selectDeviceEnqueuer()
{
    DeviceAdapter adapter;
    // Both start calls refuse without a receiver.
    QCOMPARE(adapter.adp_KVR_func_api_Select_Device_Start(1), Utilities::Ternary_False);
    QCOMPARE(adapter.adp_KVR_func_api_Get_LiveView_data_Start(), Utilities::Ternary_False);
    DeviceAdapterCallback receiver;
    QVERIFY(adapter.attachCallbackReceiver(&receiver));
    QCOMPARE(adapter.adp_KVR_func_api_Select_Device_Start(1), Utilities::Ternary_True);
    QCOMPARE(adapter.adp_KVR_func_api_Get_LiveView_data_Start(), Utilities::Ternary_True);
    // The repeated live-view start adds no second item. The queue holds the select with argument 1
    // and one live-view read.
    QCOMPARE(adapter.adp_KVR_func_api_Get_LiveView_data_Start(), Utilities::Ternary_True);
    QCOMPARE(queueText(receiver),
             (QStringList{itemText(0xFFFF030B, 1, QString()), itemText(0xFFFF0301, 0, QString())}));
    adapter.attachCallbackReceiver(nullptr);
}

void TestConnection::multiviewPage()
{
    DeviceAdapter adapter;
    QStringList serials;
    // Five cameras are added, each with live view on and powered on. Remembering their serials
    // afterwards sets their order.
    for (int i = 0; i < 5; ++i) {
        const QString serial = QStringLiteral("M%1").arg(i);
        serials << serial;
        CameraInfo c = cameraRecord(serial, i);
        c.liveViewEnable = 1;
        c.powerOnMode = 1;
        QVERIFY(adapter.addCameraToTable(QStringLiteral("uuid-%1").arg(i), c));
    }
    loadKnownCameras(adapter, serials);
    // Page 2 is requested. With four cameras per page the five cameras fill only pages 0 and 1, so
    // the page is clamped to 1, which holds only uuid-4.
    Access::setMultiviewPage(adapter, VIEW_SPLIT_4, 2);
    const auto page = adapter.multiviewPageCameras();
    QCOMPARE(Access::multiviewPage(adapter), 1);
    QCOMPARE(int(page.size()), 1);
    QCOMPARE(page[0].uuid, QByteArray("uuid-4"));
    QCOMPARE(page[0].devIndex, 4);

    // A camera not shown in live view leaves the page.
    adapter.withCameraTable([](QMap<QString, CameraInfo> &t) { t[QStringLiteral("uuid-4")].liveViewEnable = 0; });
    QVERIFY(adapter.multiviewPageCameras().empty());

    DeviceAdapter none;
    QVERIFY(none.multiviewPageCameras().empty());
    // With no cameras the page is -1.
    QCOMPARE(Access::multiviewPage(none), -1);
    // Cameras that come back after none was connected are shown again.
    CameraInfo back = cameraRecord(serials[0], 0);
    back.liveViewEnable = 1;
    back.powerOnMode = 1;
    QVERIFY(none.addCameraToTable(QStringLiteral("uuid-back"), back));
    loadKnownCameras(none, serials);
    QCOMPARE(int(none.multiviewPageCameras().size()), 1);
    // Once a camera appears, the page moves from -1 to 0 and shows it.
    QCOMPARE(Access::multiviewPage(none), 0);
}

void TestConnection::skipFlag_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("powerOn");
    QTest::addColumn<int>("skip");
    // Standby skips only when the camera is powered off. Statuses 2, 3, 4, 7 and 10 skip even when
    // powered on, and status 6 does not.
    QTest::newRow("standby, on") << 0 << 1 << 0;
    QTest::newRow("standby, off") << 0 << 0 << 1;
    for (int s : {2, 3, 4, 7, 10})
        QTest::addRow("status %d", s) << s << 1 << 1;
    QTest::newRow("menu, on") << 6 << 1 << 0;
}

void TestConnection::skipFlag()
{
    QFETCH(int, status);
    QFETCH(int, powerOn);
    QFETCH(int, skip);
    DeviceAdapter adapter;
    CameraInfo c = cameraRecord(QStringLiteral("S"), 2);
    c.cameraStatus = quint16(status);
    c.powerOnMode = quint8(powerOn);
    c.tetherModeStatus = Utilities::TETHERMODE_Copy;
    QVERIFY(adapter.addCameraToTable(QStringLiteral("u"), c));
    // The device mutex must exist before CreateMultiviewParam, which copies a handle to it into
    // the record.
    adapter.getOrCreateDeviceMutex(QStringLiteral("u"));
    _MULTIVIEW_DEVICE_PARAM p;
    QVERIFY(adapter.CreateMultiviewParam(QStringLiteral("u"), &p));
    QCOMPARE(p.skip, skip);
    QCOMPARE(p.devIndex, 2);
    QCOMPARE(p.tetherModeStatus, quint32(Utilities::TETHERMODE_Copy));
    QVERIFY(p.devMutex);
    // The record keeps its camera's lock alive after the camera drops it.
    adapter.dev_mutex_delete_all();
    // After dev_mutex_delete_all the record's handle still locks, so the record shares ownership
    // of the mutex.
    QVERIFY(p.devMutex->tryLock());
    p.devMutex->unlock();
    QVERIFY(!adapter.CreateMultiviewParam(QStringLiteral("other"), &p));
    // An unknown UUID and a null output pointer are both refused.
    QVERIFY(!adapter.CreateMultiviewParam(QStringLiteral("u"), nullptr));
}

void TestConnection::noFrameWhileReading_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("reads");
    // Only the Success status lets a frame be read. The other three statuses suppress the SDK
    // call.
    QTest::newRow("connecting") << int(Utilities::CamConnectSts_Connecting) << false;
    QTest::newRow("reading") << int(Utilities::CamConnectSts_GetData) << false;
    QTest::newRow("background reading") << int(Utilities::CamConnectSts_GetDataBackground) << false;
    QTest::newRow("connected") << int(Utilities::CamConnectSts_Success) << true;
}

void TestConnection::noFrameWhileReading()
{
    QFETCH(int, status);
    QFETCH(bool, reads);
    DeviceAdapter adapter;
    QVERIFY(test::connectUsbCameras(adapter));
    const int a1 = kvrsim::indexOfSerial(kA1.toStdString());
    // Live view off: nothing is read whatever the status.
    adapter.setCamConnectStatusValue(status);
    QCOMPARE(adapter.adp_KVR_func_api_Get_LiveView_data(), Utilities::Ternary_False);
    Access::setLiveViewOn(adapter, true);
    kvrsim::clearCallLogs();
    const Utilities::Ternary r = adapter.adp_KVR_func_api_Get_LiveView_data();
    QCOMPARE(callCount(a1, "Get_LiveView_data"), reads ? 1 : 0);
    // The stand-in offers no frames yet: a read is a refused one, kept with
    // its error and nothing in the buffer.
    QCOMPARE(r, Utilities::Ternary_False);
    const Access::FrameRead f = Access::lastFrameRead(adapter);
    // A read that happened advances the buffer to 1 and keeps KVR_ERR_NOT_SUPPORTED both as its
    // error and as what was handed on. The frame sizes stay 0.
    if (reads) {
        QCOMPARE(f.nextBuffer, 1);
        QCOMPARE(f.error, quint32(KVR_ERR_NOT_SUPPORTED));
        QCOMPARE(f.firstJpegSize, 0u);
        QCOMPARE(f.handedJpegSize, quintptr(0));
        QCOMPARE(f.handedError, quintptr(KVR_ERR_NOT_SUPPORTED));
    } else {
        QCOMPARE(f.nextBuffer, 0);
    }
}

void TestConnection::liveViewStartSingle_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("powerOn");
    QTest::addColumn<int>("shown");
    // Only standby with power on starts the image. Statuses 3 and 7, or a powered-off camera,
    // start paused.
    QTest::newRow("standby") << 0 << 1 << int(LiveViewManager::VIS_Start);
    QTest::newRow("playing starts paused") << 3 << 1 << int(LiveViewManager::VIS_Pause);
    QTest::newRow("streaming") << 7 << 1 << int(LiveViewManager::VIS_Pause);
    QTest::newRow("power off") << 0 << 0 << int(LiveViewManager::VIS_Pause);
}

void TestConnection::liveViewStartSingle()
{
    QFETCH(int, status);
    QFETCH(int, powerOn);
    QFETCH(int, shown);
    DeviceAdapter adapter;
    CameraInfo c = cameraRecord(QStringLiteral("S"), 0);
    c.cameraStatus = quint16(status);
    c.powerOnMode = quint8(powerOn);
    QVERIFY(adapter.addCameraToTable(QStringLiteral("u"), c));
    // The row must be the selected camera before live view starts.
    QVERIFY(adapter.setCameraInfoOfSelectedCamera(QStringLiteral("u")));
    QCOMPARE(adapter.adp_KVR_func_api_Ctrl_LiveView_Start(), Utilities::Ternary_True);
    QCOMPARE(int(adapter.liveViewManager()->videoImageStatus()), shown);
    QVERIFY(Access::liveViewOn(adapter));
}

void TestConnection::liveViewStopAndPause()
{
    DeviceAdapter adapter;
    LiveViewManager &lv = *adapter.liveViewManager();
    // Holding commands keeps them pending, so the test can count what each call asks of the
    // manager.
    lv.holdCommands(true);
    adapter.setLiveviewPause();
    QCOMPARE(lv.videoImageStatus(), LiveViewManager::VIS_Pause);
    const auto queued = lv.pendingCommands().size();
    // Paused already: nothing more is asked of the manager.
    adapter.setLiveviewPause();
    QCOMPARE(lv.pendingCommands().size(), queued);
    Access::setLiveViewOn(adapter, true);
    // Stop sets the image status to Stop and turns the live-view flag off.
    QCOMPARE(adapter.adp_KVR_func_api_Ctrl_LiveView_Stop(), Utilities::Ternary_True);
    QCOMPARE(lv.videoImageStatus(), LiveViewManager::VIS_Stop);
    QVERIFY(!Access::liveViewOn(adapter));
}

void TestConnection::switchRestartsLiveView_data()
{
    using C = LiveViewManager::Command;
    // The rows vary whether live view is on, whether multi view is active, and whether the video
    // window is shown. commands is the expected pending command list after switching to B2.
    QTest::addColumn<bool>("liveViewOn");
    QTest::addColumn<bool>("multiview");
    QTest::addColumn<bool>("windowShown");
    QTest::addColumn<std::vector<C>>("commands");
    // Without power saving B2 is always on: live view is stopped for the old
    // camera and started for the new one with its image-quality reads.
    QTest::newRow("running, single view") << true << false << false << std::vector<C>{C::Stop, C::Start};
    // With live view off, a shown window still starts it for the new camera. A hidden window
    // leaves the commands empty.
    QTest::newRow("off, window shown") << false << false << true << std::vector<C>{C::Start};
    QTest::newRow("off, window hidden") << false << false << false << std::vector<C>{};
    // Multi view shows every camera already, running or not.
    QTest::newRow("running, multi view") << true << true << false << std::vector<C>{};
    QTest::newRow("off, window shown, multi view") << false << true << true << std::vector<C>{};
}

void TestConnection::switchRestartsLiveView()
{
    QFETCH(bool, liveViewOn);
    QFETCH(bool, multiview);
    QFETCH(bool, windowShown);
    QFETCH(std::vector<LiveViewManager::Command>, commands);
    DeviceAdapter adapter;
    QVERIFY(test::connectUsbCameras(adapter));
    DeviceAdapterCallback receiver;
    QVERIFY(adapter.attachCallbackReceiver(&receiver));
    // The two codes here match the image-quality reads the test expects to be queued once live
    // view starts.
    test::StandInReaders readers{0xFFFF0228, 0xFFFF0229};
    Access::setLiveViewOn(adapter, liveViewOn);
    Access::setMultiviewMode(adapter, multiview);
    adapter.videoSource()->setVideoOutVisibleStatus(windowShown);
    LiveViewManager &lv = *adapter.liveViewManager();
    lv.holdCommands(true);
    const int b2 = kvrsim::indexOfSerial(kB2.toStdString());
    QCOMPARE(adapter.adp_KVR_func_api_Select_Device(b2), Utilities::Ternary_True);
    QCOMPARE(lv.pendingCommands(), commands);
    // Live view counts as started only when the last command is Start. The flag must then be on,
    // and the two reads must be queued.
    const bool started = !commands.empty() && commands.back() == LiveViewManager::Command::Start;
    QCOMPARE(lv.videoImageStatus(), started ? LiveViewManager::VIS_Start : LiveViewManager::VIS_Stop);
    QCOMPARE(Access::liveViewOn(adapter), liveViewOn || started);
    const QStringList reads{itemText(0xFFFF0228, 0, QString()), itemText(0xFFFF0229, 0, QString())};
    QCOMPARE(queueText(receiver), started ? reads : QStringList());
    adapter.attachCallbackReceiver(nullptr);
}

// QTEST_GUILESS_MAIN builds a main() with a QCoreApplication, so the cases run without a GUI.
QTEST_GUILESS_MAIN(TestConnection)
#include "tst_connection.moc"
