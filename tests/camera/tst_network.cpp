// Network cameras against the SDK stand-in: found cameras and the connect
// thread, the end of a search, selecting with the saved password, password
// requests and the password dialog, certificate files and disconnection.

#include <QtTest>
#include <QtWidgets>

#include <algorithm>
#include <cstring>
#include <sys/stat.h>

#include "AdapterFixture.h"
#include "DeviceAdapterTestAccess.h"
#include "IsolatedSettings.h"
#include "ModalBox.h"
#include "KvrSim.h"
#include "SimulatorFixture.h"
#include "Kvrptpif.h"
#include "camera/DeviceAdapter.h"
#include "camera/DeviceAdapterCallback.h"
#include "camera/PasswordInput.h"
#include "camera/PtpipRecord.h"
#include "camera/SearchCameraListItemObject.h"
#include "core/ApplicationData.h"

using namespace kavrotether;
using Info = _tag_KVR_PTPIP_CONNECT_DEVICE_INFO;

namespace {

// Records that the SDK reported as found, captured by a test table.
QList<Info> *g_found = nullptr;

// Handler for kCaptureTable: each found report carrying a record is copied into the list g_found
// points at, and a report without data is ignored. g_found must be set first, which init() does
// before any test emits.
void captureFound(DeviceAdapter &, quint32, void *data, const char *)
{
    if (data)
        g_found->append(*static_cast<const Info *>(data));
}

// One-entry table sending only FoundDevice reports to captureFound; tests install it through
// m_capture just around the emits whose raw record they need.
constexpr PtpipEntry kCaptureTable[] = {{PtpipKind::FoundDevice, captureFound}};

using kavrotether::test::globalCallCount;
using kavrotether::test::loadKnownCameras;
using kavrotether::test::requestPassword;
using kavrotether::test::shownPasswordDialog;
using Access = kavrotether::DeviceAdapterTestAccess;

// Index of the first simulated camera that connects over LAN. The tests treat it as a camera
// without TLS, so it has no certificate PEM.
int networkCamera()
{
    return kavrotether::test::firstCamera(kvrsim::Connection::Lan);
}

// Takes the name first and the serial second, the reverse of addNetworkCamera, and passes true for
// the third argument, which is what separates these cameras from networkCamera().
int addTlsCamera(const std::string &friendlyName, const std::string &serial)
{
    return kavrotether::test::addNetworkCamera(serial, friendlyName, true);
}

// A network camera "<serial>" named "<serial>-name" that asks for its
// password with that error type.
int waitingCamera(quint32 errorType, const std::string &serial, const std::string &friendlyName = std::string())
{
    // An empty friendlyName gives the serial plus "-name", e.g. "SER1" becomes "SER1-name". The
    // error type then decides the dialog: the tables below use 3 for entering a password and 2 for
    // setting one.
    const int index = kavrotether::test::addNetworkCamera(serial,
                                                          friendlyName.empty() ? serial + "-name" : friendlyName);
    requestPassword(index, errorType);
    return index;
}

// findChildren searches recursively, so labels in nested layouts or frames are collected too; the
// texts come from test::shownText rather than QLabel::text().
QStringList labelTexts(const QWidget &dialog)
{
    QStringList shown;
    for (const QLabel *label : dialog.findChildren<QLabel *>())
        shown << kavrotether::test::shownText(*label);
    return shown;
}

// Counts only visible top-level PasswordInput windows, so a dialog already hidden but waiting for
// deferred deletion is not counted.
int passwordDialogsShown()
{
    int n = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        n += qobject_cast<PasswordInput *>(widget) && widget->isVisible() ? 1 : 0;
    return n;
}

// Builds a found-device record the way the tests expect the SDK to fill one. A null friendlyName
// takes the simulated profile's name, while a non-null empty QByteArray stays empty, which the
// "empty" certificate-name row needs. Because info is zero-initialised and the copies stop at 255
// and 31 bytes, shorter texts stay NUL-terminated; the lengths come from strnlen, so a 255-byte
// name gives friendlyNameLength 255.
Info recordFor(int index, const QByteArray &friendlyName = QByteArray())
{
    Info info{};
    info.devIndex = uint32_t(index);
    const kvrsim::CameraProfile p = kvrsim::profileOf(index);
    const QByteArray name = friendlyName.isNull() ? QByteArray::fromStdString(p.friendlyName) : friendlyName;
    std::memcpy(info.friendlyName, name.constData(), size_t(qMin<qsizetype>(name.size(), 255)));
    std::memcpy(info.serialNo, p.serial.c_str(), qMin<size_t>(p.serial.size(), 255));
    std::memcpy(info.macAddress, p.mac.c_str(), qMin<size_t>(p.mac.size(), 31));
    info.friendlyNameLength = uint32_t(strnlen(info.friendlyName, 255));
    info.serialNoLength = uint32_t(strnlen(info.serialNo, 255));
    info.tls = p.tls ? 1 : 0;
    return info;
}

// Readable and writable by its owner, by nobody else.
bool ownerOnly(const QString &path)
{
    // Owner execute is not checked; any group or other bit, even execute alone, makes the result
    // false.
    const QFileDevice::Permissions p = QFile::permissions(path);
    constexpr QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                                | QFileDevice::ReadOther | QFileDevice::WriteOther
                                                | QFileDevice::ExeOther;
    return (p & others) == 0 && (p & QFileDevice::ReadOwner) && (p & QFileDevice::WriteOwner);
}

// Masks with 07777 so setuid, setgid and sticky bits count along with the permission bits: a file
// with mode 0600 gives 0600u. A failed stat gives 0, which never equals the 0600 or 0700 the tests
// expect.
uint modeOf(const QString &path)
{
    struct stat st{};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? uint(st.st_mode & 07777) : 0u;
}

} // namespace

// Every test gets a new simulator and a new DeviceAdapter from init(), and both are torn down in
// cleanup().
class TestNetwork : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls initTestCase() once, then init() and cleanup() around every other slot, and
    // runs the slots in the order declared here; each slot ending in _data supplies the table rows
    // for the slot of the same name without that suffix.
    void initTestCase();
    void init();
    void cleanup();

    void foundTlsCameraSavesCertificate();
    void cameraWaitingForPasswordIsNotQueued();
    void fullTableDropsFoundCamera();
    void noConnectThreadAfterStop();
    void destroyWhileConnectThreadWaits();
    void searchEndClearsFound_data();
    void searchEndClearsFound();

    void selectWithSavedPassword_data();
    void selectWithSavedPassword();
    void savedPasswordRoundTrip();
    void passwordRequestNeedsData();

    void certificateName_data();
    void certificateName();
    void certificateSaveAndReuse();
    void certificateWithoutPem();
    void updateCerWithoutRecord();
    void certificateRenewal_data();
    void certificateRenewal();
    void certificateAuthorised_data();
    void certificateAuthorised();
    void foundCertificatesStayBounded_data();
    void foundCertificatesStayBounded();

    void disconnectOneThenLast();

    void passwordRule_data();
    void passwordRule();
    void dialogFollowsErrorType_data();
    void dialogFollowsErrorType();
    void cancelWalksTheWaitingCameras();
    void requestDuringPasswordChangeWaitsForIt();
    void changeDialogNamesARememberedCamera();
    void fullTableEmptiesWaitingList();
    void pcNameIsCut();

private:
    // Declared outside the private slots so that QtTest does not run it as a test.
    void runDeferredDeletes();

    // Settings for the test run; init() empties them before each test so no test sees files
    // written by an earlier one.
    test::IsolatedSettings m_settings;
    // Owned by the fixture: created in init(), deleted in cleanup(), and replaced mid-test only in
    // destroyWhileConnectThreadWaits.
    DeviceAdapter *m_adapter = nullptr;
    // Target of g_found while a test runs; captureFound appends to it.
    QList<Info> m_found;
    // Rebuilt in init() to hold only kCaptureTable; passed to DeviceAdapterCallback only while a
    // test needs the captured records.
    DispatchTables m_capture;
};

void TestNetwork::initTestCase()
{
    // A failure in initTestCase stops the whole run, so no test runs without valid isolated
    // settings.
    QVERIFY(m_settings.isValid());
}

void TestNetwork::init()
{
    // The simulator is started before the adapter exists, and the adapter is registered with
    // ApplicationData before the callbacks are registered, so reports arriving afterwards have an
    // adapter to reach.
    QVERIFY(test::startSimulator());
    m_adapter = new DeviceAdapter;
    ApplicationData::setDeviceAdapter(m_adapter);
    DeviceAdapterCallback::setDispatchTables(nullptr);
    DeviceAdapterCallback::CallbackRegist();
    m_found.clear();
    g_found = &m_found;
    // Reset first so nothing from a previous test's table survives, then filled with the single
    // capture entry.
    m_capture = DispatchTables();
    m_capture.ptpip = kCaptureTable;
    m_capture.ptpipCount = std::size(kCaptureTable);
    // Every test starts from empty settings files, and where a network
    // search leaves the connection type.
    m_settings.clear();
    // LAN is set because a network search leaves the adapter in that state;
    // fullTableEmptiesWaitingList later switches to 0 to test USB.
    m_adapter->setConnectionTypeValue(kConnectionLan);
}

void TestNetwork::cleanup()
{
    // The reverse of init(): callbacks are unregistered and the tables reset before the adapter is
    // deleted, and g_found is cleared only after that.
    DeviceAdapterCallback::CallbackUnRegist();
    DeviceAdapterCallback::setDispatchTables(nullptr);
    delete m_adapter;
    m_adapter = nullptr;
    ApplicationData::setDeviceAdapter(nullptr);
    g_found = nullptr;
    test::stopSimulator();
}

void TestNetwork::runDeferredDeletes()
{
    // Delivers pending DeferredDelete events for all objects at once, so dialogs handed to
    // deleteLater are destroyed now; the tests pair it with QPointer to see a dialog go.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestNetwork::foundTlsCameraSavesCertificate()
{
    // The name "Cam A" becomes the certificate file name "Cam A.cer" checked below.
    const int index = addTlsCamera("Cam A", "TLS0001");
    kvrsim::emitPtpip(KVR_PTPIP_KIND_FOUND, index);
    kvrsim::flush();
    // A single found report both marks the LAN/Wi-Fi connection and starts the connect thread; the
    // thread then stops by itself within the 10 s polled below.
    QVERIFY(m_adapter->ptpip_camera_is_connect_by_lan_wifi());
    QVERIFY(m_adapter->isConnectThreadRunning());

    const QString path = m_adapter->createCerSaveFolderPath() + QStringLiteral("/Cam A.cer");
    QTRY_VERIFY_WITH_TIMEOUT(!m_adapter->isConnectThreadRunning(), 10000);
    QVERIFY(QFile::exists(path));
    // Once the thread has handled the camera, the found count is back to 0.
    QCOMPARE(m_adapter->foundDeviceCount(), 0);
    // Not accepted yet: the SDK is not given it.
    QCOMPARE(globalCallCount("ptpip_SetCerFilePath"), 0);
    // The certificate file is written readable and writable by the owner only.
    QVERIFY(ownerOnly(path));

    // A later find starts the finished thread again and keeps to the file.
    kvrsim::emitPtpip(KVR_PTPIP_KIND_FOUND, index);
    kvrsim::flush();
    QTRY_VERIFY_WITH_TIMEOUT(!m_adapter->isConnectThreadRunning(), 10000);
    QCOMPARE(globalCallCount("ptpip_SetCerFilePath"), 0);
    // Exactly one file in the folder after the second find, so the existing file is kept and no
    // numbered copy is written.
    QCOMPARE(QDir(m_adapter->createCerSaveFolderPath()).entryList(QDir::Files).size(), 1);
}

void TestNetwork::cameraWaitingForPasswordIsNotQueued()
{
    const int index = networkCamera();
    // Type 3 puts the camera in the waiting list; a later found report for it must neither queue
    // it nor start the connect thread.
    requestPassword(index, 3);
    QCOMPARE(m_adapter->ptpip_enhance_security_get_number_of_error(), 1);
    kvrsim::emitPtpip(KVR_PTPIP_KIND_FOUND, index);
    kvrsim::flush();
    QVERIFY(!m_adapter->isConnectThreadRunning());
    QCOMPARE(m_adapter->foundDeviceCount(), 0);
    QVERIFY(!m_adapter->ptpip_camera_is_connect_by_lan_wifi());
}

void TestNetwork::fullTableDropsFoundCamera()
{
    // kMaxCameras entries named "uuid-0", "uuid-1" and so on fill the camera table, so the TLS
    // camera found next has no room.
    for (int i = 0; i < DeviceAdapter::kMaxCameras; ++i)
        QVERIFY(m_adapter->addCameraToTable(QStringLiteral("uuid-%1").arg(i), CameraInfo()));
    const int index = addTlsCamera("Cam Full", "TLS0002");
    kvrsim::emitPtpip(KVR_PTPIP_KIND_FOUND, index);
    kvrsim::flush();
    QTRY_VERIFY_WITH_TIMEOUT(!m_adapter->isConnectThreadRunning(), 10000);
    QCOMPARE(m_adapter->foundDeviceCount(), 0);
    // No PEM is requested and no file is written for a camera dropped because the table is full.
    QCOMPARE(globalCallCount("ptpip_GetCertPEM"), 0);
    QVERIFY(!QFile::exists(m_adapter->createCerSaveFolderPath() + QStringLiteral("/Cam Full.cer")));
}

void TestNetwork::noConnectThreadAfterStop()
{
    // Stopped before any camera is found, so the later report must not start the thread again.
    m_adapter->stopConnectThread();
    kvrsim::emitPtpip(KVR_PTPIP_KIND_FOUND, networkCamera());
    kvrsim::flush();
    QVERIFY(!m_adapter->isConnectThreadRunning());
    QCOMPARE(m_adapter->foundDeviceCount(), 0);
}

void TestNetwork::destroyWhileConnectThreadWaits()
{
    kvrsim::emitPtpip(KVR_PTPIP_KIND_FOUND, networkCamera());
    kvrsim::flush();
    QVERIFY(m_adapter->isConnectThreadRunning());
    // The thread is in its idle wait: the adapter's end stops and joins it.
    DeviceAdapterCallback::CallbackUnRegist();
    ApplicationData::setDeviceAdapter(nullptr);
    delete m_adapter;
    // A new adapter is put in place because cleanup() deletes m_adapter and unregisters callbacks
    // as usual.
    m_adapter = new DeviceAdapter;
    ApplicationData::setDeviceAdapter(m_adapter);
    DeviceAdapterCallback::CallbackRegist();
    QVERIFY(!m_adapter->isConnectThreadRunning());
}

void TestNetwork::searchEndClearsFound_data()
{
    QTest::addColumn<quint32>("kind");
    // Both ways a search can end are expected to clear the LAN/Wi-Fi flag.
    QTest::newRow("time-out") << quint32(KVR_PTPIP_KIND_SEARCH_TIMEOUT);
    QTest::newRow("stopped") << quint32(KVR_PTPIP_KIND_SEARCH_STOPPED);
}

void TestNetwork::searchEndClearsFound()
{
    QFETCH(quint32, kind);
    // The flag is set through the test access class so the report has something to clear.
    Access::setLanConnected(*m_adapter, true);
    // -1 as the index: a search-end report names no camera.
    kvrsim::emitPtpip(kind, -1);
    kvrsim::flush();
    QVERIFY(!m_adapter->ptpip_camera_is_connect_by_lan_wifi());
}

void TestNetwork::selectWithSavedPassword_data()
{
    // Rows: the right saved password selects the camera with requestType 0; a wrong one or none
    // saved ends in an enter request (3); a camera without a password ends in a set request (2)
    // even though nothing is saved.
    QTest::addColumn<bool>("unset");
    QTest::addColumn<QString>("saved");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<int>("requestType");

    QTest::newRow("right") << false << QStringLiteral("Rozado2026") << true << 0;
    QTest::newRow("wrong") << false << QStringLiteral("Rozado2027") << false << 3;
    QTest::newRow("none saved") << false << QString() << false << 3;
    QTest::newRow("camera without password") << true << QString() << false << 2;
}

void TestNetwork::selectWithSavedPassword()
{
    QFETCH(bool, unset);
    QFETCH(QString, saved);
    QFETCH(bool, selected);
    QFETCH(int, requestType);

    const int index = networkCamera();
    if (unset)
        kvrsim::setPassword(index, kvrsim::PasswordState::Unset);
    // The record as the SDK reports it.
    DeviceAdapterCallback::setDispatchTables(&m_capture);
    kvrsim::emitPtpip(KVR_PTPIP_KIND_FOUND, index);
    kvrsim::flush();
    // Put back to nullptr, as init() left it, before the adapter selects the camera.
    DeviceAdapterCallback::setDispatchTables(nullptr);
    QCOMPARE(m_found.size(), 1);
    Info info = m_found.first();

    // The key derived from the captured record must equal the simulator's key, since the saved
    // password is encrypted with it and the camera checks what it receives against the same key.
    const quint64 key = ptpipDeviceKey(info);
    QCOMPARE(key, quint64(kvrsim::deviceKey(index)));
    if (!saved.isEmpty())
        m_adapter->ptpip_enhance_security_update_pw_list(QStringLiteral("SIMN30000003"),
                                                         Utilities::getEncryptedData(saved, ulong(key)));

    QString uuid;
    uint err = 0;
    QCOMPARE(m_adapter->ptpipSelectWithSavedPassword(&info, &uuid, &err), selected);
    kvrsim::flush();
    // The device's encryption key is remembered under its serial whether or not the selection
    // succeeded.
    QCOMPARE(m_adapter->ptpip_enhance_security_get_device_encryption_key(QStringLiteral("SIMN30000003")), ulong(key));
    if (selected) {
        QCOMPARE(uuid, QString::fromStdString(kvrsim::uuidOf(index)));
        QCOMPARE(err, 0u);
        QCOMPARE(m_adapter->ptpip_enhance_security_get_number_of_error(), 0);
        return;
    }
    // On failure the camera goes into the waiting list with its error type, index, key, serial and
    // friendly name, and the adapter reports that it is checking the security info.
    QVERIFY(uuid.isEmpty());
    QVERIFY(err != 0);
    QCOMPARE(m_adapter->ptpip_enhance_security_get_number_of_error(), 1);
    QCOMPARE(m_adapter->ptpip_enhance_security_get_error_type(), requestType);
    QCOMPARE(m_adapter->ptpip_enhance_security_get_error_device_index(), index);
    QCOMPARE(m_adapter->ptpip_enhance_security_get_error_encryption_key(), ulong(key));
    QCOMPARE(m_adapter->ptpip_enhance_security_get_error_serial_number(), QStringLiteral("SIMN30000003"));
    QCOMPARE(m_adapter->ptpip_enhance_security_get_error_friendly_name(), QStringLiteral("RozadoN3-Field"));
    QVERIFY(m_adapter->isCheckingPtpipEnhanceSecurityInfo());
}

void TestNetwork::savedPasswordRoundTrip()
{
    const int index = networkCamera();
    // Utilities::getEncryptedData and the simulator's scramblePassword must give the same text for
    // the same key.
    const QString scrambled = Utilities::getEncryptedData(QStringLiteral("Rozado2026"), kvrsim::deviceKey(index));
    // The camera checks exactly what the program stores.
    QCOMPARE(scrambled, QString::fromStdString(kvrsim::scramblePassword("Rozado2026", kvrsim::deviceKey(index))));
    // Made under the usual umask, the settings folder and the file are the
    // user's alone from the start.
    const mode_t umask = ::umask(022);
    m_adapter->ptpip_enhance_security_update_pw_list(QStringLiteral("SIMN30000003"), scrambled);
    ::umask(umask);

    const QString file = DeviceAdapterData::openPasswordFile()->fileName();
    // 0600 for the file and 0700 for its folder, even though umask 022 alone would leave group and
    // others able to read both.
    QCOMPARE(modeOf(file), 0600u);
    QCOMPARE(modeOf(QFileInfo(file).absolutePath()), 0700u);
    QFile raw(file);
    QVERIFY(raw.open(QIODevice::ReadOnly));
    // The file must not hold the password as plain text.
    QVERIFY(!raw.readAll().contains("Rozado2026"));

    DeviceAdapter other;
    // A second adapter has nothing for the serial until ptpip_enhance_security_load_pw_list is
    // called, so saved passwords are read only on that call.
    QVERIFY(other.ptpip_enhance_security_get_saved_password(QStringLiteral("SIMN30000003")).isEmpty());
    other.ptpip_enhance_security_load_pw_list();
    QCOMPARE(other.ptpip_enhance_security_get_saved_password(QStringLiteral("SIMN30000003")), scrambled);
}

void TestNetwork::passwordRequestNeedsData()
{
    Info info = recordFor(networkCamera());
    quint32 none = 0;
    quint32 auth = 3;
    // Each of these four calls lacks one thing: the error type, the record, a nonzero error type,
    // or the AuthenticatePw kind. None of them adds a waiting entry or sets the error fields.
    m_adapter->registerEventPtpipAuthenticatePwProc(PtpipKind::AuthenticatePw, &info, nullptr);
    m_adapter->registerEventPtpipAuthenticatePwProc(PtpipKind::AuthenticatePw, nullptr, &auth);
    m_adapter->registerEventPtpipAuthenticatePwProc(PtpipKind::AuthenticatePw, &info, &none);
    m_adapter->registerEventPtpipAuthenticatePwProc(PtpipKind::FoundDevice, &info, &auth);
    QCOMPARE(m_adapter->ptpip_enhance_security_get_number_of_error(), 0);
    QCOMPARE(m_adapter->ptpip_enhance_security_get_error_type(), 0);
    QVERIFY(m_adapter->ptpip_enhance_security_get_error_serial_number().isEmpty());

    // A camera that asks again and again fills the list only so far.
    for (int i = 0; i < 1000; ++i)
        m_adapter->registerEventPtpipAuthenticatePwProc(PtpipKind::AuthenticatePw, &info, &auth);
    QCOMPARE(m_adapter->ptpip_enhance_security_get_number_of_error(), int(KVR_MAX_DEVICES));
}

void TestNetwork::certificateName_data()
{
    QTest::addColumn<QByteArray>("friendlyName");
    QTest::addColumn<QString>("fileName");

    // Names become file names as the rows show: path separators and leading dots do not survive
    // ("../../etc/passwd" gives "_._etc_passwd.cer", ".hidden" gives "hidden.cer"), control
    // characters are dropped, a name left with nothing gives "camera.cer", and a 255-character
    // name is cut to 100 characters before ".cer".
    QTest::newRow("plain") << QByteArray("Cam A") << QStringLiteral("Cam A.cer");
    QTest::newRow("climbs up") << QByteArray("../../etc/passwd") << QStringLiteral("_._etc_passwd.cer");
    QTest::newRow("backslashes") << QByteArray("..\\x\\y") << QStringLiteral("_x_y.cer");
    QTest::newRow("only dots") << QByteArray("..") << QStringLiteral("camera.cer");
    QTest::newRow("empty") << QByteArray("") << QStringLiteral("camera.cer");
    QTest::newRow("control characters") << QByteArray("A\x01\nB\x7f") << QStringLiteral("AB.cer");
    QTest::newRow("hidden") << QByteArray(".hidden") << QStringLiteral("hidden.cer");
    QTest::newRow("long") << QByteArray(255, 'a') << QString(100, u'a') + QStringLiteral(".cer");
}

void TestNetwork::certificateName()
{
    QFETCH(QByteArray, friendlyName);
    QFETCH(QString, fileName);
    const Info info = recordFor(networkCamera(), friendlyName);
    QCOMPARE(m_adapter->createCerSaveFilePath(&info), fileName);

    // A record whose name fills its field without a NUL is read within it.
    Info full{};
    // All bytes of the field are 'b' with no terminating NUL; the expected 100 'b' characters show
    // the name is read only within the field and then cut like any long name.
    std::memset(full.friendlyName, 'b', sizeof(full.friendlyName));
    QCOMPARE(m_adapter->createCerSaveFilePath(&full), QString(100, u'b') + QStringLiteral(".cer"));
}

void TestNetwork::certificateSaveAndReuse()
{
    const int first = addTlsCamera("Cam A", "TLS0101");
    const int second = addTlsCamera("Cam A", "TLS0102");
    const Info a = recordFor(first);
    const Info b = recordFor(second);
    const QString folder = m_adapter->createCerSaveFolderPath();
    // The folder does not exist yet; the first save has to create it.
    QVERIFY(!QFileInfo::exists(folder));

    QString path;
    QCOMPARE(m_adapter->saveCerFile(&a, &path), 1);
    QCOMPARE(path, folder + QStringLiteral("/Cam A.cer"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file holds the PEM text exactly as the adapter gets it from the SDK wrapper.
    QCOMPARE(QString::fromLocal8Bit(file.readAll()), m_adapter->adp_KVR_func_api_ptpip_GetCertPEM(first));
    QVERIFY(ownerOnly(path));

    // The same certificate again: the file is used as it is.
    QString again;
    // Saving the same certificate again returns 1 and the same path instead of writing a new file.
    QCOMPARE(m_adapter->saveCerFile(&a, &again), 1);
    QCOMPARE(again, path);
    // Another camera of the same name: its own file, the first stays.
    QString other;
    QCOMPARE(m_adapter->saveCerFile(&b, &other), 1);
    // A second camera with the same friendly name gets "_1" appended, and the first camera's file
    // stays.
    QCOMPARE(other, folder + QStringLiteral("/Cam A_1.cer"));
    QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 2);
    // Updating the first camera succeeds without adding a third file.
    QVERIFY(m_adapter->updateCer(&a));
    QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 2);
}

void TestNetwork::certificateWithoutPem()
{
    const Info info = recordFor(networkCamera());
    // Set beforehand to show that a failed save leaves the output argument as it was.
    QString path = QStringLiteral("untouched");
    QCOMPARE(m_adapter->saveCerFile(&info, &path), 0);
    QCOMPARE(path, QStringLiteral("untouched"));
    // With no PEM nothing is saved, and the folder is not even created.
    QVERIFY(!QFileInfo::exists(m_adapter->createCerSaveFolderPath()));
    QCOMPARE(m_adapter->saveCerFile(nullptr, &path), 0);
}

void TestNetwork::updateCerWithoutRecord()
{
    // Call logs are cleared so the count below covers only this test.
    kvrsim::clearCallLogs();
    QVERIFY(!m_adapter->updateCer(nullptr));
    // A null record returns false before the SDK is called at all.
    QCOMPARE(globalCallCount("ptpip_UpdateCer"), 0);
    // A camera without TLS: the SDK refuses, nothing is saved.
    const Info info = recordFor(networkCamera());
    QVERIFY(!m_adapter->updateCer(&info));
    // -1 names no camera, and the wrapper gives Ternary_False.
    QCOMPARE(m_adapter->adp_KVR_func_api_ptpip_UpdateCer(-1), Utilities::Ternary_False);
}

void TestNetwork::certificateRenewal_data()
{
    // Where the camera's certificate file was before the renewal.
    QTest::addColumn<QString>("before");
    // An older certificate in the program's own folder, written for the
    // camera earlier: replaced, and removed once the new one is registered.
    QTest::newRow("changed, own file") << QStringLiteral("own");
    // The registered file already holds the certificate: kept as it is.
    QTest::newRow("unchanged") << QStringLiteral("same");
    // A file from outside the program's folder is never removed.
    QTest::newRow("changed, outside file") << QStringLiteral("outside");
    QTest::newRow("changed, outside file named through a link") << QStringLiteral("link");
    // Nothing registered yet.
    QTest::newRow("none") << QString();
}

void TestNetwork::certificateRenewal()
{
    QFETCH(QString, before);
    const int index = addTlsCamera("Cam A", "TLS0301");
    const Info info = recordFor(index);
    const QString folder = m_adapter->createCerSaveFolderPath();
    const QByteArray pem = m_adapter->adp_KVR_func_api_ptpip_GetCertPEM(index).toLocal8Bit();
    QTemporaryDir outside;
    QString old;
    if (!before.isEmpty()) {
        // Every row except "none" writes a file first and registers it with the SDK, so the
        // renewal starts from a known registered path.
        QVERIFY(QDir().mkpath(folder));
        old = before == QLatin1String("outside") ? outside.filePath(QStringLiteral("Cam A.cer"))
                                                 : folder + QStringLiteral("/Cam A.cer");
        if (before == QLatin1String("link")) {
            // The symlink "link" inside the folder points to outside/sub, so "link/../Cam A.cer"
            // resolves through the link to the file in the temporary directory, while the text of
            // the path still starts with the folder.
            QVERIFY(QDir(outside.path()).mkdir("sub") && QFile::link(outside.filePath("sub"), folder + "/link"));
            old = folder + QStringLiteral("/link/../Cam A.cer");
        }
        QFile file(old);
        // NewOnly makes the open fail if the file already exists, so each row starts from a file
        // it wrote itself.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::NewOnly));
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        file.write(before == QLatin1String("same") ? pem : QByteArray("an older certificate\n"));
        file.close();
        QCOMPARE(m_adapter->adp_KVR_func_api_ptpip_SetCerFilePath(index, old), Utilities::Ternary_True);
    }
    // The file the SDK reads for the camera, as its next report names it.
    DeviceAdapterCallback::setDispatchTables(&m_capture);
    // Emits a fresh found report and returns the certificate path from the captured record, i.e.
    // the file the SDK now reads; an empty string if no report was captured.
    auto sdkPath = [&] {
        m_found.clear();
        kvrsim::emitPtpip(KVR_PTPIP_KIND_FOUND, index);
        kvrsim::flush();
        return m_found.isEmpty() ? QString() : ptpipRecordText(m_found.last().certFilePath);
    };

    // Renewed again and again: one file, the one registered, holding the
    // certificate; never a growing series of numbered copies.
    QString registered = old;
    for (int renewal = 0; renewal < 4; ++renewal) {
        // registered goes in as the current path and comes back as the file now registered, so
        // each pass starts from the result of the one before.
        QVERIFY(m_adapter->updateCer(&info, &registered));
        QCOMPARE(sdkPath(), registered);
        QFile file(registered);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), pem);
        QVERIFY(ownerOnly(registered));
        // The count stays at one in all rows: in "link" the folder also holds a symlink, but
        // QDir::Files leaves out a link to a directory, and the "outside" files are not in the
        // folder at all.
        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 1);
    }
    // Traced per row: "same" keeps the old path; "own" moves to "Cam A_1.cer" because "Cam A.cer"
    // held different bytes and is removed afterwards; "outside", "link" and "none" end at "Cam
    // A.cer" in the folder.
    if (before == QLatin1String("same"))
        QCOMPARE(registered, old);
    else if (before == QLatin1String("own"))
        QCOMPARE(registered, folder + QStringLiteral("/Cam A_1.cer"));
    else
        QCOMPARE(registered, folder + QStringLiteral("/Cam A.cer"));
    // The old file survives only when it already held the certificate or lies outside the folder,
    // including through the link.
    QCOMPARE(QFile::exists(old), before == QLatin1String("same") || before == QLatin1String("outside")
                                     || before == QLatin1String("link"));

    // The SDK refuses the new file: the old one stays, as it is what the
    // SDK still reads.
    if (before == QLatin1String("own")) {
        const QString kept = folder + QStringLiteral("/Cam A.cer");
        QFile stale(kept);
        QVERIFY(stale.open(QIODevice::WriteOnly | QIODevice::NewOnly));
        stale.write("an older certificate\n");
        stale.close();
        QString current = kept;
        // Only the next SetCerFilePath call fails; updateCer still returns true, and the stale
        // file is not removed.
        kvrsim::failNext("ptpip_SetCerFilePath", 1);
        QVERIFY(m_adapter->updateCer(&info, &current));
        QVERIFY(QFile::exists(kept));
    }
}

void TestNetwork::certificateAuthorised_data()
{
    // Name stored through updateRclIni for serial "TLS0201"; a null string means updateRclIni is
    // not called.
    QTest::addColumn<QString>("registered"); // the name "Rcl" holds
    QTest::addColumn<QString>("file");       // the file of that name holds: "same" or "other" certificate
    QTest::addColumn<bool>("authorised");
    // Only a file inside the folder that holds the camera's current PEM authorises it; the file
    // name itself does not have to match, as "Cam B.cer" shows, while "../Cam A.cer" is refused
    // although its content matches.
    QTest::newRow("kept") << QStringLiteral("Cam A.cer") << QStringLiteral("same") << true;
    QTest::newRow("same name, other certificate") << QStringLiteral("Cam A.cer") << QStringLiteral("other") << false;
    QTest::newRow("kept under an older name") << QStringLiteral("Cam B.cer") << QStringLiteral("same") << true;
    QTest::newRow("file gone") << QStringLiteral("Cam A.cer") << QString() << false;
    QTest::newRow("outside the folder") << QStringLiteral("../Cam A.cer") << QStringLiteral("same") << false;
    // Built from an empty Latin-1 string so it is empty but not null, and so updateRclIni is still
    // called, unlike the "never" row.
    QTest::newRow("emptied") << QString(QLatin1String("")) << QString() << false;
    QTest::newRow("never") << QString() << QString() << false;
}

void TestNetwork::certificateAuthorised()
{
    QFETCH(QString, registered);
    QFETCH(QString, file);
    QFETCH(bool, authorised);
    const int index = addTlsCamera("Cam A", "TLS0201");
    const Info info = recordFor(index);
    const QString folder = m_adapter->createCerSaveFolderPath();
    if (!file.isEmpty()) {
        QVERIFY(QDir().mkpath(folder));
        // For "../Cam A.cer" the file lands in the parent of the certificate folder.
        QFile kept(QDir(folder).filePath(registered));
        QVERIFY(kept.open(QIODevice::WriteOnly | QIODevice::NewOnly));
        kept.write(file == QLatin1String("same") ? m_adapter->adp_KVR_func_api_ptpip_GetCertPEM(index).toLocal8Bit()
                                                 : QByteArray("another certificate\n"));
    }
    // isNull rather than isEmpty, so the "emptied" row stores an empty name.
    if (!registered.isNull())
        m_adapter->updateRclIni(QStringLiteral("TLS0201"), registered);
    QCOMPARE(m_adapter->ptpipCertificateAuthorised(&info), authorised);
    if (!registered.isNull()) {
        const QString list = DeviceAdapterData::openCertificateListFile()->fileName();
        // Whenever something was registered, the list file must be owner-only.
        QVERIFY(ownerOnly(list));
    }
}

void TestNetwork::foundCertificatesStayBounded_data()
{
    QTest::addColumn<int>("announcements");
    QTest::addColumn<bool>("renewed");  // another certificate each time
    QTest::addColumn<bool>("renamed");  // another name each time
    QTest::addColumn<bool>("accepted"); // connected once before
    // A file holding the camera's certificate that something else made: in
    // the folder, in the folder the certificate folder links to, or named by
    // the record through a link inside the folder.
    QTest::addColumn<QString>("foreign");
    // Row columns: number of found reports, a new certificate each time, a new name each time, an
    // earlier accepted certificate, and where a foreign file holding the same certificate was put.
    QTest::newRow("renewed") << 30 << true << false << false << QString();
    QTest::newRow("renamed") << 40 << false << true << false << QString();
    QTest::newRow("renewed and renamed, accepted before") << 30 << true << true << true << QString();
    QTest::newRow("same bytes made by another") << 3 << false << false << false << QStringLiteral("in folder");
    QTest::newRow("same bytes where the folder links") << 3 << false << false << false << QStringLiteral("linked");
    QTest::newRow("record path through a link") << 3 << false << false << false << QStringLiteral("through link");
}

void TestNetwork::foundCertificatesStayBounded()
{
    QFETCH(int, announcements);
    QFETCH(bool, renewed);
    QFETCH(bool, renamed);
    QFETCH(bool, accepted);
    QFETCH(QString, foreign);
    const int index = addTlsCamera("Cam A", "TLS0401");
    const QDir folder(m_adapter->createCerSaveFolderPath());
    QTemporaryDir outside;
    const bool throughLink = foreign == QLatin1String("through link");
    // "in folder" and "linked" both put the foreign file at the folder's "Cam A.cer"; "through
    // link" puts it at victim.cer in the temporary directory and makes the record name it as
    // "link/../victim.cer" inside the folder.
    const QString foreignPath = foreign.isEmpty() ? QString()
                                : throughLink     ? outside.filePath("victim.cer")
                                                  : folder.filePath("Cam A.cer");
    const QString recordPath = throughLink ? folder.filePath("link/../victim.cer") : QString();
    if (!foreign.isEmpty()) {
        // For "linked" the certificate folder itself is made a symlink to the temporary directory,
        // so a file written "in" the folder lies outside it.
        QVERIFY(foreign == QLatin1String("linked") ? QFile::link(outside.path(), folder.path()) : folder.mkpath("."));
        QVERIFY(
            !throughLink
            || (QDir(outside.path()).mkdir("sub") && QFile::link(outside.filePath("sub"), folder.filePath("link"))));
        QFile file(foreignPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(m_adapter->adp_KVR_func_api_ptpip_GetCertPEM(index).toLocal8Bit());
    }
    // Saved and accepted once before any announcement, so that one file must outlive the search
    // list.
    if (accepted) {
        const Info info = recordFor(index);
        QString path;
        QCOMPARE(m_adapter->saveCerFile(&info, &path), 1);
        m_adapter->ptpipAcceptCertificate(QStringLiteral("TLS0401"), info, path);
    }
    for (int i = 0; i < announcements; ++i) {
        if (renewed)
            kvrsim::renewCertificate(index, std::to_string(i));
        const QByteArray name = renamed ? "Cam " + QByteArray::number(i) : QByteArray("Cam A");
        Info info = recordFor(index, name);
        // qstrncpy always NUL-terminates within the field; an empty recordPath leaves the
        // certificate path empty.
        qstrncpy(info.certFilePath, QFile::encodeName(recordPath).constData(), sizeof info.certFilePath);
        // The handler is called directly, not through the simulator, so the record goes in exactly
        // as built here.
        m_adapter->registerEventPtpipFoundDeviceProc(KVR_PTPIP_KIND_FOUND, &info, nullptr);
        const QByteArray pem = m_adapter->adp_KVR_func_api_ptpip_GetCertPEM(index).toLocal8Bit();
        // Listed under its name with the certificate it presents.
        const auto listedWithIt = [&] {
            const QList<QObject *> list = m_adapter->searchList();
            // static_cast because every entry of the search list is taken to be a
            // SearchCameraListItemObject; the entry only counts if its file can be opened and
            // holds the PEM presented now.
            return std::any_of(list.cbegin(), list.cend(), [&](QObject *o) {
                QFile file(static_cast<SearchCameraListItemObject *>(o)->caFilePath());
                return o->property("devFrlyName").toString() == name && file.open(QIODevice::ReadOnly)
                       && file.readAll() == pem;
            });
        };
        QTRY_VERIFY(listedWithIt());
        // The certificate accepted and the one waiting for an answer; the
        // entry replaced takes its file with it once listed.
        QTRY_VERIFY2(folder.entryList(QDir::Files).size() <= (accepted ? 2 : 1),
                     qPrintable(folder.entryList(QDir::Files).join(u',')));
    }
    // The search list is left: what nobody accepted goes with it.
    QTRY_VERIFY_WITH_TIMEOUT(!m_adapter->isConnectThreadRunning(), 10000);
    m_adapter->ClearSearchList();
    // Counted by path text: the "in folder" and "linked" foreign files appear under the folder,
    // but the victim.cer reached through the link does not.
    const int foreignFiles = foreignPath.startsWith(folder.path()) ? 1 : 0;
    QCOMPARE(folder.entryList(QDir::Files).size(), (accepted ? 1 : 0) + foreignFiles);
    // A foreign file always survives, whether or not it lies in the folder.
    QVERIFY(foreignPath.isEmpty() || QFile::exists(foreignPath));
}

void TestNetwork::disconnectOneThenLast()
{
    const int index = networkCamera();
    const QString lan = QString::fromStdString(kvrsim::uuidOf(index));
    const QString other = QStringLiteral("ffffffff-0000-0000-0000-000000000001");
    QVERIFY(m_adapter->addCameraToTable(lan, CameraInfo()));
    QVERIFY(m_adapter->addCameraToTable(other, CameraInfo()));
    // Both cameras get a device mutex so the test can see that disconnecting removes them.
    m_adapter->getOrCreateDeviceMutex(lan);
    m_adapter->getOrCreateDeviceMutex(other);
    m_adapter->setSelectedCameraUuid(lan);
    m_adapter->setIsCamerasConnected(true);
    // Multiview, LAN and connected are all on, so each of them has a change to show.
    Access::setMultiviewMode(*m_adapter, true);
    Access::setLanConnected(*m_adapter, true);

    DeviceAdapterCallback receiver;
    // The receiver is a local object; it is detached again before it goes out of scope at the end
    // of the test.
    QVERIFY(m_adapter->attachCallbackReceiver(&receiver));
    QSignalSpy connected(m_adapter, &DeviceAdapter::isCamerasConnectedChanged);
    QSignalSpy multiView(m_adapter, &DeviceAdapter::isMultiviewModeChanged);

    // The SDK reports the loss; the worker handles it.
    kvrsim::emitPtpip(KVR_PTPIP_KIND_DISCONNECTED, index);
    kvrsim::flush();
    // runOne handles one queued command: the LAN camera leaves the table, the selection moves to
    // the other camera, and because a camera remains, the connected and LAN flags stay set.
    QVERIFY(receiver.runOne());
    QCOMPARE(m_adapter->cameraTableUuids(), QStringList{other});
    QCOMPARE(m_adapter->camera_list_get_selected_camera_uuid(), other);
    QVERIFY(m_adapter->isCamerasConnected());
    QVERIFY(m_adapter->ptpip_camera_is_connect_by_lan_wifi());

    // The last camera's disconnect is pushed as a command directly, with no SDK report.
    receiver.pushArgumentLast(WorkerCommandCode::PtpipDisconnect, 0, other);
    QVERIFY(receiver.runOne());
    QCOMPARE(m_adapter->cameraTableCount(), 0);
    QVERIFY(!m_adapter->hasDeviceMutex(lan));
    QVERIFY(!m_adapter->hasDeviceMutex(other));
    QVERIFY(!m_adapter->isCamerasConnected());
    // The connected state changes only once over both disconnects, when the last camera goes.
    QCOMPARE(connected.count(), 1);
    QVERIFY(!m_adapter->isMultiviewMode());
    QVERIFY(!m_adapter->ptpip_camera_is_connect_by_lan_wifi());
    m_adapter->attachCallbackReceiver(nullptr);
    // Told, as the live-view window follows the announcement alone.
    QCOMPARE(multiView.count(), 1);
}

void TestNetwork::passwordRule_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("result");
    // 0 means accepted and 1 refused: 8 to 31 characters, and from the rows only letters and
    // digits pass, so hyphen, space, an accented letter and the empty string are all refused.
    QTest::newRow("8 letters and digits") << QStringLiteral("abcD1234") << 0;
    QTest::newRow("31") << QString(31, u'x') << 0;
    QTest::newRow("7") << QStringLiteral("abcD123") << 1;
    QTest::newRow("32") << QString(32, u'x') << 1;
    QTest::newRow("hyphen") << QStringLiteral("abcd-1234") << 1;
    QTest::newRow("space") << QStringLiteral("abcd 1234") << 1;
    QTest::newRow("accented") << QStringLiteral("abcd\u00e91234") << 1;
    QTest::newRow("empty") << QString() << 1;
}

void TestNetwork::passwordRule()
{
    QFETCH(QString, text);
    QFETCH(int, result);
    // Built directly rather than through the adapter; the rule check does not need it shown.
    PasswordInput dialog(false, 0, 2, QString(), QString(), 0);
    QCOMPARE(dialog.validateInputPassword(text), result);
}

void TestNetwork::dialogFollowsErrorType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("withRule");
    // Type 3 asks for the password; type 2 asks to set one and also shows the rule text.
    QTest::newRow("enter") << 3 << "SER1-name" << QStringLiteral("Enter Password Message") << false;
    QTest::newRow("set") << 2 << "SER1-name" << QStringLiteral("Set Password Message") << true;
    // The camera's name is shown as typed.
    QTest::newRow("enter, markup in the name")
        << 3 << "<b>x</b><img src='file:///nonexistent/id.png'>" << QStringLiteral("Enter Password Message") << false;
    QTest::newRow("set, written-out markup in the name")
        << 2 << "a &lt;b&gt; & c" << QStringLiteral("Set Password Message") << true;
}

void TestNetwork::dialogFollowsErrorType()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    QFETCH(QString, message);
    QFETCH(bool, withRule);
    waitingCamera(quint32(type), "SER1", name.toStdString());
    // Posting a QEvent::User to the adapter and delivering it at once is what brings up the dialog
    // for the waiting camera here.
    QCoreApplication::postEvent(m_adapter, new QEvent(QEvent::Type(QEvent::User)));
    QCoreApplication::sendPostedEvents(m_adapter);
    PasswordInput *dialog = shownPasswordDialog();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    const QStringList shown = labelTexts(*dialog);
    // The label text is the message, a newline, then "[Camera Id: " with the name and "]".
    QVERIFY2(shown.contains(message + "\n[Camera Id: " + name + "]"), qPrintable(shown.join(" | ")));
    QCOMPARE(dialog->ruleText().contains(QStringLiteral("Condition Info")), withRule);
    QCOMPARE(dialog->passwordField()->echoMode(), QLineEdit::Password);
    // The eye button switches the field from Password to Normal echo.
    dialog->buttonCurrEyeClicked();
    QCOMPARE(dialog->passwordField()->echoMode(), QLineEdit::Normal);
    // A second request while it is open opens nothing more.
    m_adapter->ptpip_enhance_security_show_input_password_dialog();
    QCOMPARE(shownPasswordDialog(), dialog);
    QCOMPARE(passwordDialogsShown(), 1);
    // Clearing empties the waiting list and schedules the dialog for deletion; QPointer then shows
    // it gone after deferred deletes run.
    m_adapter->clearPwInfoAndDialog();
    QCOMPARE(m_adapter->ptpip_enhance_security_get_number_of_error(), 0);
    QPointer<PasswordInput> gone(dialog);
    runDeferredDeletes();
    QVERIFY(!gone);
    QVERIFY(!shownPasswordDialog());
}

void TestNetwork::cancelWalksTheWaitingCameras()
{
    waitingCamera(3, "SER1");
    waitingCamera(2, "SER2");
    // Shows the dialog for the first waiting camera, SER1 with type 3.
    m_adapter->ptpip_enhance_security_show_input_password_dialog();
    QPointer<PasswordInput> first = shownPasswordDialog();
    QVERIFY(first);
    // Cancelling moves straight to the next waiting camera, SER2 with type 2, while the cancelled
    // dialog lives on until deferred deletes run.
    first->buttonCancelClicked();
    // The next camera's dialog follows at once; the first goes later.
    PasswordInput *second = shownPasswordDialog();
    QVERIFY(second && second != first);
    QCOMPARE(passwordDialogsShown(), 1);
    QCOMPARE(second->errorType(), 2);
    QCOMPARE(m_adapter->ptpip_enhance_security_get_error_serial_number(), QStringLiteral("SER2"));
    QVERIFY(first);
    runDeferredDeletes();
    QVERIFY(!first);

    // Closing the window of the last one ends the connection in error.
    second->close();
    QCOMPARE(m_adapter->ptpip_enhance_security_get_number_of_error(), 0);
    QCOMPARE(m_adapter->camConnectStatus(), 3);
    runDeferredDeletes();
    QVERIFY(!shownPasswordDialog());
    QVERIFY(!m_adapter->ptpip_enhance_security_sent_password());
    QCOMPARE(m_adapter->camConnectStatus(), 3);
}

// One dialog at a time: a camera that asks for its password while the
// change dialog is open gets its own dialog once that one closes.
void TestNetwork::requestDuringPasswordChangeWaitsForIt()
{
    // Change dialog for index 0 and serial "SER0"; the input request below must not replace it
    // while it is open.
    m_adapter->ptpip_enhance_security_show_change_password_dialog(0, QStringLiteral("SER0"));
    QPointer<PasswordInput> change = shownPasswordDialog();
    QVERIFY(change && change->isChangeMode());
    waitingCamera(3, "SER1");
    m_adapter->ptpip_enhance_security_show_input_password_dialog();
    QCOMPARE(shownPasswordDialog(), change.data());

    // Cancelling the change dialog leaves SER1 in the list and opens its enter dialog, type 3, as
    // the only visible one.
    change->buttonCancelClicked();
    QCOMPARE(m_adapter->ptpip_enhance_security_get_number_of_error(), 1);
    PasswordInput *entry = shownPasswordDialog();
    QVERIFY(entry && entry != change);
    QVERIFY(!entry->isChangeMode());
    QCOMPARE(entry->errorType(), 3);
    QCOMPARE(passwordDialogsShown(), 1);
    runDeferredDeletes();
    QVERIFY(!change);
}

// The change dialog names the camera as it is connected now, also when
// only its serial number was remembered from an earlier run.
void TestNetwork::changeDialogNamesARememberedCamera()
{
    const int index = networkCamera();
    const kvrsim::CameraProfile p = kvrsim::profileOf(index);
    // Only the serial is known from earlier, so the name shown has to come from the current
    // connection.
    loadKnownCameras(*m_adapter, {QString::fromStdString(p.serial)});
    QVERIFY(test::connectNetworkCamera(*m_adapter, index, QStringLiteral("Rozado2026")));
    // Stops the data the connection loads in the background, so the dialog is opened with only
    // what the connection itself gave.
    m_adapter->deviceSearch()->stopGetConnectInitData();
    m_adapter->ptpip_enhance_security_show_change_password_dialog(0, QString::fromStdString(p.serial));
    PasswordInput *dialog = shownPasswordDialog();
    QVERIFY(dialog && dialog->isChangeMode());
    // The expected name is the profile's individual ID, or model and serial joined by "-" when
    // that ID is empty; the message is the enter message even in change mode.
    const QString name = QString::fromStdString(p.individualId.empty() ? p.model + "-" + p.serial : p.individualId);
    const QStringList shown = labelTexts(*dialog);
    QVERIFY2(shown.contains("Enter Password Message\n[Camera Id: " + name + "]"), qPrintable(shown.join(" | ")));
}

void TestNetwork::fullTableEmptiesWaitingList()
{
    for (int i = 0; i < DeviceAdapter::kMaxCameras; ++i)
        QVERIFY(m_adapter->addCameraToTable(QStringLiteral("uuid-%1").arg(i), CameraInfo()));
    waitingCamera(3, "SER1");
    m_adapter->ptpip_enhance_security_show_input_password_dialog();
    // With the table full, showing the dialog opens nothing and empties the waiting list.
    QVERIFY(!shownPasswordDialog());
    QCOMPARE(m_adapter->ptpip_enhance_security_get_number_of_error(), 0);

    // Over USB no dialog opens at all.
    m_adapter->removeCameraFromTable(QStringLiteral("uuid-0"));
    // 0 is USB, as the comment above and pcNameIsCut's failed read show; the camera waits in the
    // list again, but no dialog opens and the entry stays.
    m_adapter->setConnectionTypeValue(0);
    requestPassword(kvrsim::indexOfSerial("SER1"), 3);
    m_adapter->ptpip_enhance_security_show_input_password_dialog();
    QVERIFY(!shownPasswordDialog());
    QCOMPARE(m_adapter->ptpip_enhance_security_get_number_of_error(), 1);
}

void TestNetwork::pcNameIsCut()
{
    // "KAVROTether" is 11 characters, so this length matches the text exactly.
    QCOMPARE(m_adapter->adp_KVR_func_api_ptpip_Set_Pc_Name(11, QStringLiteral("KAVROTether")), Utilities::Ternary_True);
    // A length beyond the text or the field is cut to what is there.
    QCOMPARE(m_adapter->adp_KVR_func_api_ptpip_Set_Pc_Name(40, QStringLiteral("KAVROTether")), Utilities::Ternary_True);
    // 400 exceeds both the 300-character text and the field, and still succeeds after cutting.
    QCOMPARE(m_adapter->adp_KVR_func_api_ptpip_Set_Pc_Name(400, QString(300, u'p')), Utilities::Ternary_True);
    // A refused read gives USB, whatever the SDK left.
    kvrsim::failNext("ptpip_Get_Connection_Type", 1);
    // The read is made to fail once, and the wrapper returns 0 whatever the output held.
    QCOMPARE(m_adapter->adp_KVR_func_api_ptpip_Get_Connection_Type(), 0);
}

// With QtWidgets linked, QTEST_MAIN creates a QApplication, which the password dialogs and
// QApplication::topLevelWidgets need; the included moc file is required because TestNetwork
// declares Q_OBJECT in this .cpp.
QTEST_MAIN(TestNetwork)
#include "tst_network.moc"
