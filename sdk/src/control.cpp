// The control interface of the simulated cameras (KvrSim.h) and scenarios.
#include "json.h"
#include "settings_table.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <cstdio>
#include <fstream>

using namespace kvrsim_internal;

namespace kvrsim_internal {

// Builds the simulated cameras and the test-facing kvrsim control interface. Each camera comes
// from a profile, whether the built-in default scenario, a JSON scenario or one added directly.
// Here the profile's missing identity fields are filled from the camera's index, and the UUID,
// device path, scrambled password and certificate text are derived from it. Every setting starts
// from the settings table with the profile's overrides. The control functions take the state lock
// and act on one camera by index: plugging, unplugging and network changes move it between
// present, lost and renewed under a new UUID, and setting or status changes post the matching
// camera events.
void applyProfile(Camera &camera)
{
    kvrsim::CameraProfile &s = camera.profile;
    char text[64];
    // Index 3 gives serial SIM00000003; the fields below are filled the same way only when the
    // profile leaves them empty.
    if (s.serial.empty()) {
        std::snprintf(text, sizeof text, "SIM%08d", camera.index);
        s.serial = text;
    }
    if (s.individualId.empty())
        s.individualId = s.model + "-" + s.serial;
    if (s.friendlyName.empty())
        s.friendlyName = s.model;
    if (s.mac.empty()) {
        // Index 3 gives MAC 0080F0A10003, whose device key is then 0xF0A10003.
        std::snprintf(text, sizeof text, "0080F0%06X", 0xA10000u + static_cast<unsigned>(camera.index));
        s.mac = text;
    }
    if (s.ip.empty()) {
        std::snprintf(text, sizeof text, "192.0.2.%d", 10 + camera.index % 200);
        s.ip = text;
    }
    // Derived only after the serial and MAC are settled, since the device path is the serial and
    // the device key comes from the MAC.
    camera.uuid = makeUuid(camera.index, camera.generation);
    camera.devicePath = makeDevicePath(camera);
    camera.passwordState = s.passwordState;
    camera.scrambledPassword = s.passwordState == kvrsim::PasswordState::Set ? scramble(s.password, deviceKey(camera))
                                                                             : std::string();
    camera.pem = s.tls ? "-----BEGIN CERTIFICATE-----\nS0FWUk8gUm96YWRvIFNpbSBjZXJ0aWZpY2F0ZSBmb3IgIiArIHNlcmlhbA==\n"
                         "-----END CERTIFICATE-----\n"
                       : std::string();
    // Offset 28 is just past the header line, so the serial becomes the first body line.
    if (s.tls)
        camera.pem.insert(28, s.serial + "\n");

    // For a setting the profile names, availability follows whether its offered list is non-empty,
    // so hasOffered with an empty list makes it unavailable.
    camera.settings.assign(static_cast<size_t>(settingCount()), SettingValue());
    for (int id = 0; id < settingCount(); ++id) {
        SettingValue &v = camera.settings[static_cast<size_t>(id)];
        v.current = settingDef(id).current;
        v.offered = settingDef(id).offered;
        auto it = s.settings.find(settingDef(id).name);
        if (it == s.settings.end())
            continue;
        if (it->second.hasOffered)
            v.offered = it->second.offered;
        if (it->second.hasCurrent)
            v.current = it->second.current;
        v.available = !v.offered.empty();
    }
    camera.status.lvShootingStatus = s.lvShootingStatus;
    // Without a card the camera reports no cards.
    if (!s.cardInserted) {
        camera.status.cardCount = 0;
        camera.status.cards[0] = 0;
    }
}

} // namespace kvrsim_internal

namespace {

Camera *find(int index)
{
    return cameraByIndex(index);
}

// The caller must hold the state lock. The new index is one above the last camera's, so an empty
// list starts at 1; the profile is applied before the camera joins the list.
int addCameraLocked(const kvrsim::CameraProfile &profile)
{
    Library &l = lib();
    auto camera = std::make_unique<Camera>();
    camera->index = l.cameras.empty() ? 1 : l.cameras.back()->index + 1;
    camera->profile = profile;
    applyProfile(*camera);
    const int index = camera->index;
    l.cameras.push_back(std::move(camera));
    return index;
}

// A camera that was lost comes back under a new UUID.
void renew(Camera &camera)
{
    if (!camera.lost)
        return;
    camera.lost = false;
    // Bumping the generation changes the UUID's third group, for example from 4001 to 4002.
    ++camera.generation;
    camera.uuid = makeUuid(camera.index, camera.generation);
}

void markLost(Camera &camera, bool network)
{
    // Every call ends any shooting series and drops selection, session and live view, but only a
    // camera that was selected or in session becomes lost and announces it; an unconnected camera
    // keeps its UUID.
    const bool wasConnected = camera.selected || camera.inSession;
    endShootingSeries(camera);
    camera.selected = false;
    camera.inSession = false;
    camera.liveView = false;
    if (!wasConnected)
        return;
    camera.lost = true;
    if (network)
        postPtpip(KVR_PTPIP_KIND_DISCONNECTED, nullptr, 0, camera.uuid);
    else
        postEvent(KVR_EVENT_CAMERA_LOST, 0, camera.uuid);
}

bool sameStatus(const kvrsim::StatusValues &a, const kvrsim::StatusValues &b)
{
    // Card and free-space arrays are compared element by element, so updateStatus posts an event
    // only when one of these fields changed.
    return a.bodyPower == b.bodyPower && a.gripState == b.gripState && a.bodyLevel == b.bodyLevel
           && a.gripLevel == b.gripLevel && a.cardCount == b.cardCount
           && std::equal(std::begin(a.cards), std::end(a.cards), std::begin(b.cards))
           && a.cameraStatus == b.cameraStatus && a.elapsedInMovieRec == b.elapsedInMovieRec
           && std::equal(std::begin(a.freeSpaces), std::end(a.freeSpaces), std::begin(b.freeSpaces))
           && a.afState == b.afState && a.afaeState == b.afaeState && a.afcStartPosState == b.afcStartPosState
           && a.nrRemainingTime == b.nrRemainingTime && a.hdmiSdiStatus == b.hdmiSdiStatus
           && a.shotModeStatus == b.shotModeStatus && a.lvShootingStatus == b.lvShootingStatus;
}

// Codes are 32-bit. A number outside that range, one that is not finite
// ("inf", "nan") or text that is not wholly a number is refused: converting
// it would be undefined or silently give some other code.
bool toCode(const Json &v, uint32_t &out)
{
    double d;
    if (v.type == Json::Type::String) {
        const char *begin = v.text.c_str();
        char *end = nullptr;
        errno = 0;
        // Base 0 reads 0x10 as 16 and 010 as 8; trailing text such as 12abc and an empty string
        // are refused.
        const long long n = std::strtoll(begin, &end, 0);
        if (end == begin || *end != '\0' || errno == ERANGE)
            return false;
        d = static_cast<double>(n);
    } else if (v.type == Json::Type::Number) {
        d = v.number;
    } else {
        return false;
    }
    // Negative values wrap, so -1 becomes 0xFFFFFFFF; fractions are cut toward zero, so 3.7 gives
    // 3.
    if (!std::isfinite(d) || d < -2147483648.0 || d > 4294967295.0)
        return false;
    out = static_cast<uint32_t>(static_cast<int64_t>(d));
    return true;
}

bool toCodes(const Json &array, std::vector<uint32_t> &out)
{
    // out is cleared first, and one bad item fails the whole list.
    out.clear();
    if (array.type != Json::Type::Array)
        return false;
    for (const Json &item : array.items) {
        uint32_t code;
        if (!toCode(item, code))
            return false;
        out.push_back(code);
    }
    return true;
}

// Only members that are present change the profile, so missing ones keep its defaults; text fields
// of another type are skipped, while a number that fails to convert rejects the whole camera with
// a message naming the field.
bool profileFromJson(const Json &j, kvrsim::CameraProfile &profile, std::string *error)
{
    if (j.type != Json::Type::Object) {
        if (error)
            *error = "a camera is not an object";
        return false;
    }
    auto bad = [&](const std::string &what) {
        if (error)
            *error = "bad number in " + what;
        return false;
    };
    auto text = [&](const char *name, std::string &field) {
        if (const Json *m = j.member(name); m && m->type == Json::Type::String)
            field = m->text;
    };
    text("maker", profile.maker);
    text("model", profile.model);
    text("serial", profile.serial);
    text("firmware", profile.firmware);
    text("individualId", profile.individualId);
    text("friendlyName", profile.friendlyName);
    text("mac", profile.mac);
    text("ip", profile.ip);
    text("password", profile.password);
    text("leavesAt", profile.leavesAt);
    if (const Json *m = j.member("connection"))
        profile.connection = m->text == "lan" ? kvrsim::Connection::Lan : kvrsim::Connection::Usb;
    if (const Json *m = j.member("passwordState")) {
        // Values other than set and unset give None.
        if (m->text == "set")
            profile.passwordState = kvrsim::PasswordState::Set;
        else if (m->text == "unset")
            profile.passwordState = kvrsim::PasswordState::Unset;
        else
            profile.passwordState = kvrsim::PasswordState::None;
    }
    if (const Json *m = j.member("tls"))
        profile.tls = m->boolean;
    if (const Json *m = j.member("tlsError"); m && !toCode(*m, profile.tlsError))
        return bad("tlsError");
    if (const Json *m = j.member("wifi"))
        profile.wifi = m->boolean;
    if (const Json *m = j.member("cardInserted"))
        profile.cardInserted = m->boolean;
    if (const Json *m = j.member("lvShootingStatus")) {
        uint32_t status = 0;
        // The status must fit 16 bits: 65536 is refused.
        if (!toCode(*m, status) || status > 0xFFFF)
            return bad("lvShootingStatus");
        profile.lvShootingStatus = uint16_t(status);
    }
    if (const Json *m = j.member("burstFrames"); m && !toCode(*m, profile.burstFrames))
        return bad("burstFrames");
    for (const auto &[name, field] : {std::pair<const char *, int *>{"recordsAfterMs", &profile.recordsAfterMs},
                                      {"recordsForMs", &profile.recordsForMs},
                                      {"offersAgainAfterMs", &profile.offersAgainAfterMs}}) {
        uint32_t ms = 0;
        if (const Json *m = j.member(name)) {
            // Times run from 0 to one hour, 3600000 ms; 0xFFFFFFFF, which toCode also gives for
            // -1, is stored as -1, so a negative time can be written either way.
            if (!toCode(*m, ms) || (ms > 3600000 && ms != 0xFFFFFFFFu))
                return bad(name);
            *field = int(int32_t(ms));
        }
    }
    if (const Json *m = j.member("features")) {
        std::vector<uint32_t> words;
        if (!toCodes(*m, words))
            return bad("features");
        // Only the first seven words are taken; missing ones keep their defaults.
        for (size_t i = 0; i < words.size() && i < 7; ++i)
            profile.features[i] = words[i];
    }
    if (const Json *m = j.member("refused")) {
        // Each item's text is taken as one refused function name.
        for (const Json &item : m->items)
            profile.refused.push_back(item.text);
    }
    if (const Json *m = j.member("settings")) {
        for (const auto &entry : m->members) {
            // An unknown setting name fails the whole camera instead of being ignored.
            if (settingId(entry.first) < 0) {
                if (error)
                    *error = "unknown setting " + entry.first;
                return false;
            }
            kvrsim::SettingProfile s;
            if (const Json *c = entry.second.member("current")) {
                // hasCurrent and hasOffered mark which values override the table when the profile
                // is applied.
                s.hasCurrent = true;
                if (!toCode(*c, s.current))
                    return bad(entry.first + " current");
            }
            if (const Json *o = entry.second.member("offered")) {
                s.hasOffered = true;
                if (!toCodes(*o, s.offered))
                    return bad(entry.first + " offered");
            }
            profile.settings[entry.first] = s;
        }
    }
    return true;
}

} // namespace

namespace kvrsim_internal {

bool leavesAt(Camera &camera, const std::string &function)
{
    // A one-shot trigger: a match clears leavesAt, takes the camera away and loses it if it was
    // connected, and returns true so the caller fails as if no device were there.
    if (camera.profile.leavesAt.empty() || camera.profile.leavesAt != function)
        return false;
    camera.profile.leavesAt.clear();
    camera.present = false;
    markLost(camera, camera.profile.connection == kvrsim::Connection::Lan);
    return true;
}

} // namespace kvrsim_internal

namespace kvrsim {

int debugLogInitCount()
{
    std::lock_guard<std::recursive_mutex> g(lib().state);
    return lib().dbgLogInits;
}

bool debugLogEnabled()
{
    std::lock_guard<std::recursive_mutex> g(lib().state);
    return lib().dbgLogEnabled;
}

void reset()
{
    // Finish runs before the lock is taken; the rest returns the library to an empty, unloaded
    // state with USB connection, no model filter and 10000 ms search times.
    KVR_func_api_Finish();
    Library &l = lib();
    std::lock_guard<std::recursive_mutex> g(l.state);
    l.scenarioLoaded = false;
    l.dbgLogInits = 0;
    l.dbgLogEnabled = false;
    l.cameras.clear();
    l.injections.clear();
    endDelays();
    l.globalLog.clear();
    l.lastError = 0;
    l.connectionType = KVR_CONNECTION_USB;
    l.searchModel.clear();
    l.searchMs = 10000;
    l.searchTimeoutMs = 10000;
}

std::vector<CameraProfile> defaultScenario()
{
    // Three cameras: two keep the profile's default connection, the second of them narrowed, and
    // the third is a LAN camera with a set password.
    CameraProfile a;
    a.model = "Rozado Sim A1";
    a.serial = "SIMA10000001";
    a.firmware = "2.1";
    a.individualId = "Studio-A";

    CameraProfile b;
    b.model = "Rozado Sim B2";
    b.serial = "SIMB20000002";
    b.firmware = "1.4";
    b.individualId = "Studio-B";
    b.features[4] = 0; // no point scope, menu, setup files, firmware update, magnification
    b.features[6] = 0;
    b.refused = {"Rec_Ctrl_Zoom", "Rec_Ctrl_Menu", "Rec_Ctrl_LV_Mag",
                 "Rec_Ctrl_4k",   "Rec_Ctrl_4K6K", "MovieFilter_Ctrl_Start"};
    // hasOffered with codes replaces the offered list; hasOffered with no codes, as for
    // hlgShootingType, leaves the setting unavailable.
    b.settings["aperture"].hasOffered = true;
    b.settings["aperture"].offered = {35, 40, 45, 50, 56, 63, 71, 80};
    b.settings["hlgShootingType"].hasOffered = true; // no HLG
    b.settings["tetherMode"].hasOffered = true;      // no power saving
    b.settings["picture4K6KType"].hasOffered = true; // no 6K/4K photo
    b.settings["picture4K6KFrame"].hasOffered = true;
    b.settings["imgInfoQuality"].hasOffered = true;
    b.settings["imgInfoQuality"].offered = {0, 1, 3, 4};
    b.settings["iso"].hasOffered = true;
    b.settings["iso"].offered = {0xFFFFFFFFu, 200, 400, 800, 1600, 3200};

    CameraProfile n;
    n.model = "Rozado Sim N3";
    n.serial = "SIMN30000003";
    n.firmware = "3.0";
    n.individualId = "Field-N";
    n.friendlyName = "RozadoN3-Field";
    n.connection = Connection::Lan;
    n.mac = "0080F0A1B2C3";
    n.ip = "192.0.2.33";
    n.wifi = true;
    n.passwordState = PasswordState::Set;
    // Held in clear text here; the camera keeps only its scrambled form under its own device key.
    n.password = "Rozado2026";
    return {a, b, n};
}

void loadDefaultScenario()
{
    std::lock_guard<std::recursive_mutex> g(lib().state);
    // Clearing first makes the indices start again at 1.
    lib().cameras.clear();
    for (const CameraProfile &profile : defaultScenario())
        addCameraLocked(profile);
    lib().scenarioLoaded = true;
}

bool loadScenarioJson(const std::string &json, std::string *error)
{
    Json root;
    if (!parseJson(json, root, error))
        return false;
    const Json *list = root.member("cameras");
    if (root.type != Json::Type::Object || !list || list->type != Json::Type::Array) {
        if (error)
            *error = "a scenario is an object with a \"cameras\" array";
        return false;
    }
    // Every camera is parsed before the lock is taken and the list cleared, so a bad entry leaves
    // the loaded scenario untouched.
    std::vector<CameraProfile> profiles;
    for (const Json &item : list->items) {
        CameraProfile profile;
        if (!profileFromJson(item, profile, error))
            return false;
        profiles.push_back(profile);
    }
    std::lock_guard<std::recursive_mutex> g(lib().state);
    lib().cameras.clear();
    for (const CameraProfile &profile : profiles)
        addCameraLocked(profile);
    lib().scenarioLoaded = true;
    return true;
}

bool loadScenarioFile(const std::string &path, std::string *error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error)
            *error = "cannot open " + path;
        return false;
    }
    // Read no more than a scenario may hold (and one byte to tell that it is
    // longer): a path naming a device or a huge file must not be read whole.
    constexpr size_t limit = 4u * 1024u * 1024u;
    // A file of exactly limit bytes is read whole and accepted; one byte more fills the extra slot
    // and is refused.
    std::string text(limit + 1, '\0');
    in.read(&text[0], static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(in.gcount()));
    if (text.size() > limit) {
        if (error)
            *error = "scenario too large";
        return false;
    }
    return loadScenarioJson(text, error);
}

int addCamera(const CameraProfile &profile)
{
    std::lock_guard<std::recursive_mutex> g(lib().state);
    // Adding a camera counts as loading a scenario.
    lib().scenarioLoaded = true;
    return addCameraLocked(profile);
}

std::vector<int> cameras()
{
    std::lock_guard<std::recursive_mutex> g(lib().state);
    std::vector<int> out;
    for (auto &c : lib().cameras)
        out.push_back(c->index);
    return out;
}

std::string uuidOf(int index)
{
    std::lock_guard<std::recursive_mutex> g(lib().state);
    Camera *c = find(index);
    // An unknown index gives an empty string; indexOfSerial gives -1 and profileOf a default
    // profile in the same case.
    return c ? c->uuid : std::string();
}

int indexOfSerial(const std::string &serial)
{
    std::lock_guard<std::recursive_mutex> g(lib().state);
    Camera *c = cameraBySerial(serial);
    return c ? c->index : -1;
}

CameraProfile profileOf(int index)
{
    std::lock_guard<std::recursive_mutex> g(lib().state);
    Camera *c = find(index);
    return c ? c->profile : CameraProfile();
}

void setIndividualId(int index, const std::string &id)
{
    std::lock_guard<std::recursive_mutex> g(lib().state);
    // Changes only the profile field; nothing is posted.
    if (Camera *c = find(index))
        c->profile.individualId = id;
}

bool inSession(int index)
{
    std::lock_guard<std::recursive_mutex> g(lib().state);
    Camera *c = find(index);
    return c && c->inSession;
}

void plug(int index)
{
    std::lock_guard<std::recursive_mutex> g(lib().state);
    if (Camera *c = find(index)) {
        // A camera lost earlier comes back under a new UUID; plugging posts no event.
        renew(*c);
        c->present = true;
    }
}

void unplug(int index)
{
    std::lock_guard<std::recursive_mutex> g(lib().state);
    if (Camera *c = find(index)) {
        // Marked absent first and then lost as a USB camera, so only a connected camera posts
        // CAMERA_LOST.
        c->present = false;
        markLost(*c, false);
    }
}

void setOnNetwork(int index, bool on)
{
    std::lock_guard<std::recursive_mutex> g(lib().state);
    Camera *c = find(index);
    if (!c)
        return;
    // Works like plug and unplug, but a connected camera leaving announces it through the ptpip
    // DISCONNECTED kind.
    if (on) {
        renew(*c);
        c->present = true;
    } else {
        c->present = false;
        markLost(*c, true);
    }
}

void leaveAt(int index, const std::string &function)
{
    std::lock_guard<std::recursive_mutex> g(lib().state);
    // Arms leavesAt: the next check for that function name on this camera makes it leave.
    if (Camera *c = find(index))
        c->profile.leavesAt = function;
}

void loseCamera(int index)
{
    std::lock_guard<std::recursive_mutex> g(lib().state);
    Camera *c = find(index);
    // Presence is left unchanged, and a camera already lost is left alone.
    if (!c || c->lost)
        return;
    const bool wasConnected = c->selected || c->inSession;
    markLost(*c, false);
    // markLost loses only a connected camera, so an unconnected one is marked lost here instead;
    // either way one CAMERA_LOST event is posted.
    if (!wasConnected) {
        c->lost = true;
        postEvent(KVR_EVENT_CAMERA_LOST, 0, c->uuid);
    }
}

PasswordState passwordState(int index)
{
    std::lock_guard<std::recursive_mutex> g(lib().state);
    Camera *c = find(index);
    return c ? c->passwordState : PasswordState::None;
}

void setPassword(int index, PasswordState state, const std::string &clearText)
{
    std::lock_guard<std::recursive_mutex> g(lib().state);
    Camera *c = find(index);
    if (!c)
        return;
    c->passwordState = state;
    // Stores the scrambled form under this camera's device key, the same form a caller must send
    // to SelectPnPDevice; any other state clears it.
    c->scrambledPassword = state == PasswordState::Set ? scramble(clearText, kvrsim_internal::deviceKey(*c))
                                                       : std::string();
}

void renewCertificate(int index, const std::string &tag)
{
    std::lock_guard<std::recursive_mutex> g(lib().state);
    Camera *c = find(index);
    // Only TLS cameras have a certificate; each call adds one more tag line, so repeating the same
    // tag still changes the text.
    if (!c || !c->profile.tls)
        return;
    // The serial stays in the text; the tag makes it another certificate.
    c->pem.insert(c->pem.find("-----END"), tag + "\n");
}

uint32_t deviceKey(int index)
{
    std::lock_guard<std::recursive_mutex> g(lib().state);
    Camera *c = find(index);
    // 0 for an unknown index, the same key a MAC with a non-hex tail gives.
    return c ? kvrsim_internal::deviceKey(*c) : 0;
}

std::string scramblePassword(const std::string &clearText, uint32_t key)
{
    return scramble(clearText, key);
}

std::vector<std::string> settingNames()
{
    std::vector<std::string> out;
    // Names are listed in id order, so a name's position is its setting id.
    for (int id = 0; id < settingCount(); ++id)
        out.push_back(settingDef(id).name);
    return out;
}

uint32_t setting(int index, const std::string &name)
{
    std::lock_guard<std::recursive_mutex> g(lib().state);
    Camera *c = find(index);
    const int id = settingId(name);
    // 0 for an unknown camera or name, which cannot be told apart from a real code 0.
    return c && id >= 0 ? c->settings[static_cast<size_t>(id)].current : 0;
}

std::vector<uint32_t> offered(int index, const std::string &name)
{
    std::lock_guard<std::recursive_mutex> g(lib().state);
    Camera *c = find(index);
    const int id = settingId(name);
    return c && id >= 0 ? c->settings[static_cast<size_t>(id)].offered : std::vector<uint32_t>();
}

void setOffered(int index, const std::string &name, const std::vector<uint32_t> &codes)
{
    std::lock_guard<std::recursive_mutex> g(lib().state);
    Camera *c = find(index);
    const int id = settingId(name);
    if (!c || id < 0)
        return;
    SettingValue &v = c->settings[static_cast<size_t>(id)];
    v.offered = codes;
    // An empty list makes the setting unavailable; the group event is posted whether or not
    // anything changed.
    v.available = !codes.empty();
    postCameraEvent(*c, groupEvent(settingDef(id).group), 0);
}

void setListShape(int index, const std::string &name, const ListShape &shape)
{
    std::lock_guard<std::recursive_mutex> g(lib().state);
    Camera *c = find(index);
    const int id = settingId(name);
    if (!c || id < 0)
        return;
    c->settings[static_cast<size_t>(id)].shape = shape;
    postCameraEvent(*c, groupEvent(settingDef(id).group), 0);
}

void turnDial(int index, const std::string &name, uint32_t code)
{
    std::lock_guard<std::recursive_mutex> g(lib().state);
    Camera *c = find(index);
    const int id = settingId(name);
    if (!c || id < 0)
        return;
    // The code is not checked against the offered list.
    c->settings[static_cast<size_t>(id)].current = code;
    postCameraEvent(*c, groupEvent(settingDef(id).group), 0);
}

StatusValues status(int index)
{
    std::lock_guard<std::recursive_mutex> g(lib().state);
    Camera *c = find(index);
    return c ? static_cast<StatusValues>(c->status) : StatusValues();
}

void updateStatus(int index, const std::function<void(StatusValues &)> &change)
{
    std::lock_guard<std::recursive_mutex> g(lib().state);
    Camera *c = find(index);
    if (!c)
        return;
    // change edits the live status; the copy taken before decides whether REC_INFO is posted.
    const StatusValues before = c->status;
    StatusValues &s = c->status;
    change(s);
    if (!sameStatus(before, s))
        postCameraEvent(*c, KVR_EVENT_REC_INFO, 0);
}

void setErrors(int index, const std::vector<std::pair<uint32_t, uint32_t>> &errors)
{
    std::lock_guard<std::recursive_mutex> g(lib().state);
    Camera *c = find(index);
    if (!c)
        return;
    c->status.errors = errors;
    // SETUP_ERROR is posted on every call, even for an unchanged or empty list.
    postCameraEvent(*c, KVR_EVENT_SETUP_ERROR, 0);
}

void emitEvent(uint32_t event, uint32_t param, const std::string &uuid)
{
    std::lock_guard<std::recursive_mutex> g(lib().state);
    // A UUID of a known camera goes through that camera's event path; any other UUID is posted as
    // given.
    if (Camera *c = cameraByUuid(uuid.c_str()))
        postCameraEvent(*c, event, param);
    else
        postEvent(event, param, uuid);
}

void emitPtpip(uint32_t kind, int index, uint32_t errorType)
{
    std::lock_guard<std::recursive_mutex> g(lib().state);
    Camera *c = find(index);
    // Without a camera the kind is posted with no record and no UUID.
    if (!c) {
        postPtpip(kind, nullptr, errorType, std::string());
        return;
    }
    KVR_PTPIP_CONNECT_DEVICE_INFO record;
    fillPtpipRecord(*c, record);
    postPtpip(kind, &record, errorType, c->uuid);
}

void failNext(const std::string &function, int count, uint8_t result, uint32_t error, const std::string &uuid)
{
    if (count <= 0)
        return; // the next none of the calls: nothing to inject
    std::lock_guard<std::recursive_mutex> g(lib().state);
    Injection i;
    i.function = function;
    i.uuid = uuid;
    i.remaining = count;
    // The entry is queued with its remaining count; fail marks it as a failure returning result
    // and error.
    i.fail = true;
    i.result = result;
    i.error = error;
    lib().injections.push_back(i);
}

void delayNext(const std::string &function, int count, int delayMs, const std::string &uuid)
{
    // A zero or negative count or delay adds nothing.
    if (count <= 0 || delayMs <= 0)
        return;
    std::lock_guard<std::recursive_mutex> g(lib().state);
    Injection i;
    i.function = function;
    i.uuid = uuid;
    i.remaining = count;
    i.delayMs = delayMs;
    lib().injections.push_back(i);
}

void clearInjections()
{
    {
        std::lock_guard<std::recursive_mutex> g(lib().state);
        lib().injections.clear();
    }
    // endDelays runs after the block releases the state lock.
    endDelays();
}

int delayedCalls(const std::string &function)
{
    // Read under delayLock, not the state lock; a function never delayed gives 0.
    std::lock_guard<std::mutex> g(lib().delayLock);
    const auto it = lib().delayedCalls.find(function);
    return it == lib().delayedCalls.end() ? 0 : it->second;
}

std::vector<std::string> callLog(int index)
{
    std::lock_guard<std::recursive_mutex> g(lib().state);
    Camera *c = find(index);
    return c ? c->callLog : std::vector<std::string>();
}

std::vector<std::string> globalCallLog()
{
    std::lock_guard<std::recursive_mutex> g(lib().state);
    return lib().globalLog;
}

void clearCallLogs()
{
    std::lock_guard<std::recursive_mutex> g(lib().state);
    lib().globalLog.clear();
    // Both the call log and the control log of every camera are cleared.
    for (auto &c : lib().cameras) {
        c->callLog.clear();
        c->controlLog.clear();
    }
}

std::vector<ControlCall> controlLog(int index)
{
    std::lock_guard<std::recursive_mutex> g(lib().state);
    Camera *c = find(index);
    return c ? c->controlLog : std::vector<ControlCall>();
}

LensState lensState(int index)
{
    std::lock_guard<std::recursive_mutex> g(lib().state);
    Camera *c = find(index);
    return c ? c->lens : LensState();
}

void setIntervalPeriod(int index, int ms)
{
    std::lock_guard<std::recursive_mutex> g(lib().state);
    if (Camera *c = find(index))
        c->intervalMs = std::max(ms, 1);
}

void flush()
{
    // Deliveries may queue further deliveries on the other thread; repeat
    // until both are idle together.
    for (int round = 0; round < 100; ++round) {
        lib().notifyThread.waitIdle();
        lib().ptpipThread.waitIdle();
        lib().replyThread.waitIdle();
        // Gives up silently after 100 rounds if deliveries keep coming.
        if (lib().notifyThread.idle() && lib().ptpipThread.idle() && lib().replyThread.idle())
            return;
    }
}

bool waitNetworkSearchEnded(int maxMs)
{
    std::unique_lock<std::recursive_mutex> g(lib().state);
    // Waits on searchEnded, which endSearch signals; returns true if no search runs or it ends
    // within maxMs, false on time-out.
    return lib().searchEnded.wait_for(g, std::chrono::milliseconds(maxMs), [] { return !lib().searchRunning; });
}

bool networkSearchRunning()
{
    std::lock_guard<std::recursive_mutex> g(lib().state);
    return lib().searchRunning;
}

} // namespace kvrsim
