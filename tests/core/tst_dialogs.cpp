/*
 * Drives CustomDialog through the DeviceAdapter that opens it, checking the ways a dialog is
 * answered: keys typed in another widget, the default button, clicks, Escape and closing the
 * window. A dialog must emit at most one accepted signal on the adapter, hide, be deleted on the
 * next deferred-delete pass and free the adapter for the next dialog. A visible dialog blocks new
 * ones, and deleting the dialog or its adapter from outside is checked too. The content tests load
 * translations and check the title, message, buttons and icon for each type.
 */
#include "camera/DeviceAdapter.h"
#include "core/ApplicationData.h"
#include "core/CustomDialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

using namespace kavrotether;

namespace {

enum class Action { Return, Enter, Escape, EscapeInBoxAbove, ReturnOnDefaultButton, ClickYes, ClickNo, ClickOk, CloseWindow };

// Returns the first visible CustomDialog among top-level widgets, or nullptr; a hidden dialog
// waiting for deletion is skipped.
CustomDialog *openDialog()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *d = qobject_cast<CustomDialog *>(w); d && d->isVisible())
            return d;
    }
    return nullptr;
}

// Finds a button by its exact text, or nullptr, so rows name buttons as the user sees them.
QPushButton *buttonLabelled(CustomDialog *dialog, const QString &text)
{
    for (QPushButton *b : dialog->findChildren<QPushButton *>()) {
        if (b->text() == text)
            return b;
    }
    return nullptr;
}

// Runs pending deleteLater deletions now, so a test can check that a closed dialog is gone.
void flushDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// Lets Action travel through QTest data columns and QFETCH.
Q_DECLARE_METATYPE(Action)

class TestCustomDialog : public QObject
{
    Q_OBJECT

private:
    // Registered as the application's adapter in initTestCase; goesWithItsAdapter swaps it out and
    // back.
    DeviceAdapter *m_adapter = nullptr;
    // Stands for "anywhere else in the application": a key typed here must
    // still answer the dialog and still reach the field.
    QLineEdit *m_elsewhere = nullptr;

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // The adapter is registered before any dialog is triggered, and the line edit is shown so
        // key clicks have a visible target.
        m_adapter = new DeviceAdapter;
        ApplicationData::setDeviceAdapter(m_adapter);
        m_elsewhere = new QLineEdit;
        m_elsewhere->show();
    }

    void cleanupTestCase()
    {
        delete m_elsewhere;
        delete m_adapter;
    }

    void cleanup()
    {
        // No dialog may survive its test, or the next one could not open.
        flushDeferredDeletes();
        QVERIFY(!openDialog());
    }

    // Each row gives the dialog type, whether No is the default, the answer, and how often the
    // power-saving and firmware accepted signals must fire. Return and Enter pick the default,
    // Escape and closing decline, and OK dialogs fire neither signal.
    void answersOnceAndIsDeleted_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("defaultIsNo");
        QTest::addColumn<Action>("action");
        QTest::addColumn<int>("powerSavingAccepted");
        QTest::addColumn<int>("firmwareAccepted");

        const int power = Utilities::PowerSaving_ConfirmationDialog;
        const int firmware = Utilities::FirmwareUpdate_ConfirmationDialog;
        const int success = Utilities::Success_NotificationDialog;
        const int failed = Utilities::Failed_NotificationDialog;

        using A = Action;
        QTest::newRow("return, default no") << power << true << A::Return << 0 << 0;
        QTest::newRow("return, default yes") << power << false << A::Return << 1 << 0;
        QTest::newRow("enter, default yes") << power << false << A::Enter << 1 << 0;
        QTest::newRow("escape, default yes") << power << false << A::Escape << 0 << 0;
        QTest::newRow("ok dialog, escape") << success << true << A::Escape << 0 << 0;
        QTest::newRow("escape in a box above, default yes") << power << false << A::EscapeInBoxAbove << 0 << 0;
        QTest::newRow("firmware, return, default yes") << firmware << false << A::Return << 0 << 1;
        QTest::newRow("return on the default yes button") << firmware << false << A::ReturnOnDefaultButton << 0 << 1;
        QTest::newRow("return on the default no button") << power << true << A::ReturnOnDefaultButton << 0 << 0;
        QTest::newRow("click yes, default no") << firmware << true << A::ClickYes << 0 << 1;
        QTest::newRow("click no, default yes") << power << false << A::ClickNo << 0 << 0;
        QTest::newRow("close button, default yes") << power << false << A::CloseWindow << 0 << 0;
        QTest::newRow("ok dialog, return") << success << true << A::Return << 0 << 0;
        QTest::newRow("ok dialog, return, flag false") << failed << false << A::Return << 0 << 0;
        QTest::newRow("ok dialog, click ok") << failed << true << A::ClickOk << 0 << 0;
        QTest::newRow("ok dialog, close button") << success << true << A::CloseWindow << 0 << 0;
    }

    void answersOnceAndIsDeleted()
    {
        QFETCH(int, type);
        QFETCH(bool, defaultIsNo);
        QFETCH(Action, action);
        QFETCH(int, powerSavingAccepted);
        QFETCH(int, firmwareAccepted);

        QSignalSpy power(m_adapter, &DeviceAdapter::customDialogPowerSavingOnAcceptedSignal);
        QSignalSpy firmware(m_adapter, &DeviceAdapter::customDialogFWOnAcceptedSignal);
        QSignalSpy typed(m_elsewhere, &QLineEdit::returnPressed);

        m_adapter->trigger_window_dialog(Utilities::DialogType(type), Utilities::Question_Icon, defaultIsNo);
        QPointer<CustomDialog> dialog = openDialog();
        QVERIFY(dialog);
        QCOMPARE(int(dialog->getDialogType()), type);

        switch (action) {
        case Action::Return:
            QTest::keyClick(m_elsewhere, Qt::Key_Return);
            // Return typed into the line edit answers the dialog and still reaches the line edit
            // once.
            QCOMPARE(typed.count(), 1);
            break;
        case Action::Enter:
            QTest::keyClick(m_elsewhere, Qt::Key_Enter);
            QCOMPARE(typed.count(), 1);
            break;
        case Action::Escape:
            QTest::keyClick(m_elsewhere, Qt::Key_Escape);
            break;
        case Action::EscapeInBoxAbove: {
            // The key that answers a box opened over the dialog is that box's.
            QWidget above;
            above.setWindowModality(Qt::ApplicationModal);
            above.show();
            // Waits for the box to become the modal window before typing into it.
            QTRY_COMPARE(QGuiApplication::modalWindow(), above.windowHandle());
            QTest::keyClick(&above, Qt::Key_Escape);
            QVERIFY(dialog->isVisible());
            above.close();
            QTest::keyClick(m_elsewhere, Qt::Key_Escape);
            break;
        }
        case Action::ReturnOnDefaultButton: {
            // The default button clicks itself on Return as well.
            QPushButton *def = buttonLabelled(dialog, defaultIsNo ? "No" : "Yes");
            QVERIFY(def && def->isDefault());
            QTest::keyClick(def, Qt::Key_Return);
            break;
        }
        case Action::ClickYes:
            QTest::mouseClick(buttonLabelled(dialog, "Yes"), Qt::LeftButton);
            break;
        case Action::ClickNo:
            QTest::mouseClick(buttonLabelled(dialog, "No"), Qt::LeftButton);
            break;
        case Action::ClickOk: {
            // The OK button is found by its role, since its text comes from Qt.
            auto *box = dialog->findChild<QDialogButtonBox *>();
            QVERIFY(box && box->button(QDialogButtonBox::Ok));
            QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
            break;
        }
        case Action::CloseWindow:
            // close() must report success, and closing counts as declining.
            QVERIFY(dialog->close());
            break;
        }

        QVERIFY(!dialog->isVisible());
        QCOMPARE(power.count(), powerSavingAccepted);
        QCOMPARE(firmware.count(), firmwareAccepted);

        // The QPointer turns null only once the dialog is deleted, which happens on the
        // deferred-delete pass and not on hiding.
        flushDeferredDeletes();
        QVERIFY(dialog.isNull());

        // A later Return reaches its receiver and nothing else.
        QTest::keyClick(m_elsewhere, Qt::Key_Return);
        QCOMPARE(power.count(), powerSavingAccepted);
        QCOMPARE(firmware.count(), firmwareAccepted);

        // The adapter has let go, so the next dialog can open.
        m_adapter->trigger_window_dialog(Utilities::Success_NotificationDialog, Utilities::No_Icon, true);
        QPointer<CustomDialog> next = openDialog();
        QVERIFY(next);
        // A new dialog, not the old one shown again.
        QVERIFY(next != dialog);
        QVERIFY(next->close());
    }

    // A second trigger while a dialog is visible is dropped; Return then answers the first,
    // power-saving one, with its default Yes, which also leaves no dialog for cleanup.
    void oneDialogAtATime()
    {
        QSignalSpy power(m_adapter, &DeviceAdapter::customDialogPowerSavingOnAcceptedSignal);
        m_adapter->trigger_window_dialog(Utilities::PowerSaving_ConfirmationDialog, Utilities::Warning_Icon, false);
        QPointer<CustomDialog> first = openDialog();
        m_adapter->trigger_window_dialog(Utilities::FirmwareUpdate_ConfirmationDialog, Utilities::Warning_Icon, false);
        QCOMPARE(openDialog(), first.data());
        QCOMPARE(first->getDialogType(), Utilities::PowerSaving_ConfirmationDialog);
        QTest::keyClick(m_elsewhere, Qt::Key_Return);
        QCOMPARE(power.count(), 1);
    }

    void deletedBySomeoneElseIsForgotten()
    {
        m_adapter->trigger_window_dialog(Utilities::PowerSaving_ConfirmationDialog, Utilities::No_Icon, true);
        delete openDialog();
        // The adapter neither answers nor blocks with a dangling reference.
        m_adapter->customDialogOnAccepted();
        m_adapter->trigger_window_dialog(Utilities::Failed_NotificationDialog, Utilities::No_Icon, true);
        CustomDialog *next = openDialog();
        QVERIFY(next);
        QCOMPARE(next->getDialogType(), Utilities::Failed_NotificationDialog);
        // Closing it leaves no dialog for cleanup to find.
        QVERIFY(next->close());
    }

    // The dialog is gone as soon as its adapter is deleted, without a deferred-delete pass; the
    // first adapter is registered again for later tests.
    void goesWithItsAdapter()
    {
        auto *other = new DeviceAdapter;
        ApplicationData::setDeviceAdapter(other);
        other->trigger_window_dialog(Utilities::PowerSaving_ConfirmationDialog, Utilities::No_Icon, false);
        QPointer<CustomDialog> dialog = openDialog();
        QVERIFY(dialog);
        delete other;
        QVERIFY(dialog.isNull());
        ApplicationData::setDeviceAdapter(m_adapter);
    }

    // A press on Yes released outside the button is no click, so nothing is answered and the
    // dialog stays open until closed here.
    void slidingOffYesIsNoAnswer()
    {
        QSignalSpy firmware(m_adapter, &DeviceAdapter::customDialogFWOnAcceptedSignal);
        m_adapter->trigger_window_dialog(Utilities::FirmwareUpdate_ConfirmationDialog, Utilities::Warning_Icon, true);
        QPointer<CustomDialog> dialog = openDialog();
        QVERIFY(dialog);
        QPushButton *yes = buttonLabelled(dialog, "Yes");
        const QPoint outside(-20, -20);
        QTest::mousePress(yes, Qt::LeftButton);
        QVERIFY(yes->isDown());
        QTest::mouseMove(yes, outside);
        QTest::mouseRelease(yes, Qt::LeftButton, {}, outside);
        QCOMPARE(firmware.count(), 0);
        QVERIFY(dialog->isVisible());
        QVERIFY(dialog->close());
    }

    void content_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("storedType");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<bool>("hasIcon");

        const QStringList yesNo{"Yes", "No"};
        // The OK label is read from Qt's own button box so the expected text matches Qt's.
        const QStringList ok{QDialogButtonBox(QDialogButtonBox::Ok).buttons().first()->text()};
        QTest::newRow("power saving")
            << "en" << 0 << 2 << 0
            << "Even in Rozado Connect Mode, power is being consumed.<br /><br />Would you like "
               "to switch to Rozado Connect Mode?"
            << yesNo << true;
        QTest::newRow("firmware, no icon")
            << "en" << 1 << 0 << 1
            << "After the firmware is updated successfully, the camera will be automatically "
               "restarted.<br /><br />Would you like to start updating the firmware?"
            << yesNo << false;
        QTest::newRow("success") << "en" << 2 << 4 << 2 << "Completed." << ok << true;
        QTest::newRow("failed, unknown icon") << "en" << 3 << 9 << 3 << "Failed." << ok << false;
        // Types 7 and -1 store -1 as the dialog type and show the fallback text with no buttons;
        // icons 0 and 9 show no pixmap.
        QTest::newRow("type 7") << "en" << 7 << 1 << -1 << "No text specified!" << QStringList() << true;
        QTest::newRow("type -1, de") << "de" << -1 << 0 << -1 << QString::fromUtf8("Kein Text angegeben!") << QStringList() << false;
        QTest::newRow("de power saving") << "de" << 0 << 3 << 0
                                         << QString::fromUtf8(
                                                "Auch im Rozado Connect-Modus wird Strom verbraucht.<br /><br />"
                                                "Möchten Sie in den Rozado Connect-Modus wechseln?")
                                         << QStringList{"Ja", "Nein"} << true;
    }

    void content()
    {
        QFETCH(QString, language);
        QFETCH(int, type);
        QFETCH(int, icon);
        QFETCH(int, storedType);
        QFETCH(QString, message);
        QFETCH(QStringList, buttons);
        QFETCH(bool, hasIcon);

        // The compiled translations prove the texts sit in the dialog's context.
        QTranslator translator;
        // Installed only around dialogSetup; the texts stay translated after removal, so they are
        // fixed during setup.
        QVERIFY(translator.load(QStringLiteral(KAVRO_QM_DIR "/translation_") + language + QStringLiteral(".qm")));
        QCoreApplication::installTranslator(&translator);
        CustomDialog dialog;
        dialog.dialogSetup(Utilities::DialogType(type), Utilities::IconType(icon), true);
        QCoreApplication::removeTranslator(&translator);

        QCOMPARE(int(dialog.getDialogType()), storedType);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("KAVRO Rozado"));
        QStringList texts;
        // Button texts in child order, Yes before No.
        for (const QPushButton *b : dialog.findChildren<QPushButton *>())
            texts << b->text();
        QCOMPARE(texts, buttons);
        QStringList labelTexts;
        int pixmaps = 0;
        // A label with a pixmap counts as the icon; all other labels together must hold exactly
        // the message.
        for (const QLabel *l : dialog.findChildren<QLabel *>()) {
            if (!l->pixmap().isNull())
                ++pixmaps;
            else
                labelTexts << l->text();
        }
        QCOMPARE(labelTexts, QStringList{message});
        QCOMPARE(pixmaps, hasIcon ? 1 : 0);
    }
};

// Needs a full QApplication, as the dialogs are widgets.
QTEST_MAIN(TestCustomDialog)
#include "tst_dialogs.moc"
