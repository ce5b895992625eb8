/*
 * Reads a camera's objects (format, association, size, data, file name) and 6K/4K cut frames. Each
 * read goes through callCamera to the camera given by UUID, or to the selected camera when none is
 * given, and the camera's result byte becomes a Ternary. Whole and partial data reads hold an
 * ObjectReadInFlight guard for the length of the call. readInFlightMs uses the guard's shared
 * counter and start time to tell a close how long the current read has run.
 */
#include "DeviceAdapter.h"
#include "DeviceAdapterCallback.h"

#include <algorithm>
#include <cstring>

namespace kavrotether {

namespace {

// Any nonzero result counts as success and only zero as failure, so callers get a two-way answer.
Utilities::Ternary ternary(quint8 result)
{
    return result != 0 ? Utilities::Ternary_True : Utilities::Ternary_False;
}

// The per-object calls address the selected camera when given no UUID.
QString cameraOf(DeviceAdapter &adapter, const QString &uuid)
{
    return uuid.isEmpty() ? adapter.camera_list_get_selected_camera_uuid() : uuid;
}

// Reads one value of an object; the caller's out-argument gets it (0 when
// the camera did not answer), as every such call of the interface expects.
template<typename Value, typename Out, typename Call>
Utilities::Ternary readValue(Out *out, Call call)
{
    Value value = 0;
    const quint8 r = call(&value);
    if (out)
        *out = Out(value);
    return ternary(r);
}

} // namespace

// Marks a read of an object's data as under way for the close's wait.
class ObjectReadInFlight
{
public:
    // Overlapping reads share one start time, and each new read overwrites it. The age reported is
    // therefore that of the newest read, while the count stays above zero until the last one ends.
    explicit ObjectReadInFlight(DeviceAdapter &adapter) : m_adapter(adapter)
    {
        m_adapter.m_readBeganMs.store(nowMs());
        m_adapter.m_readsInFlight.fetch_add(1);
    }
    // The count drops when the guard leaves scope, so it falls even if the camera call returns
    // early.
    ~ObjectReadInFlight() { m_adapter.m_readsInFlight.fetch_sub(1); }
    ObjectReadInFlight(const ObjectReadInFlight &) = delete;
    ObjectReadInFlight &operator=(const ObjectReadInFlight &) = delete;

    // steady_clock is used so that changes to the wall clock cannot stretch or shrink a read's
    // age.
    static qint64 nowMs()
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }

private:
    DeviceAdapter &m_adapter;
};

// Returns -1 when no read is under way, otherwise the milliseconds since the latest start, floored
// at 0. For example, a start at 1000 and a now of 1250 give 250.
qint64 DeviceAdapter::readInFlightMs() const
{
    if (m_readsInFlight.load() == 0)
        return -1;
    return std::max<qint64>(0, ObjectReadInFlight::nowMs() - m_readBeganMs.load());
}

// The answer stays false unless the lambda runs and the callback receiver reports the handle as
// waiting.
bool DeviceAdapter::transferRequestWaiting(quint32 handle)
{
    bool waiting = false;
    withCallbackReceiver([&](DeviceAdapterCallback &receiver) { waiting = receiver.requestWaiting(handle); });
    return waiting;
}

Utilities::Ternary DeviceAdapter::adp_KVR_func_api_Get_Object_FormatType(uint ObjHandle, uint *pFormatType,
                                                                         QString device_uuid)
{
    return readValue<quint32>(pFormatType, [&](quint32 *value) {
        return callCamera(cameraOf(*this, device_uuid), KVR_func_api_Get_Object_FormatType, quint32(ObjHandle), value);
    });
}

Utilities::Ternary DeviceAdapter::adp_KVR_func_api_Get_Object_AssociatType(uint ObjHandle, uint *pAssociatType,
                                                                           QString device_uuid)
{
    return readValue<quint32>(pAssociatType, [&](quint32 *value) {
        return callCamera(cameraOf(*this, device_uuid), KVR_func_api_Get_Object_AssociatType, quint32(ObjHandle),
                          value);
    });
}

Utilities::Ternary DeviceAdapter::adp_KVR_func_api_Get_Object_AssociatDesc(uint ObjHandle, uint *pAssociatDesc,
                                                                           QString device_uuid)
{
    return readValue<quint32>(pAssociatDesc, [&](quint32 *value) {
        return callCamera(cameraOf(*this, device_uuid), KVR_func_api_Get_Object_AssociatDesc, quint32(ObjHandle),
                          value);
    });
}

Utilities::Ternary DeviceAdapter::adp_KVR_func_api_Get_Object_DataSize(uint ObjHandle, quint64 *pDataSize,
                                                                       QString device_uuid)
{
    // The size is read as a 64-bit value, so objects larger than 4 GiB are reported whole.
    return readValue<uint64_t>(pDataSize, [&](uint64_t *value) {
        return callCamera(cameraOf(*this, device_uuid), KVR_func_api_Get_Object_DataSize, quint32(ObjHandle), value);
    });
}

Utilities::Ternary DeviceAdapter::adp_KVR_func_api_Get_Object(uint ObjHandle, uchar *lpStoreBufAdder, uint StoreBufSize,
                                                              QString device_uuid)
{
    // The guard lives for the whole camera call, so a close waiting on reads sees this one until
    // the data is in or the call fails.
    const ObjectReadInFlight reading(*this);
    return ternary(callCamera(cameraOf(*this, device_uuid), KVR_func_api_Get_Object, quint32(ObjHandle),
                              lpStoreBufAdder, quint32(StoreBufSize)));
}

Utilities::Ternary DeviceAdapter::adp_KVR_func_api_Get_Partial_Object(uint ObjHandle, uchar *lpStoreBufAdder,
                                                                      uint ui32_DataOffset, uint u32_SplitTransferBytes,
                                                                      QString device_uuid)
{
    const ObjectReadInFlight reading(*this);
    return ternary(callCamera(cameraOf(*this, device_uuid), KVR_func_api_Get_Partial_Object, quint32(ObjHandle),
                              lpStoreBufAdder, quint32(ui32_DataOffset), quint32(u32_SplitTransferBytes)));
}

// Same as the partial read above, but the offset goes to the camera as 64 bits, so chunks past 4
// GiB can be addressed.
Utilities::Ternary DeviceAdapter::adp_KVR_func_api_Get_Partial_ObjectEx(uint ObjHandle, uchar *lpStoreBufAdder,
                                                                        quint64 ui64_DataOffset,
                                                                        uint u32_SplitTransferBytes,
                                                                        QString device_uuid)
{
    const ObjectReadInFlight reading(*this);
    return ternary(callCamera(cameraOf(*this, device_uuid), KVR_func_api_Get_Partial_ObjectEx, quint32(ObjHandle),
                              lpStoreBufAdder, uint64_t(ui64_DataOffset), quint32(u32_SplitTransferBytes)));
}

Utilities::Ternary DeviceAdapter::adp_KVR_func_api_Skip_Object_Transfer(uint ObjHandle, QString device_uuid)
{
    return ternary(callCamera(cameraOf(*this, device_uuid), KVR_func_api_Skip_Object_Transfer, quint32(ObjHandle)));
}

Utilities::Ternary DeviceAdapter::adp_KVR_func_api_Get_Object_FileName(uint ObjHandle,
                                                                       KVR_STRUCT_PTP_ARRAY_STRING *pFileName,
                                                                       QString device_uuid)
{
    return ternary(
        callCamera(cameraOf(*this, device_uuid), KVR_func_api_Get_Object_FileName, quint32(ObjHandle), pFileName));
}

// On failure this returns an empty string and sets *named to false. On success the name is the
// bytes up to the first NUL, or the whole buffer if there is none, read as UTF-8. Zeroing the
// record first means a short answer is still terminated.
QString DeviceAdapter::objectFileName(uint handle, const QString &uuid, bool *named)
{
    KVR_STRUCT_PTP_ARRAY_STRING record;
    std::memset(&record, 0, sizeof record);
    const bool ok = adp_KVR_func_api_Get_Object_FileName(handle, &record, uuid) == Utilities::Ternary_True;
    if (named)
        *named = ok;
    return ok ? QString::fromUtf8(record.text, int(qstrnlen(record.text, sizeof record.text))) : QString();
}

// The frame count is written even when the call fails, and in that case it is 0.
Utilities::Ternary DeviceAdapter::adp_KVR_func_api_4k6k_Cutting_GetNumOfFrames(uint *pulParam,
                                                                               const QString &device_uuid)
{
    quint32 value = 0;
    const quint8 r = callCamera(cameraOf(*this, device_uuid), KVR_func_api_4k6k_Cutting_GetNumOfFrames, &value);
    if (pulParam)
        *pulParam = value;
    return ternary(r);
}

// Always addresses the selected camera. *pJpegSize is passed in as the size and replaced with the
// value the call leaves. A null pointer sends 0 and gets nothing back.
Utilities::Ternary DeviceAdapter::adp_KVR_func_api_4k6k_Cutting_Get_StreamFrame_data(uchar *pJpegBuf, uint *pJpegSize)
{
    quint32 size = pJpegSize ? quint32(*pJpegSize) : 0;
    const quint8 r = callSelectedCamera(KVR_func_api_4k6k_Cutting_Get_StreamFrame_data, pJpegBuf, &size);
    if (pJpegSize)
        *pJpegSize = size;
    return ternary(r);
}

} // namespace kavrotether
