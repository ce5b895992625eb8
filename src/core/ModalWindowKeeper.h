#pragma once

#include <QAbstractNativeEventFilter>
#include <QHash>
#include <QList>
#include <QSet>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QKeyEvent;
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
class ModalWindowKeeper : public QObject, public QAbstractNativeEventFilter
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
    static Keys whereKeysGo(quint32 *xWindow = nullptr);
    // A window that asks the photographer for an answer, and may come by
    // itself, says so through this property (a QML window may declare it);
    // a dialog of the widgets always asks for one.
    static constexpr char kAwaitsAnswer[] = "awaitsAnswer";
    // How long a window that asks for an answer takes no key after it
    // shows: nobody answers a window in its first moment, but a key meant
    // for what was there before lands in it.
    static constexpr int kFirstMoment = 500;
    // Whether the window's first moment is over, so that a key pressed now
    // reaches it.
    static bool takesKeys(const QWindow *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    // What to do once the window system's events of the moment are handled.
    // Clicked: the photographer clicked a window a modal window blocks.
    enum Step { Restore = 1, Raise = 2, Activate = 4, Alert = 8, Clicked = 16 };
    void schedule(int steps);
    void keep();
    QList<QWindow *> shownModalWindows();
    bool blocked(const QWindow *window) const;
    void shown(QWindow *window);
    // Holds a modal window back from the keyboard until it is clicked.
    void hold(QWindow *window);
    // A box that lost the keyboard to another program in its first moment
    // was never seen: it is held and asks for attention.
    void firstMomentOver(QWindow *window);
    // A window held back from the keyboard may take it again.
    void release(QWindow *window);
    // Marks it as asking for attention until it has the keyboard.
    void askFor(QWindow *window);
    // A key the window's answer must not come from: pressed in its first
    // moment or before it showed, or while it is held back.
    bool keyTooSoon(QWindow *window, const QKeyEvent *key);
    // the program's window the keyboard returns to when it is nowhere
    void returnKeyboard();

    // the windows in the order they were shown: the last modal one on top
    QList<QPointer<QWindow>> m_shown;
    // the windows a modal window blocks, as the platform tells them
    QList<QPointer<QWindow>> m_blocked;
    int m_steps = 0;
    // A window with the keyboard went and none of the program's has taken
    // it since: a window shown meanwhile takes it.
    // Only for a moment: a window that replaces the one gone takes it, not
    // one that comes later, when the photographer may have gone to another
    // program (the search window goes as Start is clicked, and a camera's
    // password dialog comes a moment later).
    QTimer m_handingOver;
    static constexpr int kHandOverTime = 500;
    // the first window, the one the photographer started, has shown
    bool m_started = false;
    // windows shown without the keyboard, to ask for attention once mapped
    QList<QPointer<QWindow>> m_alert;
    // Those marked as asking for attention, until they have the keyboard.
    QList<QPointer<QWindow>> m_asking;
    // Modal windows held back from the keyboard: the xcb platform asks for
    // it as a modal window maps, whatever the window wants, and a manager
    // gives it; a window that does not take the keyboard is not given it.
    QList<QPointer<QWindow>> m_held;
    // blocked windows the window manager was asked to close
    QList<QPointer<QWindow>> m_closeLater;
    // the other program's window a held one took the keyboard from
    quint32 m_returnTo = 0;
    // What a window that asks for an answer has seen of the keys: when it
    // showed, the keys pressed in it since, and the release of each key
    // held since before (the time, to tell X's repeat of it).
    struct KeysSeen {
        qint64 shownAt = 0;
        bool exposed = false;
        QSet<int> pressed;
        QHash<int, quint64> heldReleases;
    };
    QHash<const QWindow *, KeysSeen> m_keys;
    static ModalWindowKeeper *s_keeper;
};

} // namespace kavrotether
