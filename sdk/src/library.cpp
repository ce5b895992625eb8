// Library state, the callback threads and the start-up functions.
#include "sim.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <pthread.h>

namespace kvrsim_internal {

// ---------------------------------------------------------------------------
// Dispatcher
// ---------------------------------------------------------------------------
Dispatcher::Dispatcher(const char *name) : m_name(name) {}

Dispatcher::~Dispatcher()
{
    stop();
}

// Starting an already running dispatcher does nothing. Each start gets a new generation number,
// and the thread keeps it, so a thread left over from an earlier start can tell that it no longer
// owns the queue.
void Dispatcher::start()
{
    std::lock_guard<std::mutex> g(m_mutex);
    if (m_running)
        return;
    m_running = true;
    m_stopping = false;
    m_busy = false;
    const uint64_t generation = ++m_generation;
    m_thread = std::thread([this, generation] { run(generation); });
    // The id is kept so that onThread can tell when a caller is on this dispatcher's own thread.
    m_threadId = m_thread.get_id();
}

// Stops the thread and drops what is queued. A delivery that is running is
// waited for, but only so long: a program whose callback waits for a lock
// that the caller of Finish holds must not hang; that delivery then ends on
// its own and touches nothing of a later start.
void Dispatcher::stop()
{
    std::thread t;
    {
        std::lock_guard<std::mutex> g(m_mutex);
        if (!m_running)
            return;
        m_stopping = true;
        m_queue.clear();
        // Every ticket handed out so far counts as finished, so any waitFor blocked on a dropped
        // or running delivery returns.
        m_finished = m_posted;
        t = std::move(m_thread);
    }
    m_wake.notify_all();
    m_done.notify_all();
    if (t.joinable()) {
        bool finished = false;
        // When stop is called from a callback on this dispatcher's own thread, there is no wait.
        // finished stays false, so the thread is detached rather than joined, since joining itself
        // would deadlock.
        if (t.get_id() != std::this_thread::get_id()) {
            std::unique_lock<std::mutex> g(m_mutex);
            // Waits at most two seconds for the current delivery. If it times out, the thread is
            // detached instead of joined.
            finished = m_done.wait_for(g, std::chrono::seconds(2), [&] { return !m_busy; });
        }
        if (finished)
            t.join();
        else
            t.detach();
    }
    std::lock_guard<std::mutex> g(m_mutex);
    m_running = false;
    m_busy = false;
    // Bumping the generation makes a detached thread return as soon as its delivery ends, without
    // resetting m_busy or m_finished, which may by then belong to a newer start.
    ++m_generation;
    m_done.notify_all();
}

void Dispatcher::clear()
{
    std::lock_guard<std::mutex> g(m_mutex);
    m_queue.clear();
    // Dropped tickets are marked finished and waiters are woken. While a delivery is running, the
    // count is left one below the latest ticket.
    m_finished = m_busy ? m_posted - 1 : m_posted;
    m_done.notify_all();
}

// Tickets start at 1. Zero means nothing was queued, because the dispatcher is stopped or
// stopping, and waitFor returns at once for it.
uint64_t Dispatcher::post(Task task)
{
    uint64_t ticket;
    {
        std::lock_guard<std::mutex> g(m_mutex);
        if (!m_running || m_stopping)
            return 0;
        ticket = ++m_posted;
        m_queue.emplace_back(ticket, std::move(task));
    }
    m_wake.notify_one();
    return ticket;
}

void Dispatcher::waitFor(uint64_t ticket)
{
    // A caller on the dispatcher thread would wait for a delivery that can only run after it
    // returns, so it does not wait.
    if (ticket == 0 || onThread())
        return;
    std::unique_lock<std::mutex> g(m_mutex);
    // A stop also releases the wait, so waiters never outlive the thread.
    m_done.wait(g, [&] { return m_finished >= ticket || !m_running || m_stopping; });
}

void Dispatcher::waitIdle()
{
    if (onThread())
        return;
    std::unique_lock<std::mutex> g(m_mutex);
    m_done.wait(g, [&] { return (m_queue.empty() && !m_busy) || !m_running || m_stopping; });
}

bool Dispatcher::idle() const
{
    std::lock_guard<std::mutex> g(m_mutex);
    return m_queue.empty() && !m_busy;
}

bool Dispatcher::onThread() const
{
    std::lock_guard<std::mutex> g(m_mutex);
    // The id stays set after a stop, so m_running is checked too.
    return m_running && std::this_thread::get_id() == m_threadId;
}

void Dispatcher::run(uint64_t generation)
{
    // Linux form of the call: it names the calling thread and takes no length.
    pthread_setname_np(pthread_self(), m_name);
    std::unique_lock<std::mutex> g(m_mutex);
    for (;;) {
        m_wake.wait(g, [&] { return m_stopping || m_generation != generation || !m_queue.empty(); });
        if (m_stopping || m_generation != generation)
            return;
        // Each queue item pairs its ticket with its task. Items are delivered strictly in posting
        // order.
        auto item = std::move(m_queue.front());
        m_queue.pop_front();
        m_busy = true;
        // The lock is dropped while the task runs, so a callback can post, wait on other
        // dispatchers or call stop.
        g.unlock();
        item.second();
        g.lock();
        if (m_generation != generation)
            return; // stopped while delivering; a newer thread may own the queue
        m_busy = false;
        // m_finished only grows. A clear that already marked this ticket finished is not undone.
        if (item.first > m_finished)
            m_finished = item.first;
        m_done.notify_all();
    }
}

// ---------------------------------------------------------------------------
// Scheduler
// ---------------------------------------------------------------------------
Scheduler::Scheduler() = default;

Scheduler::~Scheduler()
{
    stop();
}

// Starting twice does nothing. Unlike Dispatcher there is no generation, so stop always joins or
// detaches the old thread before a restart.
void Scheduler::start()
{
    std::lock_guard<std::mutex> g(m_mutex);
    if (m_running)
        return;
    m_running = true;
    m_stopping = false;
    m_thread = std::thread([this] { run(); });
}

void Scheduler::stop()
{
    std::thread t;
    {
        std::lock_guard<std::mutex> g(m_mutex);
        if (!m_running)
            return;
        m_stopping = true;
        // Pending actions are dropped, not run.
        m_items.clear();
        t = std::move(m_thread);
    }
    m_wake.notify_all();
    if (t.joinable()) {
        // An action that stops its own scheduler would join itself, so the thread is detached
        // instead.
        if (t.get_id() == std::this_thread::get_id())
            t.detach();
        else
            t.join();
    }
    std::lock_guard<std::mutex> g(m_mutex);
    m_running = false;
}

// Returns 0 when the scheduler is not running, and no action is kept. The delay counts from now on
// the steady clock.
uint64_t Scheduler::schedule(int delayMs, std::function<void()> action)
{
    uint64_t id;
    {
        std::lock_guard<std::mutex> g(m_mutex);
        if (!m_running || m_stopping)
            return 0;
        id = m_next++;
        // Items are keyed by due time, so begin() is the next one due. The id travels with the
        // action so cancel can find it.
        m_items.emplace(std::chrono::steady_clock::now() + std::chrono::milliseconds(delayMs),
                        std::make_pair(id, std::move(action)));
    }
    m_wake.notify_all();
    return id;
}

// Linear search by id. An id that has already run, was cancelled, or was never issued is ignored.
void Scheduler::cancel(uint64_t id)
{
    std::lock_guard<std::mutex> g(m_mutex);
    for (auto it = m_items.begin(); it != m_items.end(); ++it) {
        if (it->second.first == id) {
            m_items.erase(it);
            return;
        }
    }
}

void Scheduler::run()
{
    std::unique_lock<std::mutex> g(m_mutex);
    while (!m_stopping) {
        if (m_items.empty()) {
            // The wait has no predicate, so spurious wake-ups just go round the loop again and
            // re-check the items.
            m_wake.wait(g);
            continue;
        }
        auto due = m_items.begin()->first;
        if (std::chrono::steady_clock::now() < due) {
            // Wakes early when a newer, earlier item is scheduled or the scheduler stops.
            m_wake.wait_until(g, due);
            continue;
        }
        auto action = std::move(m_items.begin()->second.second);
        m_items.erase(m_items.begin());
        // The action runs without the lock, so it may schedule or cancel other items.
        g.unlock();
        action();
        g.lock();
    }
}

// ---------------------------------------------------------------------------
// Library
// ---------------------------------------------------------------------------
Library::~Library()
{
    // Delayed calls hold a reference to this object while they sleep. Setting ending and bumping
    // the generation wakes them, and the destructor then waits until every per-name delay count is
    // back to zero.
    std::unique_lock<std::mutex> g(delayLock);
    ending = true;
    ++delayGeneration;
    delayEnded.notify_all();
    delayEnded.wait(g, [this] {
        return std::all_of(delayedCalls.begin(), delayedCalls.end(), [](const auto &c) { return c.second == 0; });
    });
}

Library &lib()
{
    // A function-local static, built on first use. Its construction is thread-safe in C++11 and
    // later.
    static Library l;
    return l;
}

void setLastError(uint32_t code)
{
    lib().lastError = code;
}

Camera *cameraByUuid(const char *uuid)
{
    // Null or empty text never matches a camera.
    if (!uuid || !*uuid)
        return nullptr;
    // A UUID is 36 characters: never read further into the caller's text.
    const std::string id(uuid, strnlen(uuid, KVR_UUID_BUFFER_SIZE));
    for (auto &c : lib().cameras) {
        if (c->uuid == id)
            return c.get();
    }
    return nullptr;
}

Camera *cameraByIndex(int index)
{
    // Returns the first camera with that index, or null if none has it.
    for (auto &c : lib().cameras) {
        if (c->index == index)
            return c.get();
    }
    return nullptr;
}

Camera *cameraBySerial(const std::string &serial)
{
    for (auto &c : lib().cameras) {
        if (c->profile.serial == serial)
            return c.get();
    }
    return nullptr;
}

namespace {

// The code (or kind) whose callback this thread is delivering, if any: a
// callback that removes its own registration must not wait for itself, but
// any other delivery of that code, on whatever thread, is waited for.
thread_local int64_t deliveringNotify = -1;
// The value -1 means no delivery is running. Codes are 32-bit unsigned, so -1 can never equal a
// widened code.
thread_local int64_t deliveringPtpip = -1;

// Sets the thread's slot to the code for its lifetime and restores the previous value afterwards.
// A nested delivery on the same thread therefore leaves the outer marker intact.
struct Delivering
{
    Delivering(int64_t &slot, uint32_t code) : m_slot(slot), m_previous(slot) { m_slot = code; }
    ~Delivering() { m_slot = m_previous; }
    int64_t &m_slot;
    const int64_t m_previous;
};

} // namespace

int notifyDeliveriesOfThisThread(uint32_t event)
{
    return deliveringNotify == static_cast<int64_t>(event) ? 1 : 0;
}

int ptpipDeliveriesOfThisThread(uint32_t kind)
{
    return deliveringPtpip == static_cast<int64_t>(kind) ? 1 : 0;
}

// The callback is looked up when the task runs, not when it is posted, so a registration removed
// in between means the event is silently skipped. uuid is captured by value and outlives the
// caller's string.
uint64_t postEvent(uint32_t event, uint32_t param, const std::string &uuid, bool reply)
{
    Library &l = lib();
    Dispatcher &thread = reply ? l.replyThread : l.notifyThread;
    return thread.post([event, param, uuid] {
        Library &l = lib();
        NotifyCallbackFn fn = nullptr;
        {
            std::lock_guard<std::mutex> g(l.cbMutex);
            auto it = l.notify.find(event);
            if (it == l.notify.end())
                return;
            fn = it->second;
            // The in-flight count is raised under cbMutex before the lock is released. That lets a
            // deleting thread see the delivery and wait for it.
            ++l.notifyInFlight[event];
        }
        {
            Delivering marker(deliveringNotify, event);
            // The callback runs with no lock held, so it may register or delete callbacks itself.
            fn(event, param, uuid.c_str());
        }
        {
            std::lock_guard<std::mutex> g(l.cbMutex);
            --l.notifyInFlight[event];
        }
        l.cbIdle.notify_all();
    });
}

uint64_t postCameraEvent(Camera &camera, uint32_t event, uint32_t param)
{
    // The latest parameter is recorded even for a suppressed event. A suppressed event returns
    // ticket 0, which waitFor ignores.
    camera.eventTags[event] = param;
    if (camera.suppressedEvents.count(event))
        return 0;
    return postEvent(event, param, camera.uuid);
}

uint64_t postPtpip(uint32_t kind, const KVR_PTPIP_CONNECT_DEVICE_INFO *record, uint32_t errorType,
                   const std::string &uuid, bool reply)
{
    Library &l = lib();
    std::shared_ptr<KVR_PTPIP_CONNECT_DEVICE_INFO> copy;
    // The record is copied, so the caller's record may go away before delivery. A null record
    // reaches the callback as a null first pointer.
    if (record)
        copy = std::make_shared<KVR_PTPIP_CONNECT_DEVICE_INFO>(*record);
    Dispatcher &thread = reply ? l.replyThread : l.ptpipThread;
    return thread.post([kind, copy, errorType, uuid] {
        Library &l = lib();
        PtpipCallbackFn fn = nullptr;
        void *context = nullptr;
        {
            std::lock_guard<std::mutex> g(l.cbMutex);
            auto it = l.ptpip.find(kind);
            if (it == l.ptpip.end())
                return;
            fn = it->second.first;
            context = it->second.second;
            ++l.ptpipInFlight[kind];
        }
        uint32_t type = errorType;
        std::string text = uuid;
        void *p1 = copy.get();
        void *p2 = nullptr;
        // The second pointer depends on the kind. PASSWORD gets the error type, DISCONNECTED gets
        // the uuid text, and every other kind gets null. Both point at task-local copies that are
        // valid only during the callback.
        if (kind == KVR_PTPIP_KIND_PASSWORD)
            p2 = &type;
        else if (kind == KVR_PTPIP_KIND_DISCONNECTED)
            p2 = &text[0];
        {
            Delivering marker(deliveringPtpip, kind);
            fn(kind, p1, p2, context);
        }
        {
            std::lock_guard<std::mutex> g(l.cbMutex);
            --l.ptpipInFlight[kind];
        }
        l.cbIdle.notify_all();
    });
}

// ---------------------------------------------------------------------------
// Call bookkeeping
// ---------------------------------------------------------------------------
namespace {

// Logs keep the most recent calls only: a program that runs for hours must
// not grow them without bound.
void appendLog(std::vector<std::string> &log, std::string entry)
{
    constexpr size_t limit = 4096;
    // At 4096 entries the oldest 2048 are dropped, so a log holds between 2049 and 4096 entries
    // once it has filled.
    if (log.size() >= limit)
        log.erase(log.begin(), log.begin() + limit / 2);
    log.push_back(std::move(entry));
}

std::string shortName(const char *function)
{
    static const char prefix[] = "KVR_func_api_";
    // For example, "KVR_func_api_Init" becomes "Init". Other names are returned unchanged.
    // Injections and refusals are matched against this short name.
    if (std::strncmp(function, prefix, sizeof prefix - 1) == 0)
        return function + sizeof prefix - 1;
    return function;
}

} // namespace

Call::Call(const char *function, Kind kind, const char *uuid, uint32_t *err) : m_err(err)
{
    // Global calls skip the camera checks. Camera calls need a device and an open session. Every
    // other kind needs only the device.
    const bool perCamera = kind != Global;
    const bool needsSession = kind == Camera;
    Library &l = lib();
    const std::string name = shortName(function);
    const std::string id = uuid ? std::string(uuid, strnlen(uuid, KVR_UUID_BUFFER_SIZE)) : std::string();

    // Injected delays run before the lock so that other calls go on.
    int delayMs = 0;
    {
        std::lock_guard<std::recursive_mutex> g(l.state);
        // Only the first matching delay entry applies. Its remaining count is decremented, and the
        // entry is erased once the count reaches zero; the break comes right after the erase, so
        // the invalid iterator is never advanced.
        for (auto it = l.injections.begin(); it != l.injections.end(); ++it) {
            if (it->delayMs > 0 && it->function == name && (it->uuid.empty() || it->uuid == id)) {
                delayMs = it->delayMs;
                if (--it->remaining <= 0)
                    l.injections.erase(it);
                break;
            }
        }
    }
    if (delayMs > 0) {
        std::unique_lock<std::mutex> g(l.delayLock);
        if (!l.ending) {
            const uint64_t generation = l.delayGeneration;
            ++l.delayedCalls[name];
            // The sleep ends early when delayGeneration changes, through endDelays or the
            // library's destructor. The per-name count lets the destructor know a sleeper is still
            // inside.
            l.delayEnded.wait_for(g, std::chrono::milliseconds(delayMs),
                                  [&] { return l.delayGeneration != generation; });
            --l.delayedCalls[name];
        }
        if (l.ending) {
            // The library's destructor waits for this: told while the lock
            // is held, and nothing of the library is touched after it.
            l.delayEnded.notify_all();
            // This return takes neither the state lock nor lastError, and reports not initialised
            // through err only.
            m_ok = false;
            m_result = 0;
            if (err)
                *err = KVR_ERR_NOT_INITIALISED;
            return;
        }
    }

    // The state lock is held for the rest of the Call's life, unless unlock releases it earlier.
    m_lock = std::unique_lock<std::recursive_mutex>(l.state);
    if (err)
        *err = KVR_ERR_NONE;

    // Logging comes before the initialised check, so calls that then fail are still logged. A uuid
    // that matches no camera goes to the global log, with its id in parentheses.
    if (perCamera) {
        m_camera = cameraByUuid(uuid);
        if (m_camera)
            appendLog(m_camera->callLog, name);
        else
            appendLog(l.globalLog, name + "(" + id + ")");
    } else {
        appendLog(l.globalLog, name);
    }

    if (!l.initialised) {
        fail(KVR_ERR_NOT_INITIALISED);
        return;
    }
    // A failure injection can give result 1 with an error code. In that case the caller sees
    // success with err set, and lastError is left as it was.
    for (auto it = l.injections.begin(); it != l.injections.end(); ++it) {
        if (it->fail && it->function == name && (it->uuid.empty() || it->uuid == id)) {
            const uint8_t result = it->result;
            const uint32_t error = it->error;
            if (--it->remaining <= 0)
                l.injections.erase(it);
            m_ok = false;
            m_result = result;
            if (err)
                *err = error;
            if (result != 1)
                setLastError(error);
            return;
        }
    }
    if (perCamera) {
        // The checks run in this order: device gone or absent, then session, then refused names.
        // The first one that fails decides the error.
        if (!m_camera || m_camera->lost || !m_camera->present || leavesAt(*m_camera, name)) {
            fail(KVR_ERR_NO_DEVICE);
            return;
        }
        if (needsSession && !m_camera->inSession) {
            fail(KVR_ERR_NO_SESSION);
            return;
        }
        for (const auto &r : m_camera->profile.refused) {
            if (r == name) {
                fail(KVR_ERR_REFUSED);
                return;
            }
        }
    }
}

Call::~Call() = default;

// All current sleepers wake at once and go on as normal calls. A delay that starts afterwards
// reads the new generation and sleeps in full.
void endDelays()
{
    Library &l = lib();
    {
        std::lock_guard<std::mutex> g(l.delayLock);
        ++l.delayGeneration;
    }
    l.delayEnded.notify_all();
}

// Returns 0 so callers can write return call.fail(code). Unlike an injected failure, it always
// sets lastError.
uint8_t Call::fail(uint32_t error)
{
    m_ok = false;
    m_result = 0;
    if (m_err)
        *m_err = error;
    setLastError(error);
    return 0;
}

uint8_t Call::succeed(uint8_t result)
{
    if (m_err)
        *m_err = KVR_ERR_NONE;
    return result;
}

void Call::unlock()
{
    // The owns_lock check makes a second unlock harmless. It also covers the early returns where
    // the state lock was never taken.
    if (m_lock.owns_lock())
        m_lock.unlock();
}

void closeAllSessions()
{
    // Only session state is reset. The cameras themselves stay in the list.
    for (auto &c : lib().cameras) {
        c->selected = false;
        c->inSession = false;
        c->liveView = false;
        c->movieFilterOpen = false;
    }
}

} // namespace kvrsim_internal

using namespace kvrsim_internal;

namespace {

// Loads the default scenario or the one KVRSIM_SCENARIO names, once.
void ensureScenario()
{
    Library &l = lib();
    if (l.scenarioLoaded)
        return;
    // The file is tried only when the variable is set and non-empty. On any failure the default
    // scenario is loaded.
    const char *path = std::getenv("KVRSIM_SCENARIO");
    std::string error;
    if (path && *path) {
        if (kvrsim::loadScenarioFile(path, &error))
            return;
        // Whoever named the file expects its cameras: the default ones
        // standing in without a word look like a scenario that was read.
        std::error_code ec;
        const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
        // Prints the absolute path when it can be resolved, and otherwise the text as given.
        std::fprintf(stderr, "kvrsim: the scenario %s could not be read (%s); the default cameras stand in\n",
                     ec ? path : absolute.string().c_str(), error.c_str());
    }
    kvrsim::loadDefaultScenario();
}

} // namespace

extern "C" {

uint8_t KVR_func_api_Init(void)
{
    Library &l = lib();
    // One lock over the whole start: two callers must not both load the
    // scenario or both start the threads.
    std::lock_guard<std::recursive_mutex> g(l.state);
    // The call is logged even when the library is already initialised. Repeated Init calls return
    // 1 without reloading anything.
    l.globalLog.push_back("Init");
    if (l.initialised)
        return 1;
    ensureScenario();
    l.notifyThread.start();
    l.ptpipThread.start();
    l.replyThread.start();
    l.scheduler.start();
    l.initialised = true;
    // Each fresh start resets the connection type to USB.
    l.connectionType = KVR_CONNECTION_USB;
    return 1;
}

uint8_t KVR_func_api_Finish(void)
{
    Library &l = lib();
    {
        std::lock_guard<std::recursive_mutex> g(l.state);
        l.globalLog.push_back("Finish");
        if (!l.initialised)
            return 1;
        l.initialised = false;
        l.searchRunning = false;
        // Wakes anything waiting for a search to end, now that searchRunning is false.
        l.searchEnded.notify_all();
        closeAllSessions();
    }
    {
        std::lock_guard<std::mutex> g(l.cbMutex);
        // With the callbacks cleared, deliveries still queued find nothing registered and return
        // without calling out.
        l.notify.clear();
        l.ptpip.clear();
    }
    // Outside the state lock: a delivery in progress may still be waiting for it.
    l.scheduler.stop();
    l.notifyThread.stop();
    l.ptpipThread.stop();
    l.replyThread.stop();
    return 1;
}

uint8_t KVR_func_api_DbgLog_Init(uint8_t enable)
{
    // Uses no Call, so this works before Init and is never failed by injections.
    std::lock_guard<std::recursive_mutex> g(lib().state);
    lib().globalLog.push_back("DbgLog_Init");
    ++lib().dbgLogInits;
    lib().dbgLogEnabled = enable != 0;
    return 1;
}

uint8_t KVR_func_api_DbgLog_Config(uint32_t level, uint32_t *err)
{
    KVR_GLOBAL_CALL(err);
    // Only levels 0 to 2 are accepted.
    if (level > 2)
        return call.fail(KVR_ERR_INVALID_PARAM);
    lib().dbgLogLevel = level;
    return call.succeed();
}

uint8_t KVR_func_api_Set_SendCommand_RetryType_Config(uint32_t retryType, uint32_t *err)
{
    KVR_GLOBAL_CALL(err);
    lib().retryType = retryType;
    return call.succeed();
}

uint8_t KVR_func_api_Set_SendCommand_TimeOutVal_Config(uint32_t timeoutMs, uint32_t *err)
{
    KVR_GLOBAL_CALL(err);
    // A zero timeout is rejected. Any other value is stored as given.
    if (timeoutMs == 0)
        return call.fail(KVR_ERR_INVALID_PARAM);
    lib().commandTimeoutMs = timeoutMs;
    return call.succeed();
}

uint8_t KVR_func_api_Set_Awake_Msg(const char *message, uint32_t *err)
{
    KVR_GLOBAL_CALL(err);
    if (!message)
        return call.fail(KVR_ERR_INVALID_PARAM);
    // At most 1024 characters of the message are kept.
    lib().awakeMessage = std::string(message, strnlen(message, 1024));
    return call.succeed();
}

uint32_t Kvr_func_api_Get_Error(void)
{
    // Read without any lock. Holds the code set by the most recent failure that recorded one.
    return lib().lastError;
}

uint8_t KVR_func_api_Reg_NotifyCallback(uint32_t event, NotifyCallbackFn fn)
{
    KVR_GLOBAL_CALL(nullptr);
    if (!fn)
        return call.fail(KVR_ERR_INVALID_PARAM);
    std::lock_guard<std::mutex> g(lib().cbMutex);
    // A new registration replaces any earlier callback for the same event.
    lib().notify[event] = fn;
    return 1;
}

uint8_t KVR_func_api_Delete_CallBackInfo(uint32_t event)
{
    Library &l = lib();
    {
        // The Call is scoped so that the state lock is released before the wait below. A running
        // delivery may itself be waiting for that lock.
        KVR_GLOBAL_CALL(nullptr);
    }
    std::unique_lock<std::mutex> g(l.cbMutex);
    const bool removed = l.notify.erase(event) > 0;
    // A delivery of this code may be running: wait for it, but not for the
    // one this call is made from.
    const int own = notifyDeliveriesOfThisThread(event);
    // If this thread is inside a delivery of this event, one in-flight delivery is its own. The
    // wait therefore ends at a count of 1 rather than 0.
    l.cbIdle.wait(g, [&] { return l.notifyInFlight[event] <= own; });
    // The error for a code that was never registered comes only after the wait.
    if (!removed) {
        setLastError(KVR_ERR_INVALID_PARAM);
        return 0;
    }
    return 1;
}

uint8_t KVR_func_api_ptpip_Reg_Callback(uint32_t kind, PtpipCallbackFn fn, void *context, uint32_t *err)
{
    KVR_GLOBAL_CALL(err);
    // Kinds outside the range from FOUND to FOUND_CONNECTED are rejected. The context is stored
    // with the callback and handed back on each delivery.
    if (!fn || kind < KVR_PTPIP_KIND_FOUND || kind > KVR_PTPIP_KIND_FOUND_CONNECTED)
        return call.fail(KVR_ERR_INVALID_PARAM);
    std::lock_guard<std::mutex> g(lib().cbMutex);
    lib().ptpip[kind] = {fn, context};
    return call.succeed();
}

uint8_t KVR_func_api_ptpip_Delete_Callback(uint32_t kind, uint32_t *err)
{
    Library &l = lib();
    {
        KVR_GLOBAL_CALL(err);
    }
    std::unique_lock<std::mutex> g(l.cbMutex);
    const bool removed = l.ptpip.erase(kind) > 0;
    const int own = ptpipDeliveriesOfThisThread(kind);
    // Same wait as for notify callbacks: other deliveries of this kind finish first, but the one
    // this call is made from is not waited for.
    l.cbIdle.wait(g, [&] { return l.ptpipInFlight[kind] <= own; });
    if (!removed) {
        if (err)
            *err = KVR_ERR_INVALID_PARAM;
        setLastError(KVR_ERR_INVALID_PARAM);
        return 0;
    }
    return 1;
}

} // extern "C"
