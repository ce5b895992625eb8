// The AF-frame and AF-information records against simulated cameras: the
// overlay's reads over a known record (indexes out of range on both sides,
// counts beyond their arrays), the stand-in's records read through the
// adapter, the magnification moving on the camera and read back, and the
// camera-menu touches on the camera's 0..999 grid.
#include <QSignalSpy>
#include <QtTest>

#include <functional>

#include "AdapterFixture.h"
#include "DeviceAdapterTestAccess.h"
#include "IsolatedSettings.h"
#include "KvrSim.h"
#include "SimulatorFixture.h"

using namespace kavrotether;
using test::callCount;
using Records = DeviceAdapterData::CapabilityRecords;
using Fill = std::function<void(Records &)>;
using Read = std::function<int(DeviceAdapter &)>;
using Setter = void (DeviceAdapter::*)(int);
// QTest::addColumn and QFETCH can carry only types known to the meta-type system, so the
// std::function and member-pointer aliases used as row data are declared here.
Q_DECLARE_METATYPE(Fill)
Q_DECLARE_METATYPE(Read)
Q_DECLARE_METATYPE(Setter)

class TestAfData : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function: a QVERIFY failing here skips that test. It opens the
    // "Rozado Sim A1" simulator and selects it, so each test starts from one open, selected
    // camera.
    void init();
    // Stops the fixture after every test function, so the next init starts it again.
    void cleanup() { m_fixture.stop(); }

    void overlayReads_data();
    void overlayReads();
    void pdafGeometry_data();
    void pdafGeometry();
    void cameraRecordsReadBack();
    void magnificationRoundTrip_data();
    void magnificationRoundTrip();
    void magnifySetters_data();
    void magnifySetters();
    void faceInfoMovesFramePosition();
    void storedFrameWriters();
    void menuTouch_data();
    void menuTouch();
    void menuEndAndMonitor();

private:
    DeviceAdapter &adapter() { return m_fixture.adapter(); }
    // Reaches the adapter's stored capability records through the test-access helper, so a row can
    // write fields directly and read them back through the public getters without asking the
    // camera.
    Records &records() { return DeviceAdapterTestAccess::settingStorage(adapter()).capabilityRecords; }
    // Opens the simulated USB camera at the simulator index, adds it to the adapter's table under
    // the returned uuid, and returns that uuid; init treats an empty one as failure.
    QString openCamera(int index);
    // Sends one magnification step to the selected camera as the assist
    // views do: direction 1 larger, 0 smaller, step in hundredths.
    quint8 magnify(int direction, int step);

    // Declared before m_fixture, so it is constructed first and destroyed last.
    test::IsolatedSettings m_settings;
    test::AdapterFixture m_fixture;
    // The simulator index of the selected camera, used with callCount, status, controlLog and
    // uuidOf.
    int m_index = -1;
};

QString TestAfData::openCamera(int index)
{
    const QString uuid = QString::fromStdString(test::openUsbCamera(index));
    // Only devIndex is set; every other CameraInfo field keeps its default.
    CameraInfo info;
    info.devIndex = index;
    adapter().addCameraToTable(uuid, info);
    return uuid;
}

void TestAfData::init()
{
    QVERIFY(m_settings.isValid());
    QVERIFY(m_fixture.start());
    m_index = test::cameraByModel("Rozado Sim A1");
    const QString uuid = openCamera(m_index);
    QVERIFY(!uuid.isEmpty());
    adapter().setConnectionTypeValue(0);
    adapter().setSelectedCameraUuid(uuid);
}

quint8 TestAfData::magnify(int direction, int step)
{
    // Zero-initialised, so every parameter past the two set below stays 0.
    KVR_STRUCT_REC_CTRL record{};
    record.code = KVR_CMD_LV_MAG_SETRATIO_REQ;
    record.paramCount = 2;
    record.params[0] = direction;
    record.params[1] = step;
    // Returns the camera's result byte; magnificationRoundTrip expects 1 for an accepted step.
    return adapter().callSelectedCamera(KVR_func_api_Rec_Ctrl_LV_Mag, &record);
}

// Each row pairs a Fill that writes the stored records, a Read that calls one getter, and the
// value expected. Most reads outside their array give -1, but human-detect confidence and status
// give 0.
void TestAfData::overlayReads_data()
{
    QTest::addColumn<Fill>("fill");
    QTest::addColumn<Read>("read");
    QTest::addColumn<int>("expected");

    // Only faces 0 and 1 count: faces[2] and faces[14] are set but lie beyond the count of 2, so
    // reads at index 2 or 3 must give -1 regardless of what they hold.
    const Fill twoFaces = [](Records &r) {
        r.afInfo.faceDetectNum = 2;
        r.afInfo.faces[1].posX = 640;
        r.afInfo.faces[2].status = 1; // beyond the count: not a face
        r.afInfo.faces[14].status = 2;
    };
    // Writes the last valid slot of each array: dispInfo and cmultiTable hold 315 entries
    // (0..314), pdafDispInfo 779 (0..778), and the body rows treat index 2 as the last body. The
    // "beyond" rows then probe one past each.
    const Fill grids = [](Records &r) {
        r.afInfo.dispInfo[0] = 1;
        r.afInfo.dispInfo[314] = 6;
        r.afInfo.pdafDispInfo[778] = 2;
        r.afInfo.humans[2].leftTopX = 120;
        r.afInfo.humans[2].confidence = 88;
        r.afFrame.cmultiTable[314] = 1;
    };
    // Wraps an indexed const getter as a Read. fn and i are captured by value, so the row keeps
    // them after this function returns.
    auto at = [](int (DeviceAdapter::*fn)(int) const, int i) {
        return Read([fn, i](DeviceAdapter &a) { return (a.*fn)(i); });
    };
    auto value = [](int (DeviceAdapter::*fn)() const) { return Read([fn](DeviceAdapter &a) { return (a.*fn)(); }); };

    QTest::newRow("face inside count") << twoFaces << at(&DeviceAdapter::af_faceinfo_face_detect_face_pos_pos_X, 1)
                                       << 640;
    QTest::newRow("face at count") << twoFaces << at(&DeviceAdapter::af_faceinfo_face_detect_status, 2) << -1;
    QTest::newRow("face beyond count") << twoFaces << at(&DeviceAdapter::af_faceinfo_face_detect_status, 3) << -1;
    QTest::newRow("face negative") << twoFaces << at(&DeviceAdapter::af_faceinfo_face_detect_faceid, -1) << -1;
    // A count of 40 is clamped to 15. The clamp governs the index check too: faces[14] is
    // readable, and index 15 gives -1.
    const Fill manyFaces = [](Records &r) {
        r.afInfo.faceDetectNum = 40;
        r.afInfo.faces[14].status = 2;
    };
    QTest::newRow("face count clamped") << manyFaces << value(&DeviceAdapter::af_faceinfo_face_detect_num) << 15;
    QTest::newRow("last face of clamped count")
        << manyFaces << at(&DeviceAdapter::af_faceinfo_face_detect_status, 14) << 2;
    QTest::newRow("face 15 of clamped count")
        << manyFaces << at(&DeviceAdapter::af_faceinfo_face_detect_status, 15) << -1;

    QTest::newRow("display first") << grids << at(&DeviceAdapter::af_display_DispInfo, 0) << 1;
    QTest::newRow("display last") << grids << at(&DeviceAdapter::af_display_DispInfo, 314) << 6;
    QTest::newRow("display beyond") << grids << at(&DeviceAdapter::af_display_DispInfo, 315) << -1;
    QTest::newRow("display negative") << grids << at(&DeviceAdapter::af_display_DispInfo, -1) << -1;
    QTest::newRow("pdaf last") << grids << at(&DeviceAdapter::af_pdaf_display_DispInfo, 778) << 2;
    QTest::newRow("pdaf beyond") << grids << at(&DeviceAdapter::af_pdaf_display_DispInfo, 779) << -1;
    QTest::newRow("pdaf negative") << grids << at(&DeviceAdapter::af_pdaf_display_DispInfo, -5) << -1;
    QTest::newRow("body last") << grids << at(&DeviceAdapter::af_human_detect_info_lefttop_pos_X, 2) << 120;
    QTest::newRow("body beyond") << grids << at(&DeviceAdapter::af_human_detect_info_lefttop_pos_X, 3) << -1;
    QTest::newRow("body negative") << grids << at(&DeviceAdapter::af_human_detect_info_rightbottom_pos_Y, -1) << -1;
    QTest::newRow("body confidence") << grids << at(&DeviceAdapter::af_human_detect_info_confidence, 2) << 88;
    // Out of range, confidence and status read 0 rather than -1.
    QTest::newRow("body confidence beyond") << grids << at(&DeviceAdapter::af_human_detect_info_confidence, 3) << 0;
    QTest::newRow("body status negative") << grids << at(&DeviceAdapter::af_human_detect_info_status, -1) << 0;
    QTest::newRow("custom table last") << grids << at(&DeviceAdapter::af_cmulti_table_data, 314) << 1;
    QTest::newRow("custom table beyond") << grids << at(&DeviceAdapter::af_cmulti_table_data, 315) << -1;
    QTest::newRow("custom table negative") << grids << at(&DeviceAdapter::af_cmulti_table_data, -1) << -1;

    // Counts are clamped to the array sizes: 900 becomes 315 and 5000 becomes 779.
    QTest::newRow("display count clamped")
        << Fill([](Records &r) { r.afInfo.dispNum = 900; }) << value(&DeviceAdapter::af_display_DispNum) << 315;
    QTest::newRow("pdaf count clamped") << Fill([](Records &r) { r.afInfo.pdafDispNum = 5000; })
                                        << value(&DeviceAdapter::af_pdaf_display_DispNum) << 779;
    // The AF status is not clamped: 65535 comes back unchanged.
    QTest::newRow("not focused status") << Fill([](Records &r) { r.afInfo.afStatus = 65535; })
                                        << value(&DeviceAdapter::af_status_ulAFStatus) << 65535;
    // The getter does not return the count itself: a count of 3 reads as 7 and a count of 8 reads
    // as 0.
    QTest::newRow("multi area 3") << Fill([](Records &r) { r.afFrame.multiPosCount = 3; })
                                  << value(&DeviceAdapter::af_afmulti_pos_size) << 7;
    QTest::newRow("multi area 8") << Fill([](Records &r) { r.afFrame.multiPosCount = 8; })
                                  << value(&DeviceAdapter::af_afmulti_pos_size) << 0;
}

void TestAfData::overlayReads()
{
    QFETCH(Fill, fill);
    QFETCH(Read, read);
    QFETCH(int, expected);
    // The fill writes the adapter's stored record in place; the read that follows sees it with no
    // camera call.
    fill(records());
    QCOMPARE(read(adapter()), expected);
}

void TestAfData::pdafGeometry_data()
{
    QTest::addColumn<quint16>("format");
    QTest::addColumn<quint16>("sensorWidth");
    QTest::addColumn<quint16>("countX");
    QTest::addColumn<uint>("frameW");
    QTest::addColumn<uint>("frameH");
    QTest::addColumn<uint>("clusterX");
    QTest::addColumn<uint>("clusterY");

    // 640 x 480 picture; older format: 576 / 35 * 0.66, 432 / 19 * 0.66 (the
    // height from the picture's height and the rows), 576 / 35, 576 / 19;
    // scaled: 640 * 16500 / 600 * 1000 / 10^6 + 1, ...
    QTest::newRow("format 33") << quint16(33) << quint16(600) << quint16(35) << 10u << 15u << 16u << 30u;
    // Format 34 takes the scaled path: frameH 14 and clusterY 65 are the same with or without
    // sensor width, as the next row shows.
    QTest::newRow("format 34") << quint16(34) << quint16(600) << quint16(35) << 18u << 14u << 27u << 65u;
    // With no columns, the width and cluster X come out as 0, while the height and cluster Y keep
    // the values of the full format-33 row.
    QTest::newRow("format 33 without columns") << quint16(33) << quint16(600) << quint16(0) << 0u << 15u << 0u << 30u;
    QTest::newRow("format 34 without sensor") << quint16(34) << quint16(0) << quint16(35) << 0u << 14u << 0u << 65u;
}

void TestAfData::pdafGeometry()
{
    QFETCH(quint16, format);
    QFETCH(quint16, sensorWidth);
    QFETCH(quint16, countX);
    // A reference into the stored record, so these writes are what the four getters below compute
    // from. Only format, sensor width and column count vary by row.
    auto &f = records().afFrame;
    f.formatNumber = format;
    f.pdafFrameCountX = countX;
    f.pdafFrameCountY = 19;
    f.pdafFrameWidth = 16500;
    f.pdafFrameHeight = 11000;
    f.sensorWidth = sensorWidth;
    f.sensorHeight = 400;
    f.frameScaleX = 1000;
    f.frameScaleY = 1000;
    f.clusterWidth = 25;
    f.clusterHeight = 40;
    // QTEST compares against the named column of the current row; the getters take the 640 x 480
    // picture size.
    QTEST(adapter().af_pdaf_frame_size_w(640, 480), "frameW");
    QTEST(adapter().af_pdaf_frame_size_h(640, 480), "frameH");
    QTEST(adapter().af_pdaf_cluster_x(640), "clusterX");
    QTEST(adapter().af_pdaf_cluster_y(640), "clusterY");
}

// What the camera packs, the adapter reads back field by field: a focused
// camera's scene has faces inside the picture, a body and lit frames, and
// moves on from one read to the next.
void TestAfData::cameraRecordsReadBack()
{
    // Puts the simulated camera in focus before reading, which the af_status_ulAFStatus check of 1
    // relies on.
    kvrsim::updateStatus(m_index, [](kvrsim::StatusValues &s) { s.afState = 1; });
    QCOMPARE(adapter().adp_KVR_func_api_GetAFInfo(), Utilities::Ternary_True);
    const int faces = adapter().af_faceinfo_face_detect_num();
    // The camera's face count must fall inside the clamp range of 1..15.
    QVERIFY(faces >= 1 && faces <= 15);
    for (int i = 0; i < faces; ++i) {
        QVERIFY(adapter().af_faceinfo_face_detect_status(i) > 0);
        QVERIFY(adapter().af_faceinfo_face_detect_face_pos_pos_X(i) <= 1000);
        QVERIFY(adapter().af_faceinfo_face_detect_frame_length_Y(i) > 0);
    }
    QCOMPARE(adapter().af_faceinfo_face_detect_status(faces), -1);
    QCOMPARE(adapter().af_human_detect_info_status(0), 1);
    QCOMPARE(adapter().af_status_ulAFStatus(), 1);
    QCOMPARE(adapter().af_display_DispNum(), 225);
    // Index 112 is row 7, column 7 of a 15-wide grid: the middle of the 225 = 15 x 15 cells.
    QCOMPARE(adapter().af_display_DispInfo(7 * 15 + 7), 1);
    // The simulator moves its scene between reads, so a second GetAFInfo must change the first
    // face's X.
    const int firstX = adapter().af_faceinfo_face_detect_face_pos_pos_X(0);
    QCOMPARE(adapter().adp_KVR_func_api_GetAFInfo(), Utilities::Ternary_True);
    QVERIFY(adapter().af_faceinfo_face_detect_face_pos_pos_X(0) != firstX);

    // The AF-frame capability read fills the frame fields checked below.
    QCOMPARE(adapter().adp_KVR_func_api_RecInfo_AF_Frame_GetCapability(), Utilities::Ternary_True);
    QCOMPARE(adapter().af_af_frame_num_X(), 19);
    QCOMPARE(adapter().af_pdaf_frame_num_Y(), 19);
    QCOMPARE(adapter().af_onepoin_frame_width(), 100);
    QCOMPARE(adapter().af_pinpoin_frame_area_height(), 200);
    QCOMPARE(adapter().af_afmulti_pos_size(), 7);
    QCOMPARE(adapter().af_cmulti_table_data(7 * 15 + 7), 1);
    QCOMPARE(adapter().af_tracking_frame_pos_x(), 500);
}

// Steps are in hundredths and ratios in tenths, from a start of 50. For example, 200 adds 20
// tenths to give 70, and 255 removes 25 tenths (the 5 hundredths are lost) to give 25. 900 would
// reach 140 but reads 100. A zero step reads back 50 and is still announced.
void TestAfData::magnificationRoundTrip_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("expected");
    // The camera starts at 5x (the interface's 50 tenths); a step below a
    // tenth is lost.
    QTest::newRow("larger") << 1 << 200 << 70;
    QTest::newRow("smaller to a half") << 0 << 255 << 25;
    QTest::newRow("unchanged still announced") << 1 << 0 << 50;
    QTest::newRow("beyond the largest") << 1 << 900 << 100;
}

void TestAfData::magnificationRoundTrip()
{
    QFETCH(int, direction);
    QFETCH(int, step);
    QFETCH(int, expected);
    // The first pinpoint read sets the baseline of 50 that the step starts from.
    QCOMPARE(adapter().adp_KVR_func_api_RecInfo_AF_Frame_Get_PinPoint_Frame(), Utilities::Ternary_True);
    QCOMPARE(adapter().af_magnify(), 50);
    QCOMPARE(magnify(direction, step), quint8(1));

    // The spies are made after the step, so they count only the announcements of the read-back at
    // 696.
    QSignalSpy af(&adapter(), &DeviceAdapter::af_magnifyChanged);
    QSignalSpy mf(&adapter(), &DeviceAdapter::mf_magnifyChanged);
    QSignalSpy lv(&adapter(), &DeviceAdapter::lvMag_magnifyChanged);
    QSignalSpy assist(&adapter(), &DeviceAdapter::assistTypeChanged);
    QCOMPARE(adapter().adp_KVR_func_api_RecInfo_AF_Frame_Get_PinPoint_Frame(), Utilities::Ternary_True);
    for (QSignalSpy *spy : {&af, &mf, &lv}) {
        QCOMPARE(spy->count(), 1);
        QCOMPARE(spy->first().first().toInt(), expected);
    }
    QCOMPARE(adapter().mf_magnify(), expected);
    QCOMPARE(adapter().lvMag_magnify(), expected);
    // A magnification read-back must not touch the assist type.
    QCOMPARE(assist.count(), 0);
}

void TestAfData::magnifySetters_data()
{
    QTest::addColumn<Setter>("setter");
    QTest::addColumn<QString>("function");
    QTest::addColumn<int>("ratio");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("announced");

    // The function name column is used both to make the simulator refuse that control and to count
    // its calls.
    const Setter lv = &DeviceAdapter::setLvMag_magnify;
    const Setter af = &DeviceAdapter::setAf_magnify;
    const Setter mf = &DeviceAdapter::setMf_magnify;
    // Ratios in the tenths the interface shows; the camera starts at 5x.
    QTest::newRow("live view larger") << lv << "Rec_Ctrl_LV_Mag" << 70 << false << 70 << 1;
    // A refused live-view change leaves 50 in place but still gives one announcement.
    QTest::newRow("live view refused") << lv << "Rec_Ctrl_LV_Mag" << 70 << true << 50 << 1;
    QTest::newRow("live view same ratio") << lv << "Rec_Ctrl_LV_Mag" << 50 << false << 50 << 0;
    QTest::newRow("mf assist smaller") << mf << "Rec_Ctrl_MF_Assist" << 35 << false << 35 << 1;
    // The pinpoint rows expect no MF or live-view signal, even when the ratio moves to 90.
    QTest::newRow("pinpoint larger") << af << "Rec_Ctrl_AF_AE" << 90 << false << 90 << 0;
    QTest::newRow("pinpoint refused") << af << "Rec_Ctrl_AF_AE" << 90 << true << 50 << 0;
}

// A ratio set from the interface reaches the camera as a step and is read
// back from it; a refusal leaves the camera's ratio in all three.
void TestAfData::magnifySetters()
{
    QFETCH(Setter, setter);
    QFETCH(QString, function);
    QFETCH(int, ratio);
    QFETCH(bool, refused);
    QFETCH(int, expected);
    QFETCH(int, announced);
    QCOMPARE(adapter().adp_KVR_func_api_RecInfo_AF_Frame_Get_PinPoint_Frame(), Utilities::Ternary_True);
    // Tells the simulator to refuse the named control, so the ratio read back stays the camera's
    // 50.
    if (refused)
        kvrsim::failNext(function.toStdString(), 1);
    QSignalSpy mf(&adapter(), &DeviceAdapter::mf_magnifyChanged);
    QSignalSpy lv(&adapter(), &DeviceAdapter::lvMag_magnifyChanged);
    (adapter().*setter)(ratio);
    // Setting the ratio the camera already has (50) sends nothing; any other ratio sends one call.
    QCOMPARE(callCount(m_index, function.toStdString()), ratio == 50 ? 0 : 1);
    QCOMPARE(adapter().af_magnify(), expected);
    QCOMPARE(adapter().mf_magnify(), expected);
    QCOMPARE(adapter().lvMag_magnify(), expected);
    QCOMPARE(mf.count() + lv.count(), announced);
    // A fresh pinpoint read must give the same ratio, showing that the value held is the camera's.
    QCOMPARE(adapter().adp_KVR_func_api_RecInfo_AF_Frame_Get_PinPoint_Frame(), Utilities::Ternary_True);
    QCOMPARE(adapter().af_magnify(), expected);
}

void TestAfData::faceInfoMovesFramePosition()
{
    // X is preset to 10 and Y to 500, so only X differs from what the face info brings.
    adapter().setAfFrame_pos_X(10);
    adapter().setAfFrame_pos_Y(500);
    QSignalSpy x(&adapter(), &DeviceAdapter::afFrame_pos_XChanged);
    QSignalSpy y(&adapter(), &DeviceAdapter::afFrame_pos_YChanged);
    QCOMPARE(adapter().adp_KVR_func_api_AF_Info_Get_FaceInfo(), Utilities::Ternary_True);
    QCOMPARE(adapter().afFrame_pos_X(), 500);
    QCOMPARE(x.count(), 1);
    // A second face-info read brings the same position and must not announce X again.
    QCOMPARE(y.count(), 0); // 500 was stored already
    QCOMPARE(adapter().adp_KVR_func_api_AF_Info_Get_FaceInfo(), Utilities::Ternary_True);
    QCOMPARE(x.count(), 1);

    // The tracking-info read is expected to answer true even with the simulator set to fail it.
    kvrsim::failNext("AF_Info_Get_TrackingInfo", 1, 2, 0);
    QCOMPARE(adapter().adp_KVR_func_api_AF_Info_Get_TrackingInfo(), Utilities::Ternary_True);
    // The event is emitted for the selected camera's uuid with tag 42; the flush delivers it
    // before the tag is read.
    kvrsim::emitEvent(0x12800111, 42, kvrsim::uuidOf(m_index));
    kvrsim::flush();
    uint tag = 0;
    QCOMPARE(adapter().adp_KVR_func_api_GetEventTag(&tag, 0x12800111), Utilities::Ternary_True);
    QCOMPARE(tag, 42u);
    // With the tag read failed, the answer is false.
    kvrsim::failNext("GetEventTag", 1, 2, 0);
    QCOMPARE(adapter().adp_KVR_func_api_GetEventTag(&tag, 0x12800111), Utilities::Ternary_False);
}

// The writers keep positions in the stored record only; the one-argument
// custom-area form has no table to copy and keeps the stored one.
void TestAfData::storedFrameWriters()
{
    // The X of 70000 is kept as 4464 (70000 - 65536), so the stored field holds 16 bits. The call
    // answers false and never reaches the camera.
    QCOMPARE(adapter().adp_KVR_func_api_RecInfo_AF_Frame_Set_OnePoint_Frame(70000, 5), Utilities::Ternary_False);
    QCOMPARE(adapter().af_onepoin_frame_pos_X(), 4464);
    QCOMPARE(adapter().af_onepoin_frame_pos_Y(), 5);
    QCOMPARE(callCount(m_index, "RecInfo_AF_Frame_Set_OnePoint_Frame"), 0);

    records().afFrame.cmultiTable[3] = 1;
    Utilities::Ternary answer = Utilities::Ternary_Unknown;
    // Calls the one-argument overload by name through the meta-object. It sets the current index
    // to 9 and leaves table entry 3 as it was.
    QVERIFY(QMetaObject::invokeMethod(&adapter(), "adp_KVR_func_api_RecInfo_AF_Frame_Set_CMulti_AF_Frame",
                                      Q_RETURN_ARG(kavrotether::Utilities::Ternary, answer), Q_ARG(int, 9)));
    QCOMPARE(answer, Utilities::Ternary_False);
    QCOMPARE(adapter().af_cmulti_table_cur_index(), 9);
    QCOMPARE(adapter().af_cmulti_table_data(3), 1);
    std::array<uchar, 315> table{};
    // The two-argument form copies the zeroed 315-entry table over the stored one, clearing entry
    // 3.
    adapter().adp_KVR_func_api_RecInfo_AF_Frame_Set_CMulti_AF_Frame(4, table.data());
    QCOMPARE(adapter().af_cmulti_table_data(3), 0);
}

// The sent column says whether the touch reaches the camera; taken gives the answer expected.
// Points outside 0..999 across, or negative downwards, are never sent. A Y of 5000 is sent
// unchanged and refused by the camera.
void TestAfData::menuTouch_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<bool>("sent");  // as it is
    QTest::addColumn<bool>("taken"); // the simulated camera's grid ends at 999 downwards too
    // Across, the grid ends at 999; downwards the camera sets the bound.
    QTest::newRow("inside") << 500 << 500 << true << true;
    QTest::newRow("far edge") << 1000 << 1000 << false << false;
    QTest::newRow("left of the picture") << -1 << 10 << false << false;
    QTest::newRow("above the picture") << 10 << -1 << false << false;
    QTest::newRow("far below") << 999 << 5000 << true << false;
}

void TestAfData::menuTouch()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(bool, sent);
    QFETCH(bool, taken);
    const auto answer = taken ? Utilities::Ternary_True : Utilities::Ternary_False;
    // The press and the release must give the same answer.
    QCOMPARE(adapter().adp_KVR_func_api_Rec_Ctrl_Menu_Touch_Down_Menu(x, y), answer);
    QCOMPARE(adapter().adp_KVR_func_api_Rec_Ctrl_Menu_Touch_Up_Menu(x, y), answer);
    const auto log = kvrsim::controlLog(m_index);
    // When sent, both the press and the release are logged, each with x and y unchanged.
    QCOMPARE(int(log.size()), sent ? 2 : 0);
    for (const kvrsim::ControlCall &call : log)
        QCOMPARE(call.params, (std::vector<qint32>{x, y}));
}

void TestAfData::menuEndAndMonitor()
{
    // A second simulator is opened but not selected, so the calls without a uuid below still go to
    // the first.
    const int other = test::cameraByModel("Rozado Sim B2");
    const QString otherUuid = openCamera(other);
    QCOMPARE(adapter().adp_KVR_func_api_Rec_Ctrl_Menu_Start_Menu(), Utilities::Ternary_True);
    QCOMPARE(kvrsim::status(m_index).cameraStatus, quint16(KVR_CAMERA_STATUS_MENU));
    QCOMPARE(adapter().adp_KVR_func_api_Rec_Ctrl_Menu_End_Menu(), Utilities::Ternary_True);
    QCOMPARE(kvrsim::status(m_index).cameraStatus, quint16(KVR_CAMERA_STATUS_IDLE));
    // The other camera refuses its menu: the close reaches it, not the selected one.
    QCOMPARE(adapter().adp_KVR_func_api_Rec_Ctrl_Menu_End_Menu(otherUuid), Utilities::Ternary_False);
    // The other camera gets only the end call; the selected one counts both start and end.
    QCOMPARE(callCount(other, "Rec_Ctrl_Menu"), 1);
    QCOMPARE(callCount(m_index, "Rec_Ctrl_Menu"), 2);

    QCOMPARE(adapter().adp_KVR_func_api_Mnt_Ctrl_LiveView_Start(), Utilities::Ternary_True);
    // The live-view stop is refused by the simulator, so it must answer false.
    kvrsim::failNext("Mnt_Ctrl_LiveView", 1, 2, 0);
    QCOMPARE(adapter().adp_KVR_func_api_Mnt_Ctrl_LiveView_Stop(), Utilities::Ternary_False);
}

// QTEST_MAIN supplies main(); the moc include is needed because the Q_OBJECT class is defined in
// this .cpp.
QTEST_MAIN(TestAfData)
#include "tst_afdata.moc"
