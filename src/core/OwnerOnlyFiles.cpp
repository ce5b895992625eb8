/*
 * Makes a folder or file that only its owner can use, and reports by a bool whether it now stands.
 * prepareFile first makes the file's folder through makeFolder, then creates or opens the name
 * without following a link, and strips group and other bits.
 */
#include "OwnerOnlyFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kavrotether::owneronly {

bool makeFolder(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return true;
    const QString parent = info.absolutePath();
    if (!QDir().mkpath(parent))
        return false;
    // A failed mkdir still succeeds when the folder exists by then, for instance one made
    // meanwhile by another process.
    return QDir().mkdir(info.absoluteFilePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                      | QFileDevice::ExeOwner)
           || QFileInfo(path).isDir();
}

bool prepareFile(const QString &path)
{
    if (!makeFolder(QFileInfo(path).absolutePath()))
        return false;
    const QByteArray name = QFile::encodeName(path);
    // A FIFO under the name is not waited on, and only a regular file is
    // given the mode.
    const int fd = ::open(name.constData(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd < 0)
        return false;
    struct stat st{};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    // Only group or other bits force a change: 0644 becomes 0600, while 0600 needs no fchmod; a
    // failed fchmod makes the result false.
    if (ok && (st.st_mode & 077) != 0)
        ok = ::fchmod(fd, st.st_mode & 0700) == 0;
    ::close(fd);
    return ok;
}

} // namespace kavrotether::owneronly
