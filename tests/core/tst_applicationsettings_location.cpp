/*
 * Tests how ApplicationSettings keeps each camera's chosen store location. It fills a table of
 * serial numbers and choices by index up to a set length, and an apply step pushes changed entries
 * to the cameras. The settings file keeps only what each camera then reports, and a stored choice
 * reads back with a fallback. FakeCameras stands in for the camera side and records pushes in
 * order, while openRaw and stored read the INI file directly so tests see what reached disk. init
 * empties that file and installs fresh fakes before each test, and one test runs the flow against
 * the program's adapter with simulated cameras.
 */
#include "core/ApplicationSettings.h"
#include "core/SettingsFile.h"

#include <QtTest>

#include "AdapterFixture.h"
#include "KvrSim.h"
#include "app/Startup.h"
#include "camera/CameraInfo.h"
#include "core/ApplicationData.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>

using namespace kavrotether;

namespace {

// Opens the INI file that ApplicationSettings reads as a separate QSettings object, so tests can
// plant, remove and list keys behind its back; each call gives a new object.
std::unique_ptr<QSettings> openRaw()
{
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("(KAVROTether x64)"),
                                       QStringLiteral("KAVROTether"));
}

// Connected cameras by serial number with the target each one holds. A
// camera listed in `refusing` ignores every change of its target.
class FakeCameras : public ApplicationSettings::CameraAccess
{
public:
    // Current file target per connected serial number; a serial missing from this map counts as
    // not connected, and getFileTargetById answers -1 for it.
    QMap<QString, int> targets;
    QStringList refusing;
    QString selected;
    // Value hlgShootingType reports; setHlgShootingType only records the call and leaves this
    // unchanged.
    int hlg = 0;
    // Each push in call order, as "hlg N", "selected N" or "serial N", which tests compare as
    // whole lists.
    QStringList calls;

    int hlgShootingType() const override { return hlg; }
    void setHlgShootingType(int value) override { calls.append(QStringLiteral("hlg %1").arg(value)); }
    QString selectedSerialNo() const override { return selected; }
    // Recorded as "selected" so a test can tell the selected camera's own setter from a push by
    // serial, though both change the same map.
    void setSelectedFileTarget(int target) override
    {
        calls.append(QStringLiteral("selected %1").arg(target));
        take(selected, target);
    }
    void setFileTargetById(const QString &serialNo, int target) override
    {
        calls.append(QStringLiteral("%1 %2").arg(serialNo).arg(target));
        take(serialNo, target);
    }
    int getFileTargetById(const QString &serialNo) const override { return targets.value(serialNo, -1); }

private:
    // Ignores unknown or refusing serials, leaving getFileTargetById on the old value; this is how
    // a test makes a camera not take a push.
    void take(const QString &serialNo, int target)
    {
        if (targets.contains(serialNo) && !refusing.contains(serialNo))
            targets[serialNo] = target;
    }
};

} // namespace

class TestApplicationSettingsLocation : public QObject
{
    Q_OBJECT

private:
    // Path of the settings file, fixed in initTestCase; init deletes it and the HLG test checks it
    // is never created.
    QString m_path;
    std::unique_ptr<ApplicationSettings> m_settings;
    // Borrowed pointer to the fakes after ownership moves into m_settings; cleanup clears it
    // before m_settings is reset so it never points at freed fakes.
    FakeCameras *m_cameras = nullptr;

    // Read anew: QSettings keeps what it read while the file's size and
    // time stay, and two saves in one tick keep both.
    static QVariant stored(const QString &serialNo)
    {
        return SettingsFile(QStringLiteral("KAVROTether")).value(QStringLiteral("StoreLocationType_") + serialNo);
    }

private slots:
    void initTestCase()
    {
        // Test mode moves standard locations into a test folder, and the check below stops the run
        // before init clears and deletes a file outside it.
        QStandardPaths::setTestModeEnabled(true);
        m_path = openRaw()->fileName();
        QVERIFY2(m_path.contains(QLatin1String("/test-home/")), "the test must run in its own home folder");
    }

    void init()
    {
        // Clears the keys and then deletes the file, so each test starts with neither.
        auto raw = openRaw();
        raw->clear();
        raw->sync();
        QFile::remove(m_path);
        m_settings = std::make_unique<ApplicationSettings>();
        auto cameras = std::make_unique<FakeCameras>();
        m_cameras = cameras.get();
        // SN-A and SN-B start at target 1 and SN-C at 0; only these three count as connected, and
        // SN-A is the selected one.
        m_cameras->targets = {{"SN-A", 1}, {"SN-B", 1}, {"SN-C", 0}};
        m_cameras->selected = QStringLiteral("SN-A");
        m_settings->setCameraAccess(std::move(cameras));
    }

    void cleanup()
    {
        m_cameras = nullptr;
        m_settings.reset();
    }

    // Only SN-A's key is ever written. A stored 2 reads as StoLocType_Pc and the text "0" as
    // StoLocType_SdCard. A missing key or text that is no number reads as StoLocType_SdCardPc.
    void storedChoiceFromFile_data()
    {
        QTest::addColumn<QString>("serialNo");
        QTest::addColumn<QVariant>("inFile");
        QTest::addColumn<int>("expected");
        QTest::newRow("no key") << "SN-A" << QVariant() << int(ApplicationSettings::StoLocType_SdCardPc);
        QTest::newRow("computer only") << "SN-A" << QVariant(2) << int(ApplicationSettings::StoLocType_Pc);
        QTest::newRow("card only") << "SN-A" << QVariant("0") << int(ApplicationSettings::StoLocType_SdCard);
        QTest::newRow("text") << "SN-A" << QVariant("card") << int(ApplicationSettings::StoLocType_SdCardPc);
        QTest::newRow("other camera's key") << "SN-B" << QVariant() << int(ApplicationSettings::StoLocType_SdCardPc);
    }
    void storedChoiceFromFile()
    {
        QFETCH(QString, serialNo);
        QFETCH(QVariant, inFile);
        QFETCH(int, expected);
        if (inFile.isValid())
            openRaw()->setValue(QStringLiteral("StoreLocationType_SN-A"), inFile);
        QCOMPARE(int(m_settings->getStoreLocationTypeFromFile(serialNo)), expected);
    }

    // The table starts at length 0, so an entry written at index 0 is invisible: lookup gives -1,
    // apply pushes nothing and nothing is stored.
    void emptyTable()
    {
        m_settings->setTargetCameraListByID("SN-B", ApplicationSettings::StoLocType_Pc, 0);
        QCOMPARE(m_settings->getTargetCameraListLength(), 0);
        QCOMPARE(m_settings->getStoreLocationTypeFromList("SN-B"), -1);
        m_settings->setStoreLocationType();
        QVERIFY(m_cameras->calls.isEmpty());
        QVERIFY(!stored("SN-B").isValid());
    }

    // Lookup is an exact, case-sensitive match within the first length entries; with SN-B at
    // indices 1 and 2 it answers 2, the value at the lower index.
    void listLookup()
    {
        m_settings->setTargetCameraListLength(3);
        m_settings->setTargetCameraListByID("SN-A", 0, 0);
        m_settings->setTargetCameraListByID("SN-B", 2, 1);
        m_settings->setTargetCameraListByID("SN-B", 1, 2);
        m_settings->setTargetCameraListByID("SN-D", 2, 3);
        QCOMPARE(m_settings->getStoreLocationTypeFromList("SN-A"), 0);
        QCOMPARE(m_settings->getStoreLocationTypeFromList("SN-B"), 2);
        QCOMPARE(m_settings->getStoreLocationTypeFromList("sn-b"), -1);
        QCOMPARE(m_settings->getStoreLocationTypeFromList("SN-"), -1);
        // Beyond the length, even though the entry is filled.
        QCOMPARE(m_settings->getStoreLocationTypeFromList("SN-D"), -1);
        QCOMPARE(m_settings->getTargetCameraListByID(1), QStringLiteral("SN-B"));
        // Shortening the table clears no entry.
        m_settings->setTargetCameraListLength(1);
        QCOMPARE(m_settings->getStoreLocationTypeFromList("SN-B"), -1);
        m_settings->setTargetCameraListLength(3);
        QCOMPARE(m_settings->getStoreLocationTypeFromList("SN-B"), 2);
    }

    // SN-C refuses, so it keeps target 0 while asked for 2; only SN-A (2) and SN-B (0) are stored,
    // and reading SN-C from the file falls back to StoLocType_SdCardPc.
    void applyPushesAndRemembersWhatCamerasTook()
    {
        m_cameras->refusing = QStringList({"SN-C"});
        m_settings->setTargetCameraListLength(3);
        m_settings->setTargetCameraListByID("SN-A", ApplicationSettings::StoLocType_Pc, 0);
        m_settings->setTargetCameraListByID("SN-B", ApplicationSettings::StoLocType_SdCard, 1);
        m_settings->setTargetCameraListByID("SN-C", ApplicationSettings::StoLocType_Pc, 2);
        m_settings->setStoreLocationType();
        // The selected camera through its own setter, the others by serial.
        QCOMPARE(m_cameras->calls, QStringList({"selected 2", "SN-B 0", "SN-C 2"}));
        QCOMPARE(stored("SN-A"), QVariant(2));
        QCOMPARE(stored("SN-B"), QVariant(0));
        QVERIFY(!stored("SN-C").isValid());
        QCOMPARE(m_settings->getStoreLocationTypeFromFile("SN-C"), ApplicationSettings::StoLocType_SdCardPc);

        // Every flag was cleared, the refused one too: nothing is pushed again.
        m_cameras->calls.clear();
        m_settings->setStoreLocationType();
        QVERIFY(m_cameras->calls.isEmpty());
    }

    // After a first apply stores both cameras, SN-A's key is deleted behind the settings' back.
    // The second apply changes only SN-B, so SN-A is neither pushed nor rewritten, as the
    // still-missing key shows.
    void onlyChangedEntriesAreApplied()
    {
        m_settings->setTargetCameraListLength(2);
        m_settings->setTargetCameraListByID("SN-A", 1, 0);
        m_settings->setTargetCameraListByID("SN-B", 1, 1);
        m_settings->setStoreLocationType();
        m_cameras->calls.clear();
        openRaw()->remove(QStringLiteral("StoreLocationType_SN-A"));

        m_settings->setTargetCameraListByID("SN-B", 2, 1);
        m_settings->setStoreLocationType();
        QCOMPARE(m_cameras->calls, QStringList({"SN-B 2"}));
        QVERIFY(!stored("SN-A").isValid());
        QCOMPARE(stored("SN-B"), QVariant(2));
    }

    // Each row must leave SN-B at target 1 and the file empty. Values -1 and 3 lie outside 0 to 2,
    // and index 1 lies beyond length 1. SN-X and the empty serial are not connected, and indices
    // 12 and -1 fall outside the table.
    void entriesNotPushed_data()
    {
        QTest::addColumn<QString>("serialNo");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("length");
        QTest::newRow("below range") << "SN-B" << -1 << 0 << 1;
        QTest::newRow("above range") << "SN-B" << 3 << 0 << 1;
        QTest::newRow("beyond length") << "SN-B" << 2 << 1 << 1;
        QTest::newRow("not connected") << "SN-X" << 2 << 0 << 1;
        QTest::newRow("no serial number") << "" << 2 << 0 << 1;
        QTest::newRow("index beyond table") << "SN-B" << 2 << 12 << 12;
        QTest::newRow("negative index") << "SN-B" << 2 << -1 << 12;
    }
    void entriesNotPushed()
    {
        QFETCH(QString, serialNo);
        QFETCH(int, value);
        QFETCH(int, index);
        QFETCH(int, length);
        m_settings->setTargetCameraListLength(length);
        m_settings->setTargetCameraListByID(serialNo, value, index);
        m_settings->setStoreLocationType();
        QCOMPARE(openRaw()->allKeys(), QStringList());
        QCOMPARE(m_cameras->targets.value("SN-B"), 1);
        // SN-X may still be pushed: the fake ignores unknown serials and reports -1, which keeps
        // it out of the file. No other row may reach the camera side.
        if (serialNo != "SN-X")
            QVERIFY(m_cameras->calls.isEmpty());
    }

    // Lengths are clamped to 0 and TargetCameraCapacity; writes to indices outside the table are
    // dropped and read back as an empty string, while index 11 is still inside.
    void outsideTheTable()
    {
        m_settings->setTargetCameraListLength(100);
        QCOMPARE(m_settings->getTargetCameraListLength(), ApplicationSettings::TargetCameraCapacity);
        m_settings->setTargetCameraListLength(-4);
        QCOMPARE(m_settings->getTargetCameraListLength(), 0);
        m_settings->setTargetCameraListByID("SN-A", 2, 12);
        m_settings->setTargetCameraListByID("SN-A", 2, -1);
        QCOMPARE(m_settings->getTargetCameraListByID(12), QString());
        QCOMPARE(m_settings->getTargetCameraListByID(-1), QString());
        m_settings->setTargetCameraListByID("SN-L", 2, 11);
        QCOMPARE(m_settings->getTargetCameraListByID(11), QStringLiteral("SN-L"));
    }

    // QSettings reads '/' and '\' in keys as group separators; each serial here must still give
    // one top-level key that reads back as StoLocType_Pc.
    void oddSerialNumbersKeepTopLevelKeys_data()
    {
        QTest::addColumn<QString>("serialNo");
        QTest::newRow("slash") << "AB/CD";
        QTest::newRow("backslash") << "AB\\CD";
        QTest::newRow("percent") << "AB%2FCD";
        QTest::newRow("only slashes") << "//";
        QTest::newRow("spaces and equals") << " A = B ";
    }
    void oddSerialNumbersKeepTopLevelKeys()
    {
        QFETCH(QString, serialNo);
        m_cameras->targets.insert(serialNo, 1);
        // AB/CD is connected but not set in the other rows, so it must read as the fallback; for
        // the percent row this shows "AB%2FCD" and "AB/CD" get different keys.
        m_cameras->targets.insert("AB/CD", 1);
        m_settings->setTargetCameraListLength(1);
        m_settings->setTargetCameraListByID(serialNo, ApplicationSettings::StoLocType_Pc, 0);
        m_settings->setStoreLocationType();
        QCOMPARE(m_settings->getStoreLocationTypeFromFile(serialNo), ApplicationSettings::StoLocType_Pc);
        auto raw = openRaw();
        QCOMPARE(raw->childGroups(), QStringList());
        QCOMPARE(raw->allKeys().size(), 1);
        QVERIFY(raw->allKeys().constFirst().startsWith(QLatin1String("StoreLocationType_")));
        if (serialNo != "AB/CD")
            QCOMPARE(m_settings->getStoreLocationTypeFromFile("AB/CD"), ApplicationSettings::StoLocType_SdCardPc);
    }

    // No CameraAccess is set: apply writes nothing, the HLG type reads -1, and setting it only has
    // to return.
    void withoutCamerasNothingIsWritten()
    {
        ApplicationSettings unbound;
        unbound.setTargetCameraListLength(1);
        unbound.setTargetCameraListByID("SN-A", 2, 0);
        unbound.setStoreLocationType();
        QVERIFY(!stored("SN-A").isValid());
        QCOMPARE(unbound.hlgShootingType(), -1);
        unbound.setHlgShootingType(2);
    }

    // The program's own binding (the one main installs) against connected
    // simulated cameras: the apply reaches the selected camera and another
    // one, remembers only what each took, and the stored choices come back
    // after a connection.
    void storeLocationRoundTripInTheProgram()
    {
        // The settings come first and go last, as in the program: the
        // adapter's search worker reads them until the fixture stops.
        test::InstalledSettings settings;
        test::AdapterFixture fixture;
        QVERIFY(fixture.start());
        QVERIFY(test::connectUsbCameras(fixture.adapter()));
        DeviceAdapter &adapter = fixture.adapter();
        startup::bindCameraAccess(settings, adapter);

        const QString selected = adapter.camCurrentSelectedSerialNo();
        QString other;
        QString otherUuid;
        // Takes as the other camera the last table entry whose serial differs from the selected
        // one; the test needs at least two connected cameras.
        for (const QString &uuid : adapter.cameraTableUuids()) {
            CameraInfo info;
            QVERIFY(adapter.cameraInfoByUuid(uuid, &info));
            if (info.serialNo != selected) {
                other = info.serialNo;
                otherUuid = uuid;
            }
        }
        QVERIFY(!selected.isEmpty());
        QVERIFY(!other.isEmpty());

        auto apply = [&](int selectedChoice, int otherChoice) {
            settings.setTargetCameraListLength(2);
            settings.setTargetCameraListByID(selected, selectedChoice, 0);
            settings.setTargetCameraListByID(other, otherChoice, 1);
            settings.setStoreLocationType();
        };
        apply(ApplicationSettings::StoLocType_Pc, ApplicationSettings::StoLocType_SdCard);
        // StoLocType_Pc arrives as FLTG_PcOnly and StoLocType_SdCard as FLTG_CameraOnly, and the
        // adapter's fileTarget follows the selected camera.
        QCOMPARE(adapter.getFileTargetById(selected), Utilities::FLTG_PcOnly);
        QCOMPARE(adapter.getFileTargetById(other), Utilities::FLTG_CameraOnly);
        QCOMPARE(adapter.fileTarget(), Utilities::FLTG_PcOnly);
        QCOMPARE(stored(selected).toInt(), int(ApplicationSettings::StoLocType_Pc));
        QCOMPARE(stored(other).toInt(), int(ApplicationSettings::StoLocType_SdCard));

        // A camera that refuses keeps its target, and its stored choice.
        kvrsim::failNext("SetupFilesConfig_Set_Target", 1, 0, KVR_ERR_REFUSED, otherUuid.toStdString());
        apply(ApplicationSettings::StoLocType_Pc, ApplicationSettings::StoLocType_SdCardPc);
        QCOMPARE(adapter.getFileTargetById(other), Utilities::FLTG_CameraOnly);
        QCOMPARE(stored(other).toInt(), int(ApplicationSettings::StoLocType_SdCard));
        // An unknown serial reads as FLTG_Unknown.
        QCOMPARE(adapter.getFileTargetById(QStringLiteral("no-such-camera")), Utilities::FLTG_Unknown);

        // What a connection applies is the stored choice of each known camera.
        adapter.setFileTargetById(selected, Utilities::FLTG_PcAndCamera);
        adapter.setFileTargetById(other, Utilities::FLTG_PcAndCamera);
        // Both targets were just overwritten directly, so only the stored choices can bring back
        // FLTG_PcOnly and FLTG_CameraOnly here.
        adapter.set_file_target_for_camera_list();
        QCOMPARE(adapter.getFileTargetById(selected), Utilities::FLTG_PcOnly);
        QCOMPARE(adapter.getFileTargetById(other), Utilities::FLTG_CameraOnly);
        QCOMPARE(adapter.fileTarget(), Utilities::FLTG_PcOnly);
    }

    // Reading the property asks the camera side. Setting the value it already reports pushes
    // nothing, and a new value is forwarded. Neither emits hlgShootingTypeChanged nor creates the
    // settings file.
    void hlgShootingTypeGoesToTheCameraSide()
    {
        QSignalSpy spy(m_settings.get(), &ApplicationSettings::hlgShootingTypeChanged);
        m_cameras->hlg = 3;
        QCOMPARE(m_settings->property("hlgShootingType").toInt(), 3);
        m_settings->setHlgShootingType(3);
        QVERIFY(m_cameras->calls.isEmpty());
        m_settings->setHlgShootingType(1);
        QCOMPARE(m_cameras->calls, QStringList({"hlg 1"}));
        QCOMPARE(spy.count(), 0);
        QVERIFY(!QFile::exists(m_path));
    }
};

QTEST_GUILESS_MAIN(TestApplicationSettingsLocation)
#include "tst_applicationsettings_location.moc"
