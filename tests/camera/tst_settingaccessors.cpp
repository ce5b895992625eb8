// The camera settings' members as the interface reaches them: a setting
// button knows its setting only by name and calls <name>Capability,
// <name>CapabilityNum and <name>CapabilityValue, and writes the property.
// The script engine here calls them the same way.
#include <QJSEngine>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

#include "DeviceAdapterTestAccess.h"
#include "QueueTestSupport.h"
#include "camera/DeviceAdapter.h"
#include "camera/DeviceAdapterCallback.h"

using namespace kavrotether;

namespace {

using Fill = std::function<void(DeviceAdapterData &)>;

// Sets every flag, or every list slot i to 1000 + i, of the row's storage.
#define TEST_FILL_FLAGS_Flags(key) \
    [](DeviceAdapterData &d) { \
        for (auto &f : d.key##Flags) \
            f.store(1); \
    }
// Checks, through a script engine, that every row of KAVRO_CAMERA_SETTINGS appears on
// DeviceAdapter as a property with its notify and count signals and its named capability methods,
// and that those methods keep to their index bounds. The row table is built once by expanding each
// settings row into a SettingRow, whose kind picks, by token pasting, lambdas that fill that row's
// flag or value storage, or an empty Fill. Each test function gets a fresh adapter, an undrained
// callback receiver and an engine holding the adapter as "a", reaches the storage directly through
// DeviceAdapterTestAccess, and calls accessors by name from script text. cleanup destroys the
// engine first and destroys the receiver last.
#define TEST_FILL_FLAGS_FlagsValues(key) TEST_FILL_FLAGS_Flags(key)
// clang-format off
#define TEST_FILL_VALUES_Values(key)                                                               \
    [](DeviceAdapterData &d) {                                                                     \
        for (std::size_t i = 0; i < d.key##Values.size(); ++i)                                     \
            d.key##Values[i].store(qint32(1000 + i));                                              \
    }
// clang-format on
#define TEST_FILL_VALUES_FlagsValues(key) TEST_FILL_VALUES_Values(key)
// An empty std::function, so the two bounds tests' _data functions, which test each Fill for
// truth, leave such rows out.
#define TEST_NO_FILL(key) Fill()
// Kinds without a flag array get no flag filler, and further down kinds without a value array get
// no value filler; any kind the settings list uses needs a macro of both families, or the pasted
// name does not compile.
#define TEST_FILL_FLAGS_Values TEST_NO_FILL
#define TEST_FILL_FLAGS_Count TEST_NO_FILL
#define TEST_FILL_FLAGS_Limits TEST_NO_FILL
#define TEST_FILL_FLAGS_SpecialCount TEST_NO_FILL
#define TEST_FILL_FLAGS_Special TEST_NO_FILL
#define TEST_FILL_FLAGS_Plain TEST_NO_FILL
#define TEST_FILL_VALUES_Flags TEST_NO_FILL
#define TEST_FILL_VALUES_Count TEST_NO_FILL
#define TEST_FILL_VALUES_Limits TEST_NO_FILL
#define TEST_FILL_VALUES_SpecialCount TEST_NO_FILL
#define TEST_FILL_VALUES_Special TEST_NO_FILL
#define TEST_FILL_VALUES_Plain TEST_NO_FILL

// One expanded settings row, holding the stringized macro arguments the tests read plus the two
// fillers chosen by its kind.
struct SettingRow
{
    const char *name;
    const char *key;
    // Storage shape, one of the eight kinds that have filler macros above: Flags, Values,
    // FlagsValues, Count, Limits, Special, SpecialCount or Plain.
    const char *kind;
    const char *share;
    // Name of the row's count signal, or the tag NoCount when it has none.
    const char *countSignal;
    // Writer tag; St, StQuiet, N, S, Qi and Q are the tags that must make the property writable.
    const char *writer;
    // The row's slots argument as an int, the upper bound capabilityFlagBounds uses for flag
    // indices.
    int flagSlots;
    Fill fillFlags;
    Fill fillValues;
};

// clang-format off
#define TEST_SETTING_ROW(name, Name, storeOp, type, width, start, kind, enumeration, slots, key,   \
                         share, countSignal, writer, enqueuer)                                      \
    {#name, #key, #kind, #share, #countSignal, #writer, int(slots),                                \
     TEST_FILL_FLAGS_##kind(key), TEST_FILL_VALUES_##kind(key)},
// clang-format on

const std::vector<SettingRow> &settingRows()
{
    // Built on first call and kept for the run, so the row indices handed out as test data stay
    // valid in every later call.
    static const std::vector<SettingRow> rows = {KAVRO_CAMERA_SETTINGS(TEST_SETTING_ROW)};
    return rows;
}

// Compares by content with qstrcmp, since the row fields come from separate string literals whose
// pointers need not match.
bool isOneOf(const char *text, std::initializer_list<const char *> words)
{
    for (const char *w : words) {
        if (qstrcmp(text, w) == 0)
            return true;
    }
    return false;
}

// Scans every method, inherited ones included, and matches by name alone, so any overload with
// that name and type counts.
bool hasMethod(const QMetaObject *meta, const QByteArray &name, QMetaMethod::MethodType type)
{
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod m = meta->method(i);
        if (m.name() == name && m.methodType() == type)
            return true;
    }
    return false;
}

} // namespace

class TestSettingAccessors : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<DeviceAdapter> m_adapter;
    // Attached in init and never drained, so anything a write queues toward the camera stays here
    // for writeFromInterface to read through test::queueText.
    std::unique_ptr<DeviceAdapterCallback> m_receiver;
    // Holds the adapter as the global a; it is reset first in cleanup, before the adapter goes.
    std::unique_ptr<QJSEngine> m_engine;

    // Runs a script with the adapter as "a".
    QJSValue run(const QString &script)
    {
        // Evaluation errors come back as an error value, not an exception; logging the script with
        // it keeps the failing call visible, while the error value still reaches the caller's
        // comparison.
        const QJSValue v = m_engine->evaluate(script);
        if (v.isError())
            qWarning() << script << v.toString();
        return v;
    }
    // Direct reference into the adapter's storage, so a test sets capabilities as incoming camera
    // data would, with no camera involved.
    DeviceAdapterData &data() { return DeviceAdapterTestAccess::settingStorage(*m_adapter); }

private slots:
    void init()
    {
        m_adapter = std::make_unique<DeviceAdapter>();
        // A receiver nobody drains: whatever a write queues stays visible.
        m_receiver = std::make_unique<DeviceAdapterCallback>();
        // attachCallbackReceiver reports success; a refusal fails init and with it the test
        // function.
        QVERIFY(m_adapter->attachCallbackReceiver(m_receiver.get()));
        m_engine = std::make_unique<QJSEngine>();
        // CppOwnership keeps the engine from deleting the adapter, which m_adapter owns, when it
        // collects the wrapper.
        QJSEngine::setObjectOwnership(m_adapter.get(), QJSEngine::CppOwnership);
        m_engine->globalObject().setProperty(QStringLiteral("a"), m_engine->newQObject(m_adapter.get()));
    }

    void cleanup()
    {
        m_engine.reset();
        // The receiver is detached before the adapter is destroyed and is itself destroyed last,
        // so it outlives every object it was given to.
        m_adapter->attachCallbackReceiver(nullptr);
        m_adapter.reset();
        m_receiver.reset();
    }

    // One data row per settings row, named by the setting and carrying its index into settingRows.
    void everyRowIsAPropertyWithItsSignals_data()
    {
        QTest::addColumn<int>("row");
        for (std::size_t i = 0; i < settingRows().size(); ++i)
            QTest::newRow(settingRows()[i].name) << int(i);
    }

    void everyRowIsAPropertyWithItsSignals()
    {
        QFETCH(int, row);
        const SettingRow &r = settingRows()[std::size_t(row)];
        const QMetaObject *meta = m_adapter->metaObject();
        const int index = meta->indexOfProperty(r.name);
        QVERIFY(index >= 0);
        const QMetaProperty property = meta->property(index);
        QVERIFY(property.isReadable());
        QVERIFY(property.hasNotifySignal());
        // A setting that shares its storage is announced by the owner's signal.
        QCOMPARE(property.notifySignal().name(), QByteArray(r.key) + "Changed");
        // Writability must follow the writer tag exactly: a row with any other tag has to expose a
        // read-only property.
        QCOMPARE(property.isWritable(), isOneOf(r.writer, {"St", "StQuiet", "N", "S", "Qi", "Q"}));

        // Rows without a count signal carry the NoCount tag instead of a signal name.
        const bool counted = qstrcmp(r.countSignal, "NoCount") != 0;
        if (counted)
            QVERIFY2(hasMethod(meta, r.countSignal, QMetaMethod::Signal), r.countSignal);
        const QByteArray name(r.name);
        // FlagsValues counts as both shapes and so needs both Capability and CapabilityValue,
        // while a Flags row must lack CapabilityValue and a Values row must lack Capability.
        const bool flags = isOneOf(r.kind, {"Flags", "FlagsValues"});
        const bool values = isOneOf(r.kind, {"Values", "FlagsValues"});
        // Special rows have hand-written accessors of their own shape.
        if (!isOneOf(r.kind, {"Special", "SpecialCount"})) {
            QCOMPARE(hasMethod(meta, name + "Capability", QMetaMethod::Method), flags);
            QCOMPARE(hasMethod(meta, name + "CapabilityValue", QMetaMethod::Method), values);
        }
        // Count rows must have CapabilityNum while lacking Capability and CapabilityValue; Limits,
        // Plain and special rows are not checked for it.
        if (isOneOf(r.kind, {"Flags", "Values", "FlagsValues", "Count"}))
            QVERIFY(hasMethod(meta, name + "CapabilityNum", QMetaMethod::Method));
        // Limit rows expose Min, Max and Step methods instead.
        if (qstrcmp(r.kind, "Limits") == 0) {
            for (const char *limit : {"Min", "Max", "Step"})
                QVERIFY(hasMethod(meta, name + limit, QMetaMethod::Method));
        }
    }

    // Flags answer only inside 0 .. _Max-1; the unsigned test keeps the
    // Unknown key and every negative value out.
    void capabilityFlagBounds_data()
    {
        QTest::addColumn<int>("row");
        for (std::size_t i = 0; i < settingRows().size(); ++i) {
            // Only Flags and FlagsValues rows have a flag filler.
            if (settingRows()[i].fillFlags)
                QTest::newRow(settingRows()[i].name) << int(i);
        }
    }

    void capabilityFlagBounds()
    {
        QFETCH(int, row);
        const SettingRow &r = settingRows()[std::size_t(row)];
        const QString call = QStringLiteral("a.%1Capability(%2)").arg(QLatin1String(r.name));
        // A flag row with no slots would leave no valid index for the checks below.
        QVERIFY(r.flagSlots > 0);
        // Fresh storage answers false at index 0 and a count of 0.
        QCOMPARE(run(call.arg(0)).toInt(), int(Utilities::Ternary_False));
        QCOMPARE(run(QStringLiteral("a.%1CapabilityNum()").arg(QLatin1String(r.name))).toInt(), 0);

        // Sets every flag but not the count, so CapabilityNum is checked only on empty storage.
        r.fillFlags(data());
        QCOMPARE(run(call.arg(0)).toInt(), int(Utilities::Ternary_True));
        // With flagSlots of 8, for example, indices 0 and 7 answer true while 8 and -1 answer
        // false, pinning both ends of 0 to flagSlots - 1.
        QCOMPARE(run(call.arg(r.flagSlots - 1)).toInt(), int(Utilities::Ternary_True));
        QCOMPARE(run(call.arg(r.flagSlots)).toInt(), int(Utilities::Ternary_False));
        QCOMPARE(run(call.arg(-1)).toInt(), int(Utilities::Ternary_False));
    }

    // The bound of a value list is its capacity, not its count.
    void capabilityValueBounds_data()
    {
        QTest::addColumn<int>("row");
        for (std::size_t i = 0; i < settingRows().size(); ++i) {
            // Only Values and FlagsValues rows have a value filler.
            if (settingRows()[i].fillValues)
                QTest::newRow(settingRows()[i].name) << int(i);
        }
    }

    void capabilityValueBounds()
    {
        QFETCH(int, row);
        const SettingRow &r = settingRows()[std::size_t(row)];
        // Slot i now holds 1000 + i, so each returned value names the slot it came from.
        settingRows()[std::size_t(row)].fillValues(data());
        const QString call = QStringLiteral("a.%1CapabilityValue(%2)").arg(QLatin1String(r.name));
        QCOMPARE(run(call.arg(0)).toInt(), 1000);
        // Slot 511 gives 1511 and 512 gives -1, so the test expects every value list to hold 512
        // slots; -1 is the answer for any index outside them, negative ones included.
        QCOMPARE(run(call.arg(511)).toInt(), 1511);
        QCOMPARE(run(call.arg(512)).toInt(), -1);
        QCOMPARE(run(call.arg(-1)).toInt(), -1);
    }

    void sharedStorage_data()
    {
        // The three names share burstSpeed's storage and its changed signal.
        QTest::addColumn<QString>("name");
        for (const char *name : {"burstSpeed", "burstSpeed1", "burstSpeed2"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void sharedStorage()
    {
        QFETCH(QString, name);
        // Only the last flag is set, so index 0 staying false shows the shared flag array is
        // really read.
        data().burstSpeedFlags[Utilities::BS_Max - 1].store(1);
        data().burstSpeedCount.store(3);
        // Attached before the write, to count the one announcement that serves all three names.
        QSignalSpy changed(m_adapter.get(), &DeviceAdapter::burstSpeedChanged);
        m_adapter->setBurstSpeedValue(Utilities::BurstSpeed(Utilities::BS_Max - 1));

        QCOMPARE(run(QStringLiteral("a.%1Capability(%2)").arg(name).arg(Utilities::BS_Max - 1)).toInt(),
                 int(Utilities::Ternary_True));
        QCOMPARE(run(QStringLiteral("a.%1Capability(0)").arg(name)).toInt(), int(Utilities::Ternary_False));
        QCOMPARE(run(QStringLiteral("a.%1CapabilityNum()").arg(name)).toInt(), 3);
        // Each name reads back the value stored through setBurstSpeedValue, as all three read one
        // storage.
        QCOMPARE(run(QStringLiteral("a.%1").arg(name)).toInt(), int(Utilities::BS_Max - 1));
        QCOMPARE(changed.count(), 1);
    }

    // What a write from the interface does for the writers that need no
    // camera: nothing is ever queued for the camera.
    void writeFromInterface_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("written");
        QTest::addColumn<int>("readBack");
        QTest::addColumn<int>("announced");
        QTest::addColumn<QString>("storeOp"); // called instead of the property's write

        // sceneGuideScene starts at -1: writing 3 stores it and signals once with 3, while writing
        // -1 leaves it unchanged and signals nothing.
        QTest::newRow("stores and announces a change") << "sceneGuideScene" << 3 << 3 << 1 << "";
        QTest::newRow("an unchanged value is not announced") << "sceneGuideScene" << -1 << -1 << 0 << "";
        QTest::newRow("stores without a signal") << "systemFrequency" << 2 << 2 << 0 << "";
        QTest::newRow("stores a movie quality") << "movieConfigQuality" << 4 << 4 << 1 << "";
        // imgInfoAspect keeps -1 and autoRecognizeAnimalEnable keeps 0 after a write, because
        // their writers drop the value.
        QTest::newRow("ignores the value") << "imgInfoAspect" << 3 << -1 << 0 << "";
        QTest::newRow("ignores a flag") << "autoRecognizeAnimalEnable" << 1 << 0 << 0 << "";
        // The drive mode is written through its store method instead of the property, and still
        // announces once.
        QTest::newRow("the drive mode's store") << "driveMode" << 2 << 2 << 1 << "setDriveModeValue";
    }

    void writeFromInterface()
    {
        QFETCH(QString, name);
        QFETCH(int, written);
        QFETCH(int, readBack);
        QFETCH(int, announced);
        QFETCH(QString, storeOp);
        const QMetaProperty property = m_adapter->metaObject()->property(
            m_adapter->metaObject()->indexOfProperty(name.toLatin1()));
        // Spies on whatever notify signal the property declares, which may be the owner's signal
        // of shared storage.
        QSignalSpy spy(m_adapter.get(), property.notifySignal());

        if (storeOp.isEmpty())
            run(QStringLiteral("a.%1 = %2").arg(name).arg(written));
        else
            run(QStringLiteral("a.%1(%2)").arg(storeOp).arg(written));
        QCOMPARE(run(QStringLiteral("a.%1").arg(name)).toInt(), readBack);
        QCOMPARE(spy.count(), announced);
        if (announced)
            QCOMPARE(spy.first().first().toInt(), readBack);
        // An empty queue shows none of these writers sent anything toward the camera.
        QCOMPARE(test::queueText(*m_receiver), QStringList());
    }

    void messagesNest()
    {
        // Two shows followed by one hide still leave the message displayed: the property reads 1
        // until hides have matched every show.
        m_adapter->setMsgDisplayed(true);
        m_adapter->setMsgDisplayed(true);
        m_adapter->setMsgDisplayed(false);
        QCOMPARE(m_adapter->property("msgDisplayed").toInt(), 1);
        m_adapter->setMsgDisplayed(false);
        QCOMPARE(m_adapter->property("msgDisplayed").toInt(), 0);
        // Once hides have matched the shows, a single show brings the property back to 1.
        m_adapter->setMsgDisplayed(true);
        QCOMPARE(m_adapter->property("msgDisplayed").toInt(), 1);
    }

    // Accessors of their own shape.
    void specialAccessors()
    {
        // The aperture list is walked up to its count only.
        data().apertureValues[0].store(28);
        data().apertureValues[1].store(-40);
        data().apertureValues[2].store(56);
        data().apertureCount.store(2);
        // apertureCapability looks for a value, not an index: -40 sits within the first two
        // entries and answers true, while 56 in slot 2 lies past the count and answers false.
        QCOMPARE(run("a.apertureCapability(-40)").toInt(), int(Utilities::Ternary_True));
        QCOMPARE(run("a.apertureCapability(56)").toInt(), int(Utilities::Ternary_False));
        QCOMPARE(run("a.apertureCapabilityValue(1)").toInt(), -40);
        // An index equal to the count, here 2, is already outside and returns -1.
        QCOMPARE(run("a.apertureCapabilityValue(a.apertureCapabilityNum())").toInt(), -1);
        // A count beyond the list's capacity never reads past it.
        data().apertureCount.store(100000);
        QCOMPARE(run("a.apertureCapabilityValue(600)").toInt(), -1);

        // The ISO list serves automatic ISO only while the camera is on it.
        data().isoValues[0].store(100);
        QCOMPARE(run("a.isoAutoCapability()").toInt(), int(Utilities::Ternary_False));
        QCOMPARE(run("a.isoAutoCapabilityValue(0)").toInt(), -1);
        // Only after this write of -3 do isoAutoCapability and isoAutoCapabilityValue serve the
        // ISO list.
        m_adapter->setIsoAutoValue(-3);
        QCOMPARE(run("a.isoAutoCapability()").toInt(), int(Utilities::Ternary_True));
        QCOMPARE(run("a.isoAutoCapabilityValue(0)").toInt(), 100);
        // Index 512 is outside the list, as with the other value lists.
        QCOMPARE(run("a.isoAutoCapabilityValue(512)").toInt(), -1);

        // A 6K/4K photo mode needs both its burst type and its frame rate.
        data().picture4K6KFlags[2][0].store(1);
        data().picture4K6KFlags[3][0].store(1);
        data().picture4K6KFlags[3][1].store(1);
        data().picture4K6KCount.store(2);
        data().picture4K6KFpsCount.store(3);
        // Mode 2 has a burst-type flag but no frame-rate flag and answers false, mode 3 has both
        // and answers true, and mode 9 has no flag set.
        QCOMPARE(run("a.picture4K6KCapability(2)").toInt(), int(Utilities::Ternary_False));
        QCOMPARE(run("a.picture4K6KCapability(3)").toInt(), int(Utilities::Ternary_True));
        QCOMPARE(run("a.picture4K6KCapability(9)").toInt(), int(Utilities::Ternary_False));
        // The expected 6 equals the burst count 2 times the frame-rate count 3.
        QCOMPARE(run("a.picture4K6KCapabilityNum()").toInt(), 6);

        // No movie quality can be chosen while a 4K movie records.
        data().recMovieCount.store(5);
        QCOMPARE(run("a.recMovieCapabilityNum()").toInt(), 5);
        // The 4K movie recording status makes the same query answer 0.
        m_adapter->setCameraStatusValue(Utilities::CamStatus_MovRec_4k);
        QCOMPARE(run("a.recMovieCapabilityNum()").toInt(), 0);

        // The HLG types of the selected camera, or of a camera of the table.
        data().hlgShootingTypeFlags[1].store(1);
        QCOMPARE(run("a.hlgShootingTypeCapability(1)").toInt(), int(Utilities::Ternary_True));
        QCOMPARE(run("a.hlgShootingTypeCapability(4)").toInt(), int(Utilities::Ternary_False));
        // A name absent from the camera table answers false, even for a type the selected camera
        // has.
        QCOMPARE(run("a.hlgShootingTypeCapability(1, 'nobody')").toInt(), int(Utilities::Ternary_False));
        CameraInfo camera;
        // Only type 3 is set for the table camera, so it answers true for 3 and false for 1, which
        // only the selected camera has.
        camera.hlgDetail[3] = 1;
        // addCameraToTable reports whether the camera was added under that name.
        QVERIFY(m_adapter->addCameraToTable(QStringLiteral("cam-1"), camera));
        QCOMPARE(run("a.hlgShootingTypeCapability(3, 'cam-1')").toInt(), int(Utilities::Ternary_True));
        QCOMPARE(run("a.hlgShootingTypeCapability(1, 'cam-1')").toInt(), int(Utilities::Ternary_False));

        // HEIF is offered when a listed quality code is one of 13 to 16.
        QVERIFY(!run("a.imgInfoHeifModeAvailable()").toBool());
        data().imgInfoQualityCodes[0].store(12);
        data().imgInfoQualityCodes[1].store(16);
        // With the count at 1 only code 12 is listed and HEIF stays off; raising the count to 2
        // brings in 16.
        data().imgInfoQualityCodeCount.store(1);
        QVERIFY(!run("a.imgInfoHeifModeAvailable()").toBool());
        data().imgInfoQualityCodeCount.store(2);
        QVERIFY(run("a.imgInfoHeifModeAvailable()").toBool());
    }

    void exposureInMovieMode_data()
    {
        QTest::addColumn<int>("shotMode");
        QTest::addColumn<int>("recordingMode");
        QTest::addColumn<bool>("expected");
        // Movie and slow-quick shot modes accept manual and program recording but not creative
        // video, an unknown shot mode accepts S&Q motion but not manual, and the photo row answers
        // false.
        QTest::newRow("movie, manual") << int(Utilities::Shot_Mode_Status_Movie) << int(Utilities::RM_ManualExposure)
                                       << true;
        QTest::newRow("slow-quick, program")
            << int(Utilities::Shot_Mode_Status_Slow_Quick) << int(Utilities::RM_ProgramAE) << true;
        QTest::newRow("movie, creative video")
            << int(Utilities::Shot_Mode_Status_Movie) << int(Utilities::RM_CreativeVideo) << false;
        QTest::newRow("unknown, S&Q") << int(Utilities::Shot_Mode_Status_Unknown) << int(Utilities::RM_SQMotion)
                                      << true;
        QTest::newRow("unknown, manual") << int(Utilities::Shot_Mode_Status_Unknown)
                                         << int(Utilities::RM_ManualExposure) << false;
        QTest::newRow("photo, manual") << int(Utilities::Shot_Mode_Status_Photo) << int(Utilities::RM_ManualExposure)
                                       << false;
    }

    void exposureInMovieMode()
    {
        QFETCH(int, shotMode);
        QFETCH(int, recordingMode);
        QFETCH(bool, expected);
        // Both values are set through the adapter's own setters, so isExpMovieMode reads them from
        // adapter state.
        m_adapter->setShotModeStatusValue(shotMode);
        m_adapter->setRecordingModeValue(Utilities::RecordingMode(recordingMode));
        QCOMPARE(run("a.isExpMovieMode()").toBool(), expected);
    }
};

QTEST_GUILESS_MAIN(TestSettingAccessors)
#include "tst_settingaccessors.moc"
