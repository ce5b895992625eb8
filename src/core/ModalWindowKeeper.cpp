#include "ModalWindowKeeper.h"

#include <QApplication>
#include <QDialog>
#include <QDeadlineTimer>
#include <QEvent>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QHash>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

namespace kavrotether {

namespace {

// The windows the photographer works in; popups and tool tips come and go
// with the input and are left to the platform.
bool ordinary(const QWindow *window)
{
    const Qt::WindowType type = window->type();
    return window->isTopLevel() && type != Qt::Popup && type != Qt::ToolTip && type != Qt::SplashScreen
           && type != Qt::Desktop;
}

// the xcb platform's own word for a window mapped without the keyboard
constexpr char kShowWithoutActivating[] = "_q_showWithoutActivating";

bool minimised(const QWindow *window)
{
    return window->windowStates() & Qt::WindowMinimized;
}

bool onScreen(const QWindow *window)
{
    return window->isVisible() && !minimised(window);
}

// A window the modal window opened itself (a box of its own) is answered
// with it and stays above it.
bool belongsTo(const QWindow *window, const QWindow *modal)
{
    return window == modal || modal->isAncestorOf(window, QWindow::IncludeTransients);
}

// A widget's window is restored and raised through its widget, which keeps
// its own state.
QWidget *widgetOf(const QWindow *window)
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->windowHandle() == window)
            return widget;
    return nullptr;
}

// A box or question, as opposed to the windows and popups the photographer
// opens to work in.
bool awaitsAnswer(const QWindow *window)
{
    if (window->property(ModalWindowKeeper::kAwaitsAnswer).toBool())
        return true;
    const QWidget *widget = widgetOf(window);
    return widget
           && (qobject_cast<const QDialog *>(widget) || widget->property(ModalWindowKeeper::kAwaitsAnswer).toBool());
}

void restore(QWindow *window)
{
    if (QWidget *widget = widgetOf(window))
        widget->setWindowState(widget->windowState() & ~Qt::WindowMinimized);
    else
        window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
}

void raise(QWindow *window)
{
    if (QWidget *widget = widgetOf(window))
        widget->raise();
    else
        window->raise();
}

template<typename T>
using XReply = std::unique_ptr<T, decltype(&std::free)>;

xcb_connection_t *x11()
{
    auto *x = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x ? x->connection() : nullptr;
}

// The program's window the X window is, or holds (the frame a manager gave
// it, which the keyboard falls to as the window goes); none when it is
// another program's.
QWindow *ourWindowIn(xcb_connection_t *c, xcb_window_t focus)
{
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        // An unmapped window neither has the keys nor a frame that could.
        if (!window->handle() || !window->isVisible())
            continue;
        for (auto w = xcb_window_t(window->winId());;) {
            if (w == focus)
                return window;
            const XReply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr),
                                                      &std::free);
            if (!tree || tree->parent == XCB_NONE || tree->parent == tree->root)
                break;
            w = tree->parent;
        }
    }
    return nullptr;
}

// An atom stands for its name as long as the X server runs: asked once.
xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    static QHash<QByteArray, xcb_atom_t> known;
    const auto it = known.constFind(name);
    if (it != known.constEnd())
        return *it;
    const XReply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(qstrlen(name)), name), nullptr), &std::free);
    const xcb_atom_t found = reply ? reply->atom : XCB_NONE;
    if (found != XCB_NONE)
        known.insert(name, found);
    return found;
}

// The window a manager names as its own on the root window; one that has
// nothing to focus (openbox as its last window goes) gives it the keys.
bool managersOwn(xcb_connection_t *c, xcb_window_t root, xcb_window_t window)
{
    const XReply<xcb_get_property_reply_t> check(
        xcb_get_property_reply(
            c, xcb_get_property(c, 0, root, atom(c, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 0, 1), nullptr),
        &std::free);
    return check && check->format == 32 && xcb_get_property_value_length(check.get()) == 4
           && *static_cast<const xcb_window_t *>(xcb_get_property_value(check.get())) == window;
}

uint8_t inputExtension(xcb_connection_t *c)
{
    constexpr char kName[] = "XInputExtension";
    const XReply<xcb_query_extension_reply_t> reply(
        xcb_query_extension_reply(c, xcb_query_extension(c, sizeof kName - 1, kName), nullptr), &std::free);
    return reply && reply->present ? reply->major_opcode : 0;
}

// Marks the window as asking for attention, or no longer, as the window
// system has it: the urgency of its hints, and the state a manager shows.
// Qt asks for neither for a window it counts as active, and it counts a
// window held back from the keyboard as active.
void askAttention(QWindow *window, bool on)
{
    xcb_connection_t *c = x11();
    if (!c || !window->handle()) {
        if (on)
            window->alert(0);
        return;
    }
    const auto id = xcb_window_t(window->winId());
    constexpr uint32_t kUrgency = 1u << 8;
    uint32_t hints[9] = {};
    const XReply<xcb_get_property_reply_t> old(
        xcb_get_property_reply(c, xcb_get_property(c, 0, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 0, 9), nullptr),
        &std::free);
    if (old && old->format == 32)
        std::copy_n(static_cast<const uint32_t *>(xcb_get_property_value(old.get())),
                    std::min<int>(9, xcb_get_property_value_length(old.get()) / 4), hints);
    hints[0] = on ? hints[0] | kUrgency : hints[0] & ~kUrgency;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32, 9, hints);
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = atom(c, "_NET_WM_STATE");
    message.data.data32[0] = on ? 1 : 0;
    message.data.data32[1] = atom(c, "_NET_WM_STATE_DEMANDS_ATTENTION");
    message.data.data32[3] = 1;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(c);
}

} // namespace

ModalWindowKeeper *ModalWindowKeeper::s_keeper = nullptr;

ModalWindowKeeper::Keys ModalWindowKeeper::whereKeysGo(quint32 *xWindow)
{
    xcb_connection_t *c = x11();
    if (!c) {
        // Without X the platform's own account is all there is. A window
        // held back from the keyboard may still be Qt's focus window while
        // the keys go to another program.
        const QWindow *focus = QGuiApplication::focusWindow();
        return QGuiApplication::applicationState() == Qt::ApplicationActive && focus
                       && !(focus->flags() & Qt::WindowDoesNotAcceptFocus)
                   ? Keys::Ours
                   : Keys::Elsewhere;
    }
    // Qt learns late that another program took the keyboard (seconds, on a
    // busy program), and still counts a window it never gave the keys as its
    // focus: the X server says where the next key goes.
    const XReply<xcb_get_input_focus_reply_t> reply(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr),
                                                    &std::free);
    if (!reply)
        return Keys::Elsewhere;
    const xcb_window_t focus = reply->focus;
    if (xWindow)
        *xWindow = focus;
    if (focus == XCB_NONE || focus == XCB_INPUT_FOCUS_POINTER_ROOT)
        return Keys::Nowhere;
    for (auto roots = xcb_setup_roots_iterator(xcb_get_setup(c)); roots.rem; xcb_screen_next(&roots))
        if (roots.data->root == focus)
            return Keys::Nowhere;
    if (ourWindowIn(c, focus))
        return Keys::Ours;
    for (auto roots = xcb_setup_roots_iterator(xcb_get_setup(c)); roots.rem; xcb_screen_next(&roots))
        if (managersOwn(c, roots.data->root, focus))
            return Keys::Nowhere;
    return Keys::Elsewhere;
}

ModalWindowKeeper::ModalWindowKeeper(QObject *application) : QObject(application)
{
    m_handingOver.setSingleShot(true);
    m_handingOver.setInterval(kHandOverTime);
    QCoreApplication::instance()->installEventFilter(this);
    if (x11())
        QCoreApplication::instance()->installNativeEventFilter(this);
    s_keeper = this;
}

ModalWindowKeeper::~ModalWindowKeeper()
{
    if (s_keeper == this)
        s_keeper = nullptr;
    if (QCoreApplication *application = QCoreApplication::instance())
        application->removeEventFilter(this);
    if (QCoreApplication *application = QCoreApplication::instance())
        application->removeNativeEventFilter(this);
}

bool ModalWindowKeeper::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if ((type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride)
        && watched->isWindowType()) {
        if (!keyTooSoon(static_cast<QWindow *>(watched), static_cast<QKeyEvent *>(event)))
            return false;
        // taken here, so that no button, shortcut or item sees it
        event->accept();
        return true;
    }
    if (type == QEvent::Expose && watched->isWindowType()) {
        // The first moment is counted from when the window is on the
        // screen, which a busy program maps late.
        auto *window = static_cast<QWindow *>(watched);
        const auto seen = m_keys.find(window);
        if (seen != m_keys.end() && !seen->exposed && window->isExposed()) {
            seen->exposed = true;
            seen->shownAt = QDeadlineTimer::current().deadline();
            if (awaitsAnswer(window))
                QTimer::singleShot(kFirstMoment, this, [this, window = QPointer<QWindow>(window)] {
                    if (window)
                        firstMomentOver(window);
                });
        }
        return false;
    }
    if ((type != QEvent::Show && type != QEvent::Hide && type != QEvent::WindowStateChange && type != QEvent::FocusIn
         && type != QEvent::WindowBlocked && type != QEvent::WindowUnblocked && type != QEvent::MouseButtonPress)
        || !watched->isWindowType())
        return false;
    auto *window = static_cast<QWindow *>(watched);
    if (!ordinary(window))
        return false;
    switch (type) {
    case QEvent::WindowBlocked:
        if (!m_blocked.contains(window))
            m_blocked.append(window);
        // A window that showed before the modal window is blocked when that
        // one shows; one that shows while it is up, when it shows itself.
        schedule(window->isVisible() ? Raise : 0);
        break;
    case QEvent::WindowUnblocked:
        m_blocked.removeAll(window);
        if (m_closeLater.removeAll(window) > 0)
            QTimer::singleShot(0, window, [window] { window->close(); });
        break;
    case QEvent::Show:
        shown(window);
        break;
    case QEvent::MouseButtonPress:
        // clicked: the photographer has seen it and wants it
        if (std::find(m_held.cbegin(), m_held.cend(), window) != m_held.cend()) {
            release(window);
            window->requestActivate();
        }
        break;
    case QEvent::Hide:
        release(window);
        m_keys.remove(window);
        // Answered or closed with the keyboard: the window that still needs
        // an answer takes it (a manager may give it elsewhere, none gives it
        // to the screen's root).
        if (x11() ? whereKeysGo() != Keys::Elsewhere : window == QGuiApplication::focusWindow()) {
            // until then the keyboard is still the program's to give
            m_handingOver.start();
            schedule(Activate);
        }
        break;
    case QEvent::WindowStateChange:
        // minimised on its own, or the program brought back without it
        schedule(Restore | Raise);
        break;
    default:
        // Given the keyboard while held back (with no manager, the platform
        // gives it to a modal window as it maps): it goes back to the
        // program the photographer types in.
        if (std::find(m_held.cbegin(), m_held.cend(), window) != m_held.cend() && m_returnTo != 0) {
            if (xcb_connection_t *c = x11()) {
                xcb_set_input_focus(c, XCB_INPUT_FOCUS_POINTER_ROOT, m_returnTo, XCB_CURRENT_TIME);
                xcb_flush(c);
            }
            break;
        }
        m_handingOver.stop();
        // Seen, with the keyboard: no longer marked for a panel to flash.
        m_asking.removeAll(nullptr);
        if (m_asking.removeAll(window) > 0)
            askAttention(window, false);
        // The photographer clicked a window a modal window blocks, or the
        // program brought one forward: the answer is wanted first.
        if (blocked(window))
            schedule(Restore | Raise | Activate);
        break;
    }
    return false;
}

bool ModalWindowKeeper::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    // Qt drops a click on a window a modal window blocks, and its close,
    // before any event filter sees them: the photographer looking for the
    // answer wanted finds it in front, with the keyboard, wherever it was
    // covered.
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    const int type = event->response_type & 0x7f;
    xcb_window_t target = XCB_NONE;
    if (type == XCB_BUTTON_PRESS) {
        target = static_cast<const xcb_button_press_event_t *>(message)->event;
    } else if (type == XCB_GE_GENERIC) {
        // the pointer as Qt reads it, through the input extension: a
        // device's button press names its window after the header
        static const uint8_t input = inputExtension(x11());
        const auto *generic = static_cast<const xcb_ge_generic_event_t *>(message);
        constexpr uint16_t kButtonPress = 4;
        constexpr size_t kEventWindowAt = 24;
        if (input != 0 && generic->extension == input && generic->event_type == kButtonPress)
            std::memcpy(&target, static_cast<const char *>(message) + kEventWindowAt, sizeof target);
    }
    bool closed = false;
    if (type == XCB_CLIENT_MESSAGE) {
        // the manager's close of a window, which Qt drops while a box
        // blocks the window
        const auto *client = static_cast<const xcb_client_message_event_t *>(message);
        static const xcb_atom_t protocols = atom(x11(), "WM_PROTOCOLS");
        static const xcb_atom_t deleteWindow = atom(x11(), "WM_DELETE_WINDOW");
        closed = client->format == 32 && client->type == protocols && client->data.data32[0] == deleteWindow;
        if (closed)
            target = client->window;
    }
    if (target == XCB_NONE)
        return false;
    for (QWindow *w : QGuiApplication::topLevelWindows())
        if (w->handle() && xcb_window_t(w->winId()) == target && blocked(w)) {
            // The photographer asked for the close, maybe before seeing the
            // box that came by itself: it runs once the box is answered.
            const QWindow *modal = QGuiApplication::modalWindow();
            if (closed && modal && awaitsAnswer(modal) && !m_closeLater.contains(w))
                m_closeLater.append(w);
            schedule(Restore | Raise | Activate | Clicked);
        }
    return false;
}

bool ModalWindowKeeper::programHasKeyboard()
{
    return whereKeysGo() == Keys::Ours;
}

void ModalWindowKeeper::shown(QWindow *window)
{
    m_shown.removeAll(window);
    m_shown.append(window);
    // Shown while the photographer types in another program, by the program
    // itself (a camera's error, a question of the import): the platform
    // maps it without the keyboard (the property is read as it maps), and
    // it asks for attention once mapped. Only the first window of the
    // program is the one the photographer started, and takes the keyboard
    // unasked; a window that replaces another (the main window after the
    // search, the search after a firmware update) came by itself.
    bool quiet = false;
    if (x11()) {
        quint32 focus = 0;
        quiet = m_started && !m_handingOver.isActive() && whereKeysGo(&focus) == Keys::Elsewhere;
        if (quiet)
            m_returnTo = focus;
    } else {
        const QWindowList windows = QGuiApplication::topLevelWindows();
        const bool running = std::any_of(windows.cbegin(), windows.cend(), [window](const QWindow *w) {
            return w != window && ordinary(w) && onScreen(w);
        });
        quiet = running && !programHasKeyboard() && !m_handingOver.isActive();
    }
    m_started = true;
    KeysSeen &seen = m_keys[window];
    seen = KeysSeen();
    seen.shownAt = QDeadlineTimer::current().deadline();
    window->setProperty(kShowWithoutActivating, quiet);
    if (quiet) {
        m_alert.append(window);
        hold(window);
    }
    // A box modal to a window that went (the search window that gave way to
    // the main window) would block none: it blocks the window that takes
    // the place, which then brings it forward when clicked.
    if (!window->isModal())
        for (QWindow *m : shownModalWindows())
            if (m->modality() == Qt::WindowModal && awaitsAnswer(m)
                && !(m->transientParent() && m->transientParent()->isVisible()) && !belongsTo(window, m))
                m->setTransientParent(window);
    // A new modal window takes the keyboard; any other window shows under
    // the modal windows, but for one a modal window opened itself.
    const QList<QWindow *> modal = shownModalWindows();
    const bool own = std::any_of(modal.cbegin(), modal.cend(),
                                 [window](const QWindow *m) { return belongsTo(window, m); });
    schedule((window->isModal() ? Raise | (quiet ? 0 : Activate) : own ? 0 : Raise) | (quiet ? Alert : 0));
}

bool ModalWindowKeeper::takesKeys(const QWindow *window)
{
    if (!s_keeper)
        return true;
    const auto seen = s_keeper->m_keys.constFind(window);
    return seen == s_keeper->m_keys.cend()
           || QDeadlineTimer::current().deadline() - seen->shownAt >= kFirstMoment;
}

bool ModalWindowKeeper::keyTooSoon(QWindow *window, const QKeyEvent *key)
{
    if (!awaitsAnswer(window))
        return false;
    // held back until clicked: no key of another program answers it
    if (std::find(m_held.cbegin(), m_held.cend(), window) != m_held.cend())
        return true;
    const auto at = m_keys.find(window);
    if (at == m_keys.end())
        return false;
    KeysSeen &seen = *at;
    const int code = key->key();
    if (key->type() == QEvent::KeyRelease) {
        const bool held = !seen.pressed.remove(code);
        if (held)
            seen.heldReleases.insert(code, key->timestamp());
        return held;
    }
    if (key->isAutoRepeat())
        return !seen.pressed.contains(code);
    // X repeats a held key as a release and a press at the same moment,
    // which is not always marked as a repeat.
    const auto release = seen.heldReleases.constFind(code);
    if (release != seen.heldReleases.cend() && *release == key->timestamp())
        return true;
    if (!takesKeys(window))
        return true;
    if (key->type() == QEvent::KeyPress)
        seen.pressed.insert(code);
    return false;
}

// The last answer given, no manager hands the keyboard on: it would stay
// with the screen's root, where the next key reaches nothing. The window of
// the program shown last takes it; a manager that gave it elsewhere, or a
// program the photographer went to, keeps it.
void ModalWindowKeeper::returnKeyboard()
{
    if (whereKeysGo() != Keys::Nowhere)
        return;
    for (auto at = m_shown.crbegin(); at != m_shown.crend(); ++at)
        if (*at && ordinary(*at) && onScreen(*at)) {
            (*at)->requestActivate();
            return;
        }
}

void ModalWindowKeeper::hold(QWindow *window)
{
    if (!window->isModal() || (window->flags() & Qt::WindowDoesNotAcceptFocus)
        || std::find(m_held.cbegin(), m_held.cend(), window) != m_held.cend())
        return;
    m_held.append(window);
    window->setFlags(window->flags() | Qt::WindowDoesNotAcceptFocus);
}

void ModalWindowKeeper::firstMomentOver(QWindow *window)
{
    // The photographer went to another program before the box could be
    // seen (a click away just after Start, as the password dialog comes):
    // it waits as one shown while the keys went there.
    quint32 focus = 0;
    if (!onScreen(window) || !awaitsAnswer(window) || whereKeysGo(&focus) != Keys::Elsewhere)
        return;
    m_returnTo = focus;
    hold(window);
    askFor(window);
}

void ModalWindowKeeper::askFor(QWindow *window)
{
    askAttention(window, true);
    if (!m_asking.contains(window))
        m_asking.append(window);
}

void ModalWindowKeeper::release(QWindow *window)
{
    const auto at = std::find(m_held.begin(), m_held.end(), window);
    if (at == m_held.end())
        return;
    m_held.erase(at);
    window->setFlags(window->flags() & ~Qt::WindowDoesNotAcceptFocus);
    m_asking.removeAll(window);
    if (window->isVisible())
        askAttention(window, false);
}

bool ModalWindowKeeper::blocked(const QWindow *window) const
{
    return std::any_of(m_blocked.cbegin(), m_blocked.cend(),
                       [window](const QPointer<QWindow> &w) { return w.data() == window; });
}

QList<QWindow *> ModalWindowKeeper::shownModalWindows()
{
    // Every ordinary window is remembered in the order it showed, so that a
    // window made modal after it showed finds its place too.
    m_shown.removeAll(nullptr);
    m_blocked.removeAll(nullptr);
    QList<QWindow *> out;
    for (const QPointer<QWindow> &window : std::as_const(m_shown))
        if (window->isVisible() && window->isModal())
            out << window;
    return out;
}

void ModalWindowKeeper::schedule(int steps)
{
    if (steps == 0)
        return;
    const bool queued = m_steps != 0;
    m_steps |= steps;
    // After the window system's events of the moment: the window that showed
    // is mapped, and a manager that minimises the program's windows together
    // has minimised them all.
    if (!queued)
        QMetaObject::invokeMethod(this, &ModalWindowKeeper::keep, Qt::QueuedConnection);
}

void ModalWindowKeeper::keep()
{
    const int steps = m_steps;
    m_steps = 0;
    if (steps & Alert) {
        const QList<QPointer<QWindow>> alert = std::exchange(m_alert, {});
        for (const QPointer<QWindow> &window : alert)
            if (window && onScreen(window))
                askFor(window);
    }
    const QList<QWindow *> modal = shownModalWindows();
    if (modal.isEmpty()) {
        if (steps & Activate)
            returnKeyboard();
        return;
    }
    const QWindowList windows = QGuiApplication::topLevelWindows();
    if (steps & Restore) {
        // A modal window cannot be minimised on its own: it comes back while
        // another of the program's windows is on screen. Minimised with the
        // program, it comes back with it.
        for (QWindow *m : modal) {
            const bool othersOnScreen = std::any_of(windows.cbegin(), windows.cend(), [m](const QWindow *w) {
                return ordinary(w) && onScreen(w) && !belongsTo(w, m);
            });
            if (minimised(m) && othersOnScreen)
                restore(m);
        }
    }
    if (steps & Raise) {
        // In the order they showed, each with the windows it opened above it.
        for (QWindow *m : modal) {
            raise(m);
            for (QWindow *w : windows)
                if (w != m && ordinary(w) && w->isVisible() && !w->isModal() && belongsTo(w, m))
                    raise(w);
        }
    }
    // A modal window shown quietly takes the keyboard once the photographer
    // comes back to one of the program's windows.
    // Qt counts a window it asked the keys for as its focus (a held one
    // too), whether or not the X server gave them, and learns late that
    // another program took them: the X server says which window has them.
    // Only a click takes them back from another program, not a request
    // made while they were still the program's.
    QWindow *top = QGuiApplication::modalWindow();
    const QWindow *focus = QGuiApplication::focusWindow();
    bool elsewhere = false;
    if (xcb_connection_t *c = x11()) {
        quint32 x = 0;
        const Keys keys = whereKeysGo(&x);
        focus = keys == Keys::Ours ? ourWindowIn(c, x) : nullptr;
        elsewhere = keys == Keys::Elsewhere && !(steps & Clicked);
    }
    const bool held = top && std::find(m_held.cbegin(), m_held.cend(), top) != m_held.cend();
    if ((steps & Activate) && top && !minimised(top) && !elsewhere && (held || !(focus && belongsTo(focus, top)))) {
        release(top);
        top->requestActivate();
    }
}

} // namespace kavrotether
