#pragma once

#include <QObject>
#include <QPointer>

namespace kavrotether {

// How many of the program's boxes wait for the photographer: shown,
// minimised or still queued. The close ends only when none does, so a box
// that opens while the close runs is read before the program goes. Each box
// holds its share through an AnswerHold; nothing lists windows by name.
class AwaitedAnswers : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    static AwaitedAnswers &instance();

    int count() const { return m_count; }
    void add(int delta);
    // Every box still waiting comes back on the screen: restored when
    // minimised, raised, and given the focus.
    Q_INVOKABLE void bringForward() { emit forwardWanted(); }
    // Whether the next key goes to one of the program's windows: a box that
    // comes by itself takes the keyboard only then.
    Q_INVOKABLE bool programHasKeyboard() const;

signals:
    void countChanged();
    void forwardWanted();

private:
    int m_count = 0;
};

// One box's share of the answers awaited: `count` is 1 while the box is up
// (minimised too), or the length of a queue of boxes. Leaving, it gives its
// share back. Its `window`, when set, is the one brought forward.
class AnswerHold : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY countChanged)
    Q_PROPERTY(QObject *window READ window WRITE setWindow NOTIFY windowChanged)
public:
    explicit AnswerHold(QObject *parent = nullptr);
    ~AnswerHold() override;

    int count() const { return m_count; }
    void setCount(int count);
    QObject *window() const { return m_window; }
    void setWindow(QObject *window);

signals:
    void countChanged();
    void windowChanged();

private:
    void bringForward();
    void forward();
    // The window's keys wait for its first moment to pass, as those of
    // every window that awaits an answer do.
    void markWindow();

    int m_count = 0;
    QPointer<QObject> m_window;
    // requests for the keyboard left, while none reaches the box
    int m_tries = 0;
};

} // namespace kavrotether
