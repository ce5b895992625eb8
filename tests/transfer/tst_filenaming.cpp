/*
 * Checks FileNaming's rules as pure functions, without files or a camera. Each data function
 * tabulates settings, camera answers and names already in the folder, and its test feeds one row
 * to chooseName, safeBaseName, frameStartNumber, frameBaseName and frameFileName, or folderPath
 * and cameraLabel, comparing each field of the result. The folder is seen only through a callback
 * that reports whether a name is taken, so each row decides what collides. The chooseName cases
 * also check the sub-numbered name given when the chosen one is taken before the move.
 */
#include <QSet>
#include <QtTest>

#include <climits>

#include "transfer/FileNaming.h"

using namespace kavrotether;
using namespace kavrotether::naming;

namespace {

// Marks a row whose camera gave no file name: the request's cameraName is then left unset.
const QString kNoName = QStringLiteral("<none>");
// Compared with storeFileNumber.value_or(kNoStore), so a row expecting it expects no number to be
// stored.
constexpr int kNoStore = -2;

} // namespace

// The naming rules as pure functions: what a name becomes for each setting,
// camera answer and folder content, and what it does to the running number.
class TestFileNaming : public QObject
{
    Q_OBJECT
private slots:
    void chooseName_data();
    void chooseName();
    void safeBaseName_data();
    void safeBaseName();
    void unknownFormatHasNoName();
    void frameStartNumber_data();
    void frameStartNumber();
    void frameNames_data();
    void frameNames();
    void folders_data();
    void folders();
};

void TestFileNaming::chooseName_data()
{
    // Columns: the four NameSettings fields, then the NameRequest fields, the names already in the
    // folder, and the expected name, stored running number and shot number.
    QTest::addColumn<bool>("userNaming");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<bool>("cameraInName");
    QTest::addColumn<bool>("pcOnly");
    QTest::addColumn<uint>("format");
    QTest::addColumn<bool>("newNumber");
    QTest::addColumn<int>("fileNumber");
    QTest::addColumn<int>("cameraLast");
    QTest::addColumn<QString>("cameraName");
    QTest::addColumn<bool>("drive4K6K");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("storedNumber");
    QTest::addColumn<int>("shotNumber");

    const QString img = QStringLiteral("IMG_");
    const QStringList none;
    // clang-format off
    QTest::newRow("user, free") << true << img << false << false << 1u << true << 41 << -1 << kNoName << false << none
                                << "IMG_0042.jpg" << 42 << 42;
    // A taken name gets a two-digit sub-number before the extension; with _01 taken too, it goes
    // on to _02.
    QTest::newRow("user, taken") << true << img << false << false << 1u << true << 41 << -1 << kNoName << false
                                 << QStringList{"IMG_0042.jpg"} << "IMG_0042_01.jpg" << 42 << 42;
    QTest::newRow("user, taken twice") << true << img << false << false << 1u << true << 41 << -1 << kNoName << false
                                       << QStringList{"IMG_0042.jpg", "IMG_0042_01.jpg"} << "IMG_0042_02.jpg" << 42 << 42;
    // An empty prefix under user naming still gives IMG_ names; format 7 gives .hif.
    QTest::newRow("user, empty prefix") << true << QString() << false << false << 7u << true << 41 << -1 << kNoName
                                        << false << none << "IMG_0042.hif" << 42 << 42;
    // fileNumber 9999 is the last four-digit number, so the next shot wraps to 1 and 1 is stored.
    QTest::newRow("wrap after 9999") << true << img << false << false << 1u << true << 9999 << -1 << kNoName << false
                                     << none << "IMG_0001.jpg" << 1 << 1;
    // 9998 + 1 gives 9999 for the name, but 0 is stored, so the shot after it is numbered 1.
    QTest::newRow("9999 stores 0") << true << img << false << false << 1u << true << 9998 << -1 << kNoName << false
                                   << none << "IMG_9999.jpg" << 0 << 9999;
    // With newNumber false and cameraLast 42, the pair's second file takes its shot's number 42,
    // not 46, and nothing is stored, so the running number stays at 45.
    QTest::newRow("second of a pair keeps its number") << true << img << false << false << 2u << false << 45 << 42
                                                       << kNoName << false << none << "IMG_0042.rw2" << kNoStore << 42;
    QTest::newRow("second of a pair, taken") << true << img << false << false << 2u << false << 45 << 42 << kNoName
                                             << false << QStringList{"IMG_0042.rw2"} << "IMG_0042_01.rw2" << kNoStore
                                             << 42;
    // With no last shot (-1), the current number 45 is used again rather than 46.
    QTest::newRow("reuse without a last shot") << true << img << false << false << 6u << false << 45 << -1 << kNoName
                                               << false << none << "IMG_0045.hsp" << kNoStore << 45;
    // Camera naming keeps the camera's name and stores no number; shotNumber is still the next
    // number, 42.
    QTest::newRow("camera name free") << false << img << false << false << 1u << true << 41 << -1 << "P1000123.JPG"
                                      << false << none << "P1000123.JPG" << kNoStore << 42;
    // A taken camera name gets a sub-number and the format's lower-case extension.
    QTest::newRow("camera name taken") << false << img << false << false << 1u << true << 41 << -1 << "P1000123.JPG"
                                       << false << QStringList{"P1000123.JPG"} << "P1000123_01.jpg" << kNoStore << 42;
    // In the 4K/6K drive mode the running number is joined to a taken camera name instead
    // (P1000123 + 0042), and it is stored.
    QTest::newRow("camera name taken, 4K/6K drive") << false << img << false << false << 1u << true << 41 << -1
                                                    << "P1000123.JPG" << true << QStringList{"P1000123.JPG"}
                                                    << "P10001230042.jpg" << 42 << 42;
    // CARDLESS.JPG counts as no camera name, so the prefix and the running number are used; here
    // an empty prefix stays empty (0042.jpg).
    QTest::newRow("cardless") << false << QStringLiteral("USR_") << false << false << 1u << true << 41 << -1
                              << "CARDLESS.JPG" << false << none << "USR_0042.jpg" << 42 << 42;
    QTest::newRow("cardless, empty prefix") << false << QString() << false << false << 1u << true << 41 << -1
                                            << "CARDLESS.JPG" << false << none << "0042.jpg" << 42 << 42;
    QTest::newRow("cardless RAW") << false << img << false << false << 2u << true << 41 << -1 << "CARDLESS.RW2" << false
                                  << none << "IMG_0042.rw2" << 42 << 42;
    // Only the exact upper-case name counts: lower-case cardless.jpg is kept as the camera's name.
    QTest::newRow("cardless compared exactly") << false << img << false << false << 1u << true << 41 << -1
                                               << "cardless.jpg" << false << none << "cardless.jpg" << kNoStore << 42;
    QTest::newRow("name read failed") << false << img << false << false << 1u << true << 41 << -1 << kNoName << false
                                      << none << "IMG__01.jpg" << kNoStore << 42;
    // A failed name read in the 4K/6K drive mode falls back to a numbered name.
    QTest::newRow("name read failed, 4K/6K drive") << false << img << false << false << 1u << true << 41 << -1
                                                   << kNoName << true << none << "IMG_0042.jpg" << 42 << 42;
    // pcOnly takes the prefix and the running number even where the camera gave a name.
    QTest::newRow("computer only") << false << QStringLiteral("PC_") << false << true << 1u << true << 41 << -1
                                   << "P1000123.JPG" << false << none << "PC_0042.jpg" << 42 << 42;
    // cameraInName puts the label given to chooseName ("GH_7") and "_" in front of the name, and
    // only once, even on a sub-numbered camera name.
    QTest::newRow("label in numbered name") << true << img << true << false << 1u << true << 41 << -1 << kNoName
                                            << false << none << "GH_7_IMG_0042.jpg" << 42 << 42;
    QTest::newRow("label in camera name") << false << img << true << false << 1u << true << 41 << -1 << "P1000123.JPG"
                                          << false << none << "GH_7_P1000123.JPG" << kNoStore << 42;
    QTest::newRow("label once in a taken camera name") << false << img << true << false << 1u << true << 41 << -1
                                                       << "P1000123.JPG" << false << QStringList{"GH_7_P1000123.JPG"}
                                                       << "GH_7_P1000123_01.jpg" << kNoStore << 42;
    // A movie (format 5) takes a new number although newNumber is false and a last shot (7) is
    // known.
    QTest::newRow("movie takes a new number") << true << img << false << false << 5u << false << 41 << 7 << kNoName
                                              << false << none << "IMG_0042.mp4" << 42 << 42;
    QTest::newRow("movie, camera name") << false << img << false << false << 4u << false << 41 << -1 << "P1000124.MOV"
                                        << false << none << "P1000124.MOV" << kNoStore << 42;
    // A name of control characters alone leaves nothing after safeBaseName, so a numbered name is
    // used and stored.
    QTest::newRow("hostile name falls back to a number") << false << img << false << false << 1u << true << 41 << -1
                                                         << "\x01\x02" << false << none << "IMG_0042.jpg" << 42 << 42;
    // Path separators and the leading ".." become "_"; "/tmp/x" has no extension, so the format's
    // own is added.
    QTest::newRow("hostile path reduced") << false << img << false << false << 1u << true << 41 << -1 << "../x.JPG"
                                          << false << none << "__x.JPG" << kNoStore << 42;
    QTest::newRow("hostile absolute path reduced") << false << img << false << false << 1u << true << 41 << -1
                                                   << "/tmp/x" << false << none << "_tmp_x.jpg" << kNoStore << 42;
    // Shown as "IMGexe.jpg", saved as an .exe.
    QTest::newRow("right-to-left override dropped") << false << img << false << false << 1u << true << 41 << -1
                                                    << QString::fromUtf16(u"IMG\u202Egpj.exe") << false << none
                                                    << "IMGgpj.jpg" << kNoStore << 42;
    // Bidirectional marks, overrides and isolates are dropped rather than replaced, so the name
    // keeps its letters in stored order.
    QTest::newRow("isolate dropped") << false << img << false << false << 1u << true << 41 << -1
                                     << QString::fromUtf16(u"P100\u20670001.JPG") << false << none << "P1000001.JPG"
                                     << kNoStore << 42;
    QTest::newRow("right-to-left mark dropped") << false << img << false << false << 1u << true << 41 << -1
                                                << QString::fromUtf16(u"\u200FP1000001.JPG") << false << none
                                                << "P1000001.JPG" << kNoStore << 42;
    // An extension other than the format's is replaced by it: .desktop by .jpg, .sh by .rw2, and a
    // JPEG name given for a movie by .mp4.
    QTest::newRow("other extension replaced") << false << img << false << false << 1u << true << 41 << -1
                                              << "x.desktop" << false << none << "x.jpg" << kNoStore << 42;
    QTest::newRow("script extension replaced") << false << img << false << false << 2u << true << 41 << -1
                                               << "P1000002.sh" << false << none << "P1000002.rw2" << kNoStore << 42;
    QTest::newRow("other format's extension replaced") << false << img << false << false << 5u << true << 41 << -1
                                                       << "P1000003.JPG" << false << none << "P1000003.mp4"
                                                       << kNoStore << 42;
    // A name whose extension already fits the format keeps the camera's upper-case spelling.
    QTest::newRow("usual JPEG name kept") << false << img << false << false << 1u << true << 41 << -1
                                          << "DSC0001.JPG" << false << none << "DSC0001.JPG" << kNoStore << 42;
    QTest::newRow("usual RAW name kept") << false << img << false << false << 2u << true << 41 << -1
                                         << "P1000001.RW2" << false << none << "P1000001.RW2" << kNoStore << 42;
    // Each character FAT refuses (: < > " * ? |) becomes "_".
    QTest::newRow("characters FAT refuses replaced") << false << img << false << false << 1u << true << 41 << -1
                                                     << "P1:0<0>0\"0*0?1|.JPG" << false << none << "P1_0_0_0_0_0_1_.JPG"
                                                     << kNoStore << 42;
    // Shown as ".JPG".
    QTest::newRow("invisible characters dropped") << false << img << false << false << 1u << true << 41 << -1
                                                  << QString::fromUtf16(u"\u200B\u2060.JPG") << false << none
                                                  << "JPG.jpg" << kNoStore << 42;
    QTest::newRow("usual HEIF name kept") << false << img << false << false << 7u << true << 41 << -1
                                          << "P1000001.HIF" << false << none << "P1000001.HIF" << kNoStore << 42;
    // clang-format on
    QStringList many{QStringLiteral("IMG_0042.jpg")};
    // Fills _01 to _99, so the only free sub-number is 100: sub-numbers grow past two digits.
    for (int k = 1; k <= 99; ++k)
        many << QStringLiteral("IMG_0042_%1.jpg").arg(k, 2, 10, QLatin1Char('0'));
    QTest::newRow("sub-numbers past 99") << true << img << false << false << 1u << true << 41 << -1 << kNoName << false
                                         << many << "IMG_0042_100.jpg" << 42 << 42;
}

void TestFileNaming::chooseName()
{
    QFETCH(bool, userNaming);
    QFETCH(QString, prefix);
    QFETCH(bool, cameraInName);
    QFETCH(bool, pcOnly);
    QFETCH(uint, format);
    QFETCH(bool, newNumber);
    QFETCH(int, fileNumber);
    QFETCH(int, cameraLast);
    QFETCH(QString, cameraName);
    QFETCH(bool, drive4K6K);
    QFETCH(QStringList, existing);
    QFETCH(QString, expected);
    QFETCH(int, storedNumber);
    QFETCH(int, shotNumber);

    NameSettings settings{userNaming, prefix, cameraInName, pcOnly};
    NameRequest request;
    request.format = format;
    request.newNumber = newNumber;
    request.fileNumber = fileNumber;
    request.cameraLastNumber = cameraLast;
    // kNoName leaves cameraName unset, as when the camera's name could not be read.
    if (cameraName != kNoName)
        request.cameraName = cameraName;
    request.driveMode4K6K = drive4K6K;
    // Taken names are looked up through the callback, which is chooseName's only view of the
    // folder.
    const QSet<QString> taken(existing.cbegin(), existing.cend());
    // The label "GH_7" is what the cameraInName rows expect in front of the name.
    NameChoice choice = naming::chooseName(settings, request, QStringLiteral("GH_7"),
                                           [&](const QString &n) { return taken.contains(n); });
    QVERIFY(choice.ok);
    QCOMPARE(choice.fileName, expected);
    QCOMPARE(choice.storeFileNumber.value_or(kNoStore), storedNumber);
    QCOMPARE(choice.number, shotNumber);

    // A name that is taken by the time the file is moved into place goes on
    // with the next sub-number, never back to a taken one.
    QSet<QString> later = taken;
    later.insert(choice.fileName);
    const QString next = nextSubNumberedName(choice, [&](const QString &n) { return later.contains(n); });
    QVERIFY(!later.contains(next));
    // Whatever sub-number comes next, the name keeps the extension that formatRule gives for the
    // format.
    QVERIFY(next.endsWith(QString::fromLatin1(formatRule(format)->extension)));
}

void TestFileNaming::safeBaseName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "P1000123.JPG"
                           << "P1000123.JPG";
    // Each ".." and each "/" or "\" becomes one "_": "a\..\b" gives "a___b", and "..." is reduced
    // to a single "_".
    QTest::newRow("parent") << "../x"
                            << "__x";
    QTest::newRow("absolute") << "/tmp/x"
                              << "_tmp_x";
    QTest::newRow("nested") << "a/b"
                            << "a_b";
    QTest::newRow("backslash") << "a\\..\\b"
                               << "a___b";
    QTest::newRow("dots only") << "..."
                               << "_";
    // A leading dot is dropped, so no result names a hidden file.
    QTest::newRow("hidden") << ".profile"
                            << "profile";
    // Control characters are removed, not replaced; when nothing is left, the name is empty.
    QTest::newRow("control only") << "\x01\x1f" << QString();
    QTest::newRow("control inside") << "P1\x7f\n.JPG"
                                    << "P1.JPG";
    QTest::newRow("bidirectional formatting") << QString::fromUtf16(u"\u200EG\u202AH\u202B\u202C\u202D_\u2066\u2067"
                                                                    u"\u2068\u20697\u200F")
                                              << "GH_7";
    // Only the characters FAT refuses are replaced; "+", ",", "#", "&", brackets and letters
    // outside ASCII pass unchanged.
    QTest::newRow("label with a colon") << "Studio: Left"
                                        << "Studio_ Left";
    QTest::newRow("characters FAT refuses") << "a*b?c\"d<e>f|g"
                                            << "a_b_c_d_e_f_g";
    QTest::newRow("label that FAT takes") << QString::fromUtf16(u"Left+Right, #2 (A&B) \u00E9 \u65E5")
                                          << QString::fromUtf16(u"Left+Right, #2 (A&B) \u00E9 \u65E5");
    // Zero-width characters, the word joiner, the soft hyphen, the byte-order mark and the Arabic
    // letter mark are all dropped.
    QTest::newRow("invisible characters") << QString::fromUtf16(u"\u200BG\u200CH\u200D_\u2060\u00AD\uFEFF\u061C7")
                                          << "GH_7";
    // A name of spaces alone is treated as no name.
    QTest::newRow("blank") << "   " << QString();
    QTest::newRow("empty") << QString() << QString();
    // The cut counts UTF-8 bytes and keeps the extension: 116 'a' + ".JPG" is 120 bytes, and 58
    // two-byte 'é' (116 bytes) + ".JPG" is also 120.
    QTest::newRow("300 bytes") << QString(300, QLatin1Char('a')) + ".JPG" << QString(116, QLatin1Char('a')) + ".JPG";
    QTest::newRow("two-byte characters") << QString(150, QChar(0xE9)) + ".JPG" << QString(58, QChar(0xE9)) + ".JPG";
}

void TestFileNaming::safeBaseName()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    const QString safe = naming::safeBaseName(name);
    QCOMPARE(safe, expected);
    // Besides the expected value, each result is held to the invariants: within kMaxNameBytes, no
    // separator or FAT-refused character, no "..", no leading dot.
    QVERIFY(safe.toUtf8().size() <= kMaxNameBytes);
    QVERIFY(std::none_of(safe.begin(), safe.end(), [](QChar c) { return QStringView(u"\\/:*?\"<>|").contains(c); }));
    QVERIFY(!safe.contains(QLatin1String("..")));
    QVERIFY(!safe.startsWith(QLatin1Char('.')));
}

void TestFileNaming::unknownFormatHasNoName()
{
    // 0, 3, 8 and the largest uint are no known format, so chooseName answers ok = false for each,
    // whatever the settings.
    for (uint format : {0u, 3u, 8u, 0xFFFFFFFFu}) {
        NameRequest request;
        request.format = format;
        QVERIFY(!naming::chooseName({true, "IMG_", false, false}, request, QString(), [](const QString &) {
                     return false;
                 }).ok);
    }
}

void TestFileNaming::frameStartNumber_data()
{
    // count is the number of frames in the cut, and existing names give the frame numbers taken;
    // expected is the first start whose run of count numbers misses them all, or -1 for none.
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<int>("expected");
    QTest::newRow("empty folder") << 20 << QStringList() << 1;
    // Starts 1 to 5 run into frame 5 and starts 6 to 25 run into frame 25, so 26 is the first run
    // (26..45) with no taken number.
    QTest::newRow("two collisions") << 20 << QStringList{"IMG_0042_05.jpg", "IMG_0042_25.jpg"} << 26;
    // Frame 4 lies past the run 1..3, so start 1 is kept.
    QTest::newRow("collision past the run") << 3 << QStringList{"IMG_0042_04.jpg"} << 1;
    // With no frames, the start is 1 whatever is taken.
    QTest::newRow("no frames") << 0 << QStringList{"IMG_0042_01.jpg"} << 1;
    // _100 counts as frame 100; with frame 1 taken, the run 2..3 is free.
    QTest::newRow("three digits") << 2 << QStringList{"IMG_0042_01.jpg", "IMG_0042_100.jpg"} << 2;
    QTest::newRow("a camera's count of 2147483647") << INT_MAX << QStringList{"IMG_0042_05.jpg"} << 6;
    // With frame 2147483647 taken, no run of INT_MAX frames fits, so there is no start (-1).
    QTest::newRow("no start left below the limit") << INT_MAX << QStringList{"IMG_0042_2147483647.jpg"} << -1;
    // None of these is a frame of IMG_0042: one digit, a zero-padded three-digit number, another
    // extension, another base, and a number past int.
    QTest::newRow("names of no frame") << 2
                                       << QStringList{"IMG_0042_1.jpg", "IMG_0042_002.jpg", "IMG_0042_01.png",
                                                      "IMG_00421_01.jpg", "IMG_0042_99999999999.jpg"}
                                       << 1;
    // Base and extension are compared without case, so img_..._02.JPG takes frame 2; runs 1..2 and
    // 2..3 both collide and 3 is the start.
    QTest::newRow("either case") << 2 << QStringList{"img_0042_02.JPG"} << 3;
}

void TestFileNaming::frameStartNumber()
{
    QFETCH(int, count);
    QFETCH(QStringList, existing);
    QFETCH(int, expected);
    std::vector<int> taken;
    for (const QString &name : existing)
        if (const std::optional<int> number = naming::frameNumberOf(QStringLiteral("IMG_0042"), name))
            taken.push_back(*number);
    // No interruption check is passed; value_or(-1) maps "no start" to -1.
    QCOMPARE(naming::frameStartNumber(count, taken, {}).value_or(-1), expected);
    // Interrupted: no start number, so nothing is sent.
    if (count > 0)
        QVERIFY(!naming::frameStartNumber(count, taken, [] { return true; }));
}

void TestFileNaming::frameNames_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<bool>("cameraInName");
    QTest::addColumn<int>("fileNumber");
    QTest::addColumn<QString>("base");
    QTest::addColumn<int>("stored");
    QTest::newRow("next number") << "IMG_" << false << 41 << "IMG_0042" << 42;
    // The frame base takes the next running number, which is stored; an empty prefix gives IMG_,
    // and 9998 and 9999 wrap as in chooseName.
    QTest::newRow("empty prefix") << "" << false << 41 << "IMG_0042" << 42;
    QTest::newRow("9998") << "IMG_" << false << 9998 << "IMG_9999" << 0;
    QTest::newRow("9999") << "IMG_" << false << 9999 << "IMG_0001" << 1;
    // cameraInName puts "GH_7_" in front; fileNumber 0 gives 1.
    QTest::newRow("label") << "P_" << true << 0 << "GH_7_P_0001" << 1;
}

void TestFileNaming::frameNames()
{
    QFETCH(QString, prefix);
    QFETCH(bool, cameraInName);
    QFETCH(int, fileNumber);
    QFETCH(QString, base);
    QFETCH(int, stored);
    const FrameBase frame = naming::frameBaseName(prefix, QStringLiteral("GH_7"), cameraInName, fileNumber);
    QCOMPARE(frame.baseName, base);
    QCOMPARE(frame.storeFileNumber, stored);
    // Frame numbers are padded to two digits and grow past them: 7 gives _07 and 123 gives _123.
    QCOMPARE(naming::frameFileName(base, 7), base + "_07.jpg");
    QCOMPARE(naming::frameFileName(base, 123), base + "_123.jpg");
}

void TestFileNaming::folders_data()
{
    QTest::addColumn<bool>("user");
    QTest::addColumn<bool>("unknown");
    QTest::addColumn<QString>("pictures");
    QTest::addColumn<bool>("date");
    QTest::addColumn<bool>("camera");
    QTest::addColumn<QString>("expected");
    QTest::newRow("platform") << false << false << "/p" << false << false << "/p";
    // The date folder is yyyyMMdd (2026-12-09 gives 20261209), followed by the camera folder named
    // by the label.
    QTest::newRow("platform, date and camera") << false << false << "/p" << true << true << "/p/20261209/GH_7";
    // With no platform folder, or with an unknown folder type, the path is empty.
    QTest::newRow("no platform folder") << false << false << "" << true << false << "";
    // The user type takes "/u" and ignores the pictures folder.
    QTest::newRow("user, camera") << true << false << "/p" << false << true << "/u/GH_7";
    QTest::newRow("unknown type") << false << true << "/p" << false << false << "";
}

void TestFileNaming::folders()
{
    QFETCH(bool, user);
    QFETCH(bool, unknown);
    QFETCH(QString, pictures);
    QFETCH(bool, date);
    QFETCH(bool, camera);
    QFETCH(QString, expected);
    const FolderSettings settings{user, unknown, QStringLiteral("/u"), pictures, date, camera};
    QCOMPARE(naming::folderPath(settings, QDate(2026, 12, 9), QStringLiteral("GH_7")), expected);
    // cameraLabel joins its non-empty parts with "_" and turns the "/" of "DC/9" into "_"; ".."
    // alone becomes "_".
    QCOMPARE(naming::cameraLabel(QString(), QStringLiteral("DC/9"), QStringLiteral("X1")), QStringLiteral("DC_9_X1"));
    QCOMPARE(naming::cameraLabel(QStringLiteral(".."), QString(), QString()), QStringLiteral("_"));
}

QTEST_GUILESS_MAIN(TestFileNaming)
#include "tst_filenaming.moc"
