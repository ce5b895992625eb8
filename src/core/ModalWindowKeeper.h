#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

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
class ModalWindowKeeper : public QObject
{
    Q_OBJECT
public:
    explicit ModalWindowKeeper(QObject *application);
    ~ModalWindowKeeper() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // What to do once the window system's events of the moment are handled.
    enum Step { Restore = 1, Raise = 2, Activate = 4 };
    void schedule(int steps);
    void keep();
    QList<QWindow *> shownModalWindows();
    bool blocked(const QWindow *window) const;

    // the windows in the order they were shown: the last modal one on top
    QList<QPointer<QWindow>> m_shown;
    // the windows a modal window blocks, as the platform tells them
    QList<QPointer<QWindow>> m_blocked;
    int m_steps = 0;
};

} // namespace kavrotether
