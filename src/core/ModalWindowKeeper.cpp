#include "ModalWindowKeeper.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <algorithm>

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
    if ((type != QEvent::Show && type != QEvent::WindowStateChange && type != QEvent::FocusIn
         && type != QEvent::WindowBlocked && type != QEvent::WindowUnblocked)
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
    case QEvent::Show: {
        m_shown.removeAll(window);
        m_shown.append(window);
        // A new modal window takes the keyboard; any other window shows under
        // the modal windows, but for one a modal window opened itself.
        const QList<QWindow *> modal = shownModalWindows();
        const bool own = std::any_of(modal.cbegin(), modal.cend(),
                                     [window](const QWindow *m) { return belongsTo(window, m); });
        schedule(window->isModal() ? Raise | Activate : own ? 0 : Raise);
        break;
    }
    case QEvent::WindowStateChange:
        // minimised on its own, or the program brought back without it
        schedule(Restore | Raise);
        break;
    default:
        // The photographer clicked a window a modal window blocks, or the
        // program brought one forward: the answer is wanted first.
        if (blocked(window))
            schedule(Restore | Raise | Activate);
        break;
    }
    return false;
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
    QWindow *top = QGuiApplication::modalWindow();
    const QWindow *focus = QGuiApplication::focusWindow();
    if ((steps & Activate) && top && !minimised(top) && !(focus && belongsTo(focus, top)))
        top->requestActivate();
}

} // namespace kavrotether
