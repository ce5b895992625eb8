#include "ModalWindowKeeper.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <algorithm>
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

} // namespace

ModalWindowKeeper::ModalWindowKeeper(QObject *application) : QObject(application)
{
    QCoreApplication::instance()->installEventFilter(this);
}

ModalWindowKeeper::~ModalWindowKeeper()
{
    if (QCoreApplication *application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

bool ModalWindowKeeper::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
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
        // Answered or closed with the keyboard: the window that still needs
        // an answer takes it (a manager may give it elsewhere, none gives it
        // to the screen's root).
        if (window == QGuiApplication::focusWindow()) {
            // until then the keyboard is still the program's to give
            m_handingOver = true;
            schedule(Activate);
        }
        break;
    case QEvent::WindowStateChange:
        // minimised on its own, or the program brought back without it
        schedule(Restore | Raise);
        break;
    default:
        m_handingOver = false;
        // The photographer clicked a window a modal window blocks, or the
        // program brought one forward: the answer is wanted first.
        if (blocked(window))
            schedule(Restore | Raise | Activate);
        break;
    }
    return false;
}

bool ModalWindowKeeper::programHasKeyboard()
{
    // A window held back from the keyboard may still be Qt's focus window
    // while the keys go to another program.
    const QWindow *focus = QGuiApplication::focusWindow();
    return QGuiApplication::applicationState() == Qt::ApplicationActive && focus
           && !(focus->flags() & Qt::WindowDoesNotAcceptFocus);
}

void ModalWindowKeeper::shown(QWindow *window)
{
    m_shown.removeAll(window);
    m_shown.append(window);
    // Shown while the photographer types in another program, by the program
    // itself (a camera's error, a question of the import): the platform
    // maps it without the keyboard (the property is read as it maps), and
    // it asks for attention once mapped. The first window of the program
    // is the one the photographer started, and takes the keyboard.
    const QWindowList windows = QGuiApplication::topLevelWindows();
    const bool running = std::any_of(windows.cbegin(), windows.cend(),
                                     [window](const QWindow *w) { return w != window && ordinary(w) && onScreen(w); });
    const bool quiet = running && !programHasKeyboard() && !m_handingOver;
    window->setProperty(kShowWithoutActivating, quiet);
    if (quiet)
        m_alert.append(window);
    if (quiet && window->isModal() && !(window->flags() & Qt::WindowDoesNotAcceptFocus)) {
        m_held.append(window);
        window->setFlags(window->flags() | Qt::WindowDoesNotAcceptFocus);
    }
    // A new modal window takes the keyboard; any other window shows under
    // the modal windows, but for one a modal window opened itself.
    const QList<QWindow *> modal = shownModalWindows();
    const bool own = std::any_of(modal.cbegin(), modal.cend(),
                                 [window](const QWindow *m) { return belongsTo(window, m); });
    schedule((window->isModal() ? Raise | (quiet ? 0 : Activate) : own ? 0 : Raise) | (quiet ? Alert : 0));
}

void ModalWindowKeeper::release(QWindow *window)
{
    const auto at = std::find(m_held.begin(), m_held.end(), window);
    if (at == m_held.end())
        return;
    m_held.erase(at);
    window->setFlags(window->flags() & ~Qt::WindowDoesNotAcceptFocus);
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
                window->alert(0);
    }
    const QList<QWindow *> modal = shownModalWindows();
    if (modal.isEmpty())
        return;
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
    QWindow *top = QGuiApplication::modalWindow();
    const QWindow *focus = QGuiApplication::focusWindow();
    if ((steps & Activate) && top && !minimised(top) && !(focus && belongsTo(focus, top))) {
        release(top);
        top->requestActivate();
    }
}

} // namespace kavrotether
