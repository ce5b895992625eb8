/*
 * Starts the tethering program. It stops a second instance from running and picks the scene-graph
 * backend, then builds the Qt application and the back-end objects. Each object is handed both to
 * ApplicationData and to QML as a context property, after which the program loads the main window
 * and runs the event loop. A termination signal or the loss of the X display leads into the same
 * close as the main window. After the loop, startup::endProgram receives the exit code and a
 * teardown that deletes the objects in a fixed order: the watchers, then the engine, then the
 * objects its QML referred to, and the application last.
 */
#include "Kvrptpif.h"
#include "app/Startup.h"
#include "core/ApplicationData.h"
#include "core/ApplicationSettings.h"
#include "core/LogTetherCollector.h"
#include "core/ModalWindowKeeper.h"
#include "core/OfflineNetworkAccess.h"
#include "core/Utilities.h"
#include "camera/DeviceAdapter.h"
#include "liveview/LiveViewManager.h"
#include "flash/FlashAdapter.h"
#include "transfer/ImageProviders.h"
#include "transfer/ObjectCopy.h"
#include "transfer/PreviewImageInfo.h"
#include "versioncheck/VersionData.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickStyle>
#include <QSGRendererInterface>
#include <QTranslator>
#include <QtGui/qguiapplication_platform.h>

#include <memory>

#include <xcb/xcb.h>

using namespace kavrotether;

int main(int argc, char *argv[])
{
    startup::fixLargeBufferThreshold();
    // A termination signal while the program starts is kept for its close.
    (void)startup::catchTerminationSignals();
    // The guard is held in a unique_ptr so that every close path below can release it early
    // through reset. A second instance returns 1 before any Qt object exists.
    auto instanceGuard = std::make_unique<SingleInstanceGuard>();
    if (instanceGuard->anotherInstanceRunning())
        return 1;

    // The scene-graph and shader-cache choices are read from the raw arguments, because they must
    // be set before QApplication is constructed.
    const int requestedGraphicsApi = startup::SetSceneGraph(argc, argv);
    startup::SetShaderDiskCache(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Basic"));

    auto app = std::make_unique<QApplication>(argc, argv);
    // With a distance of 0, any movement of a pressed pointer starts a drag.
    app->setStartDragDistance(0);
    app->setWindowIcon(QIcon(QStringLiteral(":/images/451_appicon_1.ico")));
    // Every window that needs an answer stays in reach; it ends with the application.
    new ModalWindowKeeper(app.get());
    // The API confirmed here, not the one requested, decides isOpenGLMode below.
    const int graphicsApi = startup::confirmGraphicsApi(requestedGraphicsApi);

    auto applicationSettings = std::make_unique<ApplicationSettings>();
    auto deviceAdapter = std::make_unique<DeviceAdapter>();
    auto flashAdapter = std::make_unique<FlashAdapter>();
    auto utilities = std::make_unique<Utilities>();
    auto versionData = std::make_unique<VersionData>();
    auto previewImageInfo = std::make_unique<PreviewImageInfo>();
    auto objectCopy = std::make_unique<ObjectCopy>();
    startup::registerBackgroundStops(*deviceAdapter, *flashAdapter, *objectCopy);
    // Made before the engine, so that they outlive it.
    OfflineNetworkAccessFactory offlineNetworkAccess;
    // What the last ending, when the display went, did not keep: told once.
    startup::NotKeptAtLastEnding notKeptAtLastEnding(startup::notKeptAtLastEndingPath());
    auto engine = std::make_unique<QQmlApplicationEngine>();
    // A logout, a system shutdown or Ctrl+C closes as the main window does.
    auto signalClose = std::make_unique<startup::SignalClose>(
        *deviceAdapter, [&engine] { return startup::closeInterfaceOnSignal(*engine); }, [&] { instanceGuard.reset(); });
    // So does the display going away (a logout, a remote session dropped).
    xcb_connection_t *display = nullptr;
    // On a platform other than X11, display stays null, so the check handed to DisplayEnding never
    // reports the display as gone.
    if (auto *x11 = app->nativeInterface<QNativeInterface::QX11Application>())
        display = x11->connection();
    const QString notKeptPath = startup::notKeptAtLastEndingPath();
    auto displayEnding = std::make_unique<startup::DisplayEnding>(
        *deviceAdapter, [display] { return display && xcb_connection_has_error(display) != 0; },
        [&] { instanceGuard.reset(); }, notKeptPath);
    engine->setNetworkAccessManagerFactory(&offlineNetworkAccess);
    auto translator = std::make_unique<QTranslator>();
    auto qtTranslator = std::make_unique<QTranslator>();

    // The language code comes from the command-line arguments, with English given as the fallback
    // locale.
    const QString code = startup::language(app->arguments(), QLocale::English, utilities.get());
    const QString translationFile = startup::translationName(QStringLiteral(":/translations/"), code, utilities.get());
    // Qt's texts first: the translator installed last is asked first.
    if (startup::loadQtTranslations(*qtTranslator, code))
        app->installTranslator(qtTranslator.get());
    (void)translator->load(translationFile, QStringLiteral(":/translations/"));
    app->installTranslator(translator.get());

    // The font family follows the chosen language. It is set as the application font before QML
    // loads, so that the first text drawn already uses it.
    utilities->setFontFamily(startup::fontFamilyForLanguage(utilities->getLanguageType()));
    app->setFont(QFont(utilities->getFontFamily()));

    startup::registerQmlTypes();
    startup::registerMetaTypes();

    QQmlContext *context = engine->rootContext();
    // The property is a string, "true" or "false", not a bool, so QML must compare it as text.
    context->setContextProperty(QStringLiteral("isOpenGLMode"), graphicsApi == QSGRendererInterface::OpenGL
                                                                    ? QStringLiteral("true")
                                                                    : QStringLiteral("false"));
    // Each object is registered twice: through ApplicationData for the C++ side and as a context
    // property for QML.
    ApplicationData::setApplicationSettings(applicationSettings.get());
    context->setContextProperty(QStringLiteral("applicationSettings"), applicationSettings.get());
    ApplicationData::setDeviceAdapter(deviceAdapter.get());
    startup::bindCameraAccess(*applicationSettings, *deviceAdapter);
    // The listener captures the raw adapter pointer, which is why the teardown clears it before
    // the adapter is deleted.
    ApplicationData::setMessageDisplayedListener(
        [adapter = deviceAdapter.get()](bool on) { adapter->setMsgDisplayed(on); });
    context->setContextProperty(QStringLiteral("deviceAdapter"), deviceAdapter.get());
    // The camera list and the password list are loaded before main.qml, so its first bindings see
    // them.
    deviceAdapter->camera_list_load_setting_file();
    deviceAdapter->ptpip_enhance_security_load_pw_list();
    ApplicationData::setFlashAdapter(flashAdapter.get());
    context->setContextProperty(QStringLiteral("flashAdapter"), flashAdapter.get());
    ApplicationData::setUtilities(utilities.get());
    context->setContextProperty(QStringLiteral("utilities"), utilities.get());
    ApplicationData::setObjectCopy(objectCopy.get());
    context->setContextProperty(QStringLiteral("objectcopy"), objectCopy.get());
    context->setContextProperty(QStringLiteral("appPath"), QCoreApplication::applicationDirPath());
    context->setContextProperty(QStringLiteral("notKeptAtLastEnding"), &notKeptAtLastEnding);
    ApplicationData::setVersionData(versionData.get());
    context->setContextProperty(QStringLiteral("versionData"), versionData.get());
    auto logCollector = std::make_unique<LogTetherCollector>();
    context->setContextProperty(QStringLiteral("logCollector"), logCollector.get());
    ApplicationData::setPreviewImageInfo(previewImageInfo.get());
    // The engine takes ownership of each image provider added to it, so these are deleted with the
    // engine.
    engine->addImageProvider(QStringLiteral("histgramCapture"), new HistgramImageProvider);
    engine->addImageProvider(QStringLiteral("previewCapture"), new PreviewImageProvider);
    context->setContextProperty(QStringLiteral("videoImageInfo"), deviceAdapter->liveViewManager());
    context->setContextProperty(QStringLiteral("previewImageInfo"), previewImageInfo.get());
    engine->addImageProvider(QStringLiteral("overlayPhoto"), new OverlayImageProvider);
    engine->addImageProvider(QStringLiteral("standard"), new StandardPixmapProvider);
    engine->addImageProvider(QStringLiteral("brightnessChg"), new BrightnessChgImageProvider);
    engine->addImageProvider(QStringLiteral("colorizeChg"), new ColorizeChgImageProvider);

    // Closing the last window quits only while main.qml loads. From then on, the loop ends only
    // through an explicit quit, such as the close paths set up above.
    app->setQuitOnLastWindowClosed(true);
    engine->load(QUrl(QStringLiteral("qrc:/qml/main.qml")));
    app->setQuitOnLastWindowClosed(false);

    (void)KVR_func_api_DbgLog_Init(applicationSettings->debugEnable() ? 1 : 0);

    // The loop's exit code goes to endProgram, whose answer becomes the process's return value.
    const int exitCode = app->exec();

    return startup::endProgram(
        *deviceAdapter, exitCode,
        [&] {
            // The signal and display watchers go first, because their callbacks reach the engine
            // and the adapter.
            signalClose.reset();
            // It asks the adapter and the display's connection, which go below.
            displayEnding.reset();
            logCollector.reset();
            translator.reset();
            qtTranslator.reset();
            // The engine is deleted before the objects its QML was given as context properties, so
            // no binding can reach a deleted object.
            engine.reset();
            objectCopy.reset();
            previewImageInfo.reset();
            versionData.reset();
            utilities.reset();
            flashAdapter.reset();
            ApplicationData::setMessageDisplayedListener({});
            deviceAdapter.reset();
            applicationSettings.reset();
            // The application is deleted last, after every object created under it.
            app.reset();
        },
        [&] { instanceGuard.reset(); });
}
