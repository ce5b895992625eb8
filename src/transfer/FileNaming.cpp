/*
 * Builds file and folder names for files copied from a camera. Camera-supplied names pass through
 * safeBaseName, which drops or replaces characters and bounds the length. chooseName combines the
 * settings, the constant format table below and the caller's taken predicate to give either the
 * camera's own name or a prefix plus a four-digit running number. A taken name falls back to
 * sub-numbered names through nextSubNumberedName. The running number is passed in, and the value
 * to store is handed back rather than kept here. The frame helpers name a cut burst, read frame
 * numbers back from folder entries and find a free block of frame numbers.
 */
#include "FileNaming.h"

#include <algorithm>
#include <array>
#include <limits>

namespace kavrotether::naming {

namespace {

// clang-format off
constexpr std::array<FormatRule, 6> kFormatRules = {{
    {FormatJpeg, "IMG_", ".jpg", "CARDLESS.JPG", false},
    {FormatRaw,  "IMG_", ".rw2", "CARDLESS.RW2", false},
    {FormatMov,  "MOV_", ".mov", nullptr,        true},
    {FormatMp4,  "MOV_", ".mp4", nullptr,        true},
    {FormatHlg,  "IMG_", ".hsp", "CARDLESS.HSP", false},
    {FormatHeif, "IMG_", ".hif", "CARDLESS.HIF", false},
}};
// clang-format on

constexpr int kNumberLimit = 10000;

// Cuts text to at most maxBytes of UTF-8 without splitting a character.
QString truncatedUtf8(const QString &text, int maxBytes)
{
    QString out;
    int bytes = 0;
    for (int i = 0; i < text.size(); ++i) {
        // A surrogate pair is measured and kept as one unit, so its four UTF-8 bytes are never
        // split. For example, with maxBytes 5, "aé😀" gives "aé" (3 bytes), because the emoji would
        // bring it to 7; the loop stops at the first unit that does not fit.
        const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size();
        const QString unit = pair ? text.mid(i, 2) : text.mid(i, 1);
        const int size = int(unit.toUtf8().size());
        if (bytes + size > maxBytes)
            break;
        out += unit;
        bytes += size;
        if (pair)
            ++i;
    }
    return out;
}

bool isTrimmedAway(QChar c)
{
    // Dots and blanks are removed from the front of a name, and from its end when an extension is
    // forced.
    return c == QLatin1Char('.') || c.isSpace();
}

// The marks and embeddings that change the order in which a name is shown:
// "IMG", U+202E, "gpj.exe" shows as "IMGexe.jpg".
bool isBidiFormat(QChar c)
{
    const char16_t u = c.unicode();
    return u == 0x200E || u == 0x200F || (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
}

// Characters drawn as nothing, which can hide what a name is: U+200B and a
// ".JPG" shows as a bare extension.
bool isInvisible(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x200B && u <= 0x200D) || u == 0x2060 || u == 0x00AD || u == 0xFEFF || u == 0x061C;
}

// What FAT, exFAT, NTFS and SMB shares refuse in a name besides control
// characters: separators, the drive colon, wildcards and redirections.
bool isRefusedByStorage(QChar c)
{
    return QStringView(u"\\/:*?\"<>|").contains(c);
}

} // namespace

const FormatRule *formatRule(quint32 format)
{
    // The pointer refers into the static table, so it stays valid for the whole program.
    for (const FormatRule &rule : kFormatRules) {
        if (rule.format == format)
            return &rule;
    }
    return nullptr;
}

bool isCardlessName(const QString &name)
{
    return std::any_of(kFormatRules.begin(), kFormatRules.end(), [&](const FormatRule &rule) {
        // Rules without a cardless name (the movies) never match, and the comparison is
        // case-sensitive.
        return rule.cardlessName && name == QLatin1String(rule.cardlessName);
    });
}

QString safeBaseName(const QString &name, const char *extension)
{
    QString out;
    out.reserve(name.size());
    for (QChar c : name) {
        // C0 controls, DEL and other control-category characters (C1 among them) are dropped
        // entirely.
        const bool control = c.unicode() < 0x20 || c.unicode() == 0x7F || c.category() == QChar::Other_Control;
        if (control || isBidiFormat(c) || isInvisible(c))
            continue;
        // Refused characters are replaced rather than dropped, so "a/b" becomes "a_b".
        out += isRefusedByStorage(c) ? QLatin1Char('_') : c;
    }
    // Replace works on non-overlapping pairs, so "..." becomes "_." after one pass. The loop
    // repeats until no pair is left, and each pass shortens the text.
    while (out.contains(QLatin1String("..")))
        out.replace(QLatin1String(".."), QLatin1String("_"));
    while (!out.isEmpty() && isTrimmedAway(out.front()))
        out.remove(0, 1);
    while (!out.isEmpty() && out.back().isSpace())
        out.chop(1);
    // An empty result stays empty: no bare extension is ever made into a name.
    if (extension && !out.isEmpty()) {
        // The extension decides what opens the file: a picture never goes
        // as a launcher or a script.
        while (!out.isEmpty() && isTrimmedAway(out.back()))
            out.chop(1);
        const QLatin1String wanted(extension);
        const int dot = int(out.lastIndexOf(QLatin1Char('.')));
        // When dot is 0 or below, there is no usable extension to swap. With ".jpg", "photo.exe"
        // becomes "photo.jpg", "photo" becomes "photo.jpg", and "PHOTO.JPG" is kept as it is.
        if (dot <= 0 || QStringView(out).mid(dot).compare(wanted, Qt::CaseInsensitive) != 0)
            out = (dot > 0 ? out.left(dot) : out) + wanted;
    }
    // A tail counts as an extension only if it is at most 8 characters including the dot. For
    // example, a 130-byte name ending in ".jpg" keeps 116 bytes of stem plus ".jpg", which makes
    // 120.
    if (out.toUtf8().size() > kMaxNameBytes) {
        const int dot = int(out.lastIndexOf(QLatin1Char('.')));
        const QString extension = dot > 0 && out.size() - dot <= 8 ? out.mid(dot) : QString();
        const int extensionBytes = int(extension.toUtf8().size());
        out = truncatedUtf8(out.left(out.size() - extension.size()), kMaxNameBytes - extensionBytes) + extension;
    }
    // Truncation can leave a dot or blank at the end, so trimming runs again; the result may end a
    // little under the limit.
    while (!out.isEmpty() && isTrimmedAway(out.back()))
        out.chop(1);
    return out;
}

QString usablePrefix(const QString &prefix)
{
    // The limit counts UTF-16 units, not bytes.
    constexpr int kMaxPrefixLength = 20;
    const auto refused = [](QChar c) {
        return c.unicode() < 0x20 || c.unicode() == 0x7F || isRefusedByStorage(c);
    };
    // A prefix with any refused character is replaced whole by the default, not filtered.
    if (prefix.size() > kMaxPrefixLength || std::any_of(prefix.begin(), prefix.end(), refused))
        return QStringLiteral("IMG_");
    return prefix;
}

QString cameraLabel(const QString &individualId, const QString &model, const QString &serial)
{
    QString label = safeBaseName(individualId);
    if (label.isEmpty())
        label = safeBaseName(model + QLatin1Char('_') + serial);
    return label.isEmpty() ? QStringLiteral("Camera") : label;
}

QString folderPath(const FolderSettings &settings, const QDate &today, const QString &label)
{
    // An empty path tells the caller that no folder could be determined.
    if (settings.unknownFolderType)
        return QString();
    QString folder = settings.userFolder ? settings.folderUrl : settings.pictureLocation;
    if (folder.isEmpty())
        return QString();
    // The date folder comes before the camera folder: folder/yyyyMMdd/label.
    if (settings.dateFolder)
        folder += QLatin1Char('/') + today.toString(QStringLiteral("yyyyMMdd"));
    if (settings.cameraFolder)
        folder += QLatin1Char('/') + label;
    return folder;
}

QString numberText(int number, int digits)
{
    // Zero-pads to at least the given number of digits without cutting wider numbers:
    // numberText(12345, 4) gives "12345".
    return QStringLiteral("%1").arg(number, digits, 10, QLatin1Char('0'));
}

QString nextSubNumberedName(NameChoice &choice, const TakenFn &taken)
{
    // The loop has no upper bound, so it runs until taken reports a free name. For example, stem
    // "IMG_0042" and ".jpg" give "IMG_0042_01.jpg" first.
    for (int k = choice.subNumber + 1;; ++k) {
        const QString name = choice.stem + QLatin1Char('_') + numberText(k, 2) + choice.extension;
        if (!taken(name)) {
            choice.subNumber = k;
            choice.fileName = name;
            return name;
        }
    }
}

NameChoice chooseName(const NameSettings &settings, const NameRequest &request, const QString &label,
                      const TakenFn &taken)
{
    NameChoice choice;
    const FormatRule *rule = formatRule(request.format);
    if (!rule)
        return choice;
    const QString extension = QString::fromLatin1(rule->extension);
    // Suppose fileNumber is 41. A new number or a movie takes 42. A reused number takes the
    // camera's last shot number if known (say 17), otherwise 41.
    const bool allocates = request.newNumber || rule->movie;
    int number = request.fileNumber + 1;
    if (!allocates && request.cameraLastNumber != -1)
        number = request.cameraLastNumber;
    else if (!allocates)
        number = request.fileNumber;

    QString prefix = QString::fromLatin1(rule->prefix);
    bool cardless = false;
    bool takenCameraName = false;
    bool cameraNameUnusable = false;
    // Numbered naming ignores the camera's name completely.
    const bool numbered = settings.userNaming || settings.pcOnly;
    if (numbered) {
        if (!settings.prefix.isEmpty())
            prefix = settings.prefix;
    } else if (request.cameraName) {
        QString name = safeBaseName(*request.cameraName, rule->extension);
        if (name.isEmpty()) {
            // Nothing usable is left of the camera's name: a numbered name
            // rather than the bare prefix with a sub-number.
            cameraNameUnusable = true;
        } else {
            // The cardless check runs on the sanitised name and is case-sensitive.
            if (rule->cardlessName && name == QLatin1String(rule->cardlessName)) {
                // Unlike user and computer naming, a cardless shot keeps an
                // empty prefix: its name is the bare number.
                prefix = settings.prefix;
                cardless = true;
            }
            if (settings.cameraInName)
                name = label + QLatin1Char('_') + name;
            // The camera's name is used as it stands only when it is free and not cardless. A
            // taken one becomes the stem of sub-numbered names: "P1000123.JPG" leads to
            // "P1000123_01.jpg", with the format's own extension.
            if (!taken(name) && !cardless) {
                const int dot = int(name.lastIndexOf(QLatin1Char('.')));
                choice.ok = true;
                choice.fileName = name;
                choice.stem = dot > 0 ? name.left(dot) : name;
                choice.extension = extension;
                choice.number = number;
                return choice;
            }
            if (!cardless) {
                const int dot = int(name.lastIndexOf(QLatin1Char('.')));
                prefix = dot > 0 ? name.left(dot) : name;
                takenCameraName = true;
            }
        }
    }

    // takenCameraName stops the label from being added a second time to a stem that already
    // carries it.
    if (settings.cameraInName && !takenCameraName)
        prefix = label + QLatin1Char('_') + prefix;
    choice.extension = extension;
    const bool numberMode = numbered || settings.pcOnly || cardless || request.driveMode4K6K || cameraNameUnusable;
    if (numberMode) {
        // The number wraps at 10000 and is stored only when allocated. From 10000 upward the
        // number restarts at 1 and stores 1. 9999 is used but stores 0, so the next allocation
        // gives 1. Any other allocated number stores itself.
        if (number >= kNumberLimit) {
            number = 1;
            if (allocates)
                choice.storeFileNumber = 1;
        } else if (number == kNumberLimit - 1) {
            if (allocates)
                choice.storeFileNumber = 0;
        } else if (allocates) {
            choice.storeFileNumber = number;
        }
        choice.stem = prefix + numberText(number, 4);
        choice.number = number;
        choice.ok = true;
        choice.fileName = choice.stem + extension;
        // A taken numbered name continues as "IMG_0042_01.jpg" and so on.
        if (!taken(choice.fileName))
            return choice;
    } else {
        // Here the stem is the prefix alone, so the name always carries a sub-number.
        choice.stem = prefix;
        choice.number = number < kNumberLimit ? number : 1;
        choice.ok = true;
    }
    nextSubNumberedName(choice, taken);
    return choice;
}

QString frameFileName(const QString &baseName, int frame)
{
    // ("IMG_0042", 5) gives "IMG_0042_05.jpg"; frame 123 gives "_123".
    return baseName + QLatin1Char('_') + numberText(frame, 2) + QStringLiteral(".jpg");
}

FrameBase frameBaseName(const QString &prefix, const QString &label, bool cameraInName, int fileNumber)
{
    // Unlike chooseName, an empty prefix gives "IMG_" here.
    QString p = prefix.isEmpty() ? QStringLiteral("IMG_") : prefix;
    if (cameraInName)
        p = label + QLatin1Char('_') + p;
    // The wrap matches chooseName. 41 gives 42 and stores 42. 9998 gives 9999 and stores 0. 9999
    // or more gives 1 and stores 1.
    const int number = fileNumber >= kNumberLimit - 1 ? 1 : fileNumber + 1;
    FrameBase base;
    base.baseName = p + numberText(number, 4);
    base.storeFileNumber = fileNumber >= kNumberLimit - 1 ? 1 : (number == kNumberLimit - 1 ? 0 : number);
    return base;
}

std::optional<int> frameNumberOf(const QString &baseName, const QString &fileName)
{
    const QString head = baseName + QLatin1Char('_');
    const QLatin1String tail(".jpg");
    // The shortest accepted name is the head, two digits and ".jpg".
    if (fileName.size() < head.size() + 2 + tail.size() || !fileName.startsWith(head, Qt::CaseInsensitive)
        || !fileName.endsWith(tail, Qt::CaseInsensitive))
        return std::nullopt;
    const QStringView digits = QStringView(fileName).mid(head.size(), fileName.size() - head.size() - tail.size());
    const bool allDigits = std::all_of(digits.begin(), digits.end(),
                                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
    bool ok = false;
    // toInt fails on a digit run too long for int, which gives no number.
    const int number = allDigits ? digits.toInt(&ok) : 0;
    // Only the name frameFileName gives: "_5" and "_005" are not frame 5's.
    if (!ok || numberText(number, 2) != digits)
        return std::nullopt;
    return number;
}

std::optional<int> frameStartNumber(int count, std::vector<int> taken, const std::function<bool()> &interrupted)
{
    if (count <= 0)
        return 1;
    // Sorting lets each step use a binary search; duplicates do no harm.
    std::sort(taken.begin(), taken.end());
    // Wide enough for start + count - 1 with both near the int limit.
    qint64 start = 1;
    for (;;) {
        if (interrupted && interrupted())
            return std::nullopt;
        // Past this point, no start fits in an int.
        if (start > std::numeric_limits<int>::max())
            return std::nullopt;
        // The block start..last collides if the largest taken number at or below last is at or
        // above start; the search then jumps just past it. With taken {1,2,5} and count 3: start 1
        // meets 2, start 3 meets 5, and start 6 is returned. Each jump passes a taken number, so
        // the loop ends.
        const qint64 last = start + count - 1;
        const auto above = std::upper_bound(taken.begin(), taken.end(), last);
        if (above == taken.begin() || *std::prev(above) < start)
            return int(start);
        start = qint64(*std::prev(above)) + 1;
    }
}

} // namespace kavrotether::naming
