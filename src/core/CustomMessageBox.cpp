#include "CustomMessageBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>

namespace kavrotether {

namespace {

template<typename T, typename Signal>
void assign(CustomMessageBox *owner, T &member, const T &value, Signal signal)
{
    if (member == value)
        return;
    member = value;
    emit(owner->*signal)();
}

QMessageBox::Icon toIcon(int icon)
{
    switch (icon) {
    case QMessageBox::Information:
    case QMessageBox::Warning:
    case QMessageBox::Critical:
    case QMessageBox::Question:
        return static_cast<QMessageBox::Icon>(icon);
    default:
        return QMessageBox::NoIcon;
    }
}

} // namespace

CustomMessageBox::CustomMessageBox(QObject *parent) : QObject(parent) {}

CustomMessageBox::~CustomMessageBox()
{
    setVisible(false);
}

void CustomMessageBox::open()
{
    setVisible(true);
}

void CustomMessageBox::close()
{
    setVisible(false);
}

void CustomMessageBox::setVisible(bool v)
{
    if (m_visible == v)
        return;
    m_visible = v;
    m_hold.setCount(v ? 1 : 0);
    emit visibilityChanged();
    // A handler may already have changed it again; that newer call acted.
    if (m_visible != v)
        return;
    if (v)
        showBox();
    else
        destroyBox();
}

void CustomMessageBox::setModality(Qt::WindowModality m)
{
    assign(this, m_modality, m, &CustomMessageBox::modalityChanged);
}

void CustomMessageBox::setTitle(const QString &arg)
{
    assign(this, m_title, arg, &CustomMessageBox::titleChanged);
    if (m_box)
        m_box->setWindowTitle(m_title);
}

// A box already on screen shows what is set meanwhile: a second notice
// that finds the box up must not leave the first one's words standing.
void CustomMessageBox::setText(const QString &arg)
{
    assign(this, m_text, arg, &CustomMessageBox::textChanged);
    if (m_box)
        m_box->setText(m_text);
}

void CustomMessageBox::setTextFormat(Qt::TextFormat format)
{
    assign(this, m_textFormat, format, &CustomMessageBox::textFormatChanged);
    if (m_box)
        m_box->setTextFormat(m_textFormat);
}

void CustomMessageBox::setInformativeText(const QString &arg)
{
    assign(this, m_informativeText, arg, &CustomMessageBox::informativeTextChanged);
    if (m_box)
        m_box->setInformativeText(m_informativeText);
}

void CustomMessageBox::setDetailedText(const QString &arg)
{
    assign(this, m_detailedText, arg, &CustomMessageBox::detailedTextChanged);
}

void CustomMessageBox::setIcon(int icon)
{
    assign(this, m_icon, icon, &CustomMessageBox::iconChanged);
}

void CustomMessageBox::setStandardButtons(int buttons)
{
    assign(this, m_standardButtons, buttons, &CustomMessageBox::standardButtonsChanged);
}

void CustomMessageBox::setDefaultButton(int button)
{
    assign(this, m_defaultButton, button, &CustomMessageBox::defaultButtonChanged);
}

void CustomMessageBox::showBox()
{
    if (!m_box) {
        QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
        m_box = new QMessageBox(toIcon(m_icon), m_title, m_text, QMessageBox::StandardButtons(m_standardButtons),
                                nullptr,
                                Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                                    | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        m_box->setWindowModality(m_modality);
        m_box->setTextFormat(m_textFormat);
        if (!m_informativeText.isEmpty())
            m_box->setInformativeText(m_informativeText);
        if (!m_detailedText.isEmpty())
            m_box->setDetailedText(m_detailedText);
        if (m_defaultButton != 0)
            m_box->setDefaultButton(static_cast<QMessageBox::StandardButton>(m_defaultButton));
        const auto kind = Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection);
        connect(m_box, &QMessageBox::buttonClicked, this, &CustomMessageBox::msgBox_clickedButton, kind);
        connect(m_box, &QMessageBox::rejected, this, &CustomMessageBox::msgBox_rejected, kind);
    }
    // A key still held from what came before (the Return that answered the
    // last box, a key a tool never let go) repeats into this one, whose
    // default button would take it as an answer the user never saw.
    m_keysPressedHere.clear();
    m_heldKeyReleases.clear();
    QCoreApplication::instance()->installEventFilter(this);
    // QML may destroy this object, or close the box, while the modal run is
    // still on the stack: touch nothing of either afterwards.
    const QPointer<QMessageBox> box = m_box;
    m_hold.setWindow(box);
    box->exec();
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, false);
}

void CustomMessageBox::destroyBox()
{
    if (!m_box)
        return;
    QMessageBox *box = m_box;
    m_box.clear();
    QCoreApplication::instance()->removeEventFilter(this);
    disconnect(box, nullptr, this, nullptr);
    // Hiding ends a modal run still in progress; deleting later keeps the
    // box alive until that run has unwound.
    box->hide();
    box->deleteLater();
}

bool CustomMessageBox::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride) || !m_box
        || !watched->isWidgetType() || static_cast<QWidget *>(watched)->window() != m_box)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    const int code = key->key();
    bool held = false;
    if (type == QEvent::KeyRelease) {
        held = !m_keysPressedHere.contains(code);
        if (held)
            m_heldKeyReleases.insert(code, key->timestamp());
    } else if (key->isAutoRepeat()) {
        held = !m_keysPressedHere.contains(code);
    } else {
        // X repeats a held key as a release and a press at the same moment,
        // which is not always marked as a repeat.
        const auto release = m_heldKeyReleases.constFind(code);
        held = release != m_heldKeyReleases.cend() && *release == key->timestamp();
        if (!held && type == QEvent::KeyPress)
            m_keysPressedHere.insert(code);
    }
    if (!held)
        return QObject::eventFilter(watched, event);
    // Taken here, so that no button, shortcut or the box itself sees it.
    event->accept();
    return true;
}

bool CustomMessageBox::fromCurrentBox() const
{
    const QObject *origin = sender();
    return m_box && (!origin || origin == m_box.data());
}

void CustomMessageBox::msgBox_clickedButton(QAbstractButton *button)
{
    // Answers already queued from a box that has since been closed (or the
    // second signal of one click) must not answer twice.
    if (!fromCurrentBox() || !m_box->buttons().contains(button))
        return;
    const QMessageBox::ButtonRole role = m_box->buttonRole(button);
    m_clickedButton = m_box->standardButton(button);
    emit buttonClicked();
    switch (role) {
    case QMessageBox::AcceptRole:
        emit accepted();
        break;
    case QMessageBox::RejectRole:
        emit rejected();
        break;
    case QMessageBox::DestructiveRole:
        emit discard();
        break;
    case QMessageBox::HelpRole:
        emit help();
        break;
    case QMessageBox::YesRole:
        emit yes();
        break;
    case QMessageBox::NoRole:
        emit no();
        break;
    case QMessageBox::ResetRole:
        emit reset();
        break;
    case QMessageBox::ApplyRole:
        emit apply();
        break;
    default:
        break;
    }
    if (m_visible)
        setVisible(false);
}

void CustomMessageBox::msgBox_rejected()
{
    if (!fromCurrentBox())
        return;
    emit rejected();
    if (m_visible)
        setVisible(false);
}

} // namespace kavrotether
