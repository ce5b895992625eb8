#include "SettingsFile.h"

#include "CheckedFiles.h"
#include "OwnerOnlyFiles.h"

#include <QDataStream>
#include <QDir>
#include <QtEndian>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QMutex>
#include <QMutexLocker>
#include <QScopeGuard>
#include <QSet>
#include <QStandardPaths>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <iterator>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kavrotether {

namespace {

const QString kOrganisation = QStringLiteral("(KAVROTether x64)");

// The folder Qt's settings give user-scope INI files, by Qt's own rule.
QString userFolderByRule()
{
#if defined(Q_OS_DARWIN)
    // Qt keeps to this there, not to the platform's preferences folder.
    const QByteArray home = qgetenv("XDG_CONFIG_HOME");
    if (home.isEmpty())
        return QDir::homePath() + QStringLiteral("/.config");
    return home.startsWith('/') ? QFile::decodeName(home) : QDir::homePath() + u'/' + QFile::decodeName(home);
#else
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
#endif
}

struct Folder
{
    QMutex lock;
    QString path; // empty until worked out
};

Folder &folderState()
{
    static Folder folder;
    return folder;
}

void setFolderFrom(Folder &folder, const QString &userFolder)
{
    folder.path = QFileInfo(userFolder + u'/' + kOrganisation + QStringLiteral(".ini")).absolutePath() + u'/'
                  + kOrganisation;
}

// The saves of this process, one at a time; and between programs, the
// folder's lock.
struct Saving
{
    QMutex lock;
    // The folder held for the program's run.
    int heldFolder = -1;
    // The files whose left temporaries were looked for.
    QSet<QString> swept;
};

Saving &saving()
{
    static Saving state;
    return state;
}

// A lock on the folder's own descriptor: no file to make, so no block of a
// full disk taken. The descriptor, or -1 with errno.
int lockFolder(const QString &folder, bool wait)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    int result = 0;
    do
        result = ::flock(fd, LOCK_EX | (wait ? 0 : LOCK_NB));
    while (result != 0 && errno == EINTR);
    if (result == 0)
        return fd;
    const int error = errno;
    ::close(fd);
    errno = error;
    return -1;
}

// The answers of a file system that keeps no locks (a network mount without
// a lock service), rather than of a folder someone else locked.
bool locksUnsupported(int error)
{
    return error == ENOLCK || error == ENOTSUP || error == EOPNOTSUPP || error == ENOSYS || error == EINVAL;
}

void tellNoLock(const QString &folder, int error)
{
    static std::atomic<bool> told{false};
    if (!told.exchange(true))
        qWarning("Settings: %s cannot be locked (%s): the saves of two programs on it are not kept apart",
                 qUtf8Printable(folder), qUtf8Printable(qt_error_string(error)));
}

// A save that its program's end cut short leaves its temporary beside the
// file where the file system takes no unnamed one (exFAT, FUSE). Only while
// the folder is locked, so no other program's save can be writing it; only
// regular files of a name only this program's saves make. Those an older
// version left under Qt's own "<name>.XXXXXX" stay: a name of that kind may
// be the user's own copy, and a stray file kept harms nothing.
void sweepTemporaries(const QString &path)
{
    const QFileInfo file(path);
    const QStringList names = QDir(file.absolutePath())
                                  .entryList({checkedfiles::temporariesFilter(file.fileName())},
                                             QDir::Files | QDir::Hidden | QDir::System | QDir::CaseSensitive);
    for (const QString &name : names) {
        if (!checkedfiles::isTemporaryOf(name, file.fileName()))
            continue;
        const QByteArray left = QFile::encodeName(file.absolutePath() + u'/' + name);
        struct stat status;
        if (::lstat(left.constData(), &status) == 0 && S_ISREG(status.st_mode) && ::unlink(left.constData()) == 0)
            qWarning("Settings: removed %s, left by a save that did not end", left.constData());
    }
}

// As QSettings spells a key: no empty parts between slashes.
QString normalisedKey(const QString &key)
{
    return key.split(u'/', Qt::SkipEmptyParts).join(u'/');
}

// Removes the key and its group, as QSettings::remove() does.
void eraseKey(QMap<QString, QVariant> &values, const QString &name)
{
    const QString group = name + u'/';
    for (auto it = values.begin(); it != values.end();)
        it = name.isEmpty() || it.key() == name || it.key().startsWith(group) ? values.erase(it) : std::next(it);
}

// ---- writing, in QSettings's own spelling ----

// Letters, digits, "_", "-" and "." as they are; "/" as "\"; anything
// else as %XX or %UXXXX.
void appendEscapedKey(const QString &key, QByteArray &out)
{
    static const char hex[] = "0123456789ABCDEF";
    for (const QChar c : key) {
        const char16_t ch = c.unicode();
        if (ch == u'/') {
            out += '\\';
        } else if ((ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z') || (ch >= u'0' && ch <= u'9')
                   || ch == u'_' || ch == u'-' || ch == u'.') {
            out += char(ch);
        } else if (ch <= 0xFF) {
            out += '%';
            out += hex[ch >> 4];
            out += hex[ch & 0xF];
        } else {
            out += "%U";
            for (int shift = 12; shift >= 0; shift -= 4)
                out += hex[(ch >> shift) & 0xF];
        }
    }
}

QString valueText(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        return QStringLiteral("@Invalid()");
    case QMetaType::QByteArray:
        return QStringLiteral("@ByteArray(") + QString::fromLatin1(value.toByteArray()) + u')';
    case QMetaType::QString:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Bool:
    case QMetaType::Float:
    case QMetaType::Double: {
        QString text = value.toString();
        if (text.contains(QChar::Null))
            return QStringLiteral("@String(") + text + u')';
        if (text.startsWith(u'@'))
            text.prepend(u'@');
        return text;
    }
    default: {
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream.setVersion(QDataStream::Qt_4_0);
        stream << value;
        return QStringLiteral("@Variant(") + QString::fromLatin1(bytes) + u')';
    }
    }
}

bool isHexDigit(char16_t ch)
{
    return (ch >= u'0' && ch <= u'9') || (ch >= u'a' && ch <= u'f') || (ch >= u'A' && ch <= u'F');
}

// Escapes and quotes as QSettings does; the text of a byte array or of a
// stored variant is bytes, written as \x escapes beyond ASCII.
void appendEscapedText(const QString &text, QByteArray &out)
{
    const bool utf8 = !text.startsWith(QLatin1String("@ByteArray(")) && !text.startsWith(QLatin1String("@Variant("));
    const qsizetype start = out.size();
    bool needsQuotes = false;
    bool escapeNextIfDigit = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t ch = text.at(i).unicode();
        if (ch == u';' || ch == u',' || ch == u'=')
            needsQuotes = true;
        if (escapeNextIfDigit && isHexDigit(ch)) {
            out += "\\x" + QByteArray::number(ch, 16);
            continue;
        }
        escapeNextIfDigit = false;
        static constexpr std::pair<char16_t, const char *> kEscapes[] = {
            {u'\a', "\\a"}, {u'\b', "\\b"}, {u'\f', "\\f"}, {u'\n', "\\n"}, {u'\r', "\\r"},
            {u'\t', "\\t"}, {u'\v', "\\v"}, {u'"', "\\\""}, {u'\\', "\\\\"}};
        const auto escape = std::find_if(std::begin(kEscapes), std::end(kEscapes),
                                         [ch](const auto &row) { return row.first == ch; });
        if (ch == 0) {
            out += "\\0";
            escapeNextIfDigit = true;
        } else if (escape != std::end(kEscapes)) {
            out += escape->second;
        } else if (ch <= 0x1F || (ch >= 0x7F && !utf8)) {
            out += "\\x" + QByteArray::number(ch, 16);
            escapeNextIfDigit = true;
        } else if (ch < 0x80) {
            out += char(ch);
        } else if (QChar::isHighSurrogate(ch) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out += QStringView(text).sliced(i, 2).toUtf8();
            ++i;
        } else {
            out += QStringView(text).sliced(i, 1).toUtf8();
        }
    }
    if (needsQuotes || (start < out.size() && (out.at(start) == ' ' || out.back() == ' '))) {
        out.insert(start, '"');
        out += '"';
    }
}

// A list is its elements' texts joined by ", " (none is "@Invalid()"); a
// list of one element is a stored variant, as QSettings has it.
void appendValue(const QVariant &value, QByteArray &out)
{
    if (value.typeId() == QMetaType::QStringList
        || (value.typeId() == QMetaType::QVariantList && value.toList().size() != 1)) {
        const QVariantList list = value.toList();
        if (list.isEmpty())
            out += "@Invalid()";
        for (qsizetype i = 0; i < list.size(); ++i) {
            if (i != 0)
                out += ", ";
            appendEscapedText(valueText(list.at(i)), out);
        }
    } else {
        appendEscapedText(valueText(value), out);
    }
}

// ---- reading, as QSettings reads ----

bool isSpace(char ch)
{
    return ch == ' ' || (ch >= '\t' && ch <= '\r');
}

// The next line (a key line, a section line, or a comment that was not
// skipped), from `pos`: a quoted value may go on over line ends, a "\"
// joins the next line, ";" outside quotes begins a comment. The position
// of its first "=" outside quotes goes to `equals` (-1 when none).
bool nextLine(QByteArrayView data, qsizetype &pos, qsizetype &start, qsizetype &length, qsizetype &equals)
{
    const qsizetype size = data.size();
    bool inQuotes = false;
    equals = -1;
    start = pos;
    while (start < size && isSpace(data.at(start)))
        ++start;
    qsizetype i = start;
    while (i < size) {
        const char ch = data.at(i++);
        if (ch == '=') {
            if (!inQuotes && equals == -1)
                equals = i - 1;
        } else if (ch == '\n' || ch == '\r') {
            if (i == start + 1) {
                ++start;
            } else if (!inQuotes) {
                --i;
                break;
            }
        } else if (ch == '\\') {
            if (i < size) {
                const char next = data.at(i++);
                if (i < size) {
                    const char after = data.at(i);
                    if ((next == '\n' && after == '\r') || (next == '\r' && after == '\n'))
                        ++i;
                }
            }
        } else if (ch == '"') {
            inQuotes = !inQuotes;
        } else if (ch == ';') {
            if (i == start + 1) {
                while (i < size && data.at(i) != '\n' && data.at(i) != '\r')
                    ++i;
                while (i < size && isSpace(data.at(i)))
                    ++i;
                start = i;
            } else if (!inQuotes) {
                --i;
                break;
            }
        }
    }
    pos = i;
    length = i - start;
    return length > 0;
}

QString unescapedKey(QByteArrayView key)
{
    const QString decoded = QString::fromUtf8(key);
    QString result;
    result.reserve(decoded.size());
    qsizetype i = 0;
    while (i < decoded.size()) {
        const QChar ch = decoded.at(i);
        if (ch == u'\\') {
            result += u'/';
            ++i;
            continue;
        }
        if (ch != u'%' || i == decoded.size() - 1) {
            result += ch;
            ++i;
            continue;
        }
        qsizetype first = i + 1;
        int digits = 2;
        if (decoded.at(first) == u'U') {
            ++first;
            digits = 4;
        }
        bool ok = false;
        const ushort code = first + digits <= decoded.size()
                                ? QStringView(decoded).sliced(first, digits).toUShort(&ok, 16)
                                : 0;
        if (!ok) {
            result += u'%';
            ++i;
            continue;
        }
        result += QChar(code);
        i = first + digits;
    }
    return result;
}

void chopTrailingSpaces(QString &text, qsizetype limit)
{
    qsizetype end = text.size();
    while (end > limit && (text.at(end - 1) == u' ' || text.at(end - 1) == u'\t'))
        --end;
    text.truncate(end);
}

int digitValue(char ch, int base)
{
    int value = -1;
    if (ch >= '0' && ch <= '9')
        value = ch - '0';
    else if (ch >= 'a' && ch <= 'f')
        value = ch - 'a' + 10;
    else if (ch >= 'A' && ch <= 'F')
        value = ch - 'A' + 10;
    return value < base ? value : -1;
}

// A value's text: quotes, escapes, and commas outside quotes that make it a
// list. True when it is a list (then in `list`, else in `text`).
bool unescapedValue(QByteArrayView data, QString &text, QStringList &list)
{
    static constexpr std::pair<char, char> kEscapes[] = {{'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'},
                                                         {'r', '\r'}, {'t', '\t'}, {'v', '\v'}, {'"', '"'},
                                                         {'?', '?'}, {'\'', '\''}, {'\\', '\\'}};
    const qsizetype size = data.size();
    bool isList = false;
    bool inQuotes = false;
    bool quoted = false;
    qsizetype i = 0;
    const auto skipSpaces = [&] {
        while (i < size && (data.at(i) == ' ' || data.at(i) == '\t'))
            ++i;
    };
    skipSpaces();
    qsizetype chopLimit = 0;
    bool cut = false; // a value ending in a lone escape is not trimmed
    while (i < size && !cut) {
        const char ch = data.at(i);
        if (ch == '\\') {
            if (++i >= size) {
                cut = true;
                break;
            }
            const char code = data.at(i++);
            const auto escape = std::find_if(std::begin(kEscapes), std::end(kEscapes),
                                             [code](const auto &row) { return row.first == code; });
            const int base = code == 'x' ? 16 : digitValue(code, 8) >= 0 ? 8 : 0;
            if (escape != std::end(kEscapes)) {
                text += QLatin1Char(escape->second);
            } else if (base != 0) {
                char16_t number = base == 8 ? char16_t(digitValue(code, 8)) : 0;
                if (base == 16 && (i >= size || digitValue(data.at(i), 16) < 0)) {
                    cut = i >= size;
                    chopLimit = text.size();
                    continue;
                }
                while (i < size && digitValue(data.at(i), base) >= 0)
                    number = char16_t(number * base + digitValue(data.at(i++), base));
                text += QChar(number);
            } else if ((code == '\n' || code == '\r') && i < size) {
                const char next = data.at(i);
                if ((next == '\n' || next == '\r') && next != code)
                    ++i;
            }
            chopLimit = text.size();
        } else if (ch == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes) {
                skipSpaces();
                chopLimit = text.size();
            }
        } else if (ch == ',' && !inQuotes) {
            if (!quoted)
                chopTrailingSpaces(text, chopLimit);
            isList = true;
            list.append(text);
            text.clear();
            quoted = false;
            ++i;
            skipSpaces();
            chopLimit = 0;
        } else {
            qsizetype j = i + 1;
            while (j < size && data.at(j) != '\\' && data.at(j) != '"' && data.at(j) != ',')
                ++j;
            text += QString::fromUtf8(data.sliced(i, j - i));
            i = j;
        }
    }
    if (!cut && !quoted)
        chopTrailingSpaces(text, chopLimit);
    if (isList)
        list.append(text);
    return isList;
}

// A stored variant (QDataStream, Qt 4.0 layout) of the types a settings
// file holds, with no count or length beyond the bytes that follow: the
// stream would allocate what a count says before reading, and a file
// edited by hand may say anything.
bool readCount(QByteArrayView bytes, qsizetype &pos, quint32 &count)
{
    if (bytes.size() - pos < 4)
        return false;
    count = qFromBigEndian<quint32>(bytes.data() + pos);
    pos += 4;
    return true;
}

bool skipBytes(QByteArrayView bytes, qsizetype &pos, qint64 length)
{
    if (length > bytes.size() - pos)
        return false;
    pos += qsizetype(length);
    return true;
}

// A byte array's or a text's length and bytes (all ones: a null one).
bool soundBlock(QByteArrayView bytes, qsizetype &pos)
{
    quint32 length = 0;
    return readCount(bytes, pos, length) && (length == 0xFFFFFFFF || skipBytes(bytes, pos, length));
}

bool soundVariant(QByteArrayView bytes, qsizetype &pos, int depth = 0)
{
    enum : quint32 { Invalid, Bool, Int, UInt, LongLong, ULongLong, Double, Char, Map, List, String, StringList,
                     ByteArray };
    quint32 type = 0;
    if (depth > 8 || !readCount(bytes, pos, type))
        return false;
    switch (type) {
    case Invalid: // an empty text follows
    case String:
    case ByteArray:
        return soundBlock(bytes, pos);
    case Bool:
        return skipBytes(bytes, pos, 1);
    case Char:
        return skipBytes(bytes, pos, 2);
    case Int:
    case UInt:
        return skipBytes(bytes, pos, 4);
    case LongLong:
    case ULongLong:
    case Double:
        return skipBytes(bytes, pos, 8);
    case Map:
    case List:
    case StringList: {
        quint32 count = 0;
        // every element takes four bytes at least
        if (!readCount(bytes, pos, count) || count > quint32((bytes.size() - pos) / 4))
            return false;
        for (quint32 i = 0; i < count; ++i) {
            const bool sound = type == StringList ? soundBlock(bytes, pos)
                               : type == List     ? soundVariant(bytes, pos, depth + 1)
                                                  : soundBlock(bytes, pos) && soundVariant(bytes, pos, depth + 1);
            if (!sound)
                return false;
        }
        return true;
    }
    default:
        return false;
    }
}

QVariant variantOfText(const QString &text)
{
    if (!text.startsWith(u'@'))
        return text;
    if (text.endsWith(u')')) {
        if (text.startsWith(QLatin1String("@ByteArray(")))
            return QStringView(text).sliced(11).chopped(1).toLatin1();
        if (text.startsWith(QLatin1String("@String(")))
            return QStringView(text).sliced(8).chopped(1).toString();
        const bool variant = text.startsWith(QLatin1String("@Variant("));
        if (variant || text.startsWith(QLatin1String("@DateTime("))) {
            QByteArray bytes = QStringView(text).sliced(variant ? 9 : 10).chopped(1).toLatin1();
            qsizetype end = 0;
            if (variant && !soundVariant(bytes, end))
                return QVariant();
            QDataStream stream(&bytes, QIODevice::ReadOnly);
            stream.setVersion(variant ? QDataStream::Qt_4_0 : QDataStream::Qt_5_6);
            QVariant result;
            stream >> result;
            return result;
        }
        if (text == QLatin1String("@Invalid()"))
            return QVariant();
    }
    if (text.startsWith(QLatin1String("@@")))
        return text.sliced(1);
    return text;
}

// A list is a list of texts unless an element is a stored value.
QVariant variantOfList(QStringList list)
{
    for (QString &element : list) {
        if (!element.startsWith(u'@'))
            continue;
        if (!element.startsWith(QLatin1String("@@"))) {
            QVariantList variants;
            for (const QString &e : std::as_const(list))
                variants.append(variantOfText(e));
            return variants;
        }
    }
    for (QString &element : list) {
        if (element.startsWith(QLatin1String("@@")))
            element.remove(0, 1);
    }
    return list;
}

} // namespace

SettingsFile::SettingsFile(const QString &application)
    : m_path(folder() + u'/' + application + QStringLiteral(".ini"))
{
    read();
}

QString SettingsFile::folder()
{
    Folder &state = folderState();
    QMutexLocker locker(&state.lock);
    if (state.path.isEmpty())
        setFolderFrom(state, userFolderByRule());
    return state.path;
}

void SettingsFile::setUserFolder(const QString &userFolder)
{
    Folder &state = folderState();
    QMutexLocker locker(&state.lock);
    setFolderFrom(state, userFolder);
}

SettingsFile::Hold SettingsFile::holdFolder()
{
    Saving &state = saving();
    QMutexLocker locker(&state.lock);
    if (state.heldFolder >= 0)
        return Hold::Taken;
    const QString path = folder();
    // The first start makes it, as its first save would.
    (void)owneronly::makeFolder(path);
    state.heldFolder = lockFolder(path, false);
    if (state.heldFolder >= 0)
        return Hold::Taken;
    if (errno == EWOULDBLOCK)
        return Hold::TakenElsewhere;
    tellNoLock(path, errno);
    return Hold::NoLock;
}

void SettingsFile::releaseFolder()
{
    Saving &state = saving();
    QMutexLocker locker(&state.lock);
    if (state.heldFolder >= 0)
        ::close(std::exchange(state.heldFolder, -1));
}

void SettingsFile::read()
{
    m_values.clear();
    m_refused = false;
    m_tooLarge = false;
    m_readError.clear();
    struct stat status;
    if (::stat(QFile::encodeName(m_path).constData(), &status) != 0) {
        // No file yet, or no folder: nothing is lost by writing one.
        if (errno != ENOENT && errno != ENOTDIR)
            m_readError = qt_error_string(errno);
        return;
    }
    m_refused = !S_ISREG(status.st_mode);
    if (m_refused)
        return;
    QFile file(m_path);
    errno = 0;
    if (!checkedfiles::openRegularForReading(file)) {
        m_refused = errno == 0;
        m_readError = qt_error_string(errno);
        return;
    }
    const QByteArray text = file.read(kMaxFileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        m_readError = file.errorString();
    else if ((m_tooLarge = text.size() > kMaxFileBytes))
        m_readError = QStringLiteral("larger than %1 bytes").arg(kMaxFileBytes);
    else
        m_values = parse(text);
}

QVariant SettingsFile::value(const QString &key, const QVariant &fallback) const
{
    return m_values.value(normalisedKey(key), fallback);
}

void SettingsFile::setValue(const QString &key, const QVariant &value)
{
    const QString name = normalisedKey(key);
    // as Qt's own settings: a key of no name is no key
    if (name.isEmpty())
        return;
    m_values.insert(name, value);
    m_changes.append({name, value});
}

void SettingsFile::remove(const QString &key)
{
    const QString name = normalisedKey(key);
    eraseKey(m_values, name);
    m_changes.append({name, std::nullopt});
}

QStringList SettingsFile::allKeys() const
{
    return m_values.keys();
}

bool SettingsFile::save(QString *error)
{
    // Every save reads the file and writes it back in one step, so that two
    // objects' changes are both kept: one at a time in this process, and
    // under the folder's lock against the saves of another program (none
    // while this one holds the folder for its run).
    Saving &state = saving();
    QMutexLocker locker(&state.lock);
    const QString folder = QFileInfo(m_path).absolutePath();
    const int locked = state.heldFolder >= 0 ? -1 : lockFolder(folder, true);
    const auto unlock = qScopeGuard([locked] {
        if (locked >= 0)
            ::close(locked);
    });
    if (state.heldFolder < 0 && locked < 0 && locksUnsupported(errno))
        tellNoLock(folder, errno);
    if ((state.heldFolder >= 0 || locked >= 0) && !state.swept.contains(m_path)) {
        state.swept.insert(m_path);
        sweepTemporaries(m_path);
    }
    read();
    for (const auto &[key, change] : std::as_const(m_changes)) {
        if (change)
            m_values.insert(key, *change);
        else
            eraseKey(m_values, key);
    }
    QString reason;
    if (m_refused)
        reason = QStringLiteral("not a regular file");
    else if (!m_readError.isEmpty())
        reason = m_readError;
    else if (checkedfiles::saveWhole(m_path, serialise(m_values), &reason))
        reason.clear();
    else if (reason.isEmpty())
        reason = QStringLiteral("no reason given");
    if (!reason.isEmpty()) {
        if (error)
            *error = reason;
        return false;
    }
    m_changes.clear();
    return true;
}

QMap<QString, QVariant> SettingsFile::parse(QByteArrayView text)
{
    QMap<QString, QVariant> values;
    if (text.startsWith("\xef\xbb\xbf"))
        text = text.sliced(3);
    QString section;
    qsizetype pos = 0;
    qsizetype start = 0;
    qsizetype length = 0;
    qsizetype equals = -1;
    while (nextLine(text, pos, start, length, equals)) {
        const QByteArrayView line = text.sliced(start, length);
        if (line.startsWith('[')) {
            const qsizetype end = line.indexOf(']');
            const QByteArrayView name = line.sliced(1, (end < 0 ? length : end) - 1).trimmed();
            if (name.compare("general", Qt::CaseInsensitive) == 0)
                section.clear();
            else if (name.compare("%general", Qt::CaseInsensitive) == 0)
                section = QString::fromLatin1(name.sliced(1)) + u'/';
            else
                section = unescapedKey(name) + u'/';
            continue;
        }
        if (equals < 0)
            continue;
        const QString key = normalisedKey(section + unescapedKey(line.first(equals - start).trimmed()));
        QString value;
        QStringList list;
        values.insert(key, unescapedValue(line.sliced(equals - start + 1), value, list) ? variantOfList(list)
                                                                                        : variantOfText(value));
    }
    return values;
}

QByteArray SettingsFile::serialise(const QMap<QString, QVariant> &values)
{
    // Keys before their first "/" name a section, the rest keys in it; the
    // keys without one are the General section's, written first.
    QMap<QString, QMap<QString, QVariant>> sections;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const qsizetype slash = it.key().indexOf(u'/');
        sections[slash < 0 ? QString() : it.key().first(slash)].insert(
            slash < 0 ? it.key() : it.key().sliced(slash + 1), it.value());
    }
    QByteArray out;
    for (auto section = sections.cbegin(); section != sections.cend(); ++section) {
        QByteArray name;
        appendEscapedKey(section.key(), name);
        if (!out.isEmpty())
            out += '\n';
        if (name.isEmpty())
            out += "[General]\n";
        else if (name.compare("general", Qt::CaseInsensitive) == 0)
            out += "[%General]\n";
        else
            out += '[' + name + "]\n";
        for (auto it = section->cbegin(); it != section->cend(); ++it) {
            appendEscapedKey(it.key(), out);
            out += '=';
            appendValue(it.value(), out);
            out += '\n';
        }
    }
    return out;
}

} // namespace kavrotether
