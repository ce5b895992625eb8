/*
 * Builds and runs an application-modal yes/no or notice dialog as a top-level widget. dialogSetup
 * fills it once from a dialog type and icon, showDialog puts it up centred, and one answer ends
 * it: a button click, Return/Enter or Escape seen by an application-wide key filter, or a close
 * from outside. Every ending emits finished exactly once, preceded by accepted only for a Yes.
 * m_answered is the shared flag that keeps later clicks, keys and closes from answering again, and
 * the widget deletes itself after closing.
 */
#include "CustomDialog.h"

#include "ModalWindowKeeper.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

namespace kavrotether {

namespace {

// Sizes in pixels: message font, the square the icon is fitted into, the margin around the icon,
// and the gaps between icon and text and between the text and the buttons.
constexpr int kFontPixelSize = 13;
constexpr int kIconBox = 40;
constexpr int kIconMargin = 5;
constexpr int kGridHorizontalSpacing = 25;
constexpr int kVerticalSpacing = 20;

bool isConfirmation(Utilities::DialogType type)
{
    return type == Utilities::PowerSaving_ConfirmationDialog || type == Utilities::FirmwareUpdate_ConfirmationDialog;
}

bool isNotification(Utilities::DialogType type)
{
    return type == Utilities::Success_NotificationDialog || type == Utilities::Failed_NotificationDialog;
}

QString messageFor(Utilities::DialogType type)
{
    switch (type) {
    case Utilities::PowerSaving_ConfirmationDialog:
        return CustomDialog::tr("power_mode_change_warning");
    case Utilities::FirmwareUpdate_ConfirmationDialog:
        return CustomDialog::tr("firmware_update_confirmation");
    case Utilities::Success_NotificationDialog:
        return CustomDialog::tr("Message_Complete");
    case Utilities::Failed_NotificationDialog:
        return CustomDialog::tr("Message_Failed");
    default:
        return CustomDialog::tr("No text specified!");
    }
}

bool standardPixmapFor(Utilities::IconType icon, QStyle::StandardPixmap *out)
{
    switch (icon) {
    case Utilities::Question_Icon:
        *out = QStyle::SP_MessageBoxQuestion;
        return true;
    case Utilities::Warning_Icon:
        *out = QStyle::SP_MessageBoxWarning;
        return true;
    case Utilities::Critical_Icon:
        *out = QStyle::SP_MessageBoxCritical;
        return true;
    case Utilities::Information_Icon:
        *out = QStyle::SP_MessageBoxInformation;
        return true;
    default:
        return false;
    }
}

} // namespace

CustomDialog::CustomDialog() : QWidget(nullptr)
{
    // Marks the widget for ModalWindowKeeper as a window that awaits an answer.
    setProperty(ModalWindowKeeper::kAwaitsAnswer, true);
    setWindowTitle(tr("KAVRO Rozado"));
    setAutoFillBackground(true);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::CustomizeWindowHint);
    setFocusPolicy(Qt::StrongFocus);
    setWindowModality(Qt::ApplicationModal);
    // Closing schedules deletion, so each dialog answers once and is never shown again.
    setAttribute(Qt::WA_DeleteOnClose);
    // The window answers to Return/Enter/Escape wherever the focus is.
    qApp->installEventFilter(this);
    m_watchingKeys = true;
}

CustomDialog::~CustomDialog()
{
    stopWatchingKeys();
}

void CustomDialog::dialogSetup(Utilities::DialogType type, Utilities::IconType icon, bool isNoBtnFocus)
{
    // Only the first call builds the dialog; later calls keep its type, text and buttons.
    if (m_verticalLayout)
        return;

    QFont font;
    font.setPixelSize(kFontPixelSize);

    // A confirmation gets Yes and No; a notification gets only OK; any other type gets no buttons
    // at all.
    if (isConfirmation(type)) {
        m_buttonBox = new QDialogButtonBox(this);
        m_buttonBox->setFont(font);
        QPushButton *yes = m_buttonBox->addButton(tr("Yes"), QDialogButtonBox::YesRole);
        QPushButton *no = m_buttonBox->addButton(tr("No"), QDialogButtonBox::NoRole);
        m_defaultIsNo = isNoBtnFocus;
        (isNoBtnFocus ? no : yes)->setDefault(true);
        // Answer on a release over the button only: sliding off a pressed
        // Yes must not start a mode change or a firmware update.
        connect(yes, &QPushButton::clicked, this, &CustomDialog::onClickYes);
        connect(no, &QPushButton::clicked, this, &CustomDialog::onClickNoOrOK);
    } else if (isNotification(type)) {
        m_buttonBox = new QDialogButtonBox(this);
        m_buttonBox->setFont(font);
        QPushButton *ok = m_buttonBox->addButton(QDialogButtonBox::Ok);
        connect(ok, &QPushButton::clicked, this, &CustomDialog::onClickNoOrOK);
    }

    const bool known = isConfirmation(type) || isNotification(type);
    // Any other type is stored as Unknown_Dialog, so its text is the "No text specified!" fallback
    // and Return on it counts as a refusal.
    m_dialogType = known ? type : Utilities::Unknown_Dialog;
    m_textLabel = new QLabel(messageFor(m_dialogType), this);
    m_textLabel->setFont(font);

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(kGridHorizontalSpacing);
    QStyle::StandardPixmap pixmapId;
    if (standardPixmapFor(icon, &pixmapId)) {
        const QIcon standardIcon = style()->standardIcon(pixmapId, nullptr, this);
        auto *iconLabel = new QLabel(this);
        iconLabel->setContentsMargins(kIconMargin, kIconMargin, kIconMargin, kIconMargin);
        // actualSize gives at most the 40x40 box, keeping the icon's proportions.
        iconLabel->setPixmap(standardIcon.pixmap(standardIcon.actualSize(QSize(kIconBox, kIconBox))));
        grid->addWidget(iconLabel, 0, 0);
        grid->addWidget(m_textLabel, 0, 1);
    } else {
        grid->addWidget(m_textLabel, 0, 0);
    }

    m_buttonLayout = new QHBoxLayout;
    if (m_buttonBox)
        m_buttonLayout->addWidget(m_buttonBox);

    m_verticalLayout = new QVBoxLayout(this);
    m_verticalLayout->setSpacing(kVerticalSpacing);
    m_verticalLayout->addLayout(grid);
    m_verticalLayout->addLayout(m_buttonLayout);
}

void CustomDialog::showDialog()
{
    if (m_answered)
        return;
    // Shown before moving so the layout has set the size the centring uses: a 400x200 dialog on a
    // 1920x1080 screen goes to (760, 440).
    show();
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect screenRect = screen->geometry();
        move((screenRect.width() - width()) / 2, (screenRect.height() - height()) / 2);
    }
}

void CustomDialog::onClickYes()
{
    answer(true);
}

void CustomDialog::onClickNoOrOK()
{
    answer(false);
}

void CustomDialog::answer(bool accepted)
{
    if (m_answered)
        return;
    m_answered = true;
    stopWatchingKeys();
    // Makes closeEvent treat this close as the dialog's own, so finished is not emitted twice.
    m_closeByWindow = false;
    // WA_DeleteOnClose defers the deletion, so the adapter may still read
    // the type below.
    close();
    if (accepted)
        emit this->accepted();
    emit finished();
}

void CustomDialog::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    // A close after an answer (or by answer itself) emits nothing more.
    if (!m_closeByWindow || m_answered)
        return;
    // Closed from outside (title-bar button or the adapter): a refusal.
    m_answered = true;
    stopWatchingKeys();
    emit finished();
}

bool CustomDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Only while no window above it takes the keys: the key that answers a
    // box opened over this dialog does not answer this one too.
    if (!m_answered && event->type() == QEvent::KeyPress && isVisible()
        && !static_cast<QKeyEvent *>(event)->isAutoRepeat()
        && (!QGuiApplication::modalWindow() || QGuiApplication::modalWindow() == windowHandle())) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Return accepts only for a confirmation whose default is Yes: a firmware confirmation
            // built with isNoBtnFocus false accepts, while a notice or a No-default confirmation
            // refuses.
            const bool accept = m_buttonBox && isConfirmation(m_dialogType) && !m_defaultIsNo;
            answer(accept);
        } else if (key == Qt::Key_Escape) {
            // dismissed, as by its close button
            answer(false);
        }
    }
    // The key is not consumed, so it still reaches its widget; m_answered stops it answering
    // twice.
    return QWidget::eventFilter(watched, event);
}

void CustomDialog::stopWatchingKeys()
{
    // The guard lets both answer and the destructor call this without removing the filter twice.
    if (!m_watchingKeys)
        return;
    m_watchingKeys = false;
    qApp->removeEventFilter(this);
}

} // namespace kavrotether
