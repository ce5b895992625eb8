#pragma once

#include <QString>

#include <dlfcn.h>

namespace kavrotether::test {

// The C library's own function of that name, for a test's stand-in of a
// system call to pass on to.
template<typename Call>
Call cLibrary(const char *name)
{
    return reinterpret_cast<Call>(::dlsym(RTLD_NEXT, name));
}

// A folder whose storage fails as a full disk does (every write refused with
// ENOSPC), as a disk with one block left (the first file written to takes
// it; every write past it, or to any other file, is refused), as a share
// that takes the bytes and refuses the sync (EIO), or as one whose listing
// is refused (EACCES) while its files can be made, or as one turned
// read-only under the files written in it, whose files cannot be removed
// (EACCES), for as long as the object lives. The C library's write and
// fsync are stood in for in the executable that links FaultyStorage.cpp
// (opendir, unlink and unlinkat too); descriptors and paths of files outside
// the folder go to the C library's own.
class FaultyStorage
{
public:
    enum Fault { Full = 1, SyncRefused, Unlistable, Unremovable, LastBlock };
    static constexpr qsizetype kBlockBytes = 4096;
    FaultyStorage(const QString &folder, Fault fault);
    ~FaultyStorage();
    FaultyStorage(const FaultyStorage &) = delete;
    FaultyStorage &operator=(const FaultyStorage &) = delete;
};

} // namespace kavrotether::test
