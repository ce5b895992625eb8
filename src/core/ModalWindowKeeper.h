#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QWindow;

namespace kavrotether {

// Keeps a window that takes the input of the others in the photographer's
// reach. The platform blocks the windows a modal window blocks, but it leaves
// the modal window where it is: minimised on its own (a window manager gives
// every dialog a minimise button) or under a window that shows after it (no
// manager keeps it above). The program then ignores every click and key with
// nothing on screen to answer. Installed once on the application, the keeper
// puts the modal windows back above the others whenever one of those shows,
// and hands the keyboard back when a window they block takes it. A modal
// window cannot be minimised on its own: it comes back while another of the
// program's windows is on screen, and one minimised with the whole program
// comes back with it.
// A window that asks for an answer by itself (a dialog, a modal window)
// while the photographer types in another program shows without taking the
// keyboard from it and asks for attention instead: the keys meant for that
// program would answer a box nobody has seen. While the program has the
// keyboard, such a window takes it as it shows, and when the window with
// the keyboard goes, the keyboard goes to the window that still needs an
// answer: without a manager it would fall to the screen's root.
class ModalWindowKeeper : public QObject
{
    Q_OBJECT
public:
    explicit ModalWindowKeeper(QObject *application);
    ~ModalWindowKeeper() override;

    // Whether one of the program's windows has the keyboard: else the
    // photographer works in another program.
    static bool programHasKeyboard();
    // Where the next key goes: to a window of the program, to no window
    // (the screen's root, or none), or to another program. Asked of the X
    // server where there is one, else of the platform.
    enum class Keys { Ours, Nowhere, Elsewhere };
    static Keys whereKeysGo();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // What to do once the window system's events of the moment are handled.
    enum Step { Restore = 1, Raise = 2, Activate = 4, Alert = 8 };
    void schedule(int steps);
    void keep();
    QList<QWindow *> shownModalWindows();
    bool blocked(const QWindow *window) const;
    void shown(QWindow *window);
    // A window held back from the keyboard may take it again.
    void release(QWindow *window);

    // the windows in the order they were shown: the last modal one on top
    QList<QPointer<QWindow>> m_shown;
    // the windows a modal window blocks, as the platform tells them
    QList<QPointer<QWindow>> m_blocked;
    int m_steps = 0;
    // A window with the keyboard went and none of the program's has taken
    // it since: a window shown meanwhile takes it.
    // Only for a moment: a window that replaces the one gone takes it, not
    // one that comes long after, when the photographer may type elsewhere.
    QTimer m_handingOver;
    static constexpr int kHandOverTime = 2000;
    // the first window, the one the photographer started, has shown
    bool m_started = false;
    // windows shown without the keyboard, to ask for attention once mapped
    QList<QPointer<QWindow>> m_alert;
    // Modal windows held back from the keyboard: the xcb platform asks for
    // it as a modal window maps, whatever the window wants, and a manager
    // gives it; a window that does not take the keyboard is not given it.
    QList<QPointer<QWindow>> m_held;
};

} // namespace kavrotether
