// The event queue: push rules, pop, the SDK callbacks' filters and the
// dispatch of popped items, stepped on the test's thread.

#include <QtTest>

#include "DeviceAdapterTestAccess.h"
#include "QueueTestSupport.h"
#include "camera/DeviceAdapter.h"
#include "camera/DeviceAdapterCallback.h"
#include "core/ApplicationData.h"

using namespace kavrotether;
using kavrotether::test::itemText;
using kavrotether::test::queueText;

namespace {

// Drives DeviceAdapterCallback's queue on the test thread, with no worker running. Items are
// pushed and popped directly, SDK notifications go into its static registerCallback and
// registerCallback_PtpIp entry points, and runOne dispatches one waiting item per call. Small
// dispatch tables built in this file take the place of the production rows, so every handler that
// runs appends readable text to the global g_record, which init clears before each test. init
// installs those tables, makes an adapter and receiver, attaches them and selects kSelected;
// cleanup undoes this in reverse order. The last two tests inspect the production registration
// lists and tables instead.
enum PushKind { Last, Check, Check2 };

// "TYPE:param:uuid" with the type in hex, as written in the data rows.
CallbackQueueItem parseItem(const QString &text)
{
    // A field that is missing comes back empty through value(), so "12000010:0:" yields an empty
    // uuid and a string with no colons yields type 0 and param 0.
    const QStringList parts = text.split(QLatin1Char(':'));
    CallbackQueueItem item;
    // Only the type is read as hex. For example, "02000040:5:A" gives type 0x02000040, param 5
    // (decimal) and uuid "A".
    item.cb_event_type = parts.value(0).toUInt(nullptr, 16);
    item.cb_event_param = parts.value(1).toUInt();
    item.cb_event_uuid = parts.value(2);
    return item;
}

// Rewrites a row string into the same text itemText produces for a queued item, so expected rows
// compare equal to queueText output and to g_record entries.
QString canon(const QString &text)
{
    const CallbackQueueItem i = parseItem(text);
    return itemText(i.cb_event_type, i.cb_event_param, i.cb_event_uuid);
}

QStringList canon(const QStringList &list)
{
    QStringList out;
    for (const QString &s : list)
        out << canon(s);
    return out;
}

// What the test tables saw, in order.
struct Record
{
    // Texts from queued-table handlers, in the order runOne ran them; the aperture and flag
    // handlers add their own short forms instead of itemText.
    QStringList queued;
    // Events the immediate table ran straight from registerCallback rather than queuing them.
    QStringList immediate;
    // Notifications routed through the PTP/IP table; the param field is always written as 0 here.
    QStringList ptpip;
    // Calls to the tables' objectAddedNotice hook.
    QStringList notices;
} g_record;

void recordQueued(DeviceAdapter &, const CallbackQueueItem &item)
{
    g_record.queued << itemText(item.cb_event_type, item.cb_event_param, item.cb_event_uuid);
}
void recordAperture(DeviceAdapter &, const CallbackQueueItem &item)
{
    // Keeps the low 16 bits as a signed value: 0x1FFFE masks to 0xFFFE, which qint16 reads as -2,
    // the "aperture -2" that dispatchStepByStep expects.
    g_record.queued << QStringLiteral("aperture %1").arg(qint16(item.cb_event_param & 0xFFFF));
}
void recordFlag(DeviceAdapter &, const CallbackQueueItem &item)
{
    // Any nonzero param, such as 5, prints as "flag 1".
    g_record.queued << QStringLiteral("flag %1").arg(item.cb_event_param != 0);
}
void recordImmediate(DeviceAdapter &, quint32 code, quint32 param, const QString &uuid)
{
    g_record.immediate << itemText(code, param, uuid);
}
void recordPtpip(DeviceAdapter &, quint32 kind, void *, const char *uuid)
{
    // A null uuid pointer is recorded as an empty uuid instead of being handed to fromUtf8.
    g_record.ptpip << itemText(kind, 0, QString::fromUtf8(uuid ? uuid : ""));
}
void recordNotice(DeviceAdapter &, quint32 code, quint32 param, const QString &uuid)
{
    g_record.notices << itemText(code, param, uuid);
}

// Codes absent from this array, such as 0x03000010 and 0xFFFF0131 in dispatchStepByStep, are still
// popped by runOne but leave no record.
constexpr DispatchEntry kTestQueued[] = {
    {0x02000040, recordQueued}, {0x12000010, recordQueued}, {0xFFFF010A, recordAperture},
    {0xFFFF0136, recordFlag},   {0xFFFF0190, recordQueued},
};
// Codes here are expected in g_record.immediate straight from registerCallback and never in the
// queue; notifyFilters relies on code 3 and 0x41000015 having rows.
constexpr ImmediateEntry kTestImmediate[] = {
    {1, recordImmediate}, {2, recordImmediate}, {3, recordImmediate},          {4, recordImmediate},
    {5, recordImmediate}, {6, recordImmediate}, {0x41000015, recordImmediate},
};
// There are no rows for kinds 4 and 7. ptpipRouting expects kind 7 to vanish and kind 4 to be
// queued as a network-disconnect item instead.
constexpr PtpipEntry kTestPtpip[] = {
    {1, recordPtpip}, {2, recordPtpip}, {3, recordPtpip}, {5, recordPtpip}, {6, recordPtpip},
};

// Points fresh tables at the static arrays; std::size keeps each count in step with its array.
DispatchTables testTables()
{
    DispatchTables t;
    t.queued = kTestQueued;
    t.queuedCount = std::size(kTestQueued);
    t.immediate = kTestImmediate;
    t.immediateCount = std::size(kTestImmediate);
    t.ptpip = kTestPtpip;
    t.ptpipCount = std::size(kTestPtpip);
    t.objectAddedNotice = recordNotice;
    return t;
}

// init selects kSelected's uuid; kOther is used for a camera that is not selected.
const char kSelected[] = "CAM-SEL";
const char kOther[] = "CAM-OTHER";

} // namespace

// Every slot runs between init and cleanup, so each test starts with an empty g_record, the test
// tables installed and a receiver attached to a fresh adapter that ApplicationData also holds.
class TestCallbackQueue : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pushRules_data();
    void pushRules();
    void userLastChoiceWins();
    void popEdges();

    void notifyFilters_data();
    void notifyFilters();
    void firmwareUpdateMarksDisconnect();
    void noReceiverDropsEverything();
    void objectAddedNotice();
    void ptpipRouting();

    void dispatchStepByStep();
    void registrationTablesMirror();
    void productionRowsCanBeReached();

private:
    // Owned here; cleanup detaches the receiver from the adapter before destroying either one.
    std::unique_ptr<DeviceAdapter> m_adapter;
    std::unique_ptr<DeviceAdapterCallback> m_receiver;
    // setDispatchTables is given this member's address, so it has to stay alive from init until
    // cleanup resets the pointer.
    DispatchTables m_tables;
};

void TestCallbackQueue::init()
{
    // Cleared first so records from an earlier test cannot leak into this test's comparisons.
    g_record = Record();
    m_tables = testTables();
    // Installed before the adapter and receiver are created, as a pointer to the member filled
    // just above.
    DeviceAdapterCallback::setDispatchTables(&m_tables);
    m_adapter = std::make_unique<DeviceAdapter>();
    m_receiver = std::make_unique<DeviceAdapterCallback>();
    // The static callbacks tested below reach this receiver only while it is attached;
    // noReceiverDropsEverything detaches it and finds nothing queued.
    QVERIFY(m_adapter->attachCallbackReceiver(m_receiver.get()));
    // Events that carry kSelected count as the selected camera's; any other uuid goes through the
    // other-camera rules checked in notifyFilters.
    m_adapter->setSelectedCameraUuid(QString::fromLatin1(kSelected));
    ApplicationData::setDeviceAdapter(m_adapter.get());
}

void TestCallbackQueue::cleanup()
{
    // Reverse of init: the global adapter pointer is cleared and the receiver detached before
    // either object is destroyed, then the dispatch table pointer is reset.
    ApplicationData::setDeviceAdapter(nullptr);
    m_adapter->attachCallbackReceiver(nullptr);
    m_adapter.reset();
    m_receiver.reset();
    DeviceAdapterCallback::setDispatchTables(nullptr);
}

void TestCallbackQueue::pushRules_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("pushed");
    QTest::addColumn<bool>("appended");
    QTest::addColumn<QStringList>("after");

    const QString af = QStringLiteral("01000010:0:");
    const QString rec = QStringLiteral("12000010:0:");

    // The duplicate rule for pushArgumentLast: an item equal in type, param and uuid is refused,
    // and false means nothing was appended.
    QTest::newRow("identical item dropped")
        << QStringList{"02000040:5:A"} << int(Last) << "02000040:5:A" << false << QStringList{"02000040:5:A"};
    QTest::newRow("other parameter kept") << QStringList{"02000040:5:A"} << int(Last) << "02000040:6:A" << true
                                          << QStringList{"02000040:5:A", "02000040:6:A"};
    QTest::newRow("other camera kept") << QStringList{"02000040:5:A"} << int(Last) << "02000040:5:B" << true
                                       << QStringList{"02000040:5:A", "02000040:5:B"};
    QTest::newRow("uuid compared case-sensitively") << QStringList{"02000040:5:abc"} << int(Last) << "02000040:5:ABC"
                                                    << true << QStringList{"02000040:5:abc", "02000040:5:ABC"};
    QTest::newRow("read keeps duplicate rule")
        << QStringList{"FFFF0209:0:"} << int(Last) << "FFFF0209:0:" << false << QStringList{"FFFF0209:0:"};
    // A setting write with the same type and uuid overwrites the waiting param where it stands.
    // The queue keeps its order, and the push reports false because nothing was appended.
    QTest::newRow("write replaces waiting value in place")
        << QStringList{"FFFF010A:5:", "FFFF0209:0:"} << int(Last) << "FFFF010A:7:" << false
        << QStringList{"FFFF010A:7:", "FFFF0209:0:"};
    QTest::newRow("write for another camera appended") << QStringList{"FFFF0190:1:A"} << int(Last) << "FFFF0190:2:B"
                                                       << true << QStringList{"FFFF0190:1:A", "FFFF0190:2:B"};
    QTest::newRow("network disconnect is no setting write")
        << QStringList{"FFFF0135:0:A"} << int(Last) << "FFFF0135:0:B" << true
        << QStringList{"FFFF0135:0:A", "FFFF0135:0:B"};
    // pushArgumentCheck refuses a type that is already waiting, whatever its param or uuid. A
    // different type, even another AF configuration code, is appended.
    QTest::newRow("check drops any waiting item of the type")
        << QStringList{"02000070:1:A"} << int(Check) << "02000070:2:B" << false << QStringList{"02000070:1:A"};
    QTest::newRow("check: AF configurations do not block each other")
        << QStringList{"02000070:1:A"} << int(Check) << "02000120:1:A" << true
        << QStringList{"02000070:1:A", "02000120:1:A"};
    // pushArgumentCheck2 orders AF information against recording information (12000010). A waiting
    // AF item with no recording item after it makes the new one redundant, so it is dropped. An AF
    // item waiting before a recording item is removed, and the new one goes behind.
    QTest::newRow("AF: first one appended")
        << QStringList{} << int(Check2) << "01000010:1:" << true << QStringList{"01000010:1:"};
    QTest::newRow("AF: waiting alone, dropped")
        << QStringList{af} << int(Check2) << "01000010:1:" << false << QStringList{af};
    QTest::newRow("AF: behind recording info appended")
        << QStringList{rec} << int(Check2) << "01000010:1:" << true << QStringList{rec, "01000010:1:"};
    QTest::newRow("AF: ahead of recording info moves behind it")
        << QStringList{af, rec} << int(Check2) << "01000010:2:" << true << QStringList{rec, "01000010:2:"};
    QTest::newRow("AF: already behind recording info, dropped")
        << QStringList{rec, af} << int(Check2) << "01000010:2:" << false << QStringList{rec, af};
    // Only the AF item nearest the end moves: 01000010:2 is removed and 01000010:3 appended, while
    // 01000010:1, ahead of the first recording item, stays.
    QTest::newRow("AF: only the last one moves")
        << QStringList{"01000010:1:", rec, "01000010:2:", "12000010:1:"} << int(Check2) << "01000010:3:" << true
        << QStringList{"01000010:1:", rec, "12000010:1:", "01000010:3:"};
}

void TestCallbackQueue::pushRules()
{
    QFETCH(QStringList, before);
    QFETCH(int, kind);
    QFETCH(QString, pushed);
    QFETCH(bool, appended);
    QFETCH(QStringList, after);

    DeviceAdapterCallback q;
    // Seeds the queue through pushArgumentLast. Every seed row is distinct, so each push must
    // append.
    for (const QString &s : before) {
        const CallbackQueueItem i = parseItem(s);
        QVERIFY(q.pushArgumentLast(i.cb_event_type, i.cb_event_param, i.cb_event_uuid));
    }
    const CallbackQueueItem p = parseItem(pushed);
    bool result = false;
    switch (kind) {
    case Last:
        result = q.pushArgumentLast(p.cb_event_type, p.cb_event_param, p.cb_event_uuid);
        break;
    case Check:
        result = q.pushArgumentCheck(p.cb_event_type, p.cb_event_param, p.cb_event_uuid);
        break;
    // Check2 rows take the default branch.
    default:
        result = q.pushArgumentCheck2(p.cb_event_type, p.cb_event_param, p.cb_event_uuid);
        break;
    }
    QCOMPARE(result, appended);
    // Both sides go through itemText, so the comparison covers the order and content of the whole
    // queue.
    QCOMPARE(queueText(q), canon(after));
}

void TestCallbackQueue::userLastChoiceWins()
{
    // Writing A, B, A while the worker is busy must leave A, not B.
    DeviceAdapterCallback q;
    q.pushArgumentLast(0xFFFF010A, 1, QString());
    q.pushArgumentLast(0xFFFF010A, 2, QString());
    // The third push finds the waiting param-2 write and overwrites it with 1 in place, so one
    // item remains instead of three.
    q.pushArgumentLast(0xFFFF010A, 1, QString());
    QCOMPARE(queueText(q), canon(QStringList{"FFFF010A:1:"}));
}

void TestCallbackQueue::popEdges()
{
    DeviceAdapterCallback q;
    quint32 type = 0, param = 0;
    QString uuid;
    // Popping an empty queue fails.
    QVERIFY(!q.popArgument(&type, &param, &uuid));
    q.pushArgumentLast(1, 10, QStringLiteral("a"));
    q.pushArgumentLast(2, 20, QStringLiteral("b"));
    // A null type or param pointer makes popArgument fail without removing anything; both items
    // are still waiting afterwards.
    QVERIFY(!q.popArgument(nullptr, &param, &uuid));
    QVERIFY(!q.popArgument(&type, nullptr, &uuid));
    QCOMPARE(q.pendingItems().size(), std::size_t(2));
    // A null uuid pointer is accepted. The first item pushed (type 1, param 10) comes out, and its
    // uuid is discarded.
    QVERIFY(q.popArgument(&type, &param, nullptr));
    QCOMPARE(type, 1u);
    QCOMPARE(param, 10u);
    QVERIFY(q.popArgument(&type, &param, &uuid));
    QCOMPARE(type, 2u);
    QCOMPARE(uuid, QStringLiteral("b"));
    // Both items were taken in push order, so a third pop fails.
    QVERIFY(!q.popArgument(&type, &param, &uuid));
}

void TestCallbackQueue::notifyFilters_data()
{
    // multiview and updating set adapter state first. The event is then delivered with param 7 and
    // the row's uuid, and queued and immediate list what must appear in the receiver's queue and
    // in g_record.immediate.
    QTest::addColumn<bool>("multiview");
    QTest::addColumn<bool>("updating");
    QTest::addColumn<quint32>("event");
    QTest::addColumn<QString>("uuid");
    QTest::addColumn<QStringList>("queued");
    QTest::addColumn<QStringList>("immediate");

    const QString sel = QString::fromLatin1(kSelected);
    const QString other = QString::fromLatin1(kOther);
    auto q = [](const char *s) { return QStringList{QString::fromLatin1(s)}; };
    const QStringList none;

    QTest::newRow("selected camera queued") << false << false << 0x02000040u << sel << q("02000040:7:CAM-SEL") << none;
    QTest::newRow("another camera's setting dropped") << false << false << 0x02000040u << other << none << none;
    // Recording information from a camera that is not selected is not dropped. It is requeued as
    // type FFFF0309 with the same param and uuid, and an empty uuid is converted the same way.
    QTest::newRow("another camera's recording info converted")
        << false << false << 0x12000010u << other << q("FFFF0309:7:CAM-OTHER") << none;
    QTest::newRow("another camera's transfer request queued")
        << false << false << 0x10000043u << other << q("10000043:7:CAM-OTHER") << none;
    // Camera-lost and transfer-request events from another camera pass unchanged.
    QTest::newRow("another camera lost queued")
        << false << false << 0x1FF20001u << other << q("1FF20001:7:CAM-OTHER") << none;
    QTest::newRow("event without camera passes")
        << false << false << 0x02000040u << QString() << q("02000040:7:") << none;
    QTest::newRow("recording info without camera converted")
        << false << false << 0x12000010u << QString() << q("FFFF0309:7:") << none;
    QTest::newRow("selected recording info kept")
        << false << false << 0x12000010u << sel << q("12000010:7:CAM-SEL") << none;
    // In multi-view mode, AF information and AF frame display events are dropped even for the
    // selected camera.
    QTest::newRow("multi-view drops AF information") << true << false << 0x01000010u << sel << none << none;
    QTest::newRow("multi-view drops AF frame display") << true << false << 0x020001D0u << sel << none << none;
    QTest::newRow("multi-view keeps other events")
        << true << false << 0x02000040u << sel << q("02000040:7:CAM-SEL") << none;
    QTest::newRow("AF configuration through check rule")
        << false << false << 0x02000070u << sel << q("02000070:7:CAM-SEL") << none;
    QTest::newRow("live-view quality code queued")
        << false << false << 0x0D800010u << sel << q("0D800010:7:CAM-SEL") << none;
    // While kSelected's firmware update runs, its ordinary events are dropped, but status code 3
    // still reaches the immediate table and other cameras' events still queue.
    QTest::newRow("updating camera's events dropped") << false << true << 0x02000040u << sel << none << none;
    QTest::newRow("updating camera's status runs at once")
        << false << true << 3u << sel << none << q("00000003:7:CAM-SEL");
    QTest::newRow("extra status runs at once")
        << false << false << 0x41000015u << QString() << none << q("41000015:7:");
    QTest::newRow("other camera passes during update")
        << false << true << 0x1FF20001u << other << q("1FF20001:7:CAM-OTHER") << none;
}

void TestCallbackQueue::notifyFilters()
{
    QFETCH(bool, multiview);
    QFETCH(bool, updating);
    QFETCH(quint32, event);
    QFETCH(QString, uuid);
    QFETCH(QStringList, queued);
    QFETCH(QStringList, immediate);

    // Both flags are set on the shared adapter before the event, so each row starts from the state
    // its columns give.
    DeviceAdapterTestAccess::setMultiviewMode(*m_adapter, multiview);
    DeviceAdapterTestAccess::setFirmwareUpdateRunning(*m_adapter, QString::fromLatin1(kSelected), updating);

    // raw keeps the UTF-8 bytes alive for the call; an empty uuid is passed as an empty C string.
    const QByteArray raw = uuid.toUtf8();
    // registerCallback returns 0 in every row, whether the event is queued, run at once or
    // dropped.
    QCOMPARE(DeviceAdapterCallback::registerCallback(event, 7, raw.constData()), 0);
    QCOMPARE(queueText(*m_receiver), canon(queued));
    QCOMPARE(g_record.immediate, canon(immediate));
    // No row delivers a camera-lost event for the updating camera, so the firmware loss flag must
    // stay clear.
    QCOMPARE(DeviceAdapterTestAccess::firmwareCameraLost(*m_adapter), false);
}

void TestCallbackQueue::firmwareUpdateMarksDisconnect()
{
    // A camera-lost event for the camera being updated is swallowed. Nothing is queued, and the
    // adapter marks that camera as lost instead.
    DeviceAdapterTestAccess::setFirmwareUpdateRunning(*m_adapter, QString::fromLatin1(kSelected), true);
    DeviceAdapterCallback::registerCallback(0x1FF20001, 0, kSelected);
    QVERIFY(m_receiver->pendingItems().empty());
    QVERIFY(DeviceAdapterTestAccess::firmwareCameraLost(*m_adapter));

    // With setDisconnectInFwup(false), a PTP/IP kind-4 notice for the same camera is not queued
    // either, and the lost flag stays set.
    m_adapter->setDisconnectInFwup(false);
    // Local copy of kSelected, terminator included, passed as a char array the way ptpipRouting
    // also passes its uuid.
    char uuid[sizeof kSelected];
    memcpy(uuid, kSelected, sizeof kSelected);
    DeviceAdapterCallback::registerCallback_PtpIp(4, nullptr, uuid, nullptr);
    QVERIFY(m_receiver->pendingItems().empty());
    QVERIFY(DeviceAdapterTestAccess::firmwareCameraLost(*m_adapter));
}

void TestCallbackQueue::noReceiverDropsEverything()
{
    // With no receiver attached, the events below have nowhere to go.
    m_adapter->attachCallbackReceiver(nullptr);
    DeviceAdapterCallback::registerCallback(0x02000040, 1, kSelected);
    DeviceAdapterCallback::registerCallback(0x10000040, 1, kSelected);
    // but a picture it drops is named: nothing will save it
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("not saved by the close.*CAM-OTHER \\(object 9, file name unknown\\)$"));
    // A transfer request from kOther with param 9. If the expected warning does not appear, QtTest
    // fails the test.
    DeviceAdapterCallback::registerCallback(0x10000043, 9, kOther);
    QVERIFY(m_receiver->pendingItems().empty());
    // The object-added event was dropped as well, so its notice hook never ran.
    QVERIFY(g_record.notices.isEmpty());
}

void TestCallbackQueue::objectAddedNotice()
{
    // The duplicate is refused by the push rule, which leaves three queued items.
    DeviceAdapterCallback::registerCallback(0x10000040, 0x00000005, kSelected);
    DeviceAdapterCallback::registerCallback(0x10000040, 0x00000005, kSelected); // duplicate
    DeviceAdapterCallback::registerCallback(0x10000040, 0x01000006, kSelected); // bits 24-27 = 1
    DeviceAdapterCallback::registerCallback(0x10000040, 0x02000007, kSelected);
    QCOMPARE(m_receiver->pendingItems().size(), std::size_t(3));
    // Notices come for params 5 and 0x02000007 (33554439 in decimal). None comes for 0x01000006,
    // whose bits 24 to 27 hold 1, or for the refused duplicate.
    QCOMPARE(g_record.notices, canon(QStringList{"10000040:5:CAM-SEL", "10000040:33554439:CAM-SEL"}));
}

void TestCallbackQueue::ptpipRouting()
{
    char uuid[] = "NET-1";
    // Kind 7 has no table row and is neither recorded nor queued.
    for (quint32 kind : {1u, 2u, 3u, 5u, 6u, 7u})
        DeviceAdapterCallback::registerCallback_PtpIp(kind, nullptr, uuid, nullptr);
    QCOMPARE(g_record.ptpip, canon(QStringList{"1:0:NET-1", "2:0:NET-1", "3:0:NET-1", "5:0:NET-1", "6:0:NET-1"}));
    QVERIFY(m_receiver->pendingItems().empty());
    DeviceAdapterCallback::registerCallback_PtpIp(4, nullptr, uuid, nullptr);
    // Kind 4 is queued as network disconnect (FFFF0135, param 0) with its uuid, and a null uuid
    // gives an empty one.
    DeviceAdapterCallback::registerCallback_PtpIp(4, nullptr, nullptr, nullptr);
    QCOMPARE(queueText(*m_receiver), canon(QStringList{"FFFF0135:0:NET-1", "FFFF0135:0:"}));
}

void TestCallbackQueue::dispatchStepByStep()
{
    DeviceAdapterCallback &q = *m_receiver;
    // Pushed straight onto the receiver, bypassing the notification filters; only 02000040 and the
    // three FFFF rows after the command have test table entries.
    q.pushArgumentLast(0x03000010, 1, QString()); // registered, no row
    q.pushArgumentLast(0x0200003F, 1, QString()); // a neighbour of a row
    q.pushArgumentLast(0x02000040, 2, QStringLiteral("u"));
    q.pushArgumentLast(0xFFFF0131, 1, QString());       // command without a row
    q.pushArgumentLast(0xFFFF010A, 0x1FFFE, QString()); // low 16 bits, signed
    q.pushArgumentLast(0xFFFF0136, 5, QString());
    q.pushArgumentLast(0xFFFF0190, 3, QStringLiteral("cam"));

    // One entry per runOne. The first, second and fourth items run no handler, so g_record.queued
    // is unchanged after those steps.
    const QStringList expected[] = {
        {},
        {},
        {canon("02000040:2:u")},
        {canon("02000040:2:u")},
        {canon("02000040:2:u"), "aperture -2"},
        {canon("02000040:2:u"), "aperture -2", "flag 1"},
        {canon("02000040:2:u"), "aperture -2", "flag 1", canon("FFFF0190:3:cam")},
    };
    for (const QStringList &after : expected) {
        // runOne returns true for every item it pops, whether or not a row matched.
        QVERIFY(q.runOne());
        QCOMPARE(g_record.queued, after);
    }
    // Once the queue is empty, runOne reports false.
    QVERIFY(!q.runOne());
}

void TestCallbackQueue::registrationTablesMirror()
{
    std::size_t count = 0;
    // Reads the production registration list rather than the test tables; the count comes back
    // through the pointer.
    const quint32 *codes = DeviceAdapterCallback::notifyRegistrations(&count);
    QSet<quint32> distinct;
    for (std::size_t i = 0; i < count; ++i)
        distinct.insert(codes[i]);
    // 97 registrations of 94 codes, plus the live-view quality code.
    QCOMPARE(count, std::size_t(98));
    // 98 entries but 95 distinct codes means three codes are registered twice. The contains checks
    // pin codes that must and must not be registered.
    QCOMPARE(distinct.size(), 95);
    QVERIFY(distinct.contains(0x0D800010));
    QVERIFY(distinct.contains(0x0D000010));
    QVERIFY(!distinct.contains(0x02000110));
    QVERIFY(!distinct.contains(0x020001B0));
    // The return value is ignored; only the number of PTP/IP registrations is checked.
    DeviceAdapterCallback::ptpipRegistrations(&count);
    QCOMPARE(count, std::size_t(6));
}

void TestCallbackQueue::productionRowsCanBeReached()
{
    // A row for an event nobody registers never runs (as live-view quality
    // once did); a command row must lie in the command range.
    std::size_t count = 0;
    const quint32 *codes = DeviceAdapterCallback::notifyRegistrations(&count);
    const QSet<quint32> registered(codes, codes + count);
    const DispatchTables &t = DeviceAdapterCallback::productionTables();
    for (std::size_t i = 0; i < t.queuedCount; ++i) {
        const quint32 code = t.queued[i].code;
        // Codes inside the WorkerCommandCode range need no registration.
        const bool command = code >= WorkerCommandCode::First && code <= WorkerCommandCode::Last;
        // On failure, the message shows the offending code in hex.
        QVERIFY2(command || registered.contains(code), qPrintable(QString::number(code, 16)));
        // Every queued row must carry a handler.
        QVERIFY(t.queued[i].run);
    }
    // Immediate rows have no command exception: each one must be a registered event.
    for (std::size_t i = 0; i < t.immediateCount; ++i)
        QVERIFY(registered.contains(t.immediate[i].code));
}

QTEST_GUILESS_MAIN(TestCallbackQueue)
#include "tst_callbackqueue.moc"
