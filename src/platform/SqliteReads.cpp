#include "SqliteReads.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <sqlite3.h>

namespace {

// A file opened through the layer; SQLite's own file follows it in the same allocation.
struct LayerFile {
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_file* RealFile(sqlite3_file* file) {
    return reinterpret_cast<LayerFile*>(file)->real;
}

// A method of the file handed on to SQLite's own file as it stands.
template <auto Method> struct FileCall;
template <class R, class... Args, R (*sqlite3_io_methods::*Method)(sqlite3_file*, Args...)>
struct FileCall<Method> {
    static R Call(sqlite3_file* file, Args... args) {
        sqlite3_file* real = RealFile(file);
        return (real->pMethods->*Method)(real, args...);
    }
};

// SQLite's unix file access tells a read the system refused with EIO (or ENXIO, ERANGE) as
// SQLITE_IOERR_CORRUPTFS, which SQLite then reports as damage of the database: the layer hands it
// back as the read error it is.
int Read(sqlite3_file* file, void* data, int size, sqlite3_int64 offset) {
    const int rc = FileCall<&sqlite3_io_methods::xRead>::Call(file, data, size, offset);
    return rc == SQLITE_IOERR_CORRUPTFS ? SQLITE_IOERR_READ : rc;
}

// The methods of a layered file whose own methods are of the given version (1 to 3).
const sqlite3_io_methods* MethodsOf(int version) {
    static const std::array<sqlite3_io_methods, 3> methods = [] {
        std::array<sqlite3_io_methods, 3> made{};
        for (int v = 1; v <= 3; ++v) {
            sqlite3_io_methods& m = made[static_cast<std::size_t>(v - 1)];
            m.iVersion = v;
            m.xClose = FileCall<&sqlite3_io_methods::xClose>::Call;
            m.xRead = Read;
            m.xWrite = FileCall<&sqlite3_io_methods::xWrite>::Call;
            m.xTruncate = FileCall<&sqlite3_io_methods::xTruncate>::Call;
            m.xSync = FileCall<&sqlite3_io_methods::xSync>::Call;
            m.xFileSize = FileCall<&sqlite3_io_methods::xFileSize>::Call;
            m.xLock = FileCall<&sqlite3_io_methods::xLock>::Call;
            m.xUnlock = FileCall<&sqlite3_io_methods::xUnlock>::Call;
            m.xCheckReservedLock = FileCall<&sqlite3_io_methods::xCheckReservedLock>::Call;
            m.xFileControl = FileCall<&sqlite3_io_methods::xFileControl>::Call;
            m.xSectorSize = FileCall<&sqlite3_io_methods::xSectorSize>::Call;
            m.xDeviceCharacteristics = FileCall<&sqlite3_io_methods::xDeviceCharacteristics>::Call;
            if (v >= 2) {
                m.xShmMap = FileCall<&sqlite3_io_methods::xShmMap>::Call;
                m.xShmLock = FileCall<&sqlite3_io_methods::xShmLock>::Call;
                m.xShmBarrier = FileCall<&sqlite3_io_methods::xShmBarrier>::Call;
                m.xShmUnmap = FileCall<&sqlite3_io_methods::xShmUnmap>::Call;
            }
            if (v >= 3) {
                m.xFetch = FileCall<&sqlite3_io_methods::xFetch>::Call;
                m.xUnfetch = FileCall<&sqlite3_io_methods::xUnfetch>::Call;
            }
        }
        return made;
    }();
    return &methods[static_cast<std::size_t>(std::clamp(version, 1, 3) - 1)];
}

sqlite3_vfs* RealAccess(sqlite3_vfs* vfs) {
    return static_cast<sqlite3_vfs*>(vfs->pAppData);
}

int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto* layered = reinterpret_cast<LayerFile*>(file);
    layered->base.pMethods = nullptr;
    layered->real = reinterpret_cast<sqlite3_file*>(layered + 1);
    sqlite3_vfs* real = RealAccess(vfs);
    const int rc = real->xOpen(real, name, layered->real, flags, outFlags);
    if (rc == SQLITE_OK && layered->real->pMethods != nullptr)
        layered->base.pMethods = MethodsOf(layered->real->pMethods->iVersion);
    return rc;
}

// A method of the file access handed on to SQLite's own.
template <auto Method> struct AccessCall;
template <class R, class... Args, R (*sqlite3_vfs::*Method)(sqlite3_vfs*, Args...)>
struct AccessCall<Method> {
    static R Call(sqlite3_vfs* vfs, Args... args) {
        sqlite3_vfs* real = RealAccess(vfs);
        return (real->*Method)(real, args...);
    }
    // Sets the method of layer where SQLite's own access has it.
    static void Set(sqlite3_vfs& layer, const sqlite3_vfs& real) {
        layer.*Method = real.*Method != nullptr ? Call : nullptr;
    }
};

// The layer over the file access named realName (nullptr: the default), registered as name.
void Install(sqlite3_vfs& layer, const char* realName, const char* name, bool makeDefault) {
    sqlite3_vfs* real = sqlite3_vfs_find(realName);
    if (real == nullptr)
        return;
    layer = sqlite3_vfs{};
    layer.iVersion = real->iVersion;
    layer.szOsFile = static_cast<int>(sizeof(LayerFile)) + real->szOsFile;
    layer.mxPathname = real->mxPathname;
    layer.zName = name;
    layer.pAppData = real;
    layer.xOpen = Open;
    AccessCall<&sqlite3_vfs::xDelete>::Set(layer, *real);
    AccessCall<&sqlite3_vfs::xAccess>::Set(layer, *real);
    AccessCall<&sqlite3_vfs::xFullPathname>::Set(layer, *real);
    AccessCall<&sqlite3_vfs::xDlOpen>::Set(layer, *real);
    AccessCall<&sqlite3_vfs::xDlError>::Set(layer, *real);
    AccessCall<&sqlite3_vfs::xDlSym>::Set(layer, *real);
    AccessCall<&sqlite3_vfs::xDlClose>::Set(layer, *real);
    AccessCall<&sqlite3_vfs::xRandomness>::Set(layer, *real);
    AccessCall<&sqlite3_vfs::xSleep>::Set(layer, *real);
    AccessCall<&sqlite3_vfs::xCurrentTime>::Set(layer, *real);
    AccessCall<&sqlite3_vfs::xGetLastError>::Set(layer, *real);
    if (real->iVersion >= 2)
        AccessCall<&sqlite3_vfs::xCurrentTimeInt64>::Set(layer, *real);
    if (real->iVersion >= 3) {
        AccessCall<&sqlite3_vfs::xSetSystemCall>::Set(layer, *real);
        AccessCall<&sqlite3_vfs::xGetSystemCall>::Set(layer, *real);
        AccessCall<&sqlite3_vfs::xNextSystemCall>::Set(layer, *real);
    }
    if (sqlite3_vfs_register(&layer, makeDefault ? 1 : 0) != SQLITE_OK)
        layer.zName = nullptr;
}

sqlite3_vfs defaultLayer{};
sqlite3_vfs noLockLayer{};
std::once_flag installed;

} // namespace

void TellSqliteReadErrorsApart() {
    std::call_once(installed, [] {
        Install(defaultLayer, nullptr, "unix-reads-told", true);
        Install(noLockLayer, "unix-none", "unix-none-reads-told", false);
    });
}

const char* SqliteNoLockFileAccess() {
    TellSqliteReadErrorsApart();
    return noLockLayer.zName != nullptr ? noLockLayer.zName : "unix-none";
}
