// Writes the seed inputs of every fuzz target into <folder>/<target>/: the
// files the simulated cameras make (pictures, setting files) and those the
// tests build (camera pictures byte by byte, version file, property lists,
// a settings file).
//
// Usage: kavro_fuzz_seeds <folder>
#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <algorithm>
#include <cstdio>

#include "KvrSim.h"
#include "PictureFixtures.h"
#include "PropertyList.h"
#include "SimulatorFixture.h"

using namespace kavrotether;

namespace {

// Output folder, set by main before any seed is written; every target becomes a subfolder of it.
QDir g_out;
// Cap on the bytes kept from each simulated object: 128 × 1024 = 131072.
constexpr uint64_t kSeedMax = 128 * 1024;

// Makes <folder>/<target> first; a failed write is only reported on stderr, so the run goes on and
// still exits with 0.
void seed(const char *target, const QString &name, const QByteArray &bytes)
{
    g_out.mkpath(QString::fromLatin1(target));
    if (!test::writeFile(g_out.filePath(QString::fromLatin1(target) + QLatin1Char('/') + name), bytes))
        std::fprintf(stderr, "cannot write the seed %s/%s\n", target, qPrintable(name));
}

// Copies the vector's bytes as they are; an empty vector gives an empty array.
QByteArray bytesOf(const std::vector<uint8_t> &data)
{
    return QByteArray(reinterpret_cast<const char *>(data.data()), qsizetype(data.size()));
}

// Every kind of still the simulated cameras make, whole.
void cameraObjects()
{
    struct Kind
    {
        uint32_t format;
        const char *target;
        const char *name;
    };
    // RAW and HLG stills both feed the tiff target, so each kind needs a file name of its own.
    const Kind kinds[] = {{KVR_OBJECT_FORMAT_JPEG, "exif", "camera.jpg"},
                          {KVR_OBJECT_FORMAT_RAW, "tiff", "camera.rw2"},
                          {KVR_OBJECT_FORMAT_HLG, "tiff", "camera.hsp"},
                          {KVR_OBJECT_FORMAT_HEIF, "heif", "camera.hif"}};
    // A scenario of one camera, so the front of the camera list is that camera.
    test::startSimulator(R"({"cameras": [{"model": "Rozado Sim A1", "serial": "FUZ100000001"}]})");
    const int index = kvrsim::cameras().front();
    for (const Kind &kind : kinds) {
        // Not announced, so no object-added event is raised while seeding.
        const uint32_t handle = kvrsim::addObject(index, kind.format, kvrsim::NaturalSize, false);
        // The structure and the previews lie in the first few tens of KiB;
        // the sensor data behind them would only slow every run down.
        for (const kvrsim::ObjectInfo &info : kvrsim::objectInfo(index))
            if (info.handle == handle)
                seed(kind.target, QString::fromLatin1(kind.name),
                     bytesOf(kvrsim::objectBytes(index, handle, 0, uint32_t(std::min<uint64_t>(info.size, kSeedMax)))));
    }
    // Read while the simulator still runs, before stopSimulator below drops it.
    seed("settingfile", QStringLiteral("camera.dat"), bytesOf(kvrsim::setupData(index)));
    test::stopSimulator();
}

void testPictures()
{
    using test::ByteOrder;
    // Each byte order gives four seeds under the prefix ii (little) or mm (big), eight in all.
    for (ByteOrder order : {ByteOrder::Little, ByteOrder::Big}) {
        const QString o = order == ByteOrder::Big ? QStringLiteral("mm") : QStringLiteral("ii");
        // One small JPEG serves as every preview the builders below take.
        const QByteArray preview = test::plainJpeg(QSize(32, 24));
        seed("exif", o + QStringLiteral(".jpg"), test::cameraJpeg(order, 6, QSize(32, 24)));
        seed("tiff", o + QStringLiteral(".rw2"), test::rawFile(order, preview, preview, 6));
        seed("tiff", o + QStringLiteral(".hsp"), test::hlgFile(order, preview, 6));
        seed("heif", o + QStringLiteral(".hif"), test::heifFile(order, preview, preview, 6));
    }
}

void documents()
{
    // Given inline, so the seed does not depend on any file on disk.
    seed("versionfile", QStringLiteral("update.xml"),
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<update>\n<productName>KAVRO Rozado</productName>\n"
         "<model name=\"R-1.2.3.4\">\n<major>1</major>\n<minor>2</minor>\n<build>3</build>\n<revision>4</revision>\n"
         "<importance>H</importance>\n<notice>Notice 1.2.3.4</notice>\n"
         "<address>https://kavro.example/1.2.3.4</address>\n</model>\n</update>\n");
    // Quoted commas, @ escapes, a @Variant value, a comment line and a percent-encoded section and
    // key in one file.
    seed("settingsini", QStringLiteral("KAVROTether.ini"),
         "[General]\nfileNumber=7\nfolderNamePrefix=\"a,b \"\nlogFileList=a.log, \"b,c.log\", @@at, \\x1f\\0\n"
         "winStateX=@Variant(\\0\\0\\0\\x6@\\x1c\\0\\0\\0\\0\\0\\0)\n; note\n\n[%General]\nSN%2FA\\x=2\n");
    const QDir resources(QStringLiteral(KAVRO_PANE_RESOURCES));
    // Resource files that cannot be opened are skipped without a message.
    for (const QString &name : resources.entryList({QStringLiteral("*.plist")}, QDir::Files)) {
        QFile file(resources.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            seed("plist", name, file.readAll());
    }
    // A property list built in code with one string value, in the form writePropertyList gives.
    installer::PlistValue setup;
    setup.setValue(QStringLiteral("Language"), installer::PlistValue::string(QStringLiteral("de")));
    seed("plist", QStringLiteral("setup.plist"), installer::writePropertyList(setup));
}

} // namespace

int main(int argc, char **argv)
{
    // Exactly one argument, the folder; anything else exits with 2.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    // Runs without a display unless the caller named a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    g_out = QDir(QString::fromLocal8Bit(argv[1]));
    // Creates the folder itself, so a seed set can start from an empty path.
    g_out.mkpath(QStringLiteral("."));
    cameraObjects();
    testPictures();
    documents();
    return 0;
}
