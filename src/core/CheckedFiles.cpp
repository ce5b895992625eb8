#include "CheckedFiles.h"

#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kavrotether::checkedfiles {

bool openRegularForReading(QFile &file)
{
    // Opening a FIFO without a writer waits in the kernel, and its size and
    // a device's say nothing: the type is judged on the opened descriptor,
    // which is opened without waiting.
    const int fd = ::open(QFile::encodeName(file.fileName()).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat status;
    const int flags = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || flags < 0
        || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0
        || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

namespace {

// Only this program's saves name a file so: one standing beside a file is
// a save its program's end cut short, never a copy the user made.
const QString kTemporaryMark = QStringLiteral(".kvsave-");
constexpr qsizetype kRandomLetters = 6;

bool isAlphanumeric(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

// A name for the temporary of `target` that nothing holds yet: made (an
// empty file of `mode`) and its descriptor returned, or linked to the
// unnamed file `unnamed` when that is given. -1 with errno when none.
int claimTemporaryName(const QString &target, int unnamed, mode_t mode, QByteArray &name)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 16; ++attempt) {
        QString random;
        for (qsizetype i = 0; i < kRandomLetters; ++i)
            random += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))]);
        name = QFile::encodeName(target + kTemporaryMark + random);
        int result = -1;
        if (unnamed < 0)
            result = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        else if (::linkat(AT_FDCWD, ("/proc/self/fd/" + QByteArray::number(unnamed)).constData(), AT_FDCWD,
                          name.constData(), AT_SYMLINK_FOLLOW)
                 == 0)
            result = unnamed;
        if (result >= 0)
            return result;
        if (errno != EEXIST)
            break;
    }
    name.clear(); // another's, or nobody's
    return -1;
}

bool writeAll(int fd, QByteArrayView data)
{
    for (qsizetype done = 0; done < data.size();) {
        const ssize_t written = ::write(fd, data.data() + done, size_t(data.size() - done));
        if (written < 0 && errno != EINTR)
            return false;
        if (written == 0) {
            errno = EIO;
            return false;
        }
        done += qMax<ssize_t>(written, 0);
    }
    return true;
}

} // namespace

bool isTemporaryOf(QStringView name, QStringView fileName)
{
    const qsizetype prefix = fileName.size() + kTemporaryMark.size();
    if (name.size() != prefix + kRandomLetters || !name.startsWith(fileName) // case matters
        || name.sliced(fileName.size(), kTemporaryMark.size()) != kTemporaryMark)
        return false;
    const QStringView random = name.sliced(prefix);
    return std::all_of(random.begin(), random.end(), isAlphanumeric);
}

QString temporariesFilter(const QString &fileName)
{
    return fileName + kTemporaryMark + QString(kRandomLetters, u'?');
}

bool saveWhole(const QString &path, QByteArrayView data, QString *error)
{
    // The file goes in place of what the name leads to: a FIFO, a device
    // or a folder there is not ours to replace.
    struct stat status;
    const bool exists = ::stat(QFile::encodeName(path).constData(), &status) == 0;
    if (exists && !S_ISREG(status.st_mode)) {
        if (error)
            *error = QStringLiteral("not a regular file");
        return false;
    }
    // A link stays a link: the file it leads to is replaced, its
    // temporary beside that file.
    QString target = path;
    for (int depth = 0; depth < 40 && QFileInfo(target).isSymLink(); ++depth)
        target = QFileInfo(target).symLinkTarget();
    const QByteArray destination = QFile::encodeName(target);
    if (exists && ::access(destination.constData(), W_OK) != 0) {
        if (error)
            *error = QStringLiteral("Existing file %1 is not writable").arg(path);
        return false;
    }
    // Where the file system takes an unnamed temporary, a save cut short
    // leaves nothing; elsewhere (exFAT, FUSE) it leaves one of a name only
    // this program makes (the settings' first save of a run removes those).
    // Until the old file's permissions are given, nobody else reads it.
    const mode_t mode = exists ? 0600 : 0666;
    QByteArray temporary;
    int fd = -1;
#ifdef O_TMPFILE
    if (::access("/proc/self/fd", F_OK) == 0)
        fd = ::open(QFile::encodeName(QFileInfo(target).absolutePath()).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC,
                    mode);
#endif
    const bool unnamed = fd >= 0;
    if (!unnamed)
        fd = claimTemporaryName(target, -1, mode, temporary);
    // The old file's permissions, where the file system keeps any.
    if (fd >= 0 && exists)
        (void)::fchmod(fd, status.st_mode & 07777);
    // Storage that reports its refusals only when asked to sync (network
    // shares) is asked here, and again at the close.
    QString reason;
    if (fd < 0 || !writeAll(fd, data) || (::fsync(fd) != 0 && errno != EINVAL)
        || (unnamed && claimTemporaryName(target, fd, mode, temporary) < 0))
        reason = qt_error_string(errno);
    if (fd >= 0 && ::close(fd) != 0 && reason.isEmpty())
        reason = qt_error_string(errno);
    if (reason.isEmpty() && ::rename(temporary.constData(), destination.constData()) == 0)
        return true;
    if (reason.isEmpty())
        reason = qt_error_string(errno);
    if (!temporary.isEmpty())
        ::unlink(temporary.constData());
    if (error)
        *error = reason;
    return false;
}

} // namespace kavrotether::checkedfiles
