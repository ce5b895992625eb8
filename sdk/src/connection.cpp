// Discovery, selection, sessions and the network configuration.
#include "sim.h"

#include <cstdio>
#include <cstring>
#include <cwchar>

using namespace kvrsim_internal;

namespace kvrsim_internal {

// Turns the simulated cameras into what the C interface reports and accepts, then implements
// discovery, selection, sessions and the network settings over the shared library state. The
// reported forms are the UUID, device path, device key, scrambled password and packed device
// records. USB discovery fills the caller's list at once. A LAN search posts one ptpip record per
// camera found and ends through endSearch, whether by a stop, a new search or its timer, so each
// search posts one end event. A camera must be selected with SelectPnPDevice, which checks TLS and
// password state for LAN cameras, before OpenSession succeeds; CloseSession keeps the selection
// and CloseDevice drops it.
std::string makeUuid(int index, int generation)
{
    char text[40];
    // The generation is cut to its low 12 bits, three hex digits, and the index fills twelve:
    // index 3 at generation 1 gives a third group of 4001 and a last group of 000000000003, so a
    // renewed generation yields a different UUID for the same index.
    std::snprintf(text, sizeof text, "4b565253-494d-4%03x-8000-%012x", static_cast<unsigned>(generation) & 0xFFFu,
                  static_cast<unsigned>(index));
    return text;
}

// The path is the serial number itself: a caller that takes the tail of the
// path as the camera's serial number finds exactly the one the camera
// reports through its device information.
std::wstring makeDevicePath(const Camera &camera)
{
    std::wstring path;
    // Each byte is widened on its own, so an ASCII serial maps one character to one character,
    // while a multi-byte UTF-8 serial would become one wide character per byte.
    for (char ch : camera.profile.serial)
        path.push_back(static_cast<wchar_t>(static_cast<unsigned char>(ch)));
    return path;
}

uint32_t deviceKey(const Camera &camera)
{
    const std::string &mac = camera.profile.mac;
    // Only the last eight characters count, since eight hex digits fill the 32-bit key: MAC
    // 0080F0A1B2C3 gives the tail F0A1B2C3 and key 0xF0A1B2C3; a shorter MAC is used whole.
    const std::string tail = mac.size() > 8 ? mac.substr(mac.size() - 8) : mac;
    uint32_t key = 0;
    for (char ch : tail) {
        int digit;
        // Any character that is not a hex digit, such as a colon separator, makes the whole key 0
        // rather than being skipped.
        if (ch >= '0' && ch <= '9')
            digit = ch - '0';
        else if (ch >= 'A' && ch <= 'F')
            digit = ch - 'A' + 10;
        else if (ch >= 'a' && ch <= 'f')
            digit = ch - 'a' + 10;
        else
            return 0;
        key = (key << 4) | static_cast<uint32_t>(digit);
    }
    return key;
}

// The camera checks a password in the form the application sends it: the
// UTF-8 bytes (at most 31) padded with 0xFF to whole groups of four, each
// group read big-endian, XORed with the device key and written
// little-endian, as upper-case hexadecimal text.
std::string scramble(const std::string &password, uint32_t key)
{
    uint8_t buffer[32] = {};
    // The password is cut at its first NUL byte and at 31 bytes, so the 32-byte buffer always has
    // room for the padding.
    const size_t n = std::min<size_t>(strnlen(password.c_str(), 31), 31);
    std::memcpy(buffer, password.data(), n);
    // m rounds n up to a multiple of four: 5 bytes become 8, 31 become 32, and an empty password
    // gives no groups and an empty result.
    const size_t m = (n + 3) / 4 * 4;
    for (size_t i = n; i < m; ++i)
        buffer[i] = 0xFF;
    std::string out;
    char hex[3];
    for (size_t g = 0; g < m; g += 4) {
        // Example: the group a, b, c, d reads as 0x61626364; with key 0 the emitted text is
        // 64636261, because the lowest byte is written first.
        const uint32_t word = (uint32_t(buffer[g]) << 24) | (uint32_t(buffer[g + 1]) << 16)
                              | (uint32_t(buffer[g + 2]) << 8) | uint32_t(buffer[g + 3]);
        const uint32_t x = word ^ key;
        for (int b = 0; b < 4; ++b) {
            std::snprintf(hex, sizeof hex, "%02X", (x >> (8 * b)) & 0xFFu);
            out += hex;
        }
    }
    return out;
}

namespace {

// Records are packed and may sit at any address: fields are written by
// copying bytes, never through a typed pointer to a member.
// Names are UTF-8 inside the library and whole characters in the record: a
// byte that starts no valid sequence becomes U+FFFD.
void copyUcs4(void *dst, void *lengthField, const std::string &text)
{
    // Zero-filled, and at most 255 characters are stored, so the last slot always stays 0; the
    // whole array is copied, so dst must hold 256 32-bit values.
    uint32_t chars[256] = {};
    uint32_t n = 0;
    size_t i = 0;
    while (i < text.size() && n < 255) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        int more = 0;
        uint32_t cp = lead;
        // The lead byte sets the length: F0 to F4 start four bytes, E0 to EF three, C2 to DF two,
        // and bytes below 80 stand alone; 80 to C1 and F5 to FF start nothing valid.
        if (lead >= 0xF0 && lead <= 0xF4) {
            more = 3;
            cp = lead & 0x07u;
        } else if (lead >= 0xE0) {
            more = lead <= 0xEF ? 2 : -1;
            cp = lead & 0x0Fu;
        } else if (lead >= 0xC2) {
            more = 1;
            cp = lead & 0x1Fu;
        } else if (lead >= 0x80) {
            more = -1;
        }
        // A sequence that would run past the end of the text is invalid, so a cut-off tail becomes
        // one U+FFFD per byte.
        bool ok = more >= 0 && i + static_cast<size_t>(more) < text.size();
        for (int k = 1; ok && k <= more; ++k) {
            const unsigned char c = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            if ((c & 0xC0u) != 0x80u)
                ok = false;
            else
                cp = (cp << 6) | (c & 0x3Fu);
        }
        // Overlong forms, values above U+10FFFF and UTF-16 surrogates are refused: E0 80 80
        // decodes to 0, below 0x800, so it yields U+FFFD.
        if (ok && more > 0
            && (cp < (more == 1   ? 0x80u
                      : more == 2 ? 0x800u
                                  : 0x10000u)
                || cp > 0x10FFFFu || (cp >= 0xD800u && cp <= 0xDFFFu)))
            ok = false;
        // On failure only the lead byte is consumed and the following bytes are decoded afresh; C3
        // A9 instead decodes to U+00E9 and consumes both bytes.
        chars[n++] = ok ? cp : 0xFFFDu;
        i += ok ? static_cast<size_t>(more) + 1 : 1;
    }
    std::memcpy(dst, chars, sizeof chars);
    // The length field counts characters, not UTF-8 bytes.
    std::memcpy(lengthField, &n, sizeof n);
}

template<size_t N>
void copyText(char (&dst)[N], const std::string &text)
{
    // Zero-fills first and copies at most N-1 bytes, so the field always ends in a NUL and longer
    // text is cut silently.
    std::memset(dst, 0, N);
    std::memcpy(dst, text.data(), std::min(text.size(), N - 1));
}

bool matchesCondition(const Camera &camera)
{
    const std::string &model = lib().searchModel;
    // An empty model, as SetSearchCondition stores for a null name, matches every camera;
    // otherwise the model name must match exactly.
    return model.empty() || camera.profile.model == model;
}

// Rebuilds the list from scratch with present USB cameras in library order; each devicePath entry
// points into the camera's own string and stays valid only while that string is not changed or
// destroyed.
void enumerateUsb(KVR_CONNECT_DEVICE_INFO &list)
{
    list.count = 0;
    list.reserved = 0;
    for (auto &cam : lib().cameras) {
        // The limit is tested before returnAfterRestart, so cameras beyond a full list are not
        // visited at all.
        if (list.count >= KVR_MAX_DEVICES)
            break;
        returnAfterRestart(*cam);
        if (cam->profile.connection != kvrsim::Connection::Usb || !cam->present)
            continue;
        fillDevInfo(*cam, list.devices[list.count]);
        list.devicePath[list.count] = cam->devicePath.c_str();
        ++list.count;
    }
}

} // namespace

void fillDevInfo(const Camera &camera, KVR_DEVINFO &info)
{
    // Zeroing first leaves unused bytes, including the name slots past each name, at zero;
    // devIndex is the value SelectPnPDevice and the certificate calls look the camera up by.
    std::memset(&info, 0, sizeof info);
    info.devIndex = static_cast<uint32_t>(camera.index);
    copyUcs4(info.makerName, &info.makerNameLength, camera.profile.maker);
    copyUcs4(info.modelName, &info.modelNameLength, camera.profile.model);
}

void fillPtpipRecord(const Camera &camera, KVR_PTPIP_CONNECT_DEVICE_INFO &record)
{
    std::memset(&record, 0, sizeof record);
    record.devIndex = static_cast<uint32_t>(camera.index);
    copyUcs4(record.makerName, &record.makerNameLength, camera.profile.maker);
    copyUcs4(record.modelName, &record.modelNameLength, camera.profile.model);
    copyText(record.friendlyName, camera.profile.friendlyName);
    // Lengths are measured on the copied and possibly cut field, so they never exceed what the
    // record holds.
    record.friendlyNameLength = static_cast<uint32_t>(strnlen(record.friendlyName, 255));
    record.tls = camera.profile.tls ? 1 : 0;
    copyText(record.certFilePath, camera.certFilePath);
    copyText(record.ipAddress, camera.profile.ip);
    // The date field always gets the same fixed text.
    copyText(record.date, std::string("Wed, 09 Dec 2026 04:00:00 GMT"));
    copyText(record.serialNo, camera.profile.serial);
    record.serialNoLength = static_cast<uint32_t>(strnlen(record.serialNo, 255));
    copyText(record.macAddress, camera.profile.mac);
    record.macAddressLength = static_cast<uint32_t>(strnlen(record.macAddress, 31));
    record.wifi = camera.profile.wifi ? 1 : 0;
}

void endSearch(uint32_t kind)
{
    Library &l = lib();
    // Does nothing when no search runs, so whichever of a stop, a new search or the timer comes
    // first posts the only end event; the others find searchRunning false.
    if (!l.searchRunning)
        return;
    l.searchRunning = false;
    if (l.searchTimer) {
        l.scheduler.cancel(l.searchTimer);
        l.searchTimer = 0;
    }
    postPtpip(kind, nullptr, 0, std::string());
    // Wakes waitNetworkSearchEnded, which waits for searchRunning to turn false.
    l.searchEnded.notify_all();
}

} // namespace kvrsim_internal

namespace {

void startNetworkSearch()
{
    Library &l = lib();
    // A search still running is ended first with SEARCH_STOPPED, so a new search never overlaps an
    // old one.
    endSearch(KVR_PTPIP_KIND_SEARCH_STOPPED);
    l.searchRunning = true;
    // The serial ties the timer to this search: a timer left from an earlier search finds a
    // different serial and posts nothing.
    const uint64_t serial = ++l.searchSerial;
    for (auto &cam : l.cameras) {
        returnAfterRestart(*cam);
        if (cam->profile.connection != kvrsim::Connection::Lan || !cam->present || cam->lost)
            continue;
        if (!matchesCondition(*cam))
            continue;
        KVR_PTPIP_CONNECT_DEVICE_INFO record;
        fillPtpipRecord(*cam, record);
        // Found cameras are posted at once, FOUND_CONNECTED for one already in session; the search
        // then stays running until searchMs passes or it is stopped.
        postPtpip(cam->inSession ? KVR_PTPIP_KIND_FOUND_CONNECTED : KVR_PTPIP_KIND_FOUND, &record, 0, cam->uuid);
    }
    l.searchTimer = l.scheduler.schedule(static_cast<int>(l.searchMs), [serial] {
        // The timer runs later on the scheduler, so it takes the state lock itself before reading
        // the search fields.
        std::lock_guard<std::recursive_mutex> g(lib().state);
        if (lib().searchRunning && lib().searchSerial == serial)
            endSearch(KVR_PTPIP_KIND_SEARCH_TIMEOUT);
    });
}

// Clears session and live view on every camera; with device set it also drops every selection.
// Returns 1 as the call's result.
uint8_t closeEverything(bool device)
{
    for (auto &cam : lib().cameras) {
        cam->inSession = false;
        cam->liveView = false;
        if (device)
            cam->selected = false;
    }
    return 1;
}

bool isAll(const char *uuid)
{
    // Only the exact spellings All and ALL name every camera; a null uuid does not.
    return uuid && (std::strcmp(uuid, "All") == 0 || std::strcmp(uuid, "ALL") == 0);
}

} // namespace

extern "C" {

uint8_t KVR_func_api_GetPnPDeviceInfo(KVR_CONNECT_DEVICE_INFO *list, uint32_t *err)
{
    KVR_GLOBAL_CALL(err);
    if (!list)
        return call.fail(KVR_ERR_INVALID_PARAM);
    // In LAN mode the list stays empty and the results arrive as ptpip events from the search.
    if (lib().connectionType == KVR_CONNECTION_LAN) {
        list->count = 0;
        startNetworkSearch();
        return call.succeed();
    }
    enumerateUsb(*list);
    return call.succeed();
}

uint8_t KVR_func_api_Search_Device(KVR_CONNECT_DEVICE_INFO *list, uint32_t *err)
{
    KVR_GLOBAL_CALL(err);
    if (!list)
        return call.fail(KVR_ERR_INVALID_PARAM);
    // Enumerates USB cameras whatever the connection type is set to.
    enumerateUsb(*list);
    return call.succeed();
}

uint8_t KVR_func_api_IsConnectedUSBDevice(const wchar_t *devicePath, char *uuid)
{
    KVR_GLOBAL_CALL(nullptr);
    if (!devicePath || !uuid)
        return call.fail(KVR_ERR_INVALID_PARAM);
    for (auto &cam : lib().cameras) {
        if (cam->profile.connection == kvrsim::Connection::Usb && cam->inSession && !cam->lost
            && cam->devicePath == std::wstring(devicePath, wcsnlen(devicePath, 1024))) {
            // uuid must have room for the UUID and its terminator; a path that matches nothing
            // returns 0 without recording a failure.
            std::memcpy(uuid, cam->uuid.c_str(), cam->uuid.size() + 1);
            return 1;
        }
    }
    return 0;
}

uint8_t KVR_func_api_IsConnectedLANDevice(const char *serialNo, uint8_t *connected)
{
    KVR_GLOBAL_CALL(nullptr);
    if (!serialNo)
        return call.fail(KVR_ERR_INVALID_PARAM);
    Camera *cam = cameraBySerial(std::string(serialNo, strnlen(serialNo, 255)));
    const bool yes = cam && cam->profile.connection == kvrsim::Connection::Lan && cam->inSession && !cam->lost;
    // connected may be null; the same answer is also the return value.
    if (connected)
        *connected = yes ? 1 : 0;
    return yes ? 1 : 0;
}

uint8_t KVR_func_api_SelectPnPDevice(uint32_t devIndex, KVR_CONNECT_DEVICE_INFO *list, char *uuid,
                                     const char *currentPassword, const char *password, uint16_t mode, uint32_t *err)
{
    KVR_GLOBAL_CALL(err);
    // The list is not read apart from its count, which must fit the device array.
    if (!list || !uuid || list->count > KVR_MAX_DEVICES || mode > KVR_PW_MODE_REGISTRATION)
        return call.fail(KVR_ERR_INVALID_PARAM);
    Camera *cam = cameraByIndex(static_cast<int>(devIndex));
    // leavesAt may make the camera leave right here, in which case this select fails as if the
    // camera were gone.
    if (!cam || !cam->present || cam->lost || leavesAt(*cam, "SelectPnPDevice"))
        return call.fail(KVR_ERR_NO_DEVICE);

    if (cam->profile.connection == kvrsim::Connection::Lan) {
        // TLS is checked before any password: a profile tlsError is returned as the error, and
        // without a certificate path set by SetCerFilePath the select fails.
        if (cam->profile.tls) {
            if (cam->profile.tlsError)
                return call.fail(cam->profile.tlsError);
            if (cam->certFilePath.empty())
                return call.fail(KVR_ERR_TLS_CERTIFICATE);
        }
        // Passwords are compared as given with the stored scrambled form, so callers send the
        // scrambled text; each is cut at 255 bytes and null counts as empty.
        const std::string given = password ? std::string(password, strnlen(password, 255)) : std::string();
        const std::string current = currentPassword ? std::string(currentPassword, strnlen(currentPassword, 255))
                                                    : std::string();
        uint32_t needed = KVR_PW_ERROR_OK;
        uint32_t error = KVR_ERR_NONE;
        switch (mode) {
        case KVR_PW_MODE_CHANGE:
            // A change needs a set password, the current one matching the stored one and a
            // non-empty new one, which then replaces it.
            if (cam->passwordState != kvrsim::PasswordState::Set || current != cam->scrambledPassword || given.empty())
                error = KVR_ERR_PASSWORD;
            else
                cam->scrambledPassword = given;
            break;
        case KVR_PW_MODE_REGISTRATION:
            // Registration works only on a camera with no password yet and makes the given one its
            // password.
            if (cam->passwordState != kvrsim::PasswordState::Unset || given.empty()) {
                error = KVR_ERR_PASSWORD;
            } else {
                cam->passwordState = kvrsim::PasswordState::Set;
                cam->scrambledPassword = given;
            }
            break;
        default:
            // A plain select on a camera in state None passes unchecked; Unset asks for
            // registration, and a set password not matching asks for authentication.
            if (cam->passwordState == kvrsim::PasswordState::Unset) {
                error = KVR_ERR_PASSWORD_UNSET;
                needed = KVR_PW_ERROR_UNSET;
            } else if (cam->passwordState == kvrsim::PasswordState::Set && given != cam->scrambledPassword) {
                // An empty password reports PASSWORD_REQUIRED, a wrong one PASSWORD.
                error = given.empty() ? KVR_ERR_PASSWORD_REQUIRED : KVR_ERR_PASSWORD;
                needed = KVR_PW_ERROR_AUTH;
            }
            break;
        }
        if (error != KVR_ERR_NONE) {
            call.fail(error);
            // A plain select (no current password) learns of the needed
            // password through kind 5, delivered before the select returns.
            if (needed != KVR_PW_ERROR_OK && !currentPassword) {
                KVR_PTPIP_CONNECT_DEVICE_INFO record;
                fillPtpipRecord(*cam, record);
                // The wait for this ticket comes after call.unlock(), so the call's lock is not
                // held while kind 5 is delivered.
                const uint64_t ticket = postPtpip(KVR_PTPIP_KIND_PASSWORD, &record, needed, cam->uuid, true);
                call.unlock();
                lib().replyThread.waitFor(ticket);
            }
            return 0;
        }
    }
    // USB cameras reach this point without any password check.
    cam->selected = true;
    std::memcpy(uuid, cam->uuid.c_str(), cam->uuid.size() + 1);
    return call.succeed();
}

uint8_t KVR_func_api_Search_and_Connect_DEVICE_TYPE(uint32_t deviceType, const char *uuid, uint32_t *err)
{
    KVR_CALL(uuid, err);
    // Only device types 0 and 1 are accepted; nothing else is done.
    if (deviceType > 1)
        return call.fail(KVR_ERR_INVALID_PARAM);
    return call.succeed();
}

uint8_t KVR_func_api_OpenSession(uint32_t flags, uint32_t *sessionId, const char *uuid, uint32_t *err)
{
    KVR_CALL_NO_SESSION(uuid, err);
    (void)flags;
    Camera *cam = call.camera();
    // A session needs a prior select; flags are ignored.
    if (!cam->selected)
        return call.fail(KVR_ERR_NO_SESSION);
    cam->inSession = true;
    // A negative recordsAfterMs schedules no recording of the camera's own.
    if (cam->profile.recordsAfterMs >= 0)
        scheduleOwnRecording(*cam);
    if (sessionId)
        *sessionId = static_cast<uint32_t>(cam->index) + 1;
    return call.succeed();
}

uint8_t KVR_func_api_CloseSession(const char *uuid, uint32_t *err)
{
    if (isAll(uuid)) {
        KVR_GLOBAL_CALL(err);
        // All closes every session but keeps the selections.
        return closeEverything(false);
    }
    KVR_CALL_NO_SESSION(uuid, err);
    call.camera()->inSession = false;
    call.camera()->liveView = false;
    return call.succeed();
}

uint8_t KVR_func_api_CloseDevice(const char *uuid, uint32_t *err)
{
    if (isAll(uuid)) {
        KVR_GLOBAL_CALL(err);
        // Unlike CloseSession, All here also deselects every camera.
        return closeEverything(true);
    }
    KVR_CALL_NO_SESSION(uuid, err);
    call.camera()->inSession = false;
    call.camera()->selected = false;
    call.camera()->liveView = false;
    return call.succeed();
}

uint8_t KVR_func_api_ptpip_Set_Connection_Type(uint32_t type, uint32_t *err)
{
    KVR_GLOBAL_CALL(err);
    // Any type above KVR_CONNECTION_LAN is refused.
    if (type > KVR_CONNECTION_LAN)
        return call.fail(KVR_ERR_INVALID_PARAM);
    lib().connectionType = type;
    return call.succeed();
}

uint8_t KVR_func_api_ptpip_Get_Connection_Type(uint32_t *type, uint32_t *err)
{
    KVR_GLOBAL_CALL(err);
    if (!type)
        return call.fail(KVR_ERR_INVALID_PARAM);
    *type = lib().connectionType;
    return call.succeed();
}

uint8_t KVR_func_api_ptpip_Set_SendCommand_TimeOutVal_Config(uint32_t timeoutMs, uint32_t *err)
{
    KVR_GLOBAL_CALL(err);
    // A zero timeout is refused; any other value is stored as given.
    if (timeoutMs == 0)
        return call.fail(KVR_ERR_INVALID_PARAM);
    lib().ptpipCommandTimeoutMs = timeoutMs;
    return call.succeed();
}

uint8_t KVR_func_api_ptpip_Set_SearchDev_TimeOutVal_Config(uint32_t searchMs, uint32_t timeoutMs, uint32_t *err)
{
    KVR_GLOBAL_CALL(err);
    // Times are kept as milliseconds in an int by the timer: a caller's -1
    // (or anything above that range) must not turn into an instant time-out.
    constexpr uint32_t longest = 0x7FFFFFFFu;
    // Example: 0xFFFFFFFF, a caller's -1, is above longest and refused.
    if (searchMs == 0 || timeoutMs == 0 || searchMs > longest || timeoutMs > longest)
        return call.fail(KVR_ERR_INVALID_PARAM);
    lib().searchMs = searchMs;
    lib().searchTimeoutMs = timeoutMs;
    return call.succeed();
}

uint8_t KVR_func_api_ptpip_Set_Pc_Name(KVR_PTPIP_PC_NAME name, uint32_t *err)
{
    KVR_GLOBAL_CALL(err);
    const size_t n = strnlen(name.name, sizeof name.name);
    // The length must match the text up to its first NUL and leave room for a terminator: length 5
    // with text abc is refused, and a full buffer with no NUL gives n equal to its size, also
    // refused.
    if (name.length >= sizeof name.name || n != name.length)
        return call.fail(KVR_ERR_INVALID_PARAM);
    lib().pcName.assign(name.name, n);
    return call.succeed();
}

uint8_t KVR_func_api_ptpip_Set_Ip_Addr(const char *address, uint32_t *err)
{
    KVR_GLOBAL_CALL(err);
    // A null address stores an empty one; the text is read up to 64 bytes and must fit the buffer
    // together with its terminator.
    const std::string text = address ? std::string(address, strnlen(address, 64)) : std::string();
    if (text.size() >= KVR_IP_ADDR_BUFFER_SIZE)
        return call.fail(KVR_ERR_INVALID_PARAM);
    lib().ipAddress = text;
    return call.succeed();
}

uint8_t KVR_func_api_ptpip_Get_Ip_Addr(char *address, uint32_t *err)
{
    KVR_GLOBAL_CALL(err);
    if (!address)
        return call.fail(KVR_ERR_INVALID_PARAM);
    // The caller's buffer must hold KVR_IP_ADDR_BUFFER_SIZE bytes; zeroing it first keeps the copy
    // terminated.
    std::memset(address, 0, KVR_IP_ADDR_BUFFER_SIZE);
    std::memcpy(address, lib().ipAddress.data(), std::min<size_t>(lib().ipAddress.size(), KVR_IP_ADDR_BUFFER_SIZE - 1));
    return call.succeed();
}

uint8_t KVR_func_api_SetSearchCondition(uint32_t connectDevType, const char *modelName, uint32_t *err)
{
    KVR_GLOBAL_CALL(err);
    // The device type is only stored; the model filters the next network search, and a null model
    // clears that filter.
    lib().searchDevType = connectDevType;
    lib().searchModel = modelName ? std::string(modelName, strnlen(modelName, 255)) : std::string();
    return call.succeed();
}

uint8_t KVR_func_api_ptpip_StopGetDeviceInfo(uint32_t *err)
{
    KVR_GLOBAL_CALL(err);
    // Succeeds even when no search runs, since endSearch then does nothing.
    endSearch(KVR_PTPIP_KIND_SEARCH_STOPPED);
    return call.succeed();
}

const char *KVR_func_api_ptpip_GetCertPEM(uint32_t devIndex, uint32_t *err)
{
    // Builds the call by hand because this function returns a pointer, not a result code; every
    // failure returns null.
    kvrsim_internal::Call call(__func__, kvrsim_internal::Call::Global, nullptr, err);
    if (!call.ok())
        return nullptr;
    Camera *cam = cameraByIndex(static_cast<int>(devIndex));
    if (!cam || cam->profile.connection != kvrsim::Connection::Lan || !cam->profile.tls) {
        call.fail(KVR_ERR_NOT_SUPPORTED);
        return nullptr;
    }
    // The pointer refers to the camera's own PEM text and stays valid until renewCertificate
    // changes it or the camera is removed.
    return cam->pem.c_str();
}

uint8_t KVR_func_api_ptpip_SetCerFilePath(uint32_t devIndex, const char *path, uint32_t *err)
{
    KVR_GLOBAL_CALL(err);
    Camera *cam = cameraByIndex(static_cast<int>(devIndex));
    if (!cam || cam->profile.connection != kvrsim::Connection::Lan)
        return call.fail(KVR_ERR_NO_DEVICE);
    if (!path || !*path)
        return call.fail(KVR_ERR_INVALID_PARAM);
    // The path is only stored, cut at 255 bytes; a non-empty one lets a TLS select go ahead.
    cam->certFilePath.assign(path, strnlen(path, 255));
    return call.succeed();
}

uint8_t KVR_func_api_ptpip_UpdateCer(uint32_t devIndex, uint32_t *err)
{
    KVR_GLOBAL_CALL(err);
    Camera *cam = cameraByIndex(static_cast<int>(devIndex));
    if (!cam || cam->profile.connection != kvrsim::Connection::Lan)
        return call.fail(KVR_ERR_NO_DEVICE);
    // For a TLS camera this only reports success; the certificate text is not changed.
    if (!cam->profile.tls)
        return call.fail(KVR_ERR_NOT_SUPPORTED);
    return call.succeed();
}

} // extern "C"
