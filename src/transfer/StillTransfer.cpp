#include "StillTransfer.h"

#include "ObjectCopy.h"
#include "ObjectNaming.h"
#include "ObjectStream.h"
#include "SafeFileWriter.h"
#include "TransferAccount.h"
#include "camera/DeviceAdapter.h"
#include "core/ApplicationData.h"

#include <memory>

namespace kavrotether {

namespace {

bool isTrue(Utilities::Ternary t)
{
    return t == Utilities::Ternary_True;
}

// The settings leave the picture on the camera: once the camera is told,
// the picture is the camera's.
void keepOnCamera(DeviceAdapter *adapter, uint handle, const QString &uuid, TransferAccount &account)
{
    account.step(QStringLiteral("the camera could not be told to keep the picture"));
    if (isTrue(adapter->adp_KVR_func_api_Skip_Object_Transfer(handle, uuid)))
        account.close();
}

// Whether the camera's card keeps a picture the computer does not take:
// not where the computer is the only store (the camera's file target or
// the store location "PC"), nor without a usable card. A read the camera
// does not answer counts as keeping nothing, so the picture is saved
// rather than lost.
bool cardKeeps(DeviceAdapter *adapter, const QString &uuid)
{
    DeviceAdapter::StatusOfCards cards = DeviceAdapter::STOC_Undef;
    Utilities::FileTarget target = Utilities::FLTG_Unknown;
    return adapter->adp_KVR_func_api_GetStatusOfCards(&cards, uuid) == 1 && cards == DeviceAdapter::STOC_Normal
           && isTrue(adapter->adp_KVR_func_api_SetupFilesConfig_Get_Target(&target, uuid))
           && target != Utilities::FLTG_PcOnly
           && DeviceAdapter::cardKeepsPictures(adapter->camera_list_get_camera_serialNo_DisplayList(uuid));
}

// The shot the picture belongs to (its association descriptor); false ends
// the save, as does a picture of no bytes.
bool shotOf(DeviceAdapter *adapter, uint handle, quint64 size, const QString &uuid, uint &desc,
            TransferAccount &account)
{
    if (!hasBytes(size, account))
        return false;
    account.step(QStringLiteral("the camera did not tell the picture's shot"));
    return isTrue(adapter->adp_KVR_func_api_Get_Object_AssociatDesc(handle, &desc, uuid));
}

} // namespace

void ObjectReqTransfer::RequestInterruption()
{
    std::lock_guard<std::mutex> g(m_lock);
    m_interrupted = true;
}

bool ObjectReqTransfer::interrupted() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_interrupted;
}

// The files of one shot (same non-zero descriptor) share the number the
// first of them took, whichever arrives first.
bool ObjectReqTransfer::takesNewNumber(uint format, uint desc, bool rawOnly, const QString &uuid)
{
    if (desc == 0 && (format == naming::FormatJpeg || (format == naming::FormatRaw && rawOnly)))
        return true;
    DeviceAdapter *adapter = ApplicationData::getDeviceAdapter();
    if (adapter->camera_list_get_objAssociatDesc(uuid) == desc)
        return false;
    adapter->camera_list_set_objAssociatDesc(uuid, desc);
    return true;
}

void ObjectReqTransfer::saveObject(uint handle, uint format, quint64 size, uint associationType, const QString &uuid,
                                   TransferAccount &account)
{
    if (format == naming::FormatRaw) {
        saveRAW(handle, format, size, associationType, uuid, account);
        return;
    }
    DeviceAdapter *adapter = ApplicationData::getDeviceAdapter();
    DeviceAdapter::StatusOfCards cards = DeviceAdapter::STOC_Undef;
    Utilities::FileTarget target = Utilities::FLTG_Unknown;
    account.step(QStringLiteral("the camera did not tell its card status or file target"));
    if (adapter->adp_KVR_func_api_GetStatusOfCards(&cards, uuid) != 1
        || !isTrue(adapter->adp_KVR_func_api_SetupFilesConfig_Get_Target(&target, uuid)))
        return;
    // Without a usable card the computer keeps the picture whatever the
    // target says: it would be lost otherwise.
    const bool pcReceives = target == Utilities::FLTG_PcAndCamera || target == Utilities::FLTG_PcOnly;
    if (cards == DeviceAdapter::STOC_Normal && !pcReceives) {
        keepOnCamera(adapter, handle, uuid, account);
        return;
    }
    uint desc = 0;
    if (!shotOf(adapter, handle, size, uuid, desc, account))
        return;
    const bool newNumber = takesNewNumber(format, desc, false, uuid);
    const QString path = save(handle, naming::FormatJpeg, size, newNumber, uuid, account);
    if (!path.isEmpty() && associationType == 0)
        m_copy.publishSavedPath(path);
}

void ObjectReqTransfer::saveRAW(uint handle, uint format, quint64 size, uint associationType, const QString &uuid,
                                TransferAccount &account)
{
    saveChunked(Kind::Raw, handle, format, size, associationType, uuid, account);
}

void ObjectReqTransfer::saveHLG(uint handle, uint format, quint64 size, uint associationType, const QString &uuid,
                                TransferAccount &account)
{
    saveChunked(Kind::Hlg, handle, format, size, associationType, uuid, account);
}

void ObjectReqTransfer::saveHEIF(uint handle, uint format, quint64 size, uint associationType, const QString &uuid,
                                 TransferAccount &account)
{
    saveChunked(Kind::Heif, handle, format, size, associationType, uuid, account);
}

QString ObjectReqTransfer::save(uint handle, uint format, quint64 size, bool newNumber, const QString &uuid,
                                TransferAccount &account)
{
    DeviceAdapter *adapter = ApplicationData::getDeviceAdapter();
    // The running number is stored once the picture is out.
    runningNumber::PersistAtEnd persist([this] { return interrupted(); });
    NamedFile file;
    if (!nameObject(format, int(handle), newNumber, uuid, file, false)) {
        account.fail(QStringLiteral("no folder or name for a picture"), ObjectCopy::TF_Folder);
        return QString();
    }
    account.setName(file.cameraName);
    SafeFileWriter writer(file.filePath);
    if (!writer.open()) {
        account.fail(writer.errorString(), ObjectCopy::writeFailure(writer));
        return QString();
    }
    ChunkBuffer buffer;
    StreamOutcome outcome = StreamOutcome::Done;
    // A JPEG is read in one piece; a camera's size is not trusted with one
    // allocation, so large stills take the chunked path.
    if (format == naming::FormatJpeg && size <= ObjectCopy::kChunkSize) {
        uchar *data = buffer.reserve(size);
        const bool read = isTrue(adapter->adp_KVR_func_api_Get_Object(handle, data, uint(size), uuid));
        if (interrupted())
            outcome = StreamOutcome::Interrupted;
        else if (!read)
            outcome = StreamOutcome::ReadFailed;
        else if (!writer.write(data, qint64(size)))
            outcome = StreamOutcome::WriteFailed;
    } else {
        outcome = streamObject({adapter, uuid, handle, size, false}, writer, buffer, [this] { return interrupted(); });
    }
    if (outcome == StreamOutcome::Done
        && m_copy.moveSavedIntoPlace(uuid, int(handle), [&] { return commitNamed(writer, file); })) {
        account.close();
        return file.filePath;
    }
    writer.abort();
    if (outcome == StreamOutcome::ReadFailed)
        account.fail(QStringLiteral("the camera did not deliver the picture"), ObjectCopy::TF_CameraRead);
    else if (outcome != StreamOutcome::Interrupted)
        account.fail(writer.errorString(), ObjectCopy::writeFailure(writer));
    return QString();
}

void ObjectReqTransfer::saveChunked(Kind kind, uint handle, uint format, quint64 size, uint associationType,
                                    const QString &uuid, TransferAccount &account)
{
    static constexpr struct
    {
        uint format;
        int maskBit;
    } kKinds[] = {{naming::FormatRaw, DeviceAdapter::CM_RAW},
                  {naming::FormatHlg, DeviceAdapter::CM_HLG},
                  {naming::FormatHeif, DeviceAdapter::CM_HEIF}};
    const auto &kindRow = kKinds[int(kind)];
    if (format != kindRow.format)
        return;
    DeviceAdapter *adapter = ApplicationData::getDeviceAdapter();
    const quint16 mask = adapter->getCopyPcMaskValByUUID(uuid);
    // The mask follows the quality as it is now, which may have changed
    // since the shot (a RAW on its way when the quality turned to JPEG):
    // where the card keeps nothing, the computer takes what comes.
    if (!(mask & kindRow.maskBit) && cardKeeps(adapter, uuid)) {
        keepOnCamera(adapter, handle, uuid, account);
        return;
    }
    uint desc = 0;
    if (!shotOf(adapter, handle, size, uuid, desc, account))
        return;
    Utilities::ImgInfoQuality quality = Utilities::ImgInfoQ_Unknown;
    if (kind == Kind::Raw)
        adapter->adp_KVR_func_api_ImageInfo_Get_ImageQuality(&quality, uuid);
    const bool newNumber = takesNewNumber(format, desc, quality == Utilities::ImgInfoQ_Raw, uuid);
    const QString path = save(handle, format, size, newNumber, uuid, account);
    if (path.isEmpty())
        return;

    bool preview = false;
    if (kind == Kind::Raw) {
        adapter->adp_KVR_func_api_ImageInfo_Get_ImageQuality(&quality, uuid);
        int hlg = DeviceAdapter::HlgShootingType_OFF;
        if (quality == Utilities::ImgInfoQ_Raw || quality == Utilities::ImgInfoQ_Raw_Heif_Fine
            || quality == Utilities::ImgInfoQ_Raw_Heif_Std)
            adapter->adp_KVR_func_api_RecInfo_HLG_Get_Cfg(&hlg, uuid);
        const bool hlgOff = hlg == DeviceAdapter::HlgShootingType_Unknown || hlg == DeviceAdapter::HlgShootingType_OFF;
        preview = hlgOff ? associationType == 0 : !(mask & (DeviceAdapter::CM_JPEG | DeviceAdapter::CM_HLG));
    } else if (kind == Kind::Hlg) {
        preview = associationType == 0 || !(mask & (DeviceAdapter::CM_JPEG | DeviceAdapter::CM_RAW));
    } else {
        preview = associationType == 0;
    }
    if (preview)
        m_copy.publishSavedPath(path);
}

} // namespace kavrotether
