#include "core/CustomMessageBox.h"
#include "core/ModalWindowKeeper.h"

#include "ModalBox.h"

#include <QApplication>
#include <QLabel>
#include <QProcess>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <utility>

using namespace kavrotether;

namespace {

using kavrotether::test::shownText;
using kavrotether::test::WhenBoxShown;

// The signals the QML sees, in the order they arrive.
void recordSignals(CustomMessageBox *box, QStringList *log)
{
    using Signal = void (CustomMessageBox::*)();
    static const std::pair<const char *, Signal> table[] = {
        {"buttonClicked", &CustomMessageBox::buttonClicked},
        {"accepted", &CustomMessageBox::accepted},
        {"apply", &CustomMessageBox::apply},
        {"discard", &CustomMessageBox::discard},
        {"help", &CustomMessageBox::help},
        {"no", &CustomMessageBox::no},
        {"rejected", &CustomMessageBox::rejected},
        {"reset", &CustomMessageBox::reset},
        {"yes", &CustomMessageBox::yes},
    };
    for (const auto &entry : table) {
        const QString name = QString::fromLatin1(entry.first);
        QObject::connect(box, entry.second, box, [log, name]() { *log << name; });
    }
    QObject::connect(box, &CustomMessageBox::visibilityChanged, box, [log, box]() {
        *log << (box->isVisible() ? QStringLiteral("visible") : QStringLiteral("hidden"));
    });
}

// Whether the window asks for attention, as the window system has it.
bool urgent(WId window)
{
    QProcess hints;
    hints.start(QStringLiteral("xprop"), {"-id", QString::number(window), "WM_HINTS"});
    return hints.waitForFinished() && hints.readAllStandardOutput().contains("urgency hint bit is set");
}

// Another program that prints each key it gets, given the keyboard as the
// photographer (or a manager, as it shows) gives it.
bool typeElsewhere(QProcess &other)
{
    other.start(QStringLiteral("xev"), {"-event", "keyboard", "-geometry", "400x300+0+0"});
    return other.waitForStarted()
           && QProcess::execute(QStringLiteral("xdotool"),
                                {"search", "--sync", "--name", "Event Tester", "windowfocus", "--sync"})
                  == 0;
}

// The program's own window, clear of the other program and of the box,
// with the keyboard.
bool showOurs(QWidget &ours)
{
    ours.setGeometry(1200, 700, 300, 200);
    ours.show();
    ours.activateWindow();
    return QTest::qWaitForWindowActive(&ours);
}

void flushDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestMessageBox : public QObject
{
    Q_OBJECT

private slots:
    void answerArrivesAfterTheModalRun_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("click"); // 0: the window's close button
        QTest::addColumn<QStringList>("answer");

        const int yesNo = QMessageBox::Yes | QMessageBox::No;
        const int okCancel = QMessageBox::Ok | QMessageBox::Cancel;
        // No and Cancel make the box itself report a rejection as well;
        // the QML must still hear one answer.
        QTest::newRow("yes") << yesNo << int(QMessageBox::Yes) << QStringList{"buttonClicked", "yes"};
        QTest::newRow("no") << yesNo << int(QMessageBox::No) << QStringList{"buttonClicked", "no"};
        QTest::newRow("ok") << okCancel << int(QMessageBox::Ok) << QStringList{"buttonClicked", "accepted"};
        QTest::newRow("cancel") << okCancel << int(QMessageBox::Cancel) << QStringList{"buttonClicked", "rejected"};
        QTest::newRow("discard") << int(QMessageBox::Save | QMessageBox::Discard) << int(QMessageBox::Discard)
                                 << QStringList{"buttonClicked", "discard"};
        QTest::newRow("apply") << int(QMessageBox::Apply | QMessageBox::Close) << int(QMessageBox::Apply)
                               << QStringList{"buttonClicked", "apply"};
        QTest::newRow("restore defaults") << int(QMessageBox::RestoreDefaults | QMessageBox::Ok)
                                          << int(QMessageBox::RestoreDefaults) << QStringList{"buttonClicked", "reset"};
        QTest::newRow("help") << int(QMessageBox::Help | QMessageBox::Ok) << int(QMessageBox::Help)
                              << QStringList{"buttonClicked", "help"};
        QTest::newRow("close button") << yesNo << 0 << QStringList{"rejected"};
    }

    void answerArrivesAfterTheModalRun()
    {
        QFETCH(int, buttons);
        QFETCH(int, click);
        QFETCH(QStringList, answer);

        QStringList log;
        CustomMessageBox mb;
        recordSignals(&mb, &log);
        mb.setStandardButtons(buttons);

        QPointer<QMessageBox> shown;
        WhenBoxShown watch([&](QMessageBox *box) {
            shown = box;
            if (click)
                box->button(QMessageBox::StandardButton(click))->click();
            else
                box->close();
        });
        mb.open();

        // The modal run is over, the answer is still queued.
        QCOMPARE(log, QStringList{"visible"});
        QCOMPARE(mb.clickedButton(), 0);

        QTRY_VERIFY(!mb.isVisible());
        QCoreApplication::processEvents();
        QCOMPARE(log, QStringList{"visible"} + answer + QStringList{"hidden"});
        QCOMPARE(mb.clickedButton(), click);
        flushDeferredDeletes();
        QVERIFY(shown.isNull());
    }

    void closingWhileOpenEndsTheRunWithoutAnAnswer()
    {
        QStringList log;
        CustomMessageBox mb;
        recordSignals(&mb, &log);
        mb.setStandardButtons(QMessageBox::Ok);

        QPointer<QMessageBox> shown;
        WhenBoxShown watch([&](QMessageBox *box) {
            shown = box;
            mb.close();
        });
        mb.open();

        QCoreApplication::processEvents();
        flushDeferredDeletes();
        QCOMPARE(log, (QStringList{"visible", "hidden"}));
        QCOMPARE(mb.clickedButton(), 0);
        QVERIFY(shown.isNull());
        QVERIFY(!QApplication::activeModalWidget());
    }

    void destroyingWhileOpenHidesFirst()
    {
        auto *mb = new CustomMessageBox;
        mb->setStandardButtons(QMessageBox::Ok);
        QStringList seen;
        connect(mb, &CustomMessageBox::visibilityChanged, this,
                [&seen, mb]() { seen << (mb->isVisible() ? "visible" : "hidden"); });

        QPointer<QMessageBox> shown;
        WhenBoxShown watch([&](QMessageBox *box) {
            shown = box;
            delete mb;
        });
        mb->open(); // returns although its object is gone
        flushDeferredDeletes();
        QCOMPARE(seen, (QStringList{"visible", "hidden"}));
        QVERIFY(shown.isNull());
    }

    // A Return held since before the box opened repeats into it, as a press
    // marked as a repeat or as a release and a press at one moment: no
    // answer until a Return is pressed in the box.
    void aKeyHeldBeforeTheBoxOpenedAnswersNothing_data()
    {
        QTest::addColumn<bool>("marked");
        // Typed in another program while the box opens by itself: the box
        // takes none of it, then a Return typed in it once clicked answers.
        QTest::addColumn<bool>("elsewhere");
        // Our window gave way to another meanwhile (the main window after
        // the search): that one came by itself too.
        QTest::addColumn<bool>("replaced");
        // The photographer clicks the window the box blocks, not the box:
        // the box comes to the front with the keyboard.
        QTest::addColumn<bool>("clickBlocked");
        // Or closes that window with the manager's button first: Qt drops
        // the close of a blocked window, and the close runs once the box is
        // answered.
        QTest::addColumn<bool>("closeBlocked");
        // The box opens while our window has the keyboard, and the
        // photographer goes to the other program before it could be seen,
        // as the window it blocks gives way to another (the password dialog
        // as Start is clicked).
        QTest::addColumn<bool>("leftAtOnce");
        QTest::newRow("marked as a repeat") << true << false << false << false << false << false;
        QTest::newRow("release and press at once") << false << false << false << false << false << false;
        QTest::newRow("typed in another program") << false << true << false << false << false << false;
        QTest::newRow("typed in another program, our window replaced")
            << false << true << true << false << false << false;
        QTest::newRow("typed in another program, our window clicked")
            << false << true << false << true << false << false;
        QTest::newRow("typed in another program, our window closed")
            << false << true << false << false << true << false;
        QTest::newRow("typed in another program, our window replaced, then clicked")
            << false << true << true << true << false << true;
    }

    void aKeyHeldBeforeTheBoxOpenedAnswersNothing()
    {
        QFETCH(bool, marked);
        QFETCH(bool, elsewhere);
        QFETCH(bool, replaced);
        QFETCH(bool, clickBlocked);
        QFETCH(bool, closeBlocked);
        QFETCH(bool, leftAtOnce);
        if (elsewhere && QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("another program's window needs an X screen (the wm run)");
        QStringList log;
        CustomMessageBox mb;
        recordSignals(&mb, &log);
        mb.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        mb.setDefaultButton(QMessageBox::Yes);
        bool openAfterRepeat = false;
        if (elsewhere) {
            ModalWindowKeeper keeper(QCoreApplication::instance());
            QWidget ours;
            QVERIFY(showOurs(ours));
            QProcess other;
            QVERIFY(typeElsewhere(other));
            QTRY_VERIFY(!QGuiApplication::focusWindow());
            // the X server's word: Qt may count a window active before
            const auto xFocus = [] {
                QProcess focus;
                focus.start(QStringLiteral("xdotool"), {"getwindowfocus"});
                focus.waitForFinished();
                return focus.readAllStandardOutput().trimmed().toULongLong();
            };
            const quint64 otherWindow = xFocus();
            const auto focusOn = [](quint64 window) {
                return QProcess::execute(QStringLiteral("xdotool"), {"windowfocus", "--sync", QString::number(window)});
            };
            QWidget replacement;
            const auto replace = [&] {
                ours.hide();
                replacement.show();
                QVERIFY(QTest::qWaitForWindowExposed(&replacement));
            };
            if (leftAtOnce) {
                QCOMPARE(focusOn(ours.winId()), 0);
                mb.setModality(Qt::WindowModal);
            } else if (replaced) {
                replace();
            }
            QString got;
            WhenBoxShown watch([&](QMessageBox *box) {
                // a check that fails leaves no box waiting for an answer
                const auto unblock = qScopeGuard([&mb] {
                    if (QTest::currentTestFailed())
                        mb.close();
                });
                if (leftAtOnce) {
                    replace();
                    // the photographer goes once the program has settled
                    const auto settled = [&xFocus] {
                        const QWindow *focus = QGuiApplication::focusWindow();
                        return focus && quint64(focus->winId()) == xFocus();
                    };
                    QTRY_VERIFY(settled());
                    QCOMPARE(focusOn(otherWindow), 0);
                }
                QTRY_VERIFY(box->windowHandle()->isExposed());
                // With no manager the platform hands a modal box the keyboard
                // as it maps, and the keeper gives it straight back: the
                // other program has it again before the photographer types on.
                QTRY_COMPARE(xFocus(), otherWindow);
                QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), {"type", "--delay", "20", "lazy turn "}), 0);
                QTRY_VERIFY((got += QString::fromLatin1(other.readAllStandardOutput()))
                                .contains(QLatin1String("(keysym 0x6e, n)")));
                openAfterRepeat = box->isVisible();
                // the box held back is not the program having the keyboard:
                // a second box would take it from the other program
                QVERIFY(!ModalWindowKeeper::programHasKeyboard());
                // and it asks for attention, as the window system has it
                QTRY_VERIFY2(urgent(box->winId()), "the box asks for no attention");
                if (closeBlocked) {
                    // the manager's close, as its close button sends it
                    xcb_connection_t *c = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
                    const auto atom = [c](const char *name) {
                        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> r(
                            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(qstrlen(name)), name), nullptr),
                            &std::free);
                        return r ? r->atom : xcb_atom_t(XCB_NONE);
                    };
                    xcb_client_message_event_t close{XCB_CLIENT_MESSAGE, 32, 0, xcb_window_t(ours.winId()),
                                                     atom("WM_PROTOCOLS"), {}};
                    close.data.data32[0] = atom("WM_DELETE_WINDOW");
                    xcb_send_event(c, 0, close.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&close));
                    xcb_flush(c);
                }
                // the photographer clicks the box's text, then types Return
                const auto *text = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
                const QWidget *clicked = !clickBlocked ? text : replaced ? &replacement : &ours;
                const QPoint at = clicked->mapToGlobal(clicked->rect().center());
                QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), {"mousemove", QString::number(at.x()),
                                                                       QString::number(at.y()), "click", "1"}),
                         0);
                QTRY_COMPARE(xFocus(), quint64(box->winId()));
                // and once its first moment is over
                QTRY_VERIFY(ModalWindowKeeper::takesKeys(box->windowHandle()));
                QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), {"key", "Return"}), 0);
            });
            mb.open();
            other.kill();
            other.waitForFinished();
            QVERIFY(openAfterRepeat);
            QTRY_COMPARE(log, (QStringList{"visible", "buttonClicked", "yes", "hidden"}));
            if (closeBlocked)
                QTRY_VERIFY2(!ours.isVisible(), "the close sent while the box was up was lost");
            return;
        }
        WhenBoxShown watch([&](QMessageBox *box) {
            const auto send = [box](QEvent::Type type, bool repeat, quint64 time) {
                QKeyEvent key(type, Qt::Key_Return, Qt::NoModifier, QString(), repeat);
                key.setTimestamp(time);
                QApplication::sendEvent(box->button(QMessageBox::Yes), &key);
            };
            send(QEvent::KeyRelease, false, 1000);
            send(QEvent::KeyPress, marked, 1000);
            openAfterRepeat = box->isVisible();
            send(QEvent::KeyRelease, false, 1200);
            send(QEvent::KeyPress, false, 1500);
        });
        mb.open();
        QVERIFY(openAfterRepeat);
        QTRY_COMPARE(log, (QStringList{"visible", "buttonClicked", "yes", "hidden"}));
    }

    void aBoxTakesTheKeysTheManagerHolds()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("a manager's own window needs an X screen (the wm run)");
        QProcess root;
        root.start(QStringLiteral("xprop"), {"-root", "_NET_SUPPORTING_WM_CHECK"});
        QVERIFY(root.waitForFinished());
        const QByteArray said = root.readAllStandardOutput();
        if (!said.contains("window id # "))
            QSKIP("no manager names a window of its own");
        const QString managers = QString::fromLatin1(said.mid(said.indexOf("# ") + 2).trimmed());
        ModalWindowKeeper keeper(QCoreApplication::instance());
        QWidget ours;
        QVERIFY(showOurs(ours));
        // As openbox has it once the window with the keys went and nothing
        // else could take them: the keys are nobody's, not another program's.
        QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), {"windowfocus", "--sync", managers}), 0);
        QStringList log;
        CustomMessageBox mb;
        recordSignals(&mb, &log);
        mb.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        mb.setDefaultButton(QMessageBox::Yes);
        WhenBoxShown watch([&](QMessageBox *box) {
            const auto unblock = qScopeGuard([&mb] {
                if (QTest::currentTestFailed())
                    mb.close();
            });
            const auto boxHasKeys = [box] {
                quint32 focus = 0;
                return ModalWindowKeeper::whereKeysGo(&focus) == ModalWindowKeeper::Keys::Ours
                       && focus == box->winId();
            };
            QTRY_VERIFY2(boxHasKeys(), "the box was held back");
            QTRY_VERIFY(ModalWindowKeeper::takesKeys(box->windowHandle()));
            QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), {"key", "Return"}), 0);
        });
        mb.open();
        QTRY_COMPARE(log, (QStringList{"visible", "buttonClicked", "yes", "hidden"}));
    }

    void aWindowSeenAsksNoMoreAttention()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("another program's window needs an X screen (the wm run)");
        ModalWindowKeeper keeper(QCoreApplication::instance());
        QWidget ours;
        QVERIFY(showOurs(ours));
        QProcess other;
        QVERIFY(typeElsewhere(other));
        // A window that comes by itself and blocks nothing (the failure
        // notice) while the photographer types in the other program.
        QWidget notice;
        notice.setGeometry(700, 300, 300, 200);
        notice.show();
        QTRY_VERIFY2(urgent(notice.winId()), "the window asks for no attention");
        const QPoint at = notice.mapToGlobal(notice.rect().center());
        QCOMPARE(QProcess::execute(QStringLiteral("xdotool"),
                                   {"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"}),
                 0);
        QTRY_VERIFY(notice.isActiveWindow());
        QTRY_VERIFY2(!urgent(notice.winId()), "seen, with the keyboard, it still asks for attention");
        other.kill();
        other.waitForFinished();
    }

    void aHandlerThatHidesAgainWins()
    {
        CustomMessageBox mb;
        mb.setStandardButtons(QMessageBox::Ok);
        connect(&mb, &CustomMessageBox::visibilityChanged, this, [&mb]() {
            if (mb.isVisible())
                mb.close();
        });
        bool boxAppeared = false;
        // A box would block here; dismiss it so the failure is reported.
        WhenBoxShown watch([&](QMessageBox *box) {
            boxAppeared = true;
            box->button(QMessageBox::Ok)->click();
        });
        mb.open();
        QVERIFY(!boxAppeared);
        QVERIFY(!mb.isVisible());
    }

    void boxTakesTheProperties_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("textFormat");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("informative");
        QTest::addColumn<int>("defaultButton");
        QTest::addColumn<int>("defaultShown");
        QTest::newRow("empty informative, style default")
            << "Delete?" << int(Qt::AutoText) << "Delete?" << QString() << 0 << -1;
        QTest::newRow("informative, default no") << "Delete?" << int(Qt::AutoText) << "Delete?"
                                                 << "more" << int(QMessageBox::No) << int(QMessageBox::No);
        // The program's own texts break their lines with markup.
        QTest::newRow("markup of our own")
            << "Switch?<br />Sure?" << int(Qt::AutoText) << "Switch?\nSure?" << QString() << 0 << -1;
        // A text from outside, as typed.
        const QString outside = "<b>x</b><img src='http://127.0.0.1:9/id.png'>";
        QTest::newRow("plain text with markup") << outside << int(Qt::PlainText) << outside << QString() << 0 << -1;
        // Set again while the box is up, as a second notice does.
        QTest::newRow("text set while up")
            << "Camera 2: 397" << int(Qt::AutoText) << "Camera 2: 397" << QString() << 0 << -1;
    }

    void boxTakesTheProperties()
    {
        QFETCH(QString, text);
        QFETCH(int, textFormat);
        QFETCH(QString, shown);
        QFETCH(QString, informative);
        QFETCH(int, defaultButton);
        QFETCH(int, defaultShown);

        CustomMessageBox mb;
        const bool setWhileUp = QByteArray(QTest::currentDataTag()) == "text set while up";
        mb.setTitle("KAVRO Rozado");
        mb.setText(setWhileUp ? QStringLiteral("Camera 1: 12") : text);
        // as QML sets it
        mb.setProperty("textFormat", textFormat);
        mb.setIcon(QMessageBox::Warning);
        mb.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        mb.setInformativeText(informative);
        mb.setDefaultButton(defaultButton);
        mb.setModality(Qt::WindowModal);

        QStringList seen;
        int seenDefault = -1;
        WhenBoxShown watch([&](QMessageBox *box) {
            if (setWhileUp)
                mb.setText(text);
            seen << box->windowTitle() << box->text() << shownText(*box) << box->informativeText()
                 << QString::number(box->icon()) << QString::number(box->windowModality());
            if (defaultButton)
                seenDefault = box->standardButton(box->defaultButton());
            box->button(QMessageBox::Yes)->click();
        });
        mb.open();

        QCOMPARE(seen, (QStringList{"KAVRO Rozado", text, shown, informative, QString::number(QMessageBox::Warning),
                                    QString::number(Qt::WindowModal)}));
        QCOMPARE(seenDefault, defaultShown);
        QTRY_VERIFY(!mb.isVisible());
    }

    void settersEmitOnlyOnChange_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("first");
        QTest::addColumn<QVariant>("second");

        QTest::newRow("title, case differs") << QByteArray("title") << QVariant("Title") << QVariant("title");
        QTest::newRow("text") << QByteArray("text") << QVariant("a") << QVariant("b");
        QTest::newRow("informativeText") << QByteArray("informativeText") << QVariant("a") << QVariant("A");
        QTest::newRow("detailedText") << QByteArray("detailedText") << QVariant("a") << QVariant("b");
        QTest::newRow("icon") << QByteArray("icon") << QVariant(2) << QVariant(4);
        QTest::newRow("standardButtons") << QByteArray("standardButtons") << QVariant(1024) << QVariant(1024 | 4194304);
        QTest::newRow("defaultButton") << QByteArray("defaultButton") << QVariant(16384) << QVariant(65536);
        QTest::newRow("modality") << QByteArray("modality") << QVariant::fromValue(Qt::WindowModal)
                                  << QVariant::fromValue(Qt::NonModal);
        QTest::newRow("textFormat") << QByteArray("textFormat") << QVariant::fromValue(Qt::PlainText)
                                    << QVariant::fromValue(Qt::RichText);
    }

    void settersEmitOnlyOnChange()
    {
        QFETCH(QByteArray, property);
        QFETCH(QVariant, first);
        QFETCH(QVariant, second);

        CustomMessageBox mb;
        const QMetaObject *mo = mb.metaObject();
        const QMetaProperty p = mo->property(mo->indexOfProperty(property));
        QVERIFY(p.isValid() && p.hasNotifySignal());
        QSignalSpy spy(&mb, p.notifySignal());

        QVERIFY(p.write(&mb, first));
        QVERIFY(p.write(&mb, first));
        QCOMPARE(spy.count(), 1);
        QVERIFY(p.write(&mb, second));
        QCOMPARE(spy.count(), 2);
        QCOMPARE(p.read(&mb), second);
    }
};

QTEST_MAIN(TestMessageBox)
#include "tst_dialogs_messagebox.moc"
