// DeviceAdapter: passwords of network cameras. The cameras waiting for a
// password, the password dialog, and the saved scrambled passwords ("Cpl").

#include "DeviceAdapter.h"

#include <QApplication>

#include <algorithm>

#include "PasswordInput.h"
#include "core/ModalWindowKeeper.h"

namespace kavrotether {

void DeviceAdapter::ptpip_enhance_security_update_pw_list(QString serialNo, QString encryptionPw)
{
    {
        QMutexLocker g(&d->savedPasswordMapLock);
        d->savedPasswordMap.insert(serialNo, encryptionPw);
    }
    auto file = DeviceAdapterData::openPasswordFile();
    file->setValue(serialNo, encryptionPw);
    DeviceAdapterData::saveFile(*file);
}

QString DeviceAdapter::ptpip_enhance_security_get_saved_password(QString serialNo)
{
    QMutexLocker g(&d->savedPasswordMapLock);
    return d->savedPasswordMap.value(serialNo);
}

ulong DeviceAdapter::ptpip_enhance_security_get_device_encryption_key(QString serialNo)
{
    QMutexLocker g(&d->networkStateLock);
    return ulong(d->deviceKeyMap.value(serialNo, 0));
}

int DeviceAdapter::ptpip_enhance_security_get_number_of_error()
{
    QMutexLocker g(&d->networkStateLock);
    return int(d->passwordErrorList.size());
}

namespace {

// A widget needs a widget application; without one (a program or test that
// runs without windows) no dialog can be shown.
bool canShowWidgets()
{
    return qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr;
}

// The first waiting camera, or an empty entry.
DeviceAdapterData::PasswordErrorEntry firstEntry(DeviceAdapterData &data)
{
    QMutexLocker g(&data.networkStateLock);
    return data.passwordErrorList.isEmpty() ? DeviceAdapterData::PasswordErrorEntry() : data.passwordErrorList.first();
}

// The dialog comes when the camera asks, not when the photographer does:
// typing in another program, the keys would go into its field and a Return
// would send them to the camera. It then waits, asking for attention.
void takeKeyboardIfOurs(QWidget *dialog)
{
    if (ModalWindowKeeper::programHasKeyboard())
        dialog->activateWindow();
    else
        QApplication::alert(dialog);
}

} // namespace

int DeviceAdapter::ptpip_enhance_security_get_error_device_index()
{
    return int(firstEntry(*d).devIndex);
}

int DeviceAdapter::ptpip_enhance_security_get_error_type()
{
    return int(firstEntry(*d).errorType);
}

ulong DeviceAdapter::ptpip_enhance_security_get_error_encryption_key()
{
    return ulong(firstEntry(*d).deviceKey);
}

QString DeviceAdapter::ptpip_enhance_security_get_error_friendly_name()
{
    return firstEntry(*d).friendlyName;
}

QString DeviceAdapter::ptpip_enhance_security_get_error_serial_number()
{
    return firstEntry(*d).serialNo;
}

void DeviceAdapter::ptpip_enhance_security_show_input_password_dialog()
{
    if (connectionType() == kConnectionUsb)
        return;
    if (cameraTableCount() >= kMaxCameras) {
        {
            QMutexLocker g(&d->networkStateLock);
            d->passwordErrorList.clear();
        }
        ptpip_enhance_security_close_password_dialog();
        return;
    }
    if (passwordDialog || !canShowWidgets())
        return;
    const DeviceAdapterData::PasswordErrorEntry entry = firstEntry(*d);
    auto *dialog = new PasswordInput(false, int(entry.devIndex), int(entry.errorType), entry.friendlyName,
                                     entry.serialNo, ulong(entry.deviceKey));
    passwordDialog = dialog;
    dialog->showDialog();
    takeKeyboardIfOurs(dialog);
}

void DeviceAdapter::ptpip_enhance_security_show_change_password_dialog(int devIndex, QString serialNo)
{
    if (connectionType() == kConnectionUsb || passwordDialog || !canShowWidgets())
        return;
    // The name is the connected camera's: an entry remembered from an
    // earlier run holds its serial number alone.
    QString name;
    for (int i = 0; i < camera_list_number_of_camera(); ++i) {
        if (camConnectDeviceStatus(i) != Utilities::Ternary_True || !camera_list_get_camera_power_mode(i))
            continue;
        if (camera_list_get_camera_serial_number(i) != serialNo)
            continue;
        name = camera_list_get_camera_individual_id(i);
        if (name.isEmpty())
            name = camera_list_get_camera_modelName(i);
        break;
    }
    auto *dialog = new PasswordInput(true, devIndex, 0, name, serialNo, 0);
    passwordDialog = dialog;
    dialog->showDialog();
    takeKeyboardIfOurs(dialog);
}

void DeviceAdapter::ptpip_enhance_security_active_password_dialog()
{
    if (auto *dialog = qobject_cast<QWidget *>(passwordDialog))
        takeKeyboardIfOurs(dialog);
}

void DeviceAdapter::ptpip_enhance_security_close_password_dialog()
{
    QObject *dialog = passwordDialog;
    passwordDialog = nullptr;
    // Called from inside the dialog's own handlers: it goes once they and
    // the event in progress have returned.
    if (dialog)
        dialog->deleteLater();
}

bool DeviceAdapter::ptpip_enhance_security_sent_password()
{
    {
        QMutexLocker g(&d->networkStateLock);
        if (!d->passwordErrorList.isEmpty()) {
            d->passwordErrorList.removeFirst();
            if (!d->passwordErrorList.isEmpty())
                return true;
        }
    }
    if (cameraTableCount() > 0) {
        if (camConnectStatus() == Utilities::CamConnectSts_Connecting)
            m_deviceSearch.startGetConnectInitData();
        return false;
    }
    // No camera connected: the connection ends in error, announced once.
    if (camConnectStatus() != Utilities::CamConnectSts_Error)
        setCamConnectStatusValue(Utilities::CamConnectSts_Error);
    return false;
}

void DeviceAdapter::clearPwInfoAndDialog()
{
    {
        QMutexLocker g(&d->networkStateLock);
        d->passwordErrorList.clear();
    }
    ptpip_enhance_security_close_password_dialog();
}

namespace {

// The camera has an entry waiting for its password at `from` or later.
bool passwordWaitsFrom(DeviceAdapterData &data, qsizetype from, int devIndex)
{
    QMutexLocker g(&data.networkStateLock);
    const auto &list = data.passwordErrorList;
    return list.size() > from
           && std::any_of(
               list.cbegin() + from, list.cend(),
               [devIndex](const DeviceAdapterData::PasswordErrorEntry &e) { return int(e.devIndex) == devIndex; });
}

} // namespace

bool DeviceAdapter::isPasswordAskedAgain(int devIndex)
{
    return passwordWaitsFrom(*d, 1, devIndex);
}

bool DeviceAdapter::isPasswordAwaited(int devIndex)
{
    return passwordWaitsFrom(*d, 0, devIndex);
}

bool DeviceAdapter::isCheckingPtpipEnhanceSecurityInfo()
{
    QMutexLocker g(&d->networkStateLock);
    return !d->passwordErrorList.isEmpty();
}

} // namespace kavrotether
