/*
 * Drives ApplicationSettings against the real settings file that Qt's test mode places in a
 * private home folder, and checks the file's bytes as well as the getters. A table of properties,
 * and a walk of the class's own key table, feed data-driven rows for defaults, writes and the
 * conversion of values read from the file. The save error notices are checked by swapping the file
 * for a pipe, device, folder or oversized file, or by FaultyStorage. A second run of this same
 * binary checks concurrent saves, and threads check concurrent reads and writes. init deletes the
 * file before each test, so every test starts with no file, and rawValue reads the disk anew.
 */
#include "core/ApplicationSettings.h"

#include "FaultyStorage.h"
#include "camera/DeviceAdapter.h"
#include "core/ApplicationData.h"
#include "core/SettingsFile.h"

#include <QtTest>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QMetaProperty>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include <atomic>
#include <iostream>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include <fcntl.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace kavrotether;

namespace {

// Opens Qt's own settings object on the same INI file that ApplicationSettings uses; initTestCase
// checks that path. The caller owns the returned object, and every caller here wraps it in a
// unique_ptr.
QSettings *openRaw()
{
    // With the INI format and user scope, the organisation string becomes the folder under the
    // generic config location and the application string becomes the file name.
    return new QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("(KAVROTether x64)"),
                         QStringLiteral("KAVROTether"));
}

// One row per property with a key: its key in the file, the value a fresh
// file yields, another value, and how that value is spelled in the file.
struct SettingRow
{
    // Qt property name, looked up through the meta-object by the data-driven tests.
    const char *property;
    // INI key, which may differ from the property in case, as in windowSize and WindowSize.
    const char *key;
    // What the getter returns while the file is missing.
    QVariant fallback;
    // A value different from the fallback, so setting it must produce exactly one change signal.
    QVariant other;
    // Exact bytes expected after "key=" in the file, compared by valueInFile.
    const char *otherInFile;
};

// Built once on first call as a function-local static. addSettingColumns and everyPropertyIsListed
// both walk it, so a row added here is covered by the default, write and property-list tests
// alike.
const QList<SettingRow> &settingRows()
{
    // Fallbacks are not all zero: storeFolderDate falls back to 1 with 0 as its other value,
    // logPermission to -1, and folderNamePrefix to a text, so other always differs from fallback.
    static const QList<SettingRow> rows = {
        {"windowSize", "WindowSize", 0, 1, "1"},
        {"flashWindowSize", "FlashWindowSize", 0, 1, "1"},
        {"versionUpCheck", "VersionUpCheck", false, true, "true"},
        {"imageViewerUrl", "ImageViewerUrl", QString(), QStringLiteral("file:///opt/viewer"), "file:///opt/viewer"},
        {"imageViewerType", "ImageViewerType", 0, 1, "1"},
        {"storeFolderUrl", "StoreFolderUrl", QString(), QStringLiteral("/tmp/shots"), "/tmp/shots"},
        {"storeFolderType", "StoreFolderType", 0, 1, "1"},
        {"storeFolderDate", "StoreFolderDate", 1, 0, "0"},
        {"storeFolderCamera", "StoreFolderCamera", 1, 0, "0"},
        {"folderNameType", "folderNameType", 0, 1, "1"},
        {"folderNamePrefix", "folderNamePrefix", QStringLiteral("IMG_"), QStringLiteral("Shot"), "Shot"},
        {"storeFileNameCamera", "StoreFileNameCamera", 1, 0, "0"},
        {"rawTransferType", "rawTransferType", 0, 1, "1"},
        {"hlgTransferType", "hlgTransferType", 0, 1, "1"},
        {"displayReviewType", "displayReviewType", 0, 1, "1"},
        {"versionCheckType", "versionCheckType", 0, 1, "1"},
        {"fileNumber", "fileNumber", 0, 1234, "1234"},
        {"logPermission", "logPermission", -1, 0, "0"},
        {"debugEnable", "debugEnable", false, true, "true"},
        {"sdkDbgType", "sdkDbgType", 1, 2, "2"},
        {"transConfirmDlgType", "transConfirmDlgType", 0, 1, "1"},
        {"lvWbSetMode", "lvWbSetMode", false, true, "true"},
        {"lvLevelIndicator", "lvLevelIndicator", false, true, "true"},
        {"lvGridIndicator", "lvGridIndicator", false, true, "true"},
        {"lvGLineIndicator", "lvGLineIndicator", false, true, "true"},
        {"lvHistogramIndicator", "lvHistogramIndicator", false, true, "true"},
        {"lvRotationMode", "lvRotationMode", false, true, "true"},
        {"lvRotation", "lvRotation", 0, 270, "270"},
        {"lvRotationAuto", "lvRotationAuto", 0, 90, "90"},
        {"gridHorizon", "gridHorizon", true, false, "false"},
        {"gridVertical", "gridVertical", true, false, "false"},
        {"gridDiagonal", "gridDiagonal", false, true, "true"},
        {"gridHorNum", "gridHorNum", 2, 5, "5"},
        {"gridVerNum", "gridVerNum", 2, 4, "4"},
        {"gridThickness", "gridThickness", 2, 3, "3"},
        {"gridColor", "gridColor", QStringLiteral("#808080"), QStringLiteral("#ff0000"), "#ff0000"},
        {"gridCustom", "gridCustom", false, true, "true"},
        {"grid3x3", "grid3x3", true, false, "false"},
        {"grid2x2Diagonal", "grid2x2Diagonal", false, true, "true"},
        {"gLineHor1", "gLineHor1", true, false, "false"},
        {"gLineHor2", "gLineHor2", true, false, "false"},
        {"gLineVer1", "gLineVer1", true, false, "false"},
        {"gLineVer2", "gLineVer2", true, false, "false"},
        {"gLineHor1Pos", "gLineHor1Pos", 25, 30, "30"},
        {"gLineHor2Pos", "gLineHor2Pos", 75, 70, "70"},
        {"gLineVer1Pos", "gLineVer1Pos", 25, 10, "10"},
        {"gLineVer2Pos", "gLineVer2Pos", 75, 90, "90"},
        {"gLineThickness", "gLineThickness", 2, 1, "1"},
        {"gLineColor", "gLineColor", QStringLiteral("#0080ff"), QStringLiteral("#00ff00"), "#00ff00"},
        {"lvImageQuality", "lvImageQuality", 1, 0, "0"},
    };
    // Returns a reference to the static, which lives until the process exits.
    return rows;
}

// Each key whose numbers have a rule, as the key table gives it, with its
// default. The table is walked in ApplicationSettings' scope, where its
// rules are written, so a key added there is tested here.
struct RuledKey
{
    // Key as spelled in the file; for the per-camera prefix, the camera name is appended to it
    // later.
    QString key;
    // An empty property sends valueFromFileConverts to getStoreLocationTypeFromFile instead of a
    // property read.
    QByteArray property; // empty for the per-camera prefix
    // The table's default, expected whenever a stored value breaks the rule.
    QVariant fallback;
    // Gives low, high and allows(); the rows probe both ends, one step past each, and the first
    // gap between them.
    settingrules::ValueRule rule;
};

// Never instantiated; deriving only places ruledKeys where the key-table macro's names resolve.
struct KeyTable : ApplicationSettings
{
    // Expands the key table with a per-entry macro and keeps only the entries whose rule checks
    // numbers; how many that is follows from the table, not from this file.
    static QList<RuledKey> ruledKeys()
    {
        using namespace settingrules;
        QList<RuledKey> keys;
// Each entry has eight arguments, of which only key, kind, def, valid and prop are used. The kind
// is stringised, so an entry of kind Prefix gets an empty property.
#define KAVRO_TEST_RULED_KEY(n, key, kind, type, def, valid, prop, Prop) \
    if ((valid).checksNumbers()) \
        keys.append({QString::fromLatin1(key), std::string_view(#kind) == "Prefix" ? QByteArray() : QByteArray(#prop), \
                     QVariant(def), valid});
        KAVRO_APPLICATION_SETTINGS_KEYS(KAVRO_TEST_RULED_KEY)
#undef KAVRO_TEST_RULED_KEY
        return keys;
    }
};

// The camera whose per-camera key the tests read.
const QString kCamera = QStringLiteral("SN-A");

// The list-valued properties have no row in settingRows; the window-state and log-list tests cover
// them, and everyPropertyIsListed adds them to the expected set.
const QStringList listProperties = {"winStateX",         "winStateY",       "winStateWidth", "winStateHeight",
                                    "winStateMaximised", "winStateVisible", "logFileList"};

// Compares in the fallback's type, so that enumerations compare as numbers.
bool sameValue(const QVariant &actual, const QVariant &expected)
{
    // Bool requires the actual value to be a real bool, so an int 1 does not pass as true. Int
    // converts the actual value, so an enumeration compares by number. Anything else compares as
    // text: a stored 12 read for gLineColor matches "12", and a null string matches an empty one.
    switch (expected.typeId()) {
    case QMetaType::Bool:
        return actual.typeId() == QMetaType::Bool && actual.toBool() == expected.toBool();
    case QMetaType::Int:
        return actual.toInt() == expected.toInt();
    default:
        return actual.toString() == expected.toString();
    }
}

// Joins a string list with commas, so a stored list and the value read back compare as one text;
// {"3","4"} becomes "3,4".
QString asText(const QVariant &value)
{
    return value.typeId() == QMetaType::QStringList ? value.toStringList().join(u',') : value.toString();
}

QList<double> asDoubles(const QVariant &value)
{
    QList<double> result;
    for (const QVariant &v : value.toList())
        result.append(v.toDouble());
    return result;
}

// One value per window in index order, as the lists are used here: Main 0, Flash 1, Live 2,
// CamList 3, Preview 4, Preference 5.
QList<double> six(double first, double second, double third, double fourth, double fifth, double sixth)
{
    return {first, second, third, fourth, fifth, sixth};
}

// Writes fileNumber 1..count while the test's thread keeps reading.
class Writer : public QThread
{
public:
    // Does not own the settings object; the test keeps it alive until wait returns.
    Writer(ApplicationSettings *settings, int count) : m_settings(settings), m_count(count) {}
    // Both keys rise together through 1..count, so a reader on another thread must never see
    // either of them go down.
    void run() override
    {
        for (int i = 1; i <= m_count; ++i) {
            m_settings->setFileNumber(i);
            m_settings->setWinStateXForWindow(ApplicationSettings::WinList_Live, i);
        }
    }

private:
    // Shared with the GUI thread, which reads and writes through it at the same time.
    ApplicationSettings *m_settings;
    // Last value written; the test checks that both keys end at it.
    int m_count;
};

} // namespace

// Each slot starts with no settings file, because init removes it. A _data function supplies the
// rows of the slot of the same name.
class TestApplicationSettings : public QObject
{
    Q_OBJECT

private:
    // Path of the INI file, taken in initTestCase from Qt's own settings object.
    QString m_path;
    // Folders and a plain file for the storage folder's rows.
    QTemporaryDir m_folders;

    // Raw bytes of the file, or an empty array when it cannot be opened, for example when it does
    // not exist yet.
    QByteArray fileText() const
    {
        QFile file(m_path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The value as it is spelled in the file, or a null array when the key
    // is absent.
    QByteArray valueInFile(const QByteArray &key) const
    {
        // Splits on newline and takes the first line that begins with the key followed by '='. The
        // match is case-sensitive and ignores which INI group the line sits in.
        const QList<QByteArray> lines = fileText().split('\n');
        for (const QByteArray &line : lines) {
            if (line.startsWith(key + '='))
                return line.mid(key.size() + 1);
        }
        // A null array lets callers tell an absent key from one that is present with an empty
        // value.
        return QByteArray();
    }

    // Read anew each time: QSettings keeps what it read of a file while the
    // file's size and time stay, and a save within the same tick keeps both.
    static QVariant rawValue(const QString &key)
    {
        // Reads the disk rather than what any ApplicationSettings instance holds, so the tests see
        // what actually reached the file.
        return SettingsFile(QStringLiteral("KAVROTether")).value(key);
    }

    // The unique_ptr destroys the QSettings on return, and QSettings writes pending changes when
    // destroyed, so the value is on disk before the next ApplicationSettings is built.
    static void setRaw(const QString &key, const QVariant &value)
    {
        std::unique_ptr<QSettings> raw(openRaw());
        raw->setValue(key, value);
    }

    // Shared by two _data functions. Each row is named after its property, so a failure names the
    // property.
    static void addSettingColumns()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("fallback");
        QTest::addColumn<QVariant>("other");
        QTest::addColumn<QByteArray>("otherInFile");
        for (const SettingRow &row : settingRows()) {
            QTest::newRow(row.property) << QByteArray(row.property) << QString::fromLatin1(row.key) << row.fallback
                                        << row.other << QByteArray(row.otherInFile);
        }
    }

private slots:
    // Runs once before all tests. It prepares the storage-folder fixtures: a plain file, a link to
    // the temporary folder itself, a link to a missing path, and a link to itself.
    void initTestCase()
    {
        // Must come before openRaw, since Qt derives the file's path from the standard locations
        // that test mode redirects.
        QStandardPaths::setTestModeEnabled(true);
        std::unique_ptr<QSettings> raw(openRaw());
        m_path = raw->fileName();
        QVERIFY(m_path.endsWith(QLatin1String("/(KAVROTether x64)/KAVROTether.ini")));
        QVERIFY2(m_path.startsWith(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)),
                 qPrintable(m_path));
        // Guards against ever deleting a real user's settings, which init does before every test.
        QVERIFY2(m_path.contains(QLatin1String("/test-home/")), "the test must run in its own home folder");
        QVERIFY(m_folders.isValid());
        QFile plain(m_folders.filePath(QStringLiteral("a file")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        // "linked" leads back to a real folder, so a storage folder reached through it is usable.
        QVERIFY(QFile::link(m_folders.path(), m_folders.filePath(QStringLiteral("linked"))));
        // "nowhere" points into "unplugged", which is never created, so the link leads nowhere.
        QVERIFY(QFile::link(m_folders.filePath(QStringLiteral("unplugged/shots")),
                            m_folders.filePath(QStringLiteral("nowhere"))));
        // A link to itself: resolving it can never end at a folder.
        QVERIFY(QFile::link(m_folders.filePath(QStringLiteral("loop")), m_folders.filePath(QStringLiteral("loop"))));
    }

    // Runs before each test and each data row.
    void init()
    {
        // Another program of a row works on the file the row made.
        if (qEnvironmentVariableIsSet("KAVRO_TEST_OTHER_PROGRAM"))
            return;
        // Gone before Qt's own reader sees it: a row leaves a stored value
        // whose count that reader would try to allocate.
        QFile::remove(m_path);
        // Clearing and syncing through Qt's own settings empties anything it still holds for this
        // path. The sync can leave an empty file behind, so it is removed again and the test
        // starts with none.
        std::unique_ptr<QSettings> raw(openRaw());
        raw->clear();
        raw->sync();
        QFile::remove(m_path);
    }

    // --- key table --------------------------------------------------------

    void everyPropertyIsListed()
    {
        // The HLG shooting type is the one property without a key.
        QStringList expected = listProperties + QStringList({"hlgShootingType"});
        // Expected set: the list properties, the one keyless property, and every row of the table.
        for (const SettingRow &row : settingRows())
            expected.append(QString::fromLatin1(row.property));
        QStringList actual;
        // propertyOffset skips the properties inherited from QObject, so only ApplicationSettings'
        // own are compared.
        const QMetaObject &mo = ApplicationSettings::staticMetaObject;
        for (int i = mo.propertyOffset(); i < mo.propertyCount(); ++i) {
            const QMetaProperty p = mo.property(i);
            actual.append(QString::fromLatin1(p.name()));
            // QML bindings and the signal spies in these tests rely on each property being
            // writable and announcing as "<name>Changed".
            QVERIFY2(p.isWritable(), p.name());
            QVERIFY2(p.hasNotifySignal(), p.name());
            QCOMPARE(QByteArray(p.notifySignal().name()), QByteArray(p.name()) + "Changed");
        }
        // Sorting both lists makes the comparison ignore declaration order; a duplicate or missing
        // name still shows as a difference.
        expected.sort();
        actual.sort();
        QCOMPARE(actual, expected);
    }

    // Reading gives the default and creates no file; setting the default
    // then changes nothing, since the getter already returns it.
    void freshFileDefault_data() { addSettingColumns(); }
    // Runs once per settingRows row.
    void freshFileDefault()
    {
        QFETCH(QByteArray, property);
        QFETCH(QVariant, fallback);
        ApplicationSettings settings;
        const QVariant value = settings.property(property.constData());
        QVERIFY2(sameValue(value, fallback), qPrintable(value.toString()));
        QVERIFY2(!QFile::exists(m_path), "reading must not create the file");

        // Finds the notify signal through the property's index, so the spy watches whichever
        // signal the property declares.
        const QMetaProperty p = settings.metaObject()->property(settings.metaObject()->indexOfProperty(property));
        QSignalSpy spy(&settings, p.notifySignal());
        // setProperty returns true when the property exists and the value converts; true alone
        // says nothing about a write.
        QVERIFY(settings.setProperty(property.constData(), fallback));
        QCOMPARE(spy.count(), 0);
        QVERIFY(!QFile::exists(m_path));
    }

    void newValueIsWrittenUnderItsKeyAndAnnounced_data() { addSettingColumns(); }
    // Runs once per settingRows row. It expects one signal carrying the new value, the exact
    // spelling on disk at once, and nothing at all on a repeat.
    void newValueIsWrittenUnderItsKeyAndAnnounced()
    {
        QFETCH(QByteArray, property);
        QFETCH(QString, key);
        QFETCH(QVariant, other);
        QFETCH(QByteArray, otherInFile);
        // The user's folder type needs a folder it can use.
        setRaw("StoreFolderUrl", m_folders.path());
        ApplicationSettings settings;
        const QMetaProperty p = settings.metaObject()->property(settings.metaObject()->indexOfProperty(property));
        QSignalSpy spy(&settings, p.notifySignal());

        QVERIFY(settings.setProperty(property.constData(), other));
        QCOMPARE(spy.count(), 1);
        QVERIFY(sameValue(spy.at(0).value(0), other));
        // On disk as soon as the setter returns, as a plain top-level key.
        QCOMPARE(valueInFile(key.toLatin1()), otherInFile);
        // "@Variant" is Qt's encoding for values with no plain-text form; its absence shows that
        // every value was written as plain text.
        QVERIFY(!fileText().contains("@Variant"));
        QVERIFY(sameValue(settings.property(property.constData()), other));

        // Setting the same value again must neither signal nor touch the file's bytes.
        const QByteArray before = fileText();
        QVERIFY(settings.setProperty(property.constData(), other));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(fileText(), before);
    }

    // What the file holds under a key, as the getter reads it. A value the
    // key cannot hold reads as the default, and one log line names the key
    // however often it is read; a user's folder that cannot take pictures
    // is told once to the photographer too.
    void valueFromFileConverts_data()
    {
        // Columns: the key written, the value stored under it, the property read (empty means the
        // per-camera read), the expected result, other keys written first, the key named in the
        // one expected warning (empty means no warning), and whether storeFolderUnusable fires.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("expected");
        QTest::addColumn<QVariantMap>("alsoInFile");
        QTest::addColumn<QString>("logged");
        QTest::addColumn<bool>("notice");
        const QVariantMap none;
        // Text that is not a number reads as gridHorNum's default 2 and is logged; number text "7"
        // is converted without a log.
        QTest::newRow("text for an int") << "gridHorNum" << QVariant("abc") << QByteArray("gridHorNum") << QVariant(2)
                                         << none << "gridHorNum" << false;
        QTest::newRow("number text") << "gridHorNum" << QVariant("7") << QByteArray("gridHorNum") << QVariant(7) << none
                                     << "" << false;
        QTest::newRow("text for an enum") << "sdkDbgType" << QVariant("file") << QByteArray("sdkDbgType") << QVariant(1)
                                          << none << "sdkDbgType" << false;
        // 9 is outside storeFolderDate's choices, so it reads as its default 1.
        QTest::newRow("enum out of range") << "StoreFolderDate" << QVariant(9) << QByteArray("storeFolderDate")
                                           << QVariant(1) << none << "StoreFolderDate" << false;
        QTest::newRow("bool false text") << "gridHorizon" << QVariant("false") << QByteArray("gridHorizon")
                                         << QVariant(false) << none << "" << false;
        // For a bool key, "false" and "0" both read as false with no log.
        QTest::newRow("bool zero") << "grid3x3" << QVariant("0") << QByteArray("grid3x3") << QVariant(false) << none
                                   << "" << false;
        QTest::newRow("number for a string")
            << "gLineColor" << QVariant(12) << QByteArray("gLineColor") << QVariant("12") << none << "" << false;
        // Keys are matched case-sensitively: the 9 sits under another key, so gridHorNum stays at
        // 2 and nothing is logged.
        QTest::newRow("other spelling is another key")
            << "griDhorNum" << QVariant(9) << QByteArray("gridHorNum") << QVariant(2) << none << "" << false;
        // A list stored under an int key reads as the default and is logged.
        QTest::newRow("list for an int") << "gridVerNum" << QVariant(QStringList{"3", "4"}) << QByteArray("gridVerNum")
                                         << QVariant(2) << none << "gridVerNum" << false;
        // The per-camera key is the prefix plus "_" plus the camera name; 9 breaks its rule, so it
        // reads as 1.
        QTest::newRow("store location 9") << "StoreLocationType_" + kCamera << QVariant(9) << QByteArray()
                                          << QVariant(1) << none << "StoreLocationType_" + kCamera << false;

        // Every ruled key: both ends kept, beyond them, between choices and
        // text replaced. The file names a usable folder, so that the user's
        // folder type is a choice like any other.
        const QVariantMap usableFolder{{QStringLiteral("StoreFolderUrl"), m_folders.path()}};
        // For each ruled key: the lowest and highest values are kept; one below, one above, the
        // largest int and text read as the default and are logged once.
        for (const RuledKey &k : KeyTable::ruledKeys()) {
            // A prefix entry has no property, so its key is completed with the camera name here.
            const QString key = k.property.isEmpty() ? k.key + u'_' + kCamera : k.key;
            // A sound row expects the stored value back and no warning; an unsound one expects the
            // fallback and a warning naming the key. None of these rows expects the folder notice.
            const auto row = [&](const char *what, const QVariant &stored, bool sound) {
                QTest::addRow("%s %s", qPrintable(key), what)
                    << key << stored << k.property << (sound ? stored : k.fallback) << usableFolder
                    << (sound ? QString() : key) << false;
            };
            row("lowest", k.rule.low, true);
            row("highest", k.rule.high, true);
            row("below", k.rule.low - 1, false);
            row("above", k.rule.high + 1, false);
            row("largest int", std::numeric_limits<int>::max(), false);
            row("text", QStringLiteral("abc"), false);
            // Adds at most one row, for the first value inside the range that the rule refuses; a
            // rule that allows every value in its range adds none.
            for (int v = k.rule.low; v < k.rule.high; ++v) {
                if (!k.rule.allows(v)) {
                    row("between choices", v, false);
                    break;
                }
            }
        }

        // The storage folder: an empty or absolute path to a usable folder
        // is kept; anything else reads as no folder, and the user's folder
        // as the default folder, told once.
        const QString absolute = m_folders.filePath(QStringLiteral("shots"));
        // The plain file made in initTestCase; a path under it cannot become a folder.
        const QString plainFile = m_folders.filePath(QStringLiteral("a file"));
        // Folder type 1 means the user's own folder, the type that depends on the path being
        // usable.
        const QVariantMap userFolder{{QStringLiteral("StoreFolderType"), 1}};
        const QList<std::pair<const char *, QString>> unusable = {
            {"relative", QStringLiteral("shots")},
            {"file URL", QUrl::fromLocalFile(absolute).toString()},
            {"plain file", plainFile},
            {"under a plain file", plainFile + QStringLiteral("/shots")},
            {"link leading nowhere", m_folders.filePath(QStringLiteral("nowhere"))},
            {"under a link leading nowhere", m_folders.filePath(QStringLiteral("nowhere/shots"))},
            {"link loop", m_folders.filePath(QStringLiteral("loop"))},
            {"dots after a link leading nowhere", m_folders.filePath(QStringLiteral("nowhere/../shots"))}};
        // Each unusable path gives three rows: the path reads as empty and is logged; with type 1
        // the type reads as 0, is logged and fires the notice; with type 0 already stored, nothing
        // is logged or told.
        for (const auto &[what, folder] : unusable) {
            QTest::addRow("folder %s: path", what)
                << "StoreFolderUrl" << QVariant(folder) << QByteArray("storeFolderUrl") << QVariant(QString())
                << userFolder << "StoreFolderUrl" << false;
            QTest::addRow("folder %s: type", what)
                << "StoreFolderUrl" << QVariant(folder) << QByteArray("storeFolderType") << QVariant(0) << userFolder
                << "StoreFolderType" << true;
            QTest::addRow("folder %s with the default type", what)
                << "StoreFolderUrl" << QVariant(folder) << QByteArray("storeFolderType") << QVariant(0)
                << QVariantMap{{QStringLiteral("StoreFolderType"), 0}} << "" << false;
        }
        // An empty path is kept as such, but with type 1 the type still falls back to 0 and fires
        // the notice.
        QTest::newRow("folder empty: path") << "StoreFolderUrl" << QVariant(QString()) << QByteArray("storeFolderUrl")
                                            << QVariant(QString()) << userFolder << "" << false;
        QTest::newRow("folder empty: type") << "StoreFolderUrl" << QVariant(QString()) << QByteArray("storeFolderType")
                                            << QVariant(0) << userFolder << "StoreFolderType" << true;
        QTest::newRow("folder absolute: path") << "StoreFolderUrl" << QVariant(absolute) << QByteArray("storeFolderUrl")
                                               << QVariant(absolute) << userFolder << "" << false;
        QTest::newRow("folder absolute: type")
            << "StoreFolderUrl" << QVariant(absolute) << QByteArray("storeFolderType") << QVariant(1) << userFolder
            << "" << false;
        // The temporary folder itself and a link to it both keep type 1, without a log.
        QTest::newRow("folder existing: type")
            << "StoreFolderUrl" << QVariant(m_folders.path()) << QByteArray("storeFolderType") << QVariant(1)
            << userFolder << "" << false;
        QTest::newRow("folder link to a folder: type")
            << "StoreFolderUrl" << QVariant(m_folders.filePath(QStringLiteral("linked")))
            << QByteArray("storeFolderType") << QVariant(1) << userFolder << "" << false;
    }
    // Writes the row's file, reads twice, then checks the log, the notice and that the file is
    // unchanged.
    void valueFromFileConverts()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(QByteArray, property);
        QFETCH(QVariant, expected);
        QFETCH(QVariantMap, alsoInFile);
        QFETCH(QString, logged);
        QFETCH(bool, notice);
        // The row's own key is written last, so it wins should it also appear among the extra
        // keys.
        for (auto it = alsoInFile.cbegin(); it != alsoInFile.cend(); ++it)
            setRaw(it.key(), it.value());
        setRaw(key, stored);
        ApplicationSettings settings;
        QSignalSpy notices(&settings, &ApplicationSettings::storeFolderUnusable);
        // Any warning starting with "Settings: " that is not ignored fails the row. ignoreMessage
        // absorbs exactly one, so a second warning from the second read fails it too; that is how
        // "once" is checked.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("^Settings: ")));
        if (!logged.isEmpty()) {
            QTest::ignoreMessage(
                QtWarningMsg,
                QRegularExpression(QStringLiteral("^Settings: %1 holds ").arg(QRegularExpression::escape(logged))));
        }
        // Two reads: the first may log, the second must give the same value silently.
        for (int read = 0; read < 2; ++read) {
            // The per-camera read takes the camera name directly rather than going through a
            // property.
            const QVariant value = property.isEmpty() ? QVariant(settings.getStoreLocationTypeFromFile(kCamera))
                                                      : settings.property(property.constData());
            QVERIFY2(sameValue(value, expected), qPrintable(value.toString()));
        }
        // The notice comes from the event loop, never from inside a read.
        QCOMPARE(notices.count(), 0);
        // Delivers posted events, the only way the notice may arrive.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(notices.count(), notice ? 1 : 0);
        // naming the folder the photographer chose
        if (notice)
            QCOMPARE(notices.at(0).value(0).toString(), rawValue(QStringLiteral("StoreFolderUrl")).toString());
        // Reading leaves the file as it is.
        QCOMPARE(asText(rawValue(key)), asText(stored));
    }

    // Setting the value the getter shows in place of an unsound one writes
    // it, so the file is mended; a sound value set again changes nothing.
    void settingMendsAnUnsoundValue()
    {
        // "abc" reads as 2, yet the file does not hold 2, so setting 2 must count as a change and
        // write it.
        setRaw("gridHorNum", "abc");
        ApplicationSettings settings;
        QSignalSpy spy(&settings, &ApplicationSettings::gridHorNumChanged);
        // The setter's own reading of the unsound value produces this warning, exactly once.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Settings: gridHorNum holds \"abc\""));
        settings.setGridHorNum(2);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(rawValue("gridHorNum").toInt(), 2);
        settings.setGridHorNum(2);
        QCOMPARE(spy.count(), 1);
        settings.setGridHorNum(3);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(settings.gridHorNum(), 3);
    }

    // A save that fails is told once, however often it fails, with its
    // cause; each file is told of its own, and a good save of another file
    // does not tell it again. The files keep what they held, and whatever
    // stands in a file's place is left as it was. A save that succeeds arms
    // the notice again.
    void failedSaveIsToldOnce_data()
    {
        // Columns: which writer saves, how its storage fails, and the cause the notice must carry.
        QTest::addColumn<QByteArray>("writer");
        QTest::addColumn<QByteArray>("storage");
        QTest::addColumn<int>("cause");
        const int full = ApplicationSettings::SaveFail_DiskFull;
        // Every writer is tried on a full disk and on a disk with room for only one more block.
        for (const char *writer : {"preference", "running number", "window state", "known cameras", "saved password"}) {
            QTest::addRow("%s, disk full", writer) << QByteArray(writer) << QByteArray("disk full") << full;
            QTest::addRow("%s, one block left", writer) << QByteArray(writer) << QByteArray("one block left") << full;
        }
        // The settings folder replaced by a plain file gives the folder-locked cause.
        for (const char *writer : {"running number", "known cameras"})
            QTest::addRow("%s, no folder", writer)
                << QByteArray(writer) << QByteArray("no folder") << int(ApplicationSettings::SaveFail_FolderLocked);
        // A pipe, a device or a folder standing where the file should be gives the not-a-file
        // cause.
        for (const char *writer : {"running number", "known cameras", "saved password"}) {
            for (const char *thing : {"pipe", "device", "folder"})
                QTest::addRow("%s, %s in place of the file", writer, thing)
                    << QByteArray(writer) << QByteArray(thing) << int(ApplicationSettings::SaveFail_NotAFile);
        }
        // Its cause says what the program goes on with instead.
        QTest::newRow("running number, file larger than 4 MiB")
            << QByteArray("running number") << QByteArray("large") << int(ApplicationSettings::SaveFail_SettingsTooLarge);
        QTest::newRow("known cameras, file larger than 4 MiB")
            << QByteArray("known cameras") << QByteArray("large") << int(ApplicationSettings::SaveFail_TooLarge);
    }
    // Each row fails two saves, checks that nothing changed and one notice came, then repeats
    // after a good save to see the notice re-armed.
    void failedSaveIsToldOnce()
    {
        QFETCH(QByteArray, writer);
        QFETCH(QByteArray, storage);
        QFETCH(int, cause);
        // In these modes the real file is moved aside and something else is put at its path.
        const bool inPlace = storage == "pipe" || storage == "device" || storage == "folder" || storage == "large";
        ApplicationSettings settings;
        // Registered so that saves made through DeviceAdapter report to this instance. The guard
        // is declared after settings, so it unregisters before settings is destroyed.
        ApplicationData::setApplicationSettings(&settings);
        const auto uninstall = qScopeGuard([] { ApplicationData::setApplicationSettings(nullptr); });
        DeviceAdapter adapter;
        const QString folder = QFileInfo(m_path).absolutePath();
        // The camera list and the password list live beside the main settings file.
        const QString path = writer == "known cameras"    ? folder + "/CameraList.ini"
                             : writer == "saved password" ? folder + "/Cpl.ini"
                                                          : m_path;
        // Each call makes the chosen writer save. Values change from call to call: gridHorNum
        // alternates 4 and 3, fileNumber is 100 plus i, the window X is i, and the password is i
        // as text.
        const auto write = [&](int i) {
            if (writer == "preference")
                settings.setGridHorNum(i % 2 + 3);
            else if (writer == "running number")
                settings.setFileNumber(100 + i);
            else if (writer == "window state")
                settings.setWinStateXForWindow(ApplicationSettings::WinList_Main, i);
            else if (writer == "known cameras")
                adapter.isFindSerialNo(kCamera);
            else
                adapter.ptpip_enhance_security_update_pw_list(kCamera, QString::number(i));
        };
        // A good save of another settings file, which it leaves as it was.
        const auto writeAnother = [&] {
            if (writer == "known cameras")
                settings.setWinStateXForWindow(ApplicationSettings::WinList_Main, 7);
            else
                adapter.isFindSerialNo(kCamera);
        };
        // Snapshot of every regular and hidden file in the settings folder, name to bytes. A
        // leftover temporary would show as an extra entry.
        const auto files = [&] {
            QMap<QString, QByteArray> out;
            for (const QFileInfo &info : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden)) {
                QFile file(info.filePath());
                out.insert(info.fileName(), file.open(QIODevice::ReadOnly) ? file.readAll() : "unreadable");
            }
            return out;
        };
        // The device is a node of the test's own when it runs as root, which
        // may replace any: a save that goes wrong must not take a system one.
        const QString device = ::geteuid() == 0 ? m_folders.filePath(QStringLiteral("null")) : QStringLiteral("/dev/null");
        const auto placeThing = [&] {
            if (storage == "pipe")
                return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
            if (storage == "large") {
                QFile large(path);
                return large.open(QIODevice::WriteOnly) && large.resize(SettingsFile::kMaxFileBytes + 1);
            }
            if (storage == "device")
                return (QFileInfo::exists(device)
                        || ::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0)
                       && QFile::link(device, path);
            return QDir().mkdir(path);
        };
        // stat follows links, so the device case checks both that the target is a character device
        // and that the link still points at it.
        const auto thingIsThere = [&] {
            struct stat status;
            if (::stat(QFile::encodeName(path).constData(), &status) != 0)
                return false;
            if (storage == "pipe")
                return S_ISFIFO(status.st_mode);
            if (storage == "large")
                return S_ISREG(status.st_mode) && status.st_size == SettingsFile::kMaxFileBytes + 1;
            if (storage == "device")
                return S_ISCHR(status.st_mode) && QFileInfo(path).symLinkTarget() == device;
            return S_ISDIR(status.st_mode);
        };
        // Larger than the last block: only its temporary would fit there.
        if (storage == "one block left") {
            // Writing kBlockBytes of text under a padding key makes the file larger than the
            // single block LastBlock leaves free.
            QSettings padded(path, QSettings::IniFormat);
            padded.setValue(QStringLiteral("Padding"), QString(test::FaultyStorage::kBlockBytes, u'x'));
        }
        // Two failing writes that leave the files as they were, then one that
        // succeeds.
        const auto failTwice = [&](int first) {
            // A single expected warning covers both failing writes; a second one would be
            // unexpected.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Settings: .+ could not be saved: "));
            std::optional<test::FaultyStorage> fullDisk;
            if (inPlace) {
                QVERIFY(QFile::rename(path, path + ".aside"));
                QVERIFY(placeThing());
                // A good save of another file, made before the snapshot so that the snapshot
                // already holds its result.
                writeAnother();
            }
            const QMap<QString, QByteArray> before = files();
            // FaultyStorage works on the canonical path of the folder; it stays in force until
            // reset lifts it.
            if (storage == "disk full" || storage == "one block left")
                fullDisk.emplace(QFileInfo(folder).canonicalFilePath(), storage == "disk full"
                                                                            ? test::FaultyStorage::Full
                                                                            : test::FaultyStorage::LastBlock);
            else if (storage == "no folder"
                     && (!QDir().rename(folder, folder + ".aside") || !QFile(folder).open(QIODevice::WriteOnly)))
                QFAIL("the folder could not be replaced by a file");
            write(first);
            if (inPlace)
                writeAnother();
            write(first + 1);
            // The program goes on with the number it could not save.
            if (writer == "running number")
                QCOMPARE(settings.fileNumber(), 100 + first + 1);
            fullDisk.reset();
            if (storage == "no folder" && !(QFile::remove(folder) && QDir().rename(folder + ".aside", folder)))
                QFAIL("the folder could not be put back");
            // Taken after the fault is lifted and the folder restored, so the comparison sees the
            // real folder.
            QCOMPARE(files(), before);
            if (inPlace) {
                QVERIFY(thingIsThere());
                // A folder needs removeRecursively; a pipe, a link or a file is removed with
                // QFile.
                QVERIFY(storage == "folder" ? QDir(path).removeRecursively() : QFile::remove(path));
                QVERIFY(QFile::rename(path + ".aside", path));
            }
            write(first + 2);
        };
        // A good first save, so that each file exists before any failure.
        write(0);
        // Writes 1 and 2 fail and 3 succeeds, which re-arms the notice.
        failTwice(1);
        // Told before anything listens (a file refused at the start), it
        // waits for the first listener.
        QCoreApplication::sendPostedEvents();
        // The spy's connection is the first listener, which releases the held notice on the next
        // delivery of posted events.
        QSignalSpy notices(&settings, &ApplicationSettings::settingsNotSaved);
        QCOMPARE(notices.count(), 0); // only from the event loop
        QCoreApplication::sendPostedEvents();
        QCOMPARE(notices.count(), 1);
        // Arguments: the folder that holds the file, the cause code, and a non-empty description.
        QCOMPARE(notices.at(0).at(0).toString(), folder);
        QCOMPARE(notices.at(0).at(1).toInt(), cause);
        QVERIFY(!notices.at(0).at(2).toString().isEmpty());
        // Writes 4 and 5 fail and 6 succeeds. Because 3 had succeeded, this failure is told again,
        // making two notices in all.
        failTwice(4);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(notices.count(), 2);
    }

    // The reader reads before the writer writes, so it already holds values, and it must still see
    // the new ones without being rebuilt.
    void everyInstanceSeesAWriteAtOnce()
    {
        ApplicationSettings reader;
        std::unique_ptr<QSettings> openedBefore(openRaw());
        QCOMPARE(reader.gridColor(), QStringLiteral("#808080"));
        {
            // A separate instance in its own scope, destroyed before the reader checks.
            ApplicationSettings writer;
            writer.setGridColor("#123456");
            writer.setLogPermission(ApplicationSettings::LogPer_Off);
        }
        QCOMPARE(reader.gridColor(), QStringLiteral("#123456"));
        QCOMPARE(reader.logPermission(), ApplicationSettings::LogPer_Off);
        // Qt's own object, opened before the write, sees the new value once it syncs, so the write
        // reached the file on disk.
        openedBefore->sync();
        QCOMPARE(openedBefore->value("gridColor").toString(), QStringLiteral("#123456"));
    }

    // Finding the settings folder opens nothing. Qt's settings, asked for
    // it, open their organisation's INI file beside it and in each folder of
    // XDG_CONFIG_DIRS, and a FIFO there waits for a writer for ever.
    void findingTheFolderOpensNothing_data()
    {
        QTest::addColumn<bool>("systemFolder");
        QTest::newRow("pipe beside the settings folder") << false;
        QTest::newRow("pipe in a folder of XDG_CONFIG_DIRS") << true;
    }
    // Each row places a FIFO named after the organisation with ".ini" where Qt's settings would
    // look for such a file.
    void findingTheFolderOpensNothing()
    {
        QFETCH(bool, systemFolder);
        QTemporaryDir system;
        const QByteArray dirs = qgetenv("XDG_CONFIG_DIRS");
        // The guard restores the variable when the row ends, whichever way it ends.
        const auto restore = qScopeGuard([&] { qputenv("XDG_CONFIG_DIRS", dirs); });
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(system.path()));
        // The folder above the organisation's folder, or the temporary system folder, as the row
        // chooses.
        const QByteArray pipe = QFile::encodeName(
            (systemFolder ? system.path() : QFileInfo(QFileInfo(m_path).absolutePath()).absolutePath())
            + QStringLiteral("/(KAVROTether x64).ini"));
        QVERIFY(::mkfifo(pipe.constData(), 0600) == 0);
        const auto removePipe = qScopeGuard([&] { ::unlink(pipe.constData()); });
        // A writer's open that does not wait succeeds only while a reader
        // has the pipe open, and ends that reader's wait: a fault fails the
        // row rather than hanging it.
        std::atomic<bool> done{false};
        std::atomic<bool> opened{false};
        // Keeps trying a non-blocking open for writing until the row ends. POSIX refuses such an
        // open on a FIFO with no reader, so a success means the code under test had opened the
        // pipe for reading.
        std::thread writer([&] {
            for (int fd = -1; !done; std::this_thread::yield()) {
                if ((fd = ::open(pipe.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC)) >= 0)
                    opened = ::close(fd) == 0;
            }
        });
        // Construction, one save and one read must all complete; a blocking open of the pipe would
        // hang here until the writer released it.
        ApplicationSettings settings;
        settings.setGridHorNum(5);
        QCOMPARE(settings.gridHorNum(), 5);
        done = true;
        writer.join();
        // The pipe's path is printed when it was opened.
        QVERIFY2(!opened, pipe.constData());
    }

    // Another program on the same settings folder: its saves at the same
    // moment as ours are all kept; the temporary its save left when it was
    // killed goes at the next program's first save of that file, and
    // nothing else of a like name: not a link, a folder, nor a file the
    // user made (in any case) or an older version left. The other program
    // is this test again.
    void anotherProgramOnTheSameSettings_data()
    {
        QTest::addColumn<int>("saves");
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("saving at the same moment") << 150 << QStringList() << QStringList();
        QTest::newRow("killed while saving, before this one started")
            << 0 << QStringList{"KAVROTether.ini.kvsave-Ab12Cd", "CameraList.ini.kvsave-QWErty"}
            << QStringList{"KAVROTether.ini.backup1", "KAVROTether.ini.kvsave-Ab12C", "KAVROTether.ini.kvsave-a-b_cd",
                           "KAVROTether.ini.kvsave-Ab12Cd.x", "KAVROTether.ini.Ab12Cd"};
        QTest::newRow("a user's <file>.backup beside the settings is kept")
            << 0 << QStringList{"KAVROTether.ini.kvsave-Ab12Cd"}
            << QStringList{"KAVROTether.ini.backup", "CameraList.ini.before", "KAVROTether.ini.old123"};
        QTest::newRow("a user's <FILE>.backup in other capitals is kept")
            << 0 << QStringList{"CameraList.ini.kvsave-QWErty"}
            << QStringList{"kavrotether.ini.backup", "CAMERALIST.INI.BEFORE", "cameralist.ini.kvsave-QWErty"};
    }
    // The parent runs this row and starts the same binary with the environment variable set and
    // "function:tag" as its argument, so the child runs only this row. The two then save at the
    // same moment.
    void anotherProgramOnTheSameSettings()
    {
        QFETCH(int, saves);
        QFETCH(QStringList, left);
        QFETCH(QStringList, kept);
        // A fresh SettingsFile for each save; the lambda returns whether the save succeeded.
        const auto save = [](const QString &application, const QString &key, int value) {
            SettingsFile file(application);
            file.setValue(key, value);
            return file.save();
        };
        const bool other = qEnvironmentVariableIsSet("KAVRO_TEST_OTHER_PROGRAM");
        QDir files(QFileInfo(m_path).absolutePath());
        // Names shaped like leftover temporaries that are in fact a link and a folder; in the
        // leftover rows they must survive.
        const QStringList notFiles = {"KAVROTether.ini.kvsave-Linked", "KAVROTether.ini.kvsave-Folder"};
        if (saves == 0)
            kept += notFiles;
        // Only the parent removes the fixtures, both before the row and through the guard after
        // it; a name is removed as a file or, failing that, as an empty folder.
        const auto clear = [&] {
            for (const QString &name : other ? QStringList() : left + kept)
                (void)(files.remove(name) || files.rmdir(name));
        };
        clear();
        const auto clearAfter = qScopeGuard(clear);
        // Creates the folder, then every left and kept name as an empty file except the last two
        // (the link and the folder), then the link to the plain file.
        if (!other && saves == 0) {
            QVERIFY(files.mkpath(notFiles.at(1)));
            for (const QString &name : left + kept.mid(0, kept.size() - 2))
                QVERIFY(QFile(files.filePath(name)).open(QIODevice::WriteOnly));
            QVERIFY(QFile::link(m_folders.filePath(QStringLiteral("a file")), files.filePath(notFiles.at(0))));
        }
        QProcess child;
        if (!other) {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("KAVRO_TEST_OTHER_PROGRAM"), QStringLiteral("1"));
            child.setProcessEnvironment(environment);
            // Merged channels let the parent wait for "ready" on one stream and show everything
            // the child printed if it fails.
            child.setProcessChannelMode(QProcess::MergedChannels);
            child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("anotherProgramOnTheSameSettings:")
                                                                  + QString::fromUtf8(QTest::currentDataTag())});
            QByteArray said;
            // Reads until the child has said "ready", so that both processes begin saving only
            // after the "go".
            while (!said.contains("ready") && child.waitForReadyRead(60000))
                said += child.readAll();
            QVERIFY2(said.contains("ready"), said.constData());
            QVERIFY(child.write("go\n") == 3 && child.waitForBytesWritten(60000));
        } else {
            // The child prints "ready", blocks until the parent's line arrives, then saves the
            // camera list once.
            std::string go;
            std::cout << "ready" << std::endl;
            std::getline(std::cin, go);
            QVERIFY(save(QStringLiteral("CameraList"), QStringLiteral("Other"), 1));
        }
        const QString mine = other ? QStringLiteral("Other/%1") : QStringLiteral("This/%1");
        // Each process writes its own group. The parent saves "saves" times and the child at least
        // once, so a leftover row still triggers the child's first save of the main file.
        for (int i = 0; i < qMax(saves, int(other)); ++i)
            QVERIFY(save(QStringLiteral("KAVROTether"), mine.arg(i), i));
        if (other)
            return;
        QVERIFY(child.waitForFinished(60000));
        QVERIFY2(child.exitCode() == 0, child.readAll().right(2000).constData());
        // Read anew after both processes have finished: not one key from either side may be lost,
        // for example 150 "This/" and 150 "Other/" keys in the concurrent row.
        const QStringList keys = SettingsFile(QStringLiteral("KAVROTether")).allKeys();
        QCOMPARE(keys.filter(QRegularExpression("^This/")).size(), saves);
        QCOMPARE(keys.filter(QRegularExpression("^Other/")).size(), qMax(saves, 1));
        QStringList expected = kept + QStringList{"CameraList.ini", "KAVROTether.ini"};
        expected.sort();
        // System includes links and other special entries, so the listing shows everything that
        // stands in the folder.
        QStringList there = files.entryList({"KAVROTether.ini*", "CameraList.ini*"}, QDir::AllEntries | QDir::System);
        there.sort();
        // Only the leftover rows compare the listing: the left temporaries are gone while every
        // kept name and the two real files remain.
        if (saves == 0)
            QCOMPARE(there.join(u' '), expected.join(u' '));
    }

    // --- setters with their own rules -------------------------------------

    void logPermissionAnnouncesTwiceInOrder()
    {
        // logPermissionChanged has two overloads, one carrying the value and one plain; each is
        // connected to its own lambda.
        ApplicationSettings settings;
        QStringList order;
        connect(&settings, qOverload<ApplicationSettings::LogPermission>(&ApplicationSettings::logPermissionChanged),
                this, [&](ApplicationSettings::LogPermission v) { order.append(QStringLiteral("value %1").arg(v)); });
        connect(&settings, qOverload<>(&ApplicationSettings::logPermissionChanged), this,
                [&] { order.append(QStringLiteral("plain")); });
        settings.setLogPermission(ApplicationSettings::LogPer_On);
        // LogPer_On arrives as 0: the value form first, then the plain one.
        QCOMPARE(order, QStringList({"value 0", "plain"}));
        // The same value again emits neither form.
        settings.setLogPermission(ApplicationSettings::LogPer_On);
        QCOMPARE(order.size(), 2);
        settings.setLogPermission(ApplicationSettings::LogPer_Unknown);
        QCOMPARE(order, QStringList({"value 0", "plain", "value -1", "plain"}));
    }

    void logFileListAlwaysWrites_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::newRow("empty") << QStringList();
        QTest::newRow("one") << QStringList({"/tmp/log one.txt"});
        QTest::newRow("several") << QStringList({"a.log", "b,c.log", "", "d=e;#f.log"});
        QTest::newRow("unusual") << QStringList({"\u00e4 \u65e5\U0001F4F7/x.log", "@at.log", " spaced ", "q\"b\\s\tt\x01"});
    }
    // Even an empty list or the same list again writes the key and signals.
    void logFileListAlwaysWrites()
    {
        QFETCH(QStringList, files);
        ApplicationSettings settings;
        QSignalSpy spy(&settings, &ApplicationSettings::logFileListChanged);
        settings.setStrLogFileList(files);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(settings.strLogFileList(), files);
        QCOMPARE(settings.logFileList().size(), files.size());
        // The key is present in the file even for an empty list.
        QVERIFY(!valueInFile("logFileList").isNull());
        // Qt reads the file as it wrote it (a copy of its own, which no
        // earlier reading of this process holds).
        const QString copy = m_folders.filePath(QStringLiteral("log list %1.ini").arg(QTest::currentDataTag()));
        QVERIFY(QFile::copy(m_path, copy));
        // Qt's own reader must give back exactly the list written, including commas, quotes,
        // control characters and non-Latin text.
        QCOMPARE(QSettings(copy, QSettings::IniFormat).value("logFileList").toStringList(), files);

        // Setting the same list through either setter still signals, so the count goes to 2 and
        // then 3.
        settings.setLogFileList(settings.logFileList());
        QCOMPARE(spy.count(), 2);
        settings.setStrLogFileList(files);
        QCOMPARE(spy.count(), 3);
        QCOMPARE(settings.strLogFileList(), files);
    }

    // --- window-state lists -----------------------------------------------

    void windowStateOnFreshFile()
    {
        // Every window reads 0 or false and no list is stored, yet reading creates no file.
        ApplicationSettings settings;
        QCOMPARE(settings.winStateXForWindow(ApplicationSettings::WinList_Live), 0.0);
        QCOMPARE(settings.winStateVisibleForWindow(ApplicationSettings::WinList_Main), false);
        QVERIFY(settings.winStateHeight().isEmpty());
        QVERIFY(!QFile::exists(m_path));
    }

    // Each list through its QML-callable accessors, window by window.
    void windowStatePerWindow_data()
    {
        // Columns: the list's name, and whether it holds flags and so uses the bool accessors.
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<bool>("flag");
        for (const char *list : {"winStateX", "winStateY", "winStateWidth", "winStateHeight"})
            QTest::newRow(list) << QByteArray(list) << false;
        for (const char *list : {"winStateMaximised", "winStateVisible"})
            QTest::newRow(list) << QByteArray(list) << true;
    }
    // Calls the accessors by name through the meta-object, the way QML does.
    void windowStatePerWindow()
    {
        QFETCH(QByteArray, list);
        QFETCH(bool, flag);
        ApplicationSettings settings;
        // Builds the names from the list's name: "winStateX" becomes "setWinStateXForWindow" and
        // "winStateXForWindow".
        const QByteArray setter = "set" + list.left(1).toUpper() + list.mid(1) + "ForWindow";
        const QByteArray getter = list + "ForWindow";
        // Q_ARG names the window type with its namespace, so that the name matches the one the
        // meta-object records for these methods.
        auto set = [&](int w, double v) {
            return flag ? QMetaObject::invokeMethod(
                       &settings, setter,
                       Q_ARG(kavrotether::ApplicationSettings::WindowList, ApplicationSettings::WindowList(w)),
                       Q_ARG(bool, v != 0))
                        : QMetaObject::invokeMethod(
                            &settings, setter,
                            Q_ARG(kavrotether::ApplicationSettings::WindowList, ApplicationSettings::WindowList(w)),
                            Q_ARG(double, v));
        };
        auto get = [&](int w) {
            bool b = false;
            double d = -1;
            const bool ok = flag ? QMetaObject::invokeMethod(
                                &settings, getter, Q_RETURN_ARG(bool, b),
                                Q_ARG(kavrotether::ApplicationSettings::WindowList, ApplicationSettings::WindowList(w)))
                                 : QMetaObject::invokeMethod(&settings, getter, Q_RETURN_ARG(double, d),
                                                             Q_ARG(kavrotether::ApplicationSettings::WindowList,
                                                                   ApplicationSettings::WindowList(w)));
            // -2 marks a failed call; it never equals any expected value.
            return !ok ? -2.0 : flag ? (b ? 1.0 : 0.0) : d;
        };
        const QMetaObject *mo = settings.metaObject();
        QSignalSpy spy(&settings, mo->property(mo->indexOfProperty(list)).notifySignal());

        // One zero per window, the state of a fresh file.
        QList<double> expected(ApplicationSettings::WinList_Max, 0.0);
        for (int w = ApplicationSettings::WinList_Main; w < ApplicationSettings::WinList_Max; ++w) {
            QCOMPARE(get(w), 0.0);
            // Flags are true on even windows; numbers are 100.5 times (window + 1), so window 2
            // gets 301.5.
            const double value = flag ? (w % 2 == 0 ? 1.0 : 0.0) : 100.5 * (w + 1);
            QVERIFY(set(w, value));
            expected[w] = value;
            // After each set, the stored list runs to full length, with zeros for windows not yet
            // set.
            QCOMPARE(asDoubles(rawValue(QString::fromLatin1(list))), expected);
            // The signal carries the whole list, not the single element.
            QCOMPARE(asDoubles(spy.last().value(0)), expected);
        }
        // One signal per window set.
        QCOMPARE(spy.count(), int(ApplicationSettings::WinList_Max));
        for (int w = ApplicationSettings::WinList_Main; w < ApplicationSettings::WinList_Max; ++w)
            QCOMPARE(get(w), expected[w]);
    }

    void windowWidthOnFreshFile()
    {
        ApplicationSettings settings;
        // Preview is index 4 of the six entries.
        settings.setWinStateWidthForWindow(ApplicationSettings::WinList_Preview, 800);
        QCOMPARE(asDoubles(rawValue("winStateWidth")), six(0, 0, 0, 0, 800, 0));
        // Qt writes a list as its elements joined by ", ".
        QCOMPARE(valueInFile("winStateWidth"), QByteArray("0, 0, 0, 0, 800, 0"));
    }

    void flagsAreStoredAsOneAndZero()
    {
        ApplicationSettings settings;
        // Flags are stored as 1 and 0 at the window's index; the other windows stay 0.
        settings.setWinStateMaximisedForWindow(ApplicationSettings::WinList_Live, true);
        settings.setWinStateVisibleForWindow(ApplicationSettings::WinList_Flash, true);
        settings.setWinStateVisibleForWindow(ApplicationSettings::WinList_Main, true);
        QCOMPARE(asDoubles(rawValue("winStateMaximised")), six(0, 0, 1, 0, 0, 0));
        QCOMPARE(asDoubles(rawValue("winStateVisible")), six(1, 1, 0, 0, 0, 0));
        settings.setWinStateVisibleForWindow(ApplicationSettings::WinList_Flash, false);
        QCOMPARE(asDoubles(rawValue("winStateVisible")), six(1, 0, 0, 0, 0, 0));
        QVERIFY(settings.winStateVisibleForWindow(ApplicationSettings::WinList_Main));
        QVERIFY(!settings.winStateVisibleForWindow(ApplicationSettings::WinList_Flash));
        QVERIFY(settings.winStateMaximisedForWindow(ApplicationSettings::WinList_Live));
    }

    void shortListKeepsItsValues()
    {
        ApplicationSettings settings;
        // A list shorter than the number of windows.
        settings.setWinStateX({11.0, 22.0, 33.0});
        // Flash is index 1, inside the list, so the length stays three: {11, 10, 33}.
        settings.setWinStateXForWindow(ApplicationSettings::WinList_Flash, 10);
        QCOMPARE(asDoubles(rawValue("winStateX")), QList<double>({11, 10, 33}));
        // CamList is index 3, past the list's end, so it reads as 0.
        QCOMPARE(settings.winStateXForWindow(ApplicationSettings::WinList_CamList), 0.0);
        // A window beyond the stored list: the list grows to one element per
        // window and the three windows' positions survive.
        settings.setWinStateXForWindow(ApplicationSettings::WinList_Preference, 10);
        QCOMPARE(asDoubles(rawValue("winStateX")), six(11, 10, 33, 0, 0, 10));
        // A longer list keeps its tail.
        settings.setWinStateY({1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0});
        settings.setWinStateYForWindow(ApplicationSettings::WinList_Main, -40);
        // Main is index 0; the list keeps all eight elements, including the two past the last
        // window.
        QCOMPARE(asDoubles(rawValue("winStateY")), QList<double>({-40, 2, 3, 4, 5, 6, 7, 8}));
    }

    void perWindowSetterAlwaysWrites()
    {
        ApplicationSettings settings;
        QSignalSpy spy(&settings, &ApplicationSettings::winStateHeightChanged);
        // Per-window setters and the list setter all signal every time, even with the same value:
        // three calls, three signals.
        settings.setWinStateHeightForWindow(ApplicationSettings::WinList_Main, 600);
        settings.setWinStateHeightForWindow(ApplicationSettings::WinList_Main, 600);
        settings.setWinStateHeight(settings.winStateHeight());
        QCOMPARE(spy.count(), 3);
    }

    // A list key that holds one plain text, the way Qt writes a one-element
    // string list and the way a hand-edited file looks.
    void singleTextIsAOneElementList_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("logFiles");
        QTest::addColumn<double>("mainX");
        // A bare file name, a number (read as 12 for the Main window) and an empty text, which is
        // an empty list.
        QTest::newRow("file name") << "tether.log" << QStringList{"tether.log"} << 0.0;
        QTest::newRow("number") << "12" << QStringList{"12"} << 12.0;
        QTest::newRow("empty") << "" << QStringList() << 0.0;
        // A one-element list as Qt stores it, and one whose count runs past
        // its end, which reads as nothing.
        QTest::newRow("stored list") << "@Variant(\\0\\0\\0\\t\\0\\0\\0\\x1\\0\\0\\0\\n\\0\\0\\0\\x2\\0x)"
                                     << QStringList{"x"} << 0.0;
        QTest::newRow("stored list past its end") << "@Variant(\\0\\0\\0\\t\\x7f\\xff\\xff\\xff)" << QStringList() << 0.0;
    }
    // As the file spells it.
    void singleTextIsAOneElementList()
    {
        // Writes the file by hand under [General], with the same text under both keys.
        QFETCH(QString, text);
        QFETCH(QStringList, logFiles);
        QFETCH(double, mainX);
        QVERIFY(QDir().mkpath(QFileInfo(m_path).absolutePath()));
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[General]\nlogFileList=" + text.toUtf8() + "\nwinStateX=" + text.toUtf8() + "\n");
        file.close();
        ApplicationSettings settings;
        QCOMPARE(settings.strLogFileList(), logFiles);
        QCOMPARE(settings.logFileList().size(), logFiles.size());
        // The first element serves Main; Flash has no element and reads as 0.
        QCOMPARE(settings.winStateXForWindow(ApplicationSettings::WinList_Main), mainX);
        QCOMPARE(settings.winStateXForWindow(ApplicationSettings::WinList_Flash), 0.0);
    }

    void badElementsReadAsZero()
    {
        // Elements for Main to CamList, in order: text, NaN and infinity all read as 0; "12.5"
        // reads as 12.5; the empty fifth and the missing sixth read as 0.
        setRaw("winStateX", QStringList({"abc", "nan", "inf", "12.5", ""}));
        ApplicationSettings settings;
        QCOMPARE(settings.winStateXForWindow(ApplicationSettings::WinList_Main), 0.0);
        QCOMPARE(settings.winStateXForWindow(ApplicationSettings::WinList_Flash), 0.0);
        QCOMPARE(settings.winStateXForWindow(ApplicationSettings::WinList_Live), 0.0);
        QCOMPARE(settings.winStateXForWindow(ApplicationSettings::WinList_CamList), 12.5);
        QCOMPARE(settings.winStateXForWindow(ApplicationSettings::WinList_Preview), 0.0);
        QCOMPARE(settings.winStateXForWindow(ApplicationSettings::WinList_Preference), 0.0);
        // Written after the instance was built; the instance still reads it. Any number other than
        // zero is true, so "0.5" and "-1" are true, and text and "0" are false.
        setRaw("winStateVisible", QStringList({"abc", "0.5", "-1", "0"}));
        QVERIFY(!settings.winStateVisibleForWindow(ApplicationSettings::WinList_Main));
        QVERIFY(settings.winStateVisibleForWindow(ApplicationSettings::WinList_Flash));
        QVERIFY(settings.winStateVisibleForWindow(ApplicationSettings::WinList_Live));
        QVERIFY(!settings.winStateVisibleForWindow(ApplicationSettings::WinList_CamList));
    }

    void indexThatNamesNoWindow_data()
    {
        // Values around and beyond the window range, as a bare int.
        QTest::addColumn<int>("window");
        QTest::newRow("unknown") << int(ApplicationSettings::WinList_Unknown);
        QTest::newRow("max") << int(ApplicationSettings::WinList_Max);
        // 7 lies inside the eight stored elements, yet it still names no window.
        QTest::newRow("beyond") << 7;
        QTest::newRow("negative") << -100;
        QTest::newRow("huge") << (1 << 30);
    }
    void indexThatNamesNoWindow()
    {
        QFETCH(int, window);
        const auto w = ApplicationSettings::WindowList(window);
        ApplicationSettings settings;
        // Eight elements, longer than the window count, so that a refused index cannot pass for an
        // unset one.
        const QVariantList stored = {1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0};
        settings.setWinStateWidth(stored);
        settings.setWinStateVisible(stored);
        QSignalSpy spy(&settings, &ApplicationSettings::winStateWidthChanged);
        // Reads give 0 and false; writes change nothing and do not signal.
        QCOMPARE(settings.winStateWidthForWindow(w), 0.0);
        QVERIFY(!settings.winStateVisibleForWindow(w));
        settings.setWinStateWidthForWindow(w, 99);
        settings.setWinStateVisibleForWindow(w, false);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(asDoubles(rawValue("winStateWidth")), asDoubles(stored));
        QCOMPARE(asDoubles(rawValue("winStateVisible")), asDoubles(stored));
    }

    // --- threads ----------------------------------------------------------

    void workerWritesWhileGuiReads()
    {
        // The worker writes 300 values while this thread reads and writes.
        constexpr int count = 300;
        ApplicationSettings settings;
        QSignalSpy spy(&settings, &ApplicationSettings::fileNumberChanged);
        Writer writer(&settings, count);
        writer.start();
        int last = 0;
        int reads = 0;
        int gridValue = 2;
        // Loops until the worker ends. fileNumber may never go down or leave 0..count, and the
        // Live window's X never leaves that range.
        while (!writer.isFinished()) {
            const int seen = settings.fileNumber();
            QVERIFY2(seen >= last && seen <= count, qPrintable(QString::number(seen)));
            last = seen;
            const double x = settings.winStateXForWindow(ApplicationSettings::WinList_Live);
            QVERIFY(x >= 0 && x <= count);
            // The GUI thread writes its own keys meanwhile.
            gridValue = 2 + (reads % 7);
            settings.setGridHorNum(gridValue);
            ++reads;
        }
        // The wait is bounded, so a hang fails the test instead of blocking it.
        QVERIFY(writer.wait(60000));
        QCOMPARE(settings.fileNumber(), count);
        QCOMPARE(settings.gridHorNum(), gridValue);
        QCOMPARE(settings.winStateXForWindow(ApplicationSettings::WinList_Live), double(count));
        // QSignalSpy connects directly, so it counts signals from the worker's thread: one per
        // value, 300 in all.
        QCOMPARE(spy.count(), count);
        QCOMPARE(spy.last().value(0).toInt(), count);
        // Everything reached the disk.
        QCOMPARE(valueInFile("fileNumber"), QByteArray::number(count));
        QCOMPARE(valueInFile("gridHorNum"), QByteArray::number(gridValue));
    }

    void racingSettersAnnounceOneChange()
    {
        // Both threads set the same new value in each round, released
        // together: only one of them may see a change. The running number
        // takes every value of the rounds.
        constexpr int rounds = 200;
        ApplicationSettings settings;
        // Counted in the emitting thread by a direct connection, hence atomic.
        std::atomic<int> changes{0};
        std::atomic<int> ready{0};
        std::atomic<int> go{0};
        connect(
            &settings, &ApplicationSettings::fileNumberChanged, &settings, [&] { ++changes; }, Qt::DirectConnection);
        // Each round this thread publishes ready, spins until go matches, then sets the round's
        // value.
        std::unique_ptr<QThread> other(QThread::create([&] {
            for (int round = 1; round <= rounds; ++round) {
                ready.store(round);
                while (go.load() != round)
                    QThread::yieldCurrentThread();
                settings.setFileNumber(round);
            }
        }));
        other->start();
        // Waits for the other thread's ready, releases it through go, and sets the same value at
        // once.
        for (int round = 1; round <= rounds; ++round) {
            while (ready.load() != round)
                QThread::yieldCurrentThread();
            go.store(round);
            settings.setFileNumber(round);
        }
        QVERIFY(other->wait(60000));
        // Two setters per round but exactly one change per round, so 200 in all.
        QCOMPARE(changes.load(), rounds);
        QCOMPARE(settings.fileNumber(), rounds);
    }
};

// Builds a main on QCoreApplication. It accepts the "function:tag" argument that the second
// program is started with.
QTEST_GUILESS_MAIN(TestApplicationSettings)
#include "tst_applicationsettings.moc"
