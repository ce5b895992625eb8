#include "AwaitedAnswers.h"

#include "ModalWindowKeeper.h"

#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace kavrotether {

AwaitedAnswers &AwaitedAnswers::instance()
{
    static AwaitedAnswers answers;
    return answers;
}

void AwaitedAnswers::add(int delta)
{
    if (delta == 0)
        return;
    m_count += delta;
    emit countChanged();
}

bool AwaitedAnswers::programHasKeyboard() const
{
    return ModalWindowKeeper::programHasKeyboard();
}

AnswerHold::AnswerHold(QObject *parent) : QObject(parent)
{
    connect(&AwaitedAnswers::instance(), &AwaitedAnswers::forwardWanted, this, &AnswerHold::bringForward);
}

AnswerHold::~AnswerHold()
{
    AwaitedAnswers::instance().add(-m_count);
}

void AnswerHold::setCount(int count)
{
    count = qMax(count, 0);
    if (count == m_count)
        return;
    const int delta = count - m_count;
    m_count = count;
    markWindow();
    AwaitedAnswers::instance().add(delta);
    emit countChanged();
}

void AnswerHold::setWindow(QObject *window)
{
    if (m_window == window)
        return;
    m_window = window;
    markWindow();
    emit windowChanged();
}

void AnswerHold::markWindow()
{
    if (auto *w = qobject_cast<QWindow *>(m_window.data()))
        w->setProperty(ModalWindowKeeper::kAwaitsAnswer, m_count > 0);
}

// A box minimised under a window manager is not on the screen: raising it
// alone leaves it an icon, and the program would wait for an answer nobody
// can see.
void AnswerHold::bringForward()
{
    m_tries = 5;
    forward();
}

void AnswerHold::forward()
{
    if (m_count == 0)
        return;
    if (auto *w = qobject_cast<QWindow *>(m_window.data())) {
        // A box that waits but is not up (a QML window belonging to a
        // window put away stays hidden however it is asked) is shown: the
        // close waits for its answer.
        if (!w->isVisible())
            w->QWindow::setVisible(true);
        if (w->windowStates() & Qt::WindowMinimized)
            w->showNormal();
        w->raise();
        w->requestActivate();
        // A window manager still handing the keyboard on from the window
        // that just went may refuse the request, and the keyboard is then
        // nowhere: the box would wait for keys that reach no window. Asked
        // again a few times while the keyboard has not gone to a window on
        // the screen.
        if (--m_tries > 0)
            QTimer::singleShot(300, this, [this, w = QPointer<QWindow>(w)] {
                const QWindow *focus = QGuiApplication::focusWindow();
                if (w && !w->isActive() && (!focus || !focus->isVisible()))
                    forward();
            });
    } else if (auto *w = qobject_cast<QWidget *>(m_window.data())) {
        if (!w->isVisible())
            return;
        if (w->isMinimized())
            w->showNormal();
        w->raise();
        w->activateWindow();
    }
}

} // namespace kavrotether
