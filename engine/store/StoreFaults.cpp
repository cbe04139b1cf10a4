/*
 * Puts a layer in front of SQLite's default file system (its VFS) so that a hook can make writes
 * and syncs fail. Asking for the layer's name registers it, and a database opened under that name
 * gets files whose methods pass each call on to the real file behind them. Writes, truncations and
 * syncs ask the hook first, and a failure it orders is returned as an SQLite error without
 * touching the real file. The hook is shared by the whole process and looked up at each of these
 * calls, so installing another one also affects files already open.
 */
#include "engine/store/StoreFaults.h"

#include <sqlite3.h>

#include <cerrno>
#include <mutex>

namespace engine {

namespace {

constexpr const char* kLayerName = "yugemi-store";

// A static inside the function is built at its first use, so a hook can be installed while other
// globals are still being set up.
StoreFaults::Hook& installedHook()
{
    static StoreFaults::Hook hook;
    return hook;
}

// A file of the layer: our methods in front, the real file right behind it in the same block.
struct LayerFile {
    // Must stay the first member: SQLite passes a pointer to it, which the methods cast back to
    // LayerFile.
    sqlite3_file base;
    sqlite3_file* real;
    const char* name;  // SQLite keeps the name alive until the file is closed
};

sqlite3_file* real(sqlite3_file* f)
{
    return reinterpret_cast<LayerFile*>(f)->real;
}

// The SQLite result for a failure the hook asked for; SQLITE_OK when it lets the call through.
int injected(sqlite3_file* f, StoreFaults::Operation operation)
{
    const StoreFaults::Hook& hook = installedHook();
    if (!hook) return SQLITE_OK;
    const char* name = reinterpret_cast<LayerFile*>(f)->name;
    // The hook answers with an errno value, 0 letting the call through. SQLite opens some
    // temporary files without a name, and the hook sees those as "".
    int error = hook(operation, name ? name : "");
    if (error == 0) return SQLITE_OK;
    // A full disk and a used-up quota become the same result. Any other error depends on the
    // operation: EIO gives SQLITE_IOERR_WRITE on a write and SQLITE_IOERR_FSYNC on a sync.
    if (error == ENOSPC || error == EDQUOT) return SQLITE_FULL;
    return operation == StoreFaults::Operation::Write ? SQLITE_IOERR_WRITE : SQLITE_IOERR_FSYNC;
}

int layerClose(sqlite3_file* f)
{
    sqlite3_file* r = real(f);
    // The real file has no methods when it was never opened, and then there is nothing to close.
    int rc = r->pMethods ? r->pMethods->xClose(r) : SQLITE_OK;
    f->pMethods = nullptr;
    return rc;
}
// Reads go straight through, as do locks, sizes and shared memory; the hook is not asked about
// them.
int layerRead(sqlite3_file* f, void* out, int amount, sqlite3_int64 offset)
{
    return real(f)->pMethods->xRead(real(f), out, amount, offset);
}
int layerWrite(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset)
{
    if (int rc = injected(f, StoreFaults::Operation::Write)) return rc;
    return real(f)->pMethods->xWrite(real(f), data, amount, offset);
}
int layerTruncate(sqlite3_file* f, sqlite3_int64 size)
{
    // The hook sees a truncation as a write. A full disk keeps its code, while any other failure
    // is changed from the write code to the one SQLite uses for truncation.
    if (int rc = injected(f, StoreFaults::Operation::Write)) return rc == SQLITE_FULL ? rc : SQLITE_IOERR_TRUNCATE;
    return real(f)->pMethods->xTruncate(real(f), size);
}
int layerSync(sqlite3_file* f, int flags)
{
    if (int rc = injected(f, StoreFaults::Operation::Sync)) return rc;
    return real(f)->pMethods->xSync(real(f), flags);
}
int layerFileSize(sqlite3_file* f, sqlite3_int64* size)
{
    return real(f)->pMethods->xFileSize(real(f), size);
}
int layerLock(sqlite3_file* f, int level)
{
    return real(f)->pMethods->xLock(real(f), level);
}
int layerUnlock(sqlite3_file* f, int level)
{
    return real(f)->pMethods->xUnlock(real(f), level);
}
int layerCheckReservedLock(sqlite3_file* f, int* out)
{
    return real(f)->pMethods->xCheckReservedLock(real(f), out);
}
int layerFileControl(sqlite3_file* f, int op, void* arg)
{
    return real(f)->pMethods->xFileControl(real(f), op, arg);
}
int layerSectorSize(sqlite3_file* f)
{
    return real(f)->pMethods->xSectorSize(real(f));
}
int layerDeviceCharacteristics(sqlite3_file* f)
{
    return real(f)->pMethods->xDeviceCharacteristics(real(f));
}
// This and the other shared memory methods serve the write-ahead log. They need no check that the
// real file has them, as methodsFor() offers them only for files of version 2 or later.
int layerShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out)
{
    return real(f)->pMethods->xShmMap(real(f), region, size, extend, out);
}
int layerShmLock(sqlite3_file* f, int offset, int n, int flags)
{
    return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
}
void layerShmBarrier(sqlite3_file* f)
{
    real(f)->pMethods->xShmBarrier(real(f));
}
int layerShmUnmap(sqlite3_file* f, int deleteFlag)
{
    return real(f)->pMethods->xShmUnmap(real(f), deleteFlag);
}
// Memory-mapped access, offered from version 3 on.
int layerFetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out)
{
    return real(f)->pMethods->xFetch(real(f), offset, amount, out);
}
int layerUnfetch(sqlite3_file* f, sqlite3_int64 offset, void* p)
{
    return real(f)->pMethods->xUnfetch(real(f), offset, p);
}

// The methods of a layer file, one table per method version of the real file.
sqlite3_io_methods layerMethods(int version)
{
    // Zeroed, so methods beyond `version` stay null; iVersion tells SQLite not to call them.
    sqlite3_io_methods m{};
    m.iVersion = version;
    m.xClose = layerClose;
    m.xRead = layerRead;
    m.xWrite = layerWrite;
    m.xTruncate = layerTruncate;
    m.xSync = layerSync;
    m.xFileSize = layerFileSize;
    m.xLock = layerLock;
    m.xUnlock = layerUnlock;
    m.xCheckReservedLock = layerCheckReservedLock;
    m.xFileControl = layerFileControl;
    m.xSectorSize = layerSectorSize;
    m.xDeviceCharacteristics = layerDeviceCharacteristics;
    if (version >= 2) {
        m.xShmMap = layerShmMap;
        m.xShmLock = layerShmLock;
        m.xShmBarrier = layerShmBarrier;
        m.xShmUnmap = layerShmUnmap;
    }
    if (version >= 3) {
        m.xFetch = layerFetch;
        m.xUnfetch = layerUnfetch;
    }
    return m;
}

const sqlite3_io_methods* methodsFor(int version)
{
    // Static because open files keep pointing at these tables. A version above 3 gets the third
    // table, so SQLite does not expect methods that are not forwarded here.
    static const sqlite3_io_methods v1 = layerMethods(1), v2 = layerMethods(2), v3 = layerMethods(3);
    return version >= 3 ? &v3 : version == 2 ? &v2 : &v1;
}

sqlite3_vfs* realLayer(sqlite3_vfs* layer)
{
    return static_cast<sqlite3_vfs*>(layer->pAppData);
}

int layerOpen(sqlite3_vfs* layer, const char* name, sqlite3_file* f, int flags, int* outFlags)
{
    auto* file = reinterpret_cast<LayerFile*>(f);
    // The real file begins right after the header, in the room that szOsFile reserved for it.
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    file->name = name;
    // SQLite closes a file only when its methods are set, even after a failed open. They start as
    // null and are set below whenever the real file has some, whatever `rc` says, so that the real
    // close is still reached.
    file->base.pMethods = nullptr;
    int rc = realLayer(layer)->xOpen(realLayer(layer), name, file->real, flags, outFlags);
    if (file->real->pMethods) file->base.pMethods = methodsFor(file->real->pMethods->iVersion);
    return rc;
}

sqlite3_vfs* registeredLayer()
{
    // Static because SQLite keeps the pointer after registration.
    static sqlite3_vfs layer;
    static std::once_flag once;
    std::call_once(once, [] {
        sqlite3_initialize();
        sqlite3_vfs* base = sqlite3_vfs_find(nullptr);
        // The copy brings the version and the path limit of the real layer; the fields that must
        // differ are replaced afterwards, so it has to come first.
        layer = *base;
        // SQLite allocates this many bytes per file. With a header of 24 bytes and a real file of
        // 120, it would be 144.
        layer.szOsFile = static_cast<int>(sizeof(LayerFile)) + base->szOsFile;
        layer.zName = kLayerName;
        layer.pAppData = base;
        // The copied link belongs to SQLite's list of layers, and registration sets it for this
        // one.
        layer.pNext = nullptr;
        layer.xOpen = layerOpen;
        // Everything else is the real layer's own, called with the real layer.
        layer.xDelete = [](sqlite3_vfs* v, const char* n, int sync) {
            return realLayer(v)->xDelete(realLayer(v), n, sync);
        };
        // As with the other forwarders, the real layer is passed instead of `v`, since its
        // functions may rely on their own pAppData.
        layer.xAccess = [](sqlite3_vfs* v, const char* n, int f, int* out) {
            return realLayer(v)->xAccess(realLayer(v), n, f, out);
        };
        layer.xFullPathname = [](sqlite3_vfs* v, const char* n, int size, char* out) {
            return realLayer(v)->xFullPathname(realLayer(v), n, size, out);
        };
        layer.xDlOpen = [](sqlite3_vfs* v, const char* n) { return realLayer(v)->xDlOpen(realLayer(v), n); };
        layer.xDlError = [](sqlite3_vfs* v, int n, char* out) { realLayer(v)->xDlError(realLayer(v), n, out); };
        layer.xDlSym = [](sqlite3_vfs* v, void* h, const char* s) { return realLayer(v)->xDlSym(realLayer(v), h, s); };
        layer.xDlClose = [](sqlite3_vfs* v, void* h) { realLayer(v)->xDlClose(realLayer(v), h); };
        layer.xRandomness = [](sqlite3_vfs* v, int n, char* out) {
            return realLayer(v)->xRandomness(realLayer(v), n, out);
        };
        layer.xSleep = [](sqlite3_vfs* v, int us) { return realLayer(v)->xSleep(realLayer(v), us); };
        layer.xCurrentTime = [](sqlite3_vfs* v, double* out) { return realLayer(v)->xCurrentTime(realLayer(v), out); };
        layer.xGetLastError = [](sqlite3_vfs* v, int n, char* out) {
            return realLayer(v)->xGetLastError(realLayer(v), n, out);
        };
        // This function is optional even in version 2, so a forwarder is set only when there is
        // something to call.
        if (base->iVersion >= 2 && base->xCurrentTimeInt64)
            layer.xCurrentTimeInt64 = [](sqlite3_vfs* v, sqlite3_int64* out) {
                return realLayer(v)->xCurrentTimeInt64(realLayer(v), out);
            };
        if (base->iVersion >= 3) {
            layer.xSetSystemCall = [](sqlite3_vfs* v, const char* n, sqlite3_syscall_ptr p) {
                return realLayer(v)->xSetSystemCall(realLayer(v), n, p);
            };
            layer.xGetSystemCall = [](sqlite3_vfs* v, const char* n) {
                return realLayer(v)->xGetSystemCall(realLayer(v), n);
            };
            layer.xNextSystemCall = [](sqlite3_vfs* v, const char* n) {
                return realLayer(v)->xNextSystemCall(realLayer(v), n);
            };
        }
        // The 0 keeps the default layer as it is: only connections that ask for this one by name
        // go through the hook.
        sqlite3_vfs_register(&layer, 0);
    });
    return &layer;
}

}  // namespace

void StoreFaults::install(Hook hook)
{
    // An empty hook ends the faults, as injected() then lets every call through.
    installedHook() = std::move(hook);
}

const char* StoreFaults::fileLayerName()
{
    // Call this before opening a database with the name: SQLite does not know the layer until it
    // has been registered here.
    return registeredLayer()->zName;
}

}  // namespace engine
