// The failure notice as twelve cameras on a full disk fill it: a flood of
// failures queued to the interface's thread at once, as the transfers send
// them. Measures the time until the program answers again (the flood
// taken in and the window drawn), and as the baseline of the same run one
// layout of the same lines in a plain Text drawn once.
//
// Usage: bench_notice [language, default en]

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTranslator>

#include <cstdio>
#include <memory>

#include "app/Startup.h"
#include "core/ModalWindowKeeper.h"
#include "core/Utilities.h"
#include "transfer/ObjectCopy.h"

using namespace kavrotether;

namespace {

QString picture(int i)
{
    return QStringLiteral("P%1.JPG").arg(1000000 + i);
}

// Milliseconds until `lines` failures queued at once are taken in and the
// notice is drawn with them.
double flood(QQuickWindow *notice, ObjectCopy &copy, int lines)
{
    QMetaObject::invokeMethod(notice, "close");
    QCoreApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < lines; ++i)
        QMetaObject::invokeMethod(
            &copy,
            [&copy, i] {
                emit copy.objectTransferFailed(picture(i), QStringLiteral("No space left on device"),
                                               QStringLiteral("Studio-%1").arg(i % 12), ObjectCopy::TF_Full, true,
                                               true);
            },
            Qt::QueuedConnection);
    bool answered = false;
    QMetaObject::invokeMethod(&copy, [&answered] { answered = true; }, Qt::QueuedConnection);
    while (!answered)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    (void)notice->grabWindow();
    return timer.nsecsElapsed() / 1e6;
}

// Milliseconds to lay out and draw the same lines once, in a plain Text.
double baseline(QQmlEngine &engine, const QString &text)
{
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nWindow { width: 480; height: 600; visible: true; property alias text: t.text\n"
                      "Text { id: t; width: 428; wrapMode: Text.Wrap; textFormat: Text.PlainText;"
                      " font.pixelSize: 13 } }",
                      QUrl());
    std::unique_ptr<QObject> object(component.create());
    auto *window = qobject_cast<QQuickWindow *>(object.get());
    if (!window)
        return -1;
    (void)window->grabWindow();
    QElapsedTimer timer;
    timer.start();
    window->setProperty("text", text);
    (void)window->grabWindow();
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const QString code = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("en");
    new ModalWindowKeeper(&app);
    startup::registerQmlTypes();
    Utilities utilities;
    ObjectCopy copy;
    QTranslator translator;
    if (!translator.load(startup::translationName({}, code, &utilities), QStringLiteral(":/translations/"))) {
        std::fprintf(stderr, "no translation for %s\n", qPrintable(code));
        return 1;
    }
    QCoreApplication::installTranslator(&translator);
    QQmlEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("utilities"), &utilities);
    engine.rootContext()->setContextProperty(QStringLiteral("objectcopy"), &copy);
    engine.rootContext()->setContextProperty(QStringLiteral("isOpenGLMode"), QStringLiteral("true"));
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qml/KvTransferFailureNotice.qml")));
    std::unique_ptr<QObject> object(component.create());
    auto *notice = qobject_cast<QQuickWindow *>(object.get());
    if (!notice) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    const int sizes[] = {100, 1200, 2160};
    double answered[3] = {};
    for (int i = 0; i < 3; ++i) {
        answered[i] = flood(notice, copy, sizes[i]);
        std::printf("%d lines: answered after %.1f ms\n", sizes[i], answered[i]);
        std::fflush(stdout);
    }
    QVariant text;
    QMetaObject::invokeMethod(notice, "text", Q_RETURN_ARG(QVariant, text));
    const double once = baseline(engine, text.toString());
    std::printf("the same %d lines laid out once: %.1f ms\n", sizes[2], once);
    // The growth from 1,200 to 2,160 lines: 1.8 for a cost that grows with
    // the lines, 3.2 and more for one that grows with their square.
    std::printf("notice lines_100_ms=%.1f lines_1200_ms=%.1f lines_2160_ms=%.1f growth_1200_2160=%.2f "
                "baseline_2160_ms=%.1f\n",
                answered[0], answered[1], answered[2], answered[2] / answered[1], once);
    QMetaObject::invokeMethod(notice, "close");
    return 0;
}
