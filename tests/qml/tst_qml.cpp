#include "core/ApplicationData.h"
#include "core/ApplicationSettings.h"
#include "core/LogTetherCollector.h"
#include "core/ModalWindowKeeper.h"
#include "app/Startup.h"
#include "core/Utilities.h"
#include "camera/DeviceAdapter.h"
#include "flash/FlashAdapter.h"
#include "versioncheck/VersionData.h"
#include "transfer/ImageProviders.h"
#include "transfer/ObjectCopy.h"
#include "transfer/PreviewImageInfo.h"
#include "NetworkRequests.h"
#include "PictureFixtures.h"
#include "SimulatorFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QMetaMethod>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QRect>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QProcess>
#include <QTranslator>
#include <QtQuickTest>
#include <qpa/qwindowsysteminterface.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstring>
#include <memory>

using namespace kavrotether;

// What the simulated cameras were asked, for the QML tests: how often a
// function (name without the KVR_func_api_ prefix) reached each camera.
class SimulatorProbe : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    // The cameras with an open session, by simulator index.
    Q_INVOKABLE QVariantList connectedCameras() const
    {
        QVariantList out;
        for (int index : kvrsim::cameras())
            if (kvrsim::inSession(index))
                out << index;
        return out;
    }
    Q_INVOKABLE int callCount(int index, const QString &name) const
    {
        return test::callCount(index, name.toStdString());
    }
    Q_INVOKABLE void clearCallLogs() { kvrsim::clearCallLogs(); }
    Q_INVOKABLE int indexOfSerial(const QString &serial) const { return kvrsim::indexOfSerial(serial.toStdString()); }
    // The camera refuses its next call of the function.
    Q_INVOKABLE void refuseNext(const QString &function, int index)
    {
        kvrsim::failNext(function.toStdString(), 1, 0, KVR_ERR_REFUSED, kvrsim::uuidOf(index));
    }
    // The next calls of a function take that much longer, on every camera.
    Q_INVOKABLE void delayNext(const QString &name, int count, int ms)
    {
        kvrsim::delayNext(name.toStdString(), count, ms);
    }
    // Turns a setting's dial at the camera, as the photographer does; the
    // code it had.
    Q_INVOKABLE uint turnDial(int index, const QString &setting, uint code)
    {
        const uint before = kvrsim::setting(index, setting.toStdString());
        kvrsim::turnDial(index, setting.toStdString(), code);
        return before;
    }
    // The code a setting has at the camera.
    Q_INVOKABLE uint setting(int index, const QString &setting) const
    {
        return kvrsim::setting(index, setting.toStdString());
    }
    // Changes a status word at the camera, as the camera does by itself, and
    // announces it as the camera does: afcStartPosState, lvShootingStatus;
    // cameraStatus (playback, menu) is the camera's own status report.
    Q_INVOKABLE bool setStatusWord(int index, const QString &name, uint value)
    {
        static const std::pair<const char *, uint16_t kvrsim::StatusValues::*> words[] = {
            {"afcStartPosState", &kvrsim::StatusValues::afcStartPosState},
            {"lvShootingStatus", &kvrsim::StatusValues::lvShootingStatus},
            {"cameraStatus", &kvrsim::StatusValues::cameraStatus}};
        for (const auto &[word, field] : words) {
            if (name != QLatin1String(word))
                continue;
            kvrsim::updateStatus(index, [&, f = field](kvrsim::StatusValues &s) { s.*f = uint16_t(value); });
            if (name == QLatin1String("lvShootingStatus"))
                kvrsim::emitEvent(KVR_EVENT_LV_COMPOSITE, 0, kvrsim::uuidOf(index));
            return true;
        }
        return false;
    }
    // The count the camera gives for a setting's list from now on, as
    // another of its modes offers more or less; -1: what it lists.
    Q_INVOKABLE void reportCount(int index, const QString &setting, int count)
    {
        kvrsim::ListShape shape;
        shape.reportedCount = count;
        kvrsim::setListShape(index, setting.toStdString(), shape);
    }
    // A USB camera that calls itself so (empty: a body without an id, shown
    // by its model name), plugged in; its index. The adapter learns of it
    // with its next search.
    Q_INVOKABLE int plugUsbCamera(const QString &individualId)
    {
        kvrsim::CameraProfile profile;
        profile.individualId = individualId.toStdString();
        const int index = kvrsim::addCamera(profile);
        kvrsim::setIndividualId(index, profile.individualId);
        return index;
    }
    // Pulls the camera out, as the photographer does.
    Q_INVOKABLE void unplug(int index) { kvrsim::unplug(index); }
    // The camera's error list from now on, as it announces it: its codes
    // in the camera's order, all of one date unless an entry is a pair
    // [code, date-time word].
    Q_INVOKABLE void reportErrors(int index, const QVariantList &codes)
    {
        std::vector<std::pair<uint32_t, uint32_t>> errors;
        for (const QVariant &code : codes) {
            const QVariantList pair = code.toList();
            if (pair.size() == 2)
                errors.emplace_back(pair[1].toUInt(), pair[0].toUInt());
            else
                errors.emplace_back(0x26031514u, code.toUInt());
        }
        kvrsim::setErrors(index, errors);
    }
    // The next movie the camera records has that many bytes.
    Q_INVOKABLE void nextMovieSize(const QString &uuid, qint64 size)
    {
        for (int index : kvrsim::cameras())
            if (kvrsim::uuidOf(index) == uuid.toStdString())
                kvrsim::setObjectSize(index, KVR_OBJECT_FORMAT_MOVIE, size);
    }
};

// Keeps the interface's thread busy, as a long piece of work on it does:
// what other threads announce meanwhile waits in its queue.
class InterfaceThread : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    Q_INVOKABLE void block(int ms) const { QThread::msleep(ulong(qMax(ms, 0))); }
};

// The disks a QML test plugs in, and the pictures that reach a folder.
class Disks : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    // Makes the folder a link leads to, as plugging its disk in does.
    Q_INVOKABLE bool plugIn(const QString &folder) const { return QDir().mkpath(folder); }
    // The folder the pictures go to when the photographer chose none.
    Q_INVOKABLE QString defaultFolder() const
    {
        return QStandardPaths::standardLocations(QStandardPaths::PicturesLocation).value(0);
    }
    Q_INVOKABLE QStringList pictures(const QString &folder) const
    {
        return QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    }
    Q_INVOKABLE bool writeFile(const QString &path, const QString &text) const
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
    }
};

// How many handlers a signal of an object has (bindings, Connections and
// connect() calls alike), by the signal's name: the adapters outlive the
// items that follow them, and an item that is destroyed leaves none.
class SignalReceivers : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    // -1 when the object has no such signal.
    Q_INVOKABLE int count(QObject *object, const QString &signal) const
    {
        if (!object)
            return -1;
        const QMetaObject *meta = object->metaObject();
        for (int i = 0; i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() == QMetaMethod::Signal && QLatin1String(method.name()) == signal)
                return Reader::of(object, QByteArray::number(QSIGNAL_CODE) + method.methodSignature());
        }
        return -1;
    }

private:
    // QObject::receivers() is protected: a pointer to it taken through a
    // derived class reads it on any object.
    struct Reader : QObject
    {
        static int of(const QObject *object, const QByteArray &signal)
        {
            const auto receivers = &Reader::receivers;
            return (object->*receivers)(signal.constData());
        }
    };
};

// The window the keyboard types into: a popup window counts as active while
// the window it belongs to has the focus, so `active` cannot tell.
class Keyboard : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    Q_INVOKABLE QObject *focusWindow() const { return kept(QGuiApplication::focusWindow()); }
    // Whether a key pressed now reaches the window: past its first moment.
    Q_INVOKABLE bool takesKeys(QObject *window) const
    {
        return ModalWindowKeeper::takesKeys(qobject_cast<QWindow *>(window));
    }
    // Another program the photographer types in, once it has the keyboard
    // (the xcb platform under a manager only): false where there is none.
    // Its window may map late on a busy screen, and while the manager hands
    // the keyboard on from the last one, the keys go to neither program:
    // each is known by a name of its own, and given the keyboard as a click
    // gives it.
    Q_INVOKABLE bool typeElsewhere()
    {
        if (!managed())
            return false;
        const QString name = QStringLiteral("elsewhere-%1").arg(++m_started);
        m_elsewhere.start(QStringLiteral("xev"), {"-event", "keyboard", "-geometry", "300x200+0+0", "-name", name});
        return m_elsewhere.waitForStarted()
               && QProcess::execute(QStringLiteral("xdotool"),
                                    {"search", "--sync", "--name", QLatin1Char('^') + name + QLatin1Char('$'),
                                     "windowfocus", "--sync"})
                      == 0;
    }
    // Where the X server gives the next key: "ours", "nowhere" (the
    // screen's root) or "elsewhere" (another program).
    Q_INVOKABLE QString keysGo() const
    {
        switch (ModalWindowKeeper::whereKeysGo()) {
        case ModalWindowKeeper::Keys::Ours:
            return QStringLiteral("ours");
        case ModalWindowKeeper::Keys::Nowhere:
            return QStringLiteral("nowhere");
        case ModalWindowKeeper::Keys::Elsewhere:
            break;
        }
        return QStringLiteral("elsewhere");
    }
    // Types the text as the photographer does, into whichever window the
    // X server gives the keys; what the other program got, as it prints it.
    Q_INVOKABLE bool typeText(const QString &text) const
    {
        return QProcess::execute(QStringLiteral("xdotool"), {"type", "--delay", "20", text}) == 0;
    }
    Q_INVOKABLE QString gotElsewhere()
    {
        m_got += QString::fromLatin1(m_elsewhere.readAllStandardOutput());
        return m_got;
    }
    Q_INVOKABLE void endElsewhere()
    {
        m_got.clear();
        m_elsewhere.kill();
        m_elsewhere.waitForFinished();
    }
    // The window that takes the input of the others; Qt drops the system's
    // close of a window it blocks.
    Q_INVOKABLE QObject *modalWindow() const { return kept(QGuiApplication::modalWindow()); }
    // Closes a window as the window manager does; QWindow::close(), the
    // program's own close, passes a modal window's block where this does not.
    Q_INVOKABLE void closeFromSystem(QObject *window) const
    {
        if (auto *w = qobject_cast<QWindow *>(window))
            QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(w);
    }
    // Minimises a window as its minimise button does: the window manager
    // is asked (the xcb platform only).
    Q_INVOKABLE void minimiseFromSystem(QObject *window) const
    {
        auto *w = qobject_cast<QWindow *>(window);
        xcb_connection_t *c = x11();
        if (!w || !c)
            return;
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = xcb_window_t(w->winId());
        message.type = atom(c, "WM_CHANGE_STATE");
        message.data.data32[0] = 3; // IconicState
        xcb_send_event(c, 0, rootOf(c), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char *>(&message));
        xcb_flush(c);
    }
    // Whether a window manager manages the X screen (the xcb platform only).
    Q_INVOKABLE bool managed() const
    {
        xcb_connection_t *c = x11();
        if (!c)
            return false;
        const std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> reply(
            xcb_get_property_reply(
                c, xcb_get_property(c, 0, rootOf(c), atom(c, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 0, 1),
                nullptr),
            &free);
        return reply && xcb_get_property_value_length(reply.get()) > 0;
    }
    // Whether the X server shows the window (mapped, not minimised away).
    Q_INVOKABLE bool shownBySystem(QObject *window) const
    {
        auto *w = qobject_cast<QWindow *>(window);
        xcb_connection_t *c = x11();
        if (!w || !c)
            return false;
        const std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&free)> attributes(
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, xcb_window_t(w->winId())), nullptr), &free);
        return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    }
    // Whether the X server stacks `upper` above `lower` (their frames, where
    // a manager gave them one).
    Q_INVOKABLE bool stackedAbove(QObject *upper, QObject *lower) const
    {
        auto *u = qobject_cast<QWindow *>(upper);
        auto *l = qobject_cast<QWindow *>(lower);
        xcb_connection_t *c = x11();
        if (!u || !l || !c)
            return false;
        const xcb_window_t root = rootOf(c);
        const xcb_window_t a = topOf(c, xcb_window_t(u->winId()));
        const xcb_window_t b = topOf(c, xcb_window_t(l->winId()));
        const std::unique_ptr<xcb_query_tree_reply_t, decltype(&free)> tree(
            xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr), &free);
        if (!tree)
            return false;
        // bottom first
        const xcb_window_t *children = xcb_query_tree_children(tree.get());
        const xcb_window_t *end = children + xcb_query_tree_children_length(tree.get());
        const xcb_window_t *at = std::find(children, end, a);
        return at != end && std::find(children, at, b) != at;
    }
    // Where the X server shows the window with its manager's frame, on the
    // screen: what the photographer sees of it.
    Q_INVOKABLE QRect frameOf(QObject *window) const
    {
        auto *w = qobject_cast<QWindow *>(window);
        xcb_connection_t *c = x11();
        if (!w || !c)
            return {};
        const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&free)> g(
            xcb_get_geometry_reply(c, xcb_get_geometry(c, topOf(c, xcb_window_t(w->winId()))), nullptr), &free);
        if (!g)
            return {};
        return QRect(g->x, g->y, g->width + 2 * g->border_width, g->height + 2 * g->border_width);
    }
    // Holds the window manager back, as a busy machine does: while held the
    // X server answers this program alone, and the manager then takes the
    // requests it was sent meanwhile in their order (the xcb platform only).
    Q_INVOKABLE void holdManager(bool hold) const
    {
        if (xcb_connection_t *c = x11()) {
            if (hold)
                xcb_grab_server(c);
            else
                xcb_ungrab_server(c);
            xcb_flush(c);
        }
    }
    // A size the window manager gave the window, as it reports it.
    Q_INVOKABLE void resizeFromSystem(QObject *window, int width, int height) const
    {
        if (auto *w = qobject_cast<QWindow *>(window))
            QWindowSystemInterface::handleGeometryChange<QWindowSystemInterface::SynchronousDelivery>(
                w, QRect(w->position(), QSize(width, height)));
    }
    // Answers activation requests as a window manager does: at once, and a
    // window with a modal window over it that the screen still shows (a
    // transient of it, however deep) passes the activation on to that one.
    // When the window with the focus is hidden, the manager gives the focus
    // to `main` once it has seen the window go, never to a tool window: at
    // once, or `late`, as openbox may, once the program's ask for another
    // window has been answered. The offscreen platform answers after the
    // events queued before, lets whatever asked have it and leaves the focus
    // on a hidden window. Without `main` it is the platform again. Only the
    // offscreen platform is answered for.
    Q_INVOKABLE void answerActivationAsWindowManager(QObject *main, bool late = false)
    {
        // a real window system has its own manager, or none
        const bool on = main && QGuiApplication::platformName() == QLatin1String("offscreen");
        m_main = qobject_cast<QWindow *>(main);
        m_late = late;
        m_lateStep = 0;
        // what the platform queued before is answered first, in its order
        QWindowSystemInterface::flushWindowSystemEvents();
        QWindowSystemInterface::setSynchronousWindowSystemEvents(on);
        disconnect(m_relay);
        qGuiApp->removeEventFilter(this);
        m_shown.clear();
        if (!on)
            return;
        qGuiApp->installEventFilter(this);
        m_relay = connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *window) {
            if (m_lateStep == 1 && window) {
                m_lateStep = 2;
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        m_lateStep = 0;
                        if (m_main)
                            m_main->requestActivate();
                    },
                    Qt::QueuedConnection);
            }
            for (QWindow *other : QGuiApplication::topLevelWindows()) {
                if (other == window || !other->isModal() || !m_shown.contains(other))
                    continue;
                for (QWindow *up = other->transientParent(); up; up = up->transientParent())
                    if (up == window) {
                        other->requestActivate();
                        return;
                    }
            }
        });
    }
    // Whether the manager has given the focus for the hidden window it saw.
    Q_INVOKABLE bool managerAnswered() const { return m_lateStep == 0; }

protected:
    // A window's hide event comes once the platform has hidden it; its
    // visible property changes before.
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::Show && object->isWindowType())
            m_shown.insert(object);
        else if (event->type() == QEvent::Hide && m_shown.remove(object) && object == QGuiApplication::focusWindow()
                 && m_main && m_main->isVisible()) {
            if (m_late)
                m_lateStep = 1;
            else
                QMetaObject::invokeMethod(m_main, &QWindow::requestActivate, Qt::QueuedConnection);
        }
        return false;
    }

private:
    static xcb_connection_t *x11()
    {
        const auto *x = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        return x ? x->connection() : nullptr;
    }
    static xcb_window_t rootOf(xcb_connection_t *c) { return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root; }
    // The screen's own child that holds the window: its manager's frame,
    // or the window itself on a screen no manager manages.
    static xcb_window_t topOf(xcb_connection_t *c, xcb_window_t w)
    {
        const xcb_window_t root = rootOf(c);
        for (;;) {
            const std::unique_ptr<xcb_query_tree_reply_t, decltype(&free)> tree(
                xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr), &free);
            if (!tree || tree->parent == root || tree->parent == XCB_NONE)
                return w;
            w = tree->parent;
        }
    }
    static xcb_atom_t atom(xcb_connection_t *c, const char *name)
    {
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> reply(
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr), &free);
        return reply ? reply->atom : XCB_NONE;
    }

    // A parentless object a method hands to QML becomes the JavaScript
    // engine's to collect; the test's own view is one, and the engine would
    // delete it while the test runs in it.
    static QObject *kept(QWindow *window)
    {
        if (window)
            QQmlEngine::setObjectOwnership(window, QQmlEngine::CppOwnership);
        return window;
    }

    QPointer<QWindow> m_main;
    QProcess m_elsewhere;
    int m_started = 0;
    QString m_got;
    bool m_late = false;
    // late: 1 waits for the program's ask, 2 has the activation queued
    int m_lateStep = 0;
    QMetaObject::Connection m_relay;
    QSet<QObject *> m_shown;
};

// Puts the interface into another of the program's languages, as
// "-lang=<code>" does at start: its texts, and the font the program picks
// for the language. Windows made after the switch show both.
class LanguageSwitch : public QObject
{
    Q_OBJECT
public:
    LanguageSwitch(QTranslator &translator, std::unique_ptr<Utilities> &utilities)
        : m_translator(translator), m_utilities(utilities)
    {}
    void setEngine(QQmlEngine *engine) { m_engine = engine; }
    Q_INVOKABLE bool use(const QString &code)
    {
        const QString chosen = startup::language({QStringLiteral("-lang=") + code}, QLocale::English, m_utilities.get(),
                                                 QString());
        QCoreApplication::removeTranslator(&m_translator);
        if (chosen != code
            || !m_translator.load(startup::translationName({}, chosen, m_utilities.get()),
                                  QStringLiteral(":/translations/")))
            return false;
        QCoreApplication::installTranslator(&m_translator);
        m_utilities->setFontFamily(startup::fontFamilyForLanguage(m_utilities->getLanguageType()));
        QGuiApplication::setFont(QFont(m_utilities->getFontFamily()));
        if (m_engine)
            m_engine->retranslate();
        return true;
    }

private:
    QTranslator &m_translator;
    std::unique_ptr<Utilities> &m_utilities;
    QPointer<QQmlEngine> m_engine;
};

// Runs the QML tests against the real back-end objects, registered and
// published the way the program does it.
class Setup : public QObject
{
    Q_OBJECT
public slots:
    void applicationAvailable()
    {
        QStandardPaths::setTestModeEnabled(true);
        new ModalWindowKeeper(QCoreApplication::instance());
        startup::registerQmlTypes();
        m_settings = std::make_unique<ApplicationSettings>();
        m_deviceAdapter = std::make_unique<DeviceAdapter>();
        m_flashAdapter = std::make_unique<FlashAdapter>();
        m_utilities = std::make_unique<Utilities>();
        m_logCollector = std::make_unique<LogTetherCollector>();
        // The version check stays off: no test reaches for the network.
        m_settings->setVersionCheckType(ApplicationSettings::VerChkType_Off);
        m_versionData = std::make_unique<VersionData>();
        m_objectCopy = std::make_unique<ObjectCopy>();
        m_previewImageInfo = std::make_unique<PreviewImageInfo>();
        // The program's registry: the search and the readers find the
        // adapters through it.
        ApplicationData::setApplicationSettings(m_settings.get());
        ApplicationData::setDeviceAdapter(m_deviceAdapter.get());
        startup::bindCameraAccess(*m_settings, *m_deviceAdapter);
        ApplicationData::setFlashAdapter(m_flashAdapter.get());
        ApplicationData::setUtilities(m_utilities.get());
        ApplicationData::setObjectCopy(m_objectCopy.get());
        ApplicationData::setPreviewImageInfo(m_previewImageInfo.get());
        // The interface's texts in English, as a user sees them.
        m_language.use(QStringLiteral("en"));
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        // The program's network access, counted: what a window asked for.
        engine->setNetworkAccessManagerFactory(&m_network);
        QQmlContext *c = engine->rootContext();
        c->setContextProperty(QStringLiteral("applicationSettings"), m_settings.get());
        c->setContextProperty(QStringLiteral("deviceAdapter"), m_deviceAdapter.get());
        c->setContextProperty(QStringLiteral("flashAdapter"), m_flashAdapter.get());
        c->setContextProperty(QStringLiteral("utilities"), m_utilities.get());
        c->setContextProperty(QStringLiteral("logCollector"), m_logCollector.get());
        c->setContextProperty(QStringLiteral("versionData"), m_versionData.get());
        c->setContextProperty(QStringLiteral("objectcopy"), m_objectCopy.get());
        c->setContextProperty(QStringLiteral("previewImageInfo"), m_previewImageInfo.get());
        engine->addImageProvider(QStringLiteral("histgramCapture"), new HistgramImageProvider);
        engine->addImageProvider(QStringLiteral("previewCapture"), new PreviewImageProvider);
        // Live view: the manager's status and hit tests, the histogram and the
        // sheer overlay's picture, as the program publishes them.
        c->setContextProperty(QStringLiteral("videoImageInfo"), m_deviceAdapter->liveViewManager());
        engine->addImageProvider(QStringLiteral("overlayPhoto"), new OverlayImageProvider);
        // Where a test points the picture folder, removed after the run.
        c->setContextProperty(QStringLiteral("testFolder"), m_folder.path());
        c->setContextProperty(QStringLiteral("simulator"), &m_simulator);
        c->setContextProperty(QStringLiteral("disks"), &m_disks);
        c->setContextProperty(QStringLiteral("signalReceivers"), &m_receivers);
        c->setContextProperty(QStringLiteral("keyboard"), &m_keyboard);
        c->setContextProperty(QStringLiteral("interfaceThread"), &m_interfaceThread);
        c->setContextProperty(QStringLiteral("networkRequests"), &m_network);
        m_language.setEngine(engine);
        c->setContextProperty(QStringLiteral("language"), &m_language);
        c->setContextProperty(QStringLiteral("qtJapanese"), int(QLocale::Japanese));
        // Linux draws the disabled and checked looks with the OpenGL effect.
        c->setContextProperty(QStringLiteral("isOpenGLMode"), QStringLiteral("true"));
        // A picture folder on a disk not plugged in.
        QFile::link(m_folder.filePath(QStringLiteral("unplugged/pictures")),
                    m_folder.filePath(QStringLiteral("unplugged")));
        // And one that a test plugs in.
        QFile::link(m_folder.filePath(QStringLiteral("drive/pictures")), m_folder.filePath(QStringLiteral("disk")));
        // A camera picture turned a quarter to the right, for the preview.
        QFile picture(m_folder.filePath(QStringLiteral("preview_r90.JPG")));
        if (picture.open(QIODevice::WriteOnly))
            picture.write(test::cameraJpeg(test::ByteOrder::Little, PreviewImageInfo::ExifOrient_R90, QSize(64, 48)));
    }

    void cleanupTestCase()
    {
        // A test connects simulated cameras: their threads end, and the SDK is
        // finished, before the adapter goes.
        m_objectCopy->stopWorkers();
        startup::stopBackgroundWork(*m_deviceAdapter);
        ApplicationData::setObjectCopy(nullptr);
        ApplicationData::setPreviewImageInfo(nullptr);
        ApplicationData::setUtilities(nullptr);
        ApplicationData::setFlashAdapter(nullptr);
        ApplicationData::setDeviceAdapter(nullptr);
        ApplicationData::setApplicationSettings(nullptr);
        m_versionData.reset();
        m_objectCopy.reset();
        m_logCollector.reset();
        m_utilities.reset();
        m_flashAdapter.reset();
        m_deviceAdapter.reset();
        m_settings.reset();
        m_previewImageInfo.reset();
        // The pictures the windows showed stay in Qt Quick's image cache after
        // the last window is gone, and the scene graph deletes a dropped
        // picture's texture only with its next frame: left to the exit, the
        // textures are never deleted and the leak check reports them (an
        // exception for them would hide leaks in our image providers too).
        // Emptying the cache, then drawing one frame, frees them here.
        QQuickWindow window;
        window.releaseResources();
        window.grabWindow();
    }

private:
    std::unique_ptr<ApplicationSettings> m_settings;
    std::unique_ptr<DeviceAdapter> m_deviceAdapter;
    std::unique_ptr<FlashAdapter> m_flashAdapter;
    std::unique_ptr<Utilities> m_utilities;
    std::unique_ptr<LogTetherCollector> m_logCollector;
    std::unique_ptr<VersionData> m_versionData;
    std::unique_ptr<ObjectCopy> m_objectCopy;
    std::unique_ptr<PreviewImageInfo> m_previewImageInfo;
    SimulatorProbe m_simulator;
    Disks m_disks;
    SignalReceivers m_receivers;
    Keyboard m_keyboard;
    InterfaceThread m_interfaceThread;
    // Outlives every engine of the run.
    test::NetworkRequests m_network;
    QTemporaryDir m_folder;
    QTranslator m_translator;
    LanguageSwitch m_language{m_translator, m_utilities};
};

QUICK_TEST_MAIN_WITH_SETUP(kavro, Setup)
#include "tst_qml.moc"
