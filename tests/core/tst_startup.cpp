/*
 * Checks the startup helpers against argument lists, setup files and platform facts: the scene
 * graph choice from "-graph=", the fallback when the chosen graphics API cannot be driven, the
 * shader disk cache switch, and the language from "-lang=" or a setup plist. It also covers
 * translation loading, fonts per language, message-box pixmaps, a QML engine kept off the network,
 * metatype names and glibc's large-buffer threshold. Data slots feed rows to their test slots
 * through QFETCH. Argv turns a row's strings into argc/argv, and writeFile with plistWithLanguage
 * puts setup files into temporary folders. initTestCase switches QStandardPaths to test mode
 * before any other slot runs.
 */
#include "app/Startup.h"
#include "camera/DeviceAdapter.h"
#include "core/OfflineNetworkAccess.h"
#include "core/Utilities.h"
#include "transfer/ObjectCopy.h"

#include <QApplication>
#include <QStyle>
#include <QDir>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSGRendererInterface>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <cstdlib>
#include <memory>
#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

// AddressSanitizer brings its own allocator in place of glibc's.
#if defined(__SANITIZE_ADDRESS__)
#define KAVRO_ASAN_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// Defined under either GCC's sanitizer macro or Clang's __has_feature, so
// largeBuffersKeepTheirOwnPages can skip on both compilers.
#define KAVRO_ASAN_ALLOCATOR 1
#endif
#endif

using namespace kavrotether;

namespace {

// argv as the entry function sees it, built from a list of strings.
struct Argv
{
    // The pointers are taken in a second loop, only after storage has stopped growing, so a later
    // reallocation of storage cannot leave a pointer behind.
    explicit Argv(const QStringList &args)
    {
        for (const QString &a : args)
            storage.push_back(a.toUtf8());
        for (QByteArray &b : storage)
            pointers.push_back(b.data());
        // argv[argc] is null as in a real entry call: {"prog", "-x"} gives argc 2 and three
        // pointers.
        pointers.push_back(nullptr);
    }
    int argc() const { return int(storage.size()); }
    char **argv() { return pointers.data(); }
    std::vector<QByteArray> storage;
    std::vector<char *> pointers;
};

// The API handed to SetSceneGraph as the starting one; rows where no argument is taken expect it
// back unchanged.
const int kStart = QSGRendererInterface::Unknown;

// Accepts every API, whatever its argument.
bool everythingSupported(int)
{
    return true;
}

// Creates missing parent folders first, such as "ini/" in language(). A failing QVERIFY or
// QCOMPARE here returns from this helper only, but the calling test is already marked failed.
void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(content), qint64(content.size()));
}

// The value is spliced in unescaped, after a Version key, so the reader must find Language as the
// second key of the top-level dict.
QByteArray plistWithLanguage(const QByteArray &value)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n<dict>\n"
           "\t<key>Version</key>\n\t<string>1.0</string>\n"
           "\t<key>Language</key>\n\t<string>"
           + value
           + "</string>\n"
             "</dict>\n</plist>\n";
}

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every other slot, so the paths the startup code asks for point to test
    // locations.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void largeBuffersKeepTheirOwnPages();

    void sceneGraph_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("onlyOpenGLAndSoftware");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("applied");

        // Same value as appliedApi's start in sceneGraph(), so a row with none means the applier
        // was never called.
        const int none = -100;
        QTest::newRow("no option") << QStringList{"prog"} << false << kStart << none;
        QTest::newRow("opengl in capitals") << QStringList{"prog", "-graph=OPENGL"} << false
                                            << int(QSGRendererInterface::OpenGL) << int(QSGRendererInterface::OpenGL);
        // The "-graph=" prefix must match exactly, while the value after it is compared without
        // regard to case, as the OPENGL row shows.
        QTest::newRow("prefix is case-sensitive") << QStringList{"prog", "-Graph=opengl"} << false << kStart << none;
        // An unrecognised value is skipped and the scan goes on to later arguments.
        QTest::newRow("unknown then metal") << QStringList{"prog", "-graph=fast", "-graph=metal"} << false
                                            << int(QSGRendererInterface::Metal) << int(QSGRendererInterface::Metal);
        // The first recognised and supported value is applied and the scan stops; vulkan is never
        // reached.
        QTest::newRow("first match wins") << QStringList{"prog", "-graph=soft", "-graph=vulkan"} << false
                                          << int(QSGRendererInterface::Software) << int(QSGRendererInterface::Software);
        QTest::newRow("each value") << QStringList{"prog", "-graph=d3d11"} << false
                                    << int(QSGRendererInterface::Direct3D11) << int(QSGRendererInterface::Direct3D11);
        QTest::newRow("openvg") << QStringList{"prog", "-graph=OpenVG"} << false << int(QSGRendererInterface::OpenVG)
                                << int(QSGRendererInterface::OpenVG);
        // With only OpenGL and Software supported, metal is refused by the callback and the next
        // argument, opengl, is taken.
        QTest::newRow("missing back end is skipped")
            << QStringList{"prog", "-graph=metal", "-graph=opengl"} << true << int(QSGRendererInterface::OpenGL)
            << int(QSGRendererInterface::OpenGL);
        QTest::newRow("only missing back ends") << QStringList{"prog", "-graph=d3d11"} << true << kStart << none;
        QTest::newRow("empty value") << QStringList{"prog", "-graph="} << false << kStart << none;
        // argv[0] is scanned as well, not only the arguments after the program name.
        QTest::newRow("index 0 counts") << QStringList{"-graph=soft"} << false << int(QSGRendererInterface::Software)
                                        << int(QSGRendererInterface::Software);
    }

    void sceneGraph()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, onlyOpenGLAndSoftware);
        QFETCH(int, expected);
        QFETCH(int, applied);

        Argv a(args);
        int appliedApi = -100;
        int applyCount = 0;
        // Lets a row narrow the supported set without changing SetSceneGraph's signature.
        auto supported = [&](int api) {
            if (!onlyOpenGLAndSoftware)
                return everythingSupported(api);
            return api == QSGRendererInterface::OpenGL || api == QSGRendererInterface::Software;
        };
        const int result = startup::SetSceneGraph(a.argc(), a.argv(), kStart, supported, [&](int api) {
            appliedApi = api;
            ++applyCount;
        });
        QCOMPARE(result, expected);
        QCOMPARE(appliedApi, applied);
        // The applier may run once at most, even when several arguments name back ends.
        QVERIFY(applyCount <= 1);
    }

    void sceneGraphWithoutArguments()
    {
        int applied = 0;
        // argc 0 with a null argv must not be read: the start value 7 comes back and nothing is
        // applied.
        QCOMPARE(startup::SetSceneGraph(0, nullptr, 7, everythingSupported, [&](int) { ++applied; }), 7);
        QCOMPARE(applied, 0);
    }

    // An API the machine cannot drive after all falls back to the one Qt
    // Quick reported at start, instead of leaving Qt Quick unable to draw.
    void confirmGraphicsApi_data()
    {
        // Rows: a usable choice is returned with nothing applied; an unusable one returns the
        // fallback OpenGL and applies it; when the choice already is the fallback, nothing is
        // applied even though it is unusable.
        QTest::addColumn<int>("chosen");
        QTest::addColumn<bool>("usable");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("applied");
        const int none = -100;
        const int vulkan = QSGRendererInterface::Vulkan;
        const int openGL = QSGRendererInterface::OpenGL;
        QTest::newRow("usable") << vulkan << true << vulkan << none;
        QTest::newRow("unusable") << vulkan << false << openGL << openGL;
        QTest::newRow("nothing was chosen") << openGL << false << openGL << none;
    }

    void confirmGraphicsApi()
    {
        QFETCH(int, chosen);
        QFETCH(bool, usable);
        QFETCH(int, expected);
        QFETCH(int, applied);
        int appliedApi = -100;
        // Arguments in order: the chosen API, the fallback, the usability test and the applier.
        const int result = startup::confirmGraphicsApi(
            chosen, QSGRendererInterface::OpenGL, [&](int) { return usable; }, [&](int api) { appliedApi = api; });
        QCOMPARE(result, expected);
        QCOMPARE(appliedApi, applied);
    }

    void onlyVulkanNeedsAnInstance()
    {
        // OpenGL and Software are checked on every platform; Vulkan only where the platform is
        // offscreen.
        QVERIFY(startup::graphicsApiUsable(QSGRendererInterface::OpenGL));
        QVERIFY(startup::graphicsApiUsable(QSGRendererInterface::Software));
        // Without a driver (as under the offscreen platform) Vulkan is refused.
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            QVERIFY(!startup::graphicsApiUsable(QSGRendererInterface::Vulkan));
    }

    // Decided at compile time, so on other systems the slot reports a skip rather than a pass.
    void linuxLacksForeignBackEnds()
    {
#if defined(Q_OS_LINUX)
        QVERIFY(!startup::platformSupportsGraphicsApi(QSGRendererInterface::Metal));
        QVERIFY(!startup::platformSupportsGraphicsApi(QSGRendererInterface::Direct3D11));
        QVERIFY(!startup::platformSupportsGraphicsApi(QSGRendererInterface::OpenVG));
        QVERIFY(startup::platformSupportsGraphicsApi(QSGRendererInterface::OpenGL));
        QVERIFY(startup::platformSupportsGraphicsApi(QSGRendererInterface::Software));
#else
        QSKIP("Linux back ends only");
#endif
    }

    // The value must equal "disable" ignoring case (so "disabled" fails), the prefix is
    // case-sensitive, and any matching argument wins, even after one that does not match.
    void shaderDiskCache_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("disabled");
        QTest::newRow("none") << QStringList{"prog"} << false;
        QTest::newRow("disable") << QStringList{"prog", "-sdc=disable"} << true;
        QTest::newRow("capitals") << QStringList{"prog", "-sdc=DISABLE"} << true;
        QTest::newRow("other value") << QStringList{"prog", "-sdc=enable"} << false;
        QTest::newRow("other then disable") << QStringList{"prog", "-sdc=off", "-sdc=Disable"} << true;
        QTest::newRow("prefix case") << QStringList{"prog", "-SDC=disable"} << false;
        QTest::newRow("trailing text") << QStringList{"prog", "-sdc=disabled"} << false;
    }

    void shaderDiskCache()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, disabled);
        Argv a(args);
        QCOMPARE(startup::wantsShaderDiskCacheDisabled(a.argc(), a.argv()), disabled);
    }

    void language_data()
    {
        QTest::addColumn<QStringList>("args");
        // language() writes a file only for a non-empty row, so the reader sees a missing path
        // rather than an empty file.
        QTest::addColumn<QByteArray>("plist"); // empty: no file
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("qtLanguage");

        const QByteArray noFile;
        // Precedence shown by the rows: a supported argument first, then a supported plist value,
        // then the English default.
        QTest::newRow("nothing: English") << QStringList{"prog"} << noFile << "en" << int(QLocale::English);
        QTest::newRow("argument") << QStringList{"prog", "-lang=ja"} << noFile << "ja" << int(QLocale::Japanese);
        QTest::newRow("argument beats file")
            << QStringList{"prog", "-lang=de"} << plistWithLanguage("fr") << "de" << int(QLocale::German);
        QTest::newRow("unsupported argument falls back to file")
            << QStringList{"prog", "-lang=pt"} << plistWithLanguage("it") << "it" << int(QLocale::Italian);
        QTest::newRow("unsupported argument, no file")
            << QStringList{"prog", "-lang=pt"} << noFile << "en" << int(QLocale::English);
        QTest::newRow("capitals not recognised")
            << QStringList{"prog", "-lang=JA"} << noFile << "en" << int(QLocale::English);
        // Per this row, only the leading code is used: "zhxx" gives zh.
        QTest::newRow("extra characters ignored")
            << QStringList{"prog", "-lang=zhxx"} << noFile << "zh" << int(QLocale::Chinese);
        QTest::newRow("later argument after unsupported")
            << QStringList{"prog", "-lang=xx", "-lang=ru"} << noFile << "ru" << int(QLocale::Russian);
        QTest::newRow("file") << QStringList{"prog"} << plistWithLanguage("es") << "es" << int(QLocale::Spanish);
        QTest::newRow("file with unsupported value")
            << QStringList{"prog"} << plistWithLanguage("pt") << "en" << int(QLocale::English);
        QTest::newRow("file value in capitals")
            << QStringList{"prog"} << plistWithLanguage("JA") << "en" << int(QLocale::English);
        QTest::newRow("file without the key")
            << QStringList{"prog"} << QByteArray("<plist><dict><key>Other</key><string>ja</string></dict></plist>")
            << "en" << int(QLocale::English);
        QTest::newRow("garbage file") << QStringList{"prog"} << QByteArray("\x01\x02not xml<<<") << "en"
                                      << int(QLocale::English);
        // The first 150 bytes end partway through the document, so the parser meets an
        // unterminated plist.
        QTest::newRow("truncated file") << QStringList{"prog"} << plistWithLanguage("ja").left(150) << "en"
                                        << int(QLocale::English);
    }

    void language()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, plist);
        QFETCH(QString, code);
        QFETCH(int, qtLanguage);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Placed under a subfolder, so writeFile has to create "ini" first.
        const QString path = dir.filePath("ini/setup.plist");
        if (!plist.isEmpty())
            writeFile(path, plist);

        Utilities utilities;
        // language() both returns the code and stores the matching QLocale language in the
        // Utilities passed to it; both are checked.
        QCOMPARE(startup::language(args, QLocale::English, &utilities, path), code);
        QCOMPARE(int(utilities.getLanguageType()), qtLanguage);
    }

    void plistReader_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("language");
        QTest::newRow("plain") << plistWithLanguage("fr") << "fr";
        // Only keys of the top-level dict count. A Language key inside a nested dict gives
        // nothing, yet a top-level one after a nested dict is still found.
        QTest::newRow("key in a nested dictionary does not count")
            << QByteArray("<plist><dict><key>Sub</key><dict><key>Language</key><string>ja</string></dict>"
                          "<key>Version</key><string>2</string></dict></plist>")
            << "";
        // The value must be a string element; an integer gives an empty result.
        QTest::newRow("value that is not a string")
            << QByteArray("<plist><dict><key>Language</key><integer>3</integer></dict></plist>") << "";
        QTest::newRow("key after a nested dictionary")
            << QByteArray("<plist><dict><key>Sub</key><dict><key>X</key><string>y</string></dict>"
                          "<key>Language</key><string>zh</string></dict></plist>")
            << "zh";
        // writeFile writes zero bytes, so the file exists but is empty, unlike missingPlist where
        // there is no file at all.
        QTest::newRow("empty") << QByteArray() << "";
    }

    void plistReader()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, language);
        QTemporaryDir dir;
        const QString path = dir.filePath("setup.plist");
        writeFile(path, content);
        QCOMPARE(startup::readSetupPlistLanguage(path), language);
    }

    void missingPlist()
    {
        // A path that cannot be opened gives an empty QString rather than an error.
        QCOMPARE(startup::readSetupPlistLanguage(QStringLiteral("/nonexistent/setup.plist")), QString());
    }

    void applicationDataFolderIsNamedForTheProduct()
    {
        QVERIFY(startup::applicationDataFolder().endsWith(QStringLiteral("/KAVRO Rozado")));
    }

    void translationName()
    {
        // With a null Utilities the name is "translation_" plus the code, whether or not the
        // folder exists (the second case uses /nowhere/).
        QCOMPARE(startup::translationName(QStringLiteral(":/translations/"), QStringLiteral("de"), nullptr),
                 QStringLiteral("translation_de"));
        QCOMPARE(startup::translationName(QStringLiteral("/nowhere/"), QStringLiteral("xx"), nullptr),
                 QStringLiteral("translation_xx"));
    }

    // The file chooser of the firmware update speaks the chosen language.
    void qtTranslations_data()
    {
        QTest::addColumn<QString>("code");
        for (const char *code : {"ja", "de", "es", "fr", "it", "ru", "zh"})
            QTest::newRow(code) << QString::fromLatin1(code);
    }
    void qtTranslations()
    {
        QFETCH(QString, code);
        QTranslator translator;
        QVERIFY(startup::loadQtTranslations(translator, code));
        // A non-empty text that differs from the source string shows that a real Qt translation
        // file was loaded for that code.
        const QString lookIn = translator.translate("QFileDialog", "Look in:");
        QVERIFY(!lookIn.isEmpty());
        QVERIFY(lookIn != QStringLiteral("Look in:"));
    }

    void fontFamily_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("family");
        // Japanese and Chinese get families of their own; every other language, and 0 for none
        // set, falls back to Tahoma.
        QTest::newRow("ja") << int(QLocale::Japanese) << "Hiragino Sans";
        QTest::newRow("zh") << int(QLocale::Chinese) << "PingFang SC";
        QTest::newRow("en") << int(QLocale::English) << "Tahoma";
        QTest::newRow("ru") << int(QLocale::Russian) << "Tahoma";
        QTest::newRow("unset") << 0 << "Tahoma";
    }

    void fontFamily()
    {
        QFETCH(int, language);
        QFETCH(QString, family);
        QCOMPARE(startup::fontFamilyForLanguage(language), family);
    }

    void standardPixmaps()
    {
        // The interface asks for these on every message box: each request
        // prints the one line naming the application style, nothing else.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        // Five requests follow (one warning, three in the loop, one unknown id), so five copies of
        // the style line are expected; any other warning fails the test.
        const QString line = QStringLiteral("application style ") + QApplication::style()->name();
        for (int i = 0; i < 5; ++i)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(line) + "$"));
        StandardPixmapProvider provider;
        // Starts at an impossible size so that a write by the provider would show up.
        QSize size(-5, -5);
        const QPixmap warning = provider.requestPixmap(QStringLiteral("MessageBoxWarning"), &size, QSize(10, 10));
        QVERIFY(!warning.isNull());
        // The pixmap stays within 1024 pixels on each side even though the requested size is
        // ignored.
        QVERIFY(warning.width() <= 1024 && warning.height() <= 1024);
        QCOMPARE(size, QSize(-5, -5)); // never written
        for (const char *id : {"MessageBoxQuestion", "MessageBoxCritical", "MessageBoxInformation"})
            QVERIFY2(!provider.requestPixmap(QString::fromLatin1(id), nullptr, QSize()).isNull(), id);
        // An id the provider does not know gives a null pixmap rather than a fallback picture.
        QVERIFY(provider.requestPixmap(QStringLiteral("nonsense"), nullptr, QSize()).isNull());
    }

    // Nothing the windows show comes from the network: what asks the
    // program's engine for an address fails at once, and nothing reaches
    // the address.
    void qmlEngineStaysOffTheNetwork_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<int>("failed");
        QTest::newRow("picture") << "Image { source: '%1' }" << 3;   // Image.Error
        QTest::newRow("document") << "Loader { source: '%1' }" << 3; // Loader.Error
    }
    void qmlEngineStaysOffTheNetwork()
    {
        QFETCH(QString, document);
        QFETCH(int, failed);
        // Listens on loopback, so any request the engine made would show as a pending connection.
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        const QString address = QStringLiteral("http://127.0.0.1:%1/id.png").arg(server.serverPort());
        OfflineNetworkAccessFactory offline;
        QQmlEngine engine;
        // Installed before the component is created, so every network access manager the engine
        // makes comes from this factory.
        engine.setNetworkAccessManagerFactory(&offline);
        QQmlComponent component(&engine);
        component.setData(("import QtQuick\n" + document.arg(address)).toUtf8(), QUrl());
        const std::unique_ptr<QObject> item(component.create());
        QVERIFY2(item, qPrintable(component.errorString()));
        // The failure may be reported asynchronously; QTRY_COMPARE polls until the status reaches
        // the expected value or times out.
        QTRY_COMPARE(item->property("status").toInt(), failed);
        QVERIFY(!server.hasPendingConnections());
    }

    // Queued signals find their enumerations by these names, some of which
    // are spelled unlike the C++ types they stand for.
    void metaTypeNames_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("type");
        // The first and last rows bound the registered list; the middle rows check names spelled
        // unlike their C++ types and one enumeration carried as int.
        QTest::newRow("first") << QByteArray("Utilities::RecordingMode")
                               << QMetaType::fromType<Utilities::RecordingMode>().id();
        QTest::newRow("misspelt format") << QByteArray("Utilities::ImgInfoFoamet")
                                         << QMetaType::fromType<Utilities::ImgInfoFormat>().id();
        QTest::newRow("adapter's, unqualified")
            << QByteArray("BatteryLevel") << QMetaType::fromType<DeviceAdapter::BatteryLevel>().id();
        QTest::newRow("carried as int") << QByteArray("Cut6K4KState") << QMetaType::fromType<int>().id();
        QTest::newRow("last") << QByteArray("Utilities::AFFramesMax")
                              << QMetaType::fromType<Utilities::AFFramesMax>().id();
    }
    void metaTypeNames()
    {
        QFETCH(QByteArray, name);
        QFETCH(int, type);
        // Called once per row, and each call must return 80, so registering again has to give the
        // same count.
        QCOMPARE(startup::registerMetaTypes(), 80);
        QCOMPARE(QMetaType::fromName(name).id(), type);
    }
};

// Once a movie's transfer chunk has been freed, a buffer above the fixed
// threshold still gets pages of its own (given back when it is freed)
// instead of staying in the heap for good.
void TestStartup::largeBuffersKeepTheirOwnPages()
{
#if defined(KAVRO_ASAN_ALLOCATOR)
    QSKIP("AddressSanitizer's allocator replaces glibc's: the threshold and mallinfo2() do not apply to it");
#elif defined(__GLIBC__) && defined(M_MMAP_THRESHOLD)
    // The threshold is fixed before the measurements below, as the program does at start.
    startup::fixLargeBufferThreshold();
    // volatile: the compiler may drop an allocation nobody reads.
    auto ownPages = [](size_t size) {
        // hblks counts the blocks glibc holds in separately mapped pages; a rise over the malloc
        // means the buffer got pages of its own.
        const size_t before = mallinfo2().hblks;
        void *volatile p = std::malloc(size);
        const bool own = mallinfo2().hblks > before;
        std::free(p);
        return own;
    };
    // Freeing a mapped block of this size is what can raise glibc's dynamic threshold when it is
    // not fixed, so it comes before the measurement.
    void *volatile chunk = std::malloc(ObjectCopy::kChunkSize);
    std::free(chunk);
    // One MiB above the threshold keeps the size clearly on the mapped side.
    QVERIFY(ownPages(size_t(startup::kLargeBufferThreshold) + 1024 * 1024));
#else
    // Other C libraries have no M_MMAP_THRESHOLD or mallinfo2() to test against.
    QSKIP("the C library's threshold is glibc's");
#endif
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
