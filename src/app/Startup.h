#pragma once

#include "core/ApplicationFolder.h"

#include <QLocale>
#include <QQuickImageProvider>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <QVariantList>
#include <functional>
#include <memory>

class QSystemSemaphore;
class QSharedMemory;
class QSocketNotifier;
class QQmlApplicationEngine;

namespace kavrotether {

class Utilities;
class DeviceAdapter;
class FlashAdapter;
class ObjectCopy;
class ApplicationSettings;

// Keeps a second copy of the program from starting for the same user, or
// on the same settings folder.
class SingleInstanceGuard
{
public:
    SingleInstanceGuard();
    ~SingleInstanceGuard();
    SingleInstanceGuard(const SingleInstanceGuard &) = delete;
    SingleInstanceGuard &operator=(const SingleInstanceGuard &) = delete;

    // True when another copy holds the segment or the settings folder.
    bool anotherInstanceRunning() const { return m_anotherRunning; }

private:
    QSystemSemaphore *m_semaphore = nullptr;
    QSharedMemory *m_probe = nullptr;
    QSharedMemory *m_guard = nullptr;
    bool m_anotherRunning = false;
    bool m_holdsFolder = false;
};

namespace startup {

// Graphics APIs a "-graph=" value can name, indexed like QSGRendererInterface::GraphicsApi.
using ApiSupported = std::function<bool(int api)>;
// Whether this platform can render with the given scene-graph API at all.
bool platformSupportsGraphicsApi(int api);

// Picks the scene-graph API from "-graph=" and returns the one in force.
// `apply` receives the chosen API; `startValue` is what Qt Quick reports unset.
int SetSceneGraph(int argc, char **argv, int startValue, const ApiSupported &supported,
                  const std::function<void(int)> &apply);
int SetSceneGraph(int argc, char **argv);
// Some APIs are known to work only once the application object exists:
// Vulkan needs a driver besides Qt's support for it, and without one Qt Quick
// cannot draw at all. An API that `usable` refuses is replaced by `fallback`
// (through `apply`); the result is the API in force.
int confirmGraphicsApi(int chosen, int fallback, const ApiSupported &usable, const std::function<void(int)> &apply);
// As above with this machine's answer, falling back to the API Qt Quick
// reported before SetSceneGraph chose one. Needs the application object.
int confirmGraphicsApi(int chosen);
bool graphicsApiUsable(int api);
// True when "-sdc=disable" (any case) is among the arguments.
bool wantsShaderDiskCacheDisabled(int argc, char **argv);
void SetShaderDiskCache(int argc, char **argv);

// The folder the installer writes into and the program reads documents from.
using kavrotether::applicationDataFolder;
// The "Language" string of an XML property list, empty when absent or unreadable.
QString readSetupPlistLanguage(const QString &path);

// The language code: "-lang=" first, then setup.plist, then English.
QString language(const QStringList &arguments, QLocale::Language defaultLanguage, Utilities *utilities,
                 const QString &setupPlistPath);
QString language(const QStringList &arguments, QLocale::Language defaultLanguage, Utilities *utilities);
QString translationName(const QString &directory, const QString &code, Utilities *utilities);
QString fontFamilyForLanguage(int qtLanguage);
// Qt's own texts (its file, colour and message dialogs) in the language of
// the code, from the Qt installation's translations; false when Qt ships none
// for it, and the dialogs then stay English.
bool loadQtTranslations(QTranslator &translator, const QString &code);

// Registers the enumerations that queued signals carry, before any thread
// that emits them starts; the number of names registered.
int registerMetaTypes();

// The 17 types of the module "Kv" 1.0.
void registerQmlTypes();

// Binds the settings' store-location choices to the adapter's cameras: what
// the preferences apply reaches the cameras and is read back from them.
void bindCameraAccess(ApplicationSettings &settings, DeviceAdapter &deviceAdapter);

// Appends the flash worker's and the transfer workers' stops to the
// adapter's ordered stop list, so every closing path (the interface's Finish,
// the end of the event loop, the adapter's destructor) stops them before the
// SDK is finished.
void registerBackgroundStops(DeviceAdapter &deviceAdapter, FlashAdapter &flashAdapter, ObjectCopy &objectCopy);

// Keeps the C library's threshold above which a buffer gets pages of its own
// fixed. Left to itself, glibc raises it to the size of the largest such
// buffer freed (a movie's 30 MB transfer chunk) and from then on keeps the
// memory of every smaller picture buffer in its heap: the program's memory
// grows by tens of megabytes after the first movie and never shrinks back.
// Called first in main(), before any thread starts.
constexpr int kLargeBufferThreshold = 4 * 1024 * 1024;
void fixLargeBufferThreshold();

// After the event loop: the close begins (if the interface did not begin
// it), the ordered stop list runs (every thread still working with the
// objects about to be destroyed) and then the SDK is finished, whatever the
// interface managed to close before it quit.
void stopBackgroundWork(DeviceAdapter &deviceAdapter);

// The program's end once its event loop has returned: the stop list and the
// SDK's Finish, then `destroy` (everything main made that a worker can
// reach), then `last` (what no worker reaches); returns exitCode. When a stop
// had to leave a worker in a camera call, that call may come back at any
// moment and go on into any of those objects: then nothing is destroyed, and
// once the certificates nobody accepted are removed and `last` has run, the
// process ends here with exitCode. The settings, the running number and the
// pictures the close did not save are stored or logged by the stops already.
int endProgram(DeviceAdapter &deviceAdapter, int exitCode, const std::function<void()> &destroy,
               const std::function<void()> &last);

// What the interface made of a termination signal.
enum class InterfaceAnswer {
    None,    // no interface to close yet (before the QML is up)
    Closing, // its close runs (begun now or before)
    Refused  // a camera takes new firmware: the close waits for its end
};

// Runs the interface's close for a termination signal (KvMainObject's
// closeOnSignal).
InterfaceAnswer closeInterfaceOnSignal(const QQmlApplicationEngine &engine);

// Catches the termination signals from now on, keeping them for the
// SignalClose to come; first in main, so that none that comes while the
// program starts ends it without its close. A signal the program was started
// to ignore stays ignored. False when it cannot (told in the log).
bool catchTerminationSignals();

// The pictures on their way, each by its camera and object (those being
// saved, then those waiting for the event worker), for an ending that gives
// them up at once; empty when none is.
QString picturesOnTheirWayNamed(DeviceAdapter &deviceAdapter);

// A termination signal (SIGTERM, SIGINT, SIGHUP: a logout, a system
// shutdown, Ctrl+C) is a close like the main window's: the handler only
// writes the signal's number to a socket pair, and this reads it on the
// interface's thread. The first begins the close through `interfaceClose`,
// which answers None while there is no interface to close (before the QML
// is up): then the pictures on their way are waited for here (PictureWait)
// and the event loop ends with 0, for endProgram to stop, name and remove
// the rest. One the interface refuses while a camera takes new firmware is
// kept, and its close begins once the update has ended. A logout sends two
// different signals at once (SIGTERM and SIGHUP, in either order): a
// different signal during the close is the same request. Only the same
// signal again, once the close has begun, ends the process at once, as
// endProgram does with threads left in camera calls (the temporaries
// removed, each picture on its way named on standard error, `last` run),
// with 128 + its number. From construction (catching them if nobody did)
// until destruction, which gives them back to what they did before; one at
// a time.
class SignalClose
{
public:
    SignalClose(DeviceAdapter &deviceAdapter, std::function<InterfaceAnswer()> interfaceClose,
                std::function<void()> last);
    ~SignalClose();
    SignalClose(const SignalClose &) = delete;
    SignalClose &operator=(const SignalClose &) = delete;

private:
    void arrived();
    void begin(int signalNumber);
    void closeWithoutInterface();

    DeviceAdapter &m_adapter;
    std::function<InterfaceAnswer()> m_interfaceClose;
    std::function<void()> m_last;
    std::unique_ptr<QSocketNotifier> m_notifier;
    // The signal whose close runs, 0 while none does.
    int m_request = 0;
    // One the interface refused during a firmware update, 0 when none.
    int m_kept = 0;
};

// The display (the X server) going away is an ending like a termination
// signal, not a crash: a logout, a remote session dropped, a display server
// that crashed. Qt's X layer then calls exit(1), on the interface's thread
// (or a render thread's Xlib call), and exit would take the static objects
// and the camera library apart under the threads still saving pictures.
// The program's exit asks this first (exitCalled). While one exists and its
// `displayGone` answers true, the close that runs before the interface is up
// runs on that thread instead, the event loop being gone: the pictures on
// their way are waited for within the close's bounds (PictureWait), the stop
// list runs, each picture not kept is named on standard error by camera and
// object and stored in `notKeptPath` for the next start, the temporaries
// are removed, `last` runs and the process ends with `_Exit` (no static
// destructor runs), with the status Qt asked for.
class DisplayEnding
{
public:
    DisplayEnding(DeviceAdapter &deviceAdapter, std::function<bool()> displayGone, std::function<void()> last,
                  QString notKeptPath);
    ~DisplayEnding();
    DisplayEnding(const DisplayEnding &) = delete;
    DisplayEnding &operator=(const DisplayEnding &) = delete;

    // Every exit of the process comes here first: it returns unless the
    // display is gone, and then the process ends here.
    static void exitCalled(int status);

private:
    [[noreturn]] void close(int status);

    DeviceAdapter &m_adapter;
    std::function<bool()> m_displayGone;
    std::function<void()> m_last;
    QString m_notKeptPath;
};

// The file, beside the settings, in which the display's ending keeps what it
// did not keep for the next start.
QString notKeptAtLastEndingPath();
// The pictures the last ending named there ({camera, object, file,
// cardKeeps, movie, exposureOpen}); at most a bounded number.
QVariantList readNotKeptAtLastEnding(const QString &path);

// What the last ending named in that file, for the main window's failure
// notice, which tells it once. The file stays until the notice has told it
// (told()): a start that ends before the main window shows (closed from the
// search window) leaves it for the next.
class NotKeptAtLastEnding : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList pictures READ pictures CONSTANT)

public:
    explicit NotKeptAtLastEnding(QString path);
    QVariantList pictures() const { return m_pictures; }
    Q_INVOKABLE void told();

private:
    QString m_path;
    QVariantList m_pictures;
};

} // namespace startup

// The style's standard message-box icons for "image://standard/<id>".
class StandardPixmapProvider : public QQuickImageProvider
{
public:
    StandardPixmapProvider() : QQuickImageProvider(QQuickImageProvider::Pixmap) {}
    QPixmap requestPixmap(const QString &id, QSize *size, const QSize &requestedSize) override;
};

} // namespace kavrotether
