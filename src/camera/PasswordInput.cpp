/*
 * A modal dialog that asks for a camera's network password or, in change mode, takes the current,
 * new and confirmation passwords. OK checks the entry against the length and character rule, the
 * saved password and the confirmation, then scrambles it with the device key. The result is handed
 * to the device adapter to select the camera, and an accepted password is stored in the adapter's
 * list. Error boxes are shown while the dialog is hidden, and the dialog then comes back with its
 * text kept for another try. Cancel, Escape and closing all end in finish, which runs once, clears
 * the state and may open a waiting request's dialog.
 */
#include "PasswordInput.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QVBoxLayout>

#include "DeviceAdapter.h"
#include "core/ApplicationData.h"
#include "core/ModalWindowKeeper.h"
#include "core/PasswordScrambling.h"
#include "core/Utilities.h"

namespace kavrotether {

namespace {

// A dialog with a title and only a close button. Both the dialog and its message boxes use these
// flags so they look alike.
constexpr Qt::WindowFlags kWindowFlags = Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint
                                         | Qt::WindowCloseButtonHint;
// Fails the build if the combined value of these flags changes.
static_assert(int(kWindowFlags) == 0x0A001003, "the dialog's window flags");

// The eye buttons show the off icon while their field hides its text and the on icon while it
// shows it.
const QString kEyeOff = QStringLiteral(":/images/password_uncheck.svg");
const QString kEyeOn = QStringLiteral(":/images/password_check.svg");

// Sets the attribute for the life of one OK handling, whatever way it ends.
class NoNativeDialogs
{
public:
    NoNativeDialogs() { QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true); }
    ~NoNativeDialogs() { QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, false); }
};

} // namespace

// The mode and error type choose the wording, the rule text and the number of fields, and none of
// this changes after construction.
PasswordInput::PasswordInput(bool changeMode, int devIndex, int errorType, QString cameraName, QString serialNo,
                             unsigned long deviceKey)
    : m_devIndex(devIndex), m_deviceKey(deviceKey), m_cameraName(std::move(cameraName)),
      m_serialNo(std::move(serialNo)), m_changeMode(changeMode), m_errorType(errorType)
{
    // it comes when the camera asks: a key meant for another window is no
    // password
    setProperty(ModalWindowKeeper::kAwaitsAnswer, true);
    // Example: a first connection with errorType PWE_PW_UNSET and no change mode gets the set
    // wording with the full conditions. An authentication request gets the enter wording and no
    // rule text.
    const bool enter = errorType == Utilities::PWE_PW_AUTH || changeMode;
    // The name is escaped because the br tags make the label rich text, so a name with < or &
    // shows as typed.
    m_messageText = (enter ? tr("Enter Password Message") : tr("Set Password Message")) + QStringLiteral("<br>[")
                    + tr("Camera Id") + QStringLiteral(": ") + m_cameraName.toHtmlEscaped() + QStringLiteral("]");
    if (changeMode) {
        m_ruleText = tr("Character Type") + QStringLiteral(": ") + tr("CharacterType description")
                     + QStringLiteral("<br>");
    } else if (errorType != Utilities::PWE_PW_AUTH) {
        m_ruleText = tr("Condition Info") + QStringLiteral("<br>") + tr("Number Character") + QStringLiteral(": ")
                     + tr("NumberCharacter description") + QStringLiteral("<br>") + tr("Character Type")
                     + QStringLiteral(": ") + tr("CharacterType description") + QStringLiteral("<br>");
    }

    auto *message = new QLabel(m_messageText, this);
    auto *rule = new QLabel(m_ruleText, this);
    rule->setWordWrap(true);

    auto *grid = new QGridLayout;
    // This 420 px minimum sets the dialog's width, since the fixed size below is taken from the
    // layout's hint.
    grid->setColumnMinimumWidth(0, 420);
    grid->setColumnMinimumWidth(1, 0);
    grid->setContentsMargins(8, 4, 8, 4);
    grid->addWidget(message, 0, 0);
    grid->addWidget(rule, 1, 0);
    // In entry mode the new and confirmation fields and their eye buttons stay null. Both
    // toggleShown and init rely on this.
    m_currentEdit = makeField();
    m_currentEye = makeEyeButton();
    if (changeMode) {
        m_newEdit = makeField();
        m_newEye = makeEyeButton();
        m_confirmEdit = makeField();
        m_confirmEye = makeEyeButton();
        // Each password gets three rows (label, field, eye button) below the message in row 0 and
        // the rule in row 1.
        grid->addWidget(new QLabel(tr("Current password"), this), 2, 0);
        grid->addWidget(m_currentEdit, 3, 0);
        grid->addWidget(m_currentEye, 4, 0, Qt::AlignLeft);
        grid->addWidget(new QLabel(tr("New password"), this), 5, 0);
        grid->addWidget(m_newEdit, 6, 0);
        grid->addWidget(m_newEye, 7, 0, Qt::AlignLeft);
        grid->addWidget(new QLabel(tr("Confirm new password"), this), 8, 0);
        grid->addWidget(m_confirmEdit, 9, 0);
        grid->addWidget(m_confirmEye, 10, 0, Qt::AlignLeft);
        connect(m_newEye, &QPushButton::released, this, &PasswordInput::buttonNewEyeClicked);
        connect(m_confirmEye, &QPushButton::released, this, &PasswordInput::buttonConfirmEyeClicked);
    } else {
        grid->addWidget(m_currentEdit, 2, 0);
        grid->addWidget(m_currentEye, 3, 0, Qt::AlignLeft);
    }
    connect(m_currentEye, &QPushButton::released, this, &PasswordInput::buttonCurrEyeClicked);

    auto *ok = new QPushButton(tr("OK"), this);
    auto *cancel = new QPushButton(tr("Cancel"), this);
    ok->setMinimumSize(85, 26);
    cancel->setMinimumSize(85, 26);
    // click() from the Return key also emits released, so keyboard and mouse reach the same slots.
    connect(ok, &QPushButton::released, this, &PasswordInput::buttonOkClicked);
    connect(cancel, &QPushButton::released, this, &PasswordInput::buttonCancelClicked);
    m_buttonRow = new QHBoxLayout;
    m_buttonRow->setContentsMargins(210, 15, 0, 0);
    m_buttonRow->setAlignment(Qt::AlignRight);
    m_buttonRow->addWidget(ok);
    m_buttonRow->addWidget(cancel);

    auto *column = new QVBoxLayout(this);
    column->setSpacing(10);
    column->addLayout(grid);
    column->addLayout(m_buttonRow);

    // The hint is read only after every widget is in the layout. The dialog is then fixed at the
    // hint plus 20 by 10 px and cannot be resized.
    const QSize hint = column->totalSizeHint();
    setFixedSize(hint.width() + 20, hint.height() + 10);
    QFont f = font();
    f.setPixelSize(12);
    // The font family comes from the utilities only when they exist. The 12 px size holds either
    // way.
    if (Utilities *utilities = ApplicationData::getUtilities())
        f.setFamily(utilities->getFontFamily());
    setFont(f);
    setWindowFlags(kWindowFlags);
    setWindowTitle(tr("KAVRO Rozado"));
    setWindowModality(Qt::WindowModal);
}

PasswordInput::~PasswordInput() = default;

// Each field is parented to the dialog and starts with its text hidden.
QLineEdit *PasswordInput::makeField()
{
    auto *field = new QLineEdit(this);
    field->setEchoMode(QLineEdit::Password);
    field->setFixedHeight(32);
    return field;
}

QPushButton *PasswordInput::makeEyeButton()
{
    // The button is transparent and borderless so only its icon and text show. Its starting icon
    // matches the field's hidden echo.
    auto *button = new QPushButton(tr("Show password"), this);
    button->setMinimumSize(20, 20);
    button->setStyleSheet(QStringLiteral("background-color: rgba(255, 255, 255, 0);border: 0px;font-size: 12px"));
    button->setIcon(QIcon(kEyeOff));
    button->setIconSize(QSize(12, 12));
    return button;
}

QString PasswordInput::messageText() const
{
    return m_messageText;
}

QString PasswordInput::ruleText() const
{
    return m_ruleText;
}

// The dialog is moved after show() so that width() and height() are final when it is centred on
// the primary screen.
void PasswordInput::showDialog()
{
    show();
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QSize size = screen->size();
        move((size.width() - width()) / 2, (size.height() - height()) / 2);
    }
}

// The flag, the echo mode and the icon flip together. The null check covers the change-mode
// widgets, which do not exist in entry mode.
void PasswordInput::toggleShown(bool &shown, QLineEdit *field, QPushButton *button)
{
    if (!field || !button)
        return;
    shown = !shown;
    field->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
    button->setIcon(QIcon(shown ? kEyeOn : kEyeOff));
}

void PasswordInput::buttonCurrEyeClicked()
{
    toggleShown(m_currShown, m_currentEdit, m_currentEye);
}

void PasswordInput::buttonNewEyeClicked()
{
    toggleShown(m_newShown, m_newEdit, m_newEye);
}

void PasswordInput::buttonConfirmEyeClicked()
{
    toggleShown(m_confirmShown, m_confirmEdit, m_confirmEye);
}

// Returns 0 only when the whole text is 8 to 31 ASCII letters or digits, and 1 otherwise.
// "abc12345" gives 0, while "abc1234" (7 characters) is only Intermediate and "abc 12345" is
// Invalid, so both give 1.
int PasswordInput::validateInputPassword(QString text)
{
    static const QRegularExpression rule(QStringLiteral("[a-zA-Z0-9]{8,31}"));
    QRegularExpressionValidator validator(rule);
    int pos = 0;
    return validator.validate(text, pos) == QValidator::Acceptable ? 0 : 1;
}

// Returns 0 when the current password, scrambled with the device's key, equals the saved scrambled
// password. A length outside 8 to 31, no adapter, an empty saved value or a failed scrambling all
// give 2, the code buttonOkClicked reports as incorrect.
int PasswordInput::validateSavedPassword(QString current, QString serialNo)
{
    if (current.size() < 8 || current.size() > 31)
        return 2;
    DeviceAdapter *adapter = ApplicationData::getDeviceAdapter();
    if (!adapter)
        return 2;
    const QString saved = adapter->ptpip_enhance_security_get_saved_password(serialNo);
    const std::optional<QString> scrambled = passwordscrambling::scrambledPassword(
        current, adapter->ptpip_enhance_security_get_device_encryption_key(serialNo));
    return scrambled && !saved.isEmpty() && *scrambled == saved ? 0 : 2;
}

void PasswordInput::showMessage(int icon, const QString &text)
{
    QString shown = text;
    // Translated texts may hold <br /> breaks, and these become newlines in the box.
    shown.replace(QStringLiteral("<br />"), QStringLiteral("\n"));
    QMessageBox box(QMessageBox::Icon(icon), tr("KAVRO Rozado"), shown, QMessageBox::Ok, this);
    box.setWindowFlags(kWindowFlags);
    // exec() blocks until the box is dismissed, which is why callers hide the dialog before it and
    // show it after.
    box.exec();
}

void PasswordInput::buttonOkClicked()
{
    // The attribute is held for all of this handling, including the message boxes it opens.
    NoNativeDialogs attribute;
    const QString ruleLines = tr("Number Character") + QStringLiteral(": ") + tr("NumberCharacter description")
                              + QStringLiteral("\n") + tr("Character Type") + QStringLiteral(": ")
                              + tr("CharacterType description") + QStringLiteral("\n");
    if (!m_changeMode) {
        m_enteredText = m_currentEdit->text();
        m_checkState = 0;
        if (m_errorType == Utilities::PWE_PW_UNSET)
            m_checkState = validateInputPassword(m_enteredText);
        // The rule is checked for new passwords only, but no password fits
        // the camera's buffer beyond its 31 bytes: a longer one is refused
        // here with the same error, never cut, and the dialog stays.
        const std::optional<QString> scrambled = passwordscrambling::scrambledPassword(m_enteredText, m_deviceKey);
        // A rule failure and a failed scrambling both become state 1 with the condition message,
        // and the dialog returns with the entry kept.
        if (m_checkState != 0 || !scrambled) {
            m_checkState = 1;
            hide();
            showMessage(QMessageBox::Critical, tr("Condition Info") + QStringLiteral("\n") + ruleLines);
            show();
            return;
        }
        if (DeviceAdapter *adapter = ApplicationData::getDeviceAdapter()) {
            // Authentication is used when the camera asked for an existing password, and
            // registration otherwise.
            const ushort mode = m_errorType == Utilities::PWE_PW_AUTH ? Utilities::PWM_AUTHENTICATION
                                                                      : Utilities::PWM_REGISTRATION;
            if (adapter->adp_KVR_func_api_SelectPnPDevice_With_EncryptPW(m_devIndex, QString(), *scrambled, mode)
                == Utilities::Ternary_True) {
                // The scrambled password is stored under the serial number only after the camera
                // accepted it.
                adapter->ptpip_enhance_security_update_pw_list(m_serialNo, *scrambled);
            } else if (!adapter->isPasswordAskedAgain(m_devIndex)) {
                // Not a refused password, which asks again: the camera has
                // left the network or cannot be connected, and without a
                // word it would just never appear.
                hide();
                adapter->notifyConnectErrMsg(m_cameraName);
            }
        }
        // close() reaches finish through closeEvent, even when there is no adapter.
        close();
        return;
    }

    m_enteredText = m_currentEdit->text();
    m_newText = m_newEdit->text();
    // The checks run in order and the first failure wins: 2 for a wrong current password, 1 when
    // the new one breaks the rule, 3 when the confirmation differs. Example: a correct current
    // password, new "abcd1234" and confirmation "abcd1235" give 3.
    m_checkState = validateSavedPassword(m_enteredText, m_serialNo);
    if (m_checkState == 0)
        m_checkState = validateInputPassword(m_newText);
    if (m_checkState == 0 && m_confirmEdit->text() != m_newText)
        m_checkState = 3;
    if (m_checkState == 0) {
        bool changed = false;
        if (DeviceAdapter *adapter = ApplicationData::getDeviceAdapter()) {
            // The saved scrambled password goes as the old one and the new password is scrambled
            // with the same device key.
            const QString saved = adapter->ptpip_enhance_security_get_saved_password(m_serialNo);
            // The rule keeps a new password within the buffer.
            const std::optional<QString> scrambled = passwordscrambling::scrambledPassword(
                m_newText, adapter->ptpip_enhance_security_get_device_encryption_key(m_serialNo));
            changed = scrambled
                      && adapter->adp_KVR_func_api_SelectPnPDevice_With_EncryptPW(m_devIndex, saved, *scrambled,
                                                                                  Utilities::PWM_CHANGE)
                             == Utilities::Ternary_True;
            if (changed)
                adapter->ptpip_enhance_security_update_pw_list(m_serialNo, *scrambled);
        }
        // Success or failure is reported and the dialog closes either way, so a failed change is
        // not retried here.
        hide();
        if (changed)
            showMessage(QMessageBox::Information, tr("Message_Complete"));
        else
            showMessage(QMessageBox::Critical, tr("Message_Failed"));
        close();
        return;
    }
    // Validation errors keep the dialog and its text so the user can correct the entry.
    hide();
    if (m_checkState == 1)
        showMessage(QMessageBox::Critical, tr("error_newpw_wrong_condition") + QStringLiteral("\n") + ruleLines);
    else if (m_checkState == 2)
        showMessage(QMessageBox::Critical, tr("error_pw_incorrect"));
    else
        showMessage(QMessageBox::Critical, tr("error_pw_different"));
    show();
}

// Cancel, Escape, OK's close() and the close button can each reach this. The flag keeps a second
// call from resetting again or opening a waiting dialog twice.
void PasswordInput::finish()
{
    if (m_finished)
        return;
    m_finished = true;
    // The state is cleared and the adapter told of the closing before any waiting request's dialog
    // is opened.
    init(true);
    DeviceAdapter *adapter = ApplicationData::getDeviceAdapter();
    if (!adapter)
        return;
    // The change dialog answers no camera's request: one that came in while
    // it was open still waits, and its dialog comes now.
    const bool waiting = m_changeMode ? adapter->isCheckingPtpipEnhanceSecurityInfo()
                                      : adapter->ptpip_enhance_security_sent_password();
    if (waiting)
        adapter->ptpip_enhance_security_show_input_password_dialog();
}

void PasswordInput::buttonCancelClicked()
{
    finish();
}

void PasswordInput::closeEvent(QCloseEvent *event)
{
    finish();
    event->accept();
}

void PasswordInput::keyPressEvent(QKeyEvent *event)
{
    // Escape dismisses as in every box: Cancel. The fields leave it here.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        if (!event->isAutoRepeat())
            buttonCancelClicked();
        return;
    }
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QWidget::keyPressEvent(event);
        return;
    }
    // A window of its own has no default button: the fields and buttons
    // leave the key to it. A key held down presses once.
    event->accept();
    // Auto-repeated Return presses are accepted but ignored.
    if (event->isAutoRepeat())
        return;
    // Return on a focused button (an eye, OK or Cancel) clicks that button, and anywhere else it
    // acts as OK.
    if (auto *button = qobject_cast<QPushButton *>(focusWidget()))
        button->click();
    else
        buttonOkClicked();
}

// Resets the camera identity, key and texts. With close set, it also hides the dialog and reports
// the closing to the adapter. The new and confirmation fields are cleared only in change mode,
// because they are null otherwise.
void PasswordInput::init(bool close)
{
    m_devIndex = 0;
    m_errorType = 0;
    m_deviceKey = 0;
    m_cameraName.clear();
    m_serialNo.clear();
    m_enteredText.clear();
    m_newText.clear();
    m_checkState = 0;
    m_currentEdit->clear();
    if (m_changeMode) {
        m_newEdit->clear();
        m_confirmEdit->clear();
    }
    if (close) {
        hide();
        if (DeviceAdapter *adapter = ApplicationData::getDeviceAdapter())
            adapter->ptpip_enhance_security_close_password_dialog();
    }
}

} // namespace kavrotether
