#include "FaultyStorage.h"

#include <QFile>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <mutex>
#include <unistd.h>

namespace {

std::atomic<int> armed{0};
std::mutex folderLock;
QByteArray faultyFolder; // with its trailing "/"
// The file that took the last block, and how much of it is used.
QByteArray blockOwner;
size_t blockUsed = 0;

// Whether `fd` is a file in the folder while `fault` is armed; its path
// goes to `path`.
bool faulty(int fd, int fault, QByteArray *path = nullptr)
{
    if (armed.load() != fault)
        return false;
    char link[40];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[PATH_MAX];
    // readlink adds no terminating zero, so only `length` bytes are used; a failed lookup gives
    // -1, below the folder's size (it holds at least its "/"), so the descriptor counts as
    // outside.
    const ssize_t length = ::readlink(link, target, sizeof target);
    std::lock_guard<std::mutex> g(folderLock);
    if (path && length > 0)
        *path = QByteArray(target, int(length));
    // The trailing "/" keeps a sibling such as "/tmp/ab/x" from matching the folder "/tmp/a/".
    return length >= faultyFolder.size()
           && std::memcmp(target, faultyFolder.constData(), size_t(faultyFolder.size())) == 0;
}

// The first file in the folder to be written owns the block: writes of 3000 and 1096 bytes to it
// pass (4096 in all), a further 1-byte write is refused, and any write to another file is refused.
// A refused write adds nothing, so a smaller one may still fit.
bool beyondLastBlock(int fd, size_t size)
{
    QByteArray path;
    if (!faulty(fd, kavrotether::test::FaultyStorage::LastBlock, &path))
        return false;
    std::lock_guard<std::mutex> g(folderLock);
    if (blockOwner.isEmpty())
        blockOwner = path;
    if (path != blockOwner || blockUsed + size > size_t(kavrotether::test::FaultyStorage::kBlockBytes))
        return true;
    blockUsed += size;
    return false;
}

using kavrotether::test::cLibrary;

} // namespace

extern "C" ssize_t write(int fd, const void *data, size_t size)
{
    if (faulty(fd, kavrotether::test::FaultyStorage::Full) || beyondLastBlock(fd, size)) {
        errno = ENOSPC;
        return -1;
    }
    static const auto call = cLibrary<ssize_t (*)(int, const void *, size_t)>("write");
    return call(fd, data, size);
}

extern "C" int fsync(int fd)
{
    if (faulty(fd, kavrotether::test::FaultyStorage::SyncRefused)) {
        errno = EIO;
        return -1;
    }
    static const auto call = cLibrary<int (*)(int)>("fsync");
    return call(fd);
}

extern "C" DIR *opendir(const char *name)
{
    // The name gets a "/" so that the folder itself is refused, as well as any folder under it.
    if (armed.load() == kavrotether::test::FaultyStorage::Unlistable) {
        std::lock_guard<std::mutex> g(folderLock);
        const QByteArray path = QByteArray(name) + '/';
        if (path.startsWith(faultyFolder)) {
            errno = EACCES;
            return nullptr;
        }
    }
    static const auto call = cLibrary<DIR *(*)(const char *)>("opendir");
    return call(name);
}

namespace {

bool unremovable(const char *path)
{
    if (armed.load() != kavrotether::test::FaultyStorage::Unremovable)
        return false;
    std::lock_guard<std::mutex> g(folderLock);
    return QByteArray(path).startsWith(faultyFolder);
}

} // namespace

extern "C" int unlink(const char *path) noexcept
{
    if (unremovable(path)) {
        errno = EACCES;
        return -1;
    }
    static const auto call = cLibrary<int (*)(const char *)>("unlink");
    return call(path);
}

extern "C" int unlinkat(int dir, const char *name, int flags) noexcept
{
    char link[40];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", dir);
    char folder[PATH_MAX];
    // A relative name is joined to the path behind `dir`; where that link cannot be read, the name
    // is tested as it stands.
    const ssize_t length = name[0] == '/' ? 0 : ::readlink(link, folder, sizeof folder - 1);
    if (unremovable((QByteArray(folder, qMax<ssize_t>(length, 0)) + (length > 0 ? "/" : "") + name).constData())) {
        errno = EACCES;
        return -1;
    }
    static const auto call = cLibrary<int (*)(int, const char *, int)>("unlinkat");
    return call(dir, name, flags);
}

namespace kavrotether::test {

FaultyStorage::FaultyStorage(const QString &folder, Fault fault)
{
    {
        std::lock_guard<std::mutex> g(folderLock);
        faultyFolder = QFile::encodeName(folder) + '/';
        blockOwner.clear();
        blockUsed = 0;
    }
    armed.store(fault);
}

FaultyStorage::~FaultyStorage()
{
    armed.store(0);
}

} // namespace kavrotether::test
