/*
 * Puts a layer over SQLite's default file system so that a successful sync of the save or its
 * journals also stores the save in the browser. install() copies the default VFS, registers the
 * copy as the new default and keeps the original in pAppData, where base() finds it. layerOpen()
 * then wraps each file opened through the layer in a SaveFile, whose method table hands the calls
 * to the real file; only saveSync() and saveClose() do more than that. Other databases pass
 * through the same wrapper without reaching the browser's storage.
 */
#include "platform/web/BrowserSave.h"

#include <emscripten.h>
#include <sqlite3.h>

#include <cstring>

namespace {

// Writes the save file and its journal to the browser's storage and waits for the browser to
// confirm; 0 when stored, 1 when the storage is full, 2 when it refused for another reason.
// The page's loader (shell.js) keeps the store open as `Module.saveStorage`.
EM_ASYNC_JS(int, storeSaveInBrowser, (const char* path), {
    const file = UTF8ToString(path);
    return await Module.saveStorage.write(file);
});

constexpr const char* kLayerName = "yugemi-browser";

// Header of one open file. SQLite allocates szOsFile bytes and passes them around as a
// sqlite3_file*, so `base` must stay the first member for the casts to hold. The real file's own
// structure lies right behind this one in the same block.
struct SaveFile {
    sqlite3_file base;
    sqlite3_file* real;
    bool isSave;  // the save itself or one of its journals
};

sqlite3_file* real(sqlite3_file* f)
{
    return reinterpret_cast<SaveFile*>(f)->real;
}

// Takes the save's path alone or followed by a dash: "/save/save.db" and "/save/save.db-journal"
// match, "/save/save.db2" does not. SQLite opens temporary files with a null name.
bool namesSave(const char* name)
{
    if (!name) return false;
    size_t n = std::strlen(browser_save::kSavePath);
    return std::strncmp(name, browser_save::kSavePath, n) == 0 && (name[n] == '\0' || name[n] == '-');
}

// The real sync runs first, and if it fails the browser's storage is left alone. A journal's sync
// passes the save's path too, as the store takes both files together. Any answer but 0 turns into
// an SQLite error, which is what makes the commit fail.
int saveSync(sqlite3_file* f, int flags)
{
    int rc = real(f)->pMethods->xSync(real(f), flags);
    if (rc != SQLITE_OK || !reinterpret_cast<SaveFile*>(f)->isSave) return rc;
    switch (storeSaveInBrowser(browser_save::kSavePath)) {
        case 0:
            return SQLITE_OK;
        case 1:
            return SQLITE_FULL;
        default:
            return SQLITE_IOERR_FSYNC;
    }
}

int saveClose(sqlite3_file* f)
{
    sqlite3_file* r = real(f);
    int rc = r->pMethods ? r->pMethods->xClose(r) : SQLITE_OK;
    // A file without methods counts as closed to SQLite. The block itself is SQLite's, so nothing
    // is freed here.
    f->pMethods = nullptr;
    return rc;
}

// Every other method is the real file's, called with the real file.
#define FORWARD(name, signature, call)  \
    int name signature                  \
    {                                   \
        return real(f)->pMethods->call; \
    }
FORWARD(fwdRead, (sqlite3_file * f, void* out, int n, sqlite3_int64 off), xRead(real(f), out, n, off))
FORWARD(fwdWrite, (sqlite3_file * f, const void* d, int n, sqlite3_int64 off), xWrite(real(f), d, n, off))
FORWARD(fwdTruncate, (sqlite3_file * f, sqlite3_int64 size), xTruncate(real(f), size))
FORWARD(fwdFileSize, (sqlite3_file * f, sqlite3_int64* size), xFileSize(real(f), size))
FORWARD(fwdLock, (sqlite3_file * f, int level), xLock(real(f), level))
FORWARD(fwdUnlock, (sqlite3_file * f, int level), xUnlock(real(f), level))
FORWARD(fwdCheckReserved, (sqlite3_file * f, int* out), xCheckReservedLock(real(f), out))
FORWARD(fwdFileControl, (sqlite3_file * f, int op, void* arg), xFileControl(real(f), op, arg))
FORWARD(fwdSectorSize, (sqlite3_file * f), xSectorSize(real(f)))
FORWARD(fwdDevice, (sqlite3_file * f), xDeviceCharacteristics(real(f)))
FORWARD(fwdShmMap, (sqlite3_file * f, int r, int s, int e, void volatile** out), xShmMap(real(f), r, s, e, out))
FORWARD(fwdShmLock, (sqlite3_file * f, int off, int n, int fl), xShmLock(real(f), off, n, fl))
FORWARD(fwdShmUnmap, (sqlite3_file * f, int del), xShmUnmap(real(f), del))
FORWARD(fwdFetch, (sqlite3_file * f, sqlite3_int64 off, int n, void** out), xFetch(real(f), off, n, out))
FORWARD(fwdUnfetch, (sqlite3_file * f, sqlite3_int64 off, void* p), xUnfetch(real(f), off, p))
#undef FORWARD
void fwdShmBarrier(sqlite3_file* f)
{
    // Returns nothing, so the macro above, whose functions return int, cannot make it.
    real(f)->pMethods->xShmBarrier(real(f));
}

// Gives the wrapper the same interface version as the real file, because SQLite reads iVersion to
// decide whether the shared-memory (2) and fetch (3) methods may be called. Version 1 uses slot 0,
// 2 slot 1, and 3 or more slot 2; files of one version share a table, which each open refills with
// the same values.
const sqlite3_io_methods* forwardingMethods(int version)
{
    static sqlite3_io_methods tables[3];
    sqlite3_io_methods& m = tables[version >= 3 ? 2 : version - 1];
    m.iVersion = version;
    m.xClose = saveClose;
    m.xRead = fwdRead;
    m.xWrite = fwdWrite;
    m.xTruncate = fwdTruncate;
    m.xSync = saveSync;
    m.xFileSize = fwdFileSize;
    m.xLock = fwdLock;
    m.xUnlock = fwdUnlock;
    m.xCheckReservedLock = fwdCheckReserved;
    m.xFileControl = fwdFileControl;
    m.xSectorSize = fwdSectorSize;
    m.xDeviceCharacteristics = fwdDevice;
    if (version >= 2) {
        m.xShmMap = fwdShmMap;
        m.xShmLock = fwdShmLock;
        m.xShmBarrier = fwdShmBarrier;
        m.xShmUnmap = fwdShmUnmap;
    }
    if (version >= 3) {
        m.xFetch = fwdFetch;
        m.xUnfetch = fwdUnfetch;
    }
    return &m;
}

sqlite3_vfs* base(sqlite3_vfs* layer)
{
    return static_cast<sqlite3_vfs*>(layer->pAppData);
}

int layerOpen(sqlite3_vfs* layer, const char* name, sqlite3_file* f, int flags, int* outFlags)
{
    auto* file = reinterpret_cast<SaveFile*>(f);
    // The room behind the header, which install() adds to szOsFile.
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    file->isSave = namesSave(name);
    file->base.pMethods = nullptr;
    int rc = base(layer)->xOpen(base(layer), name, file->real, flags, outFlags);
    // SQLite calls xClose even after a failed open if pMethods is set. So the wrapper gets methods
    // exactly when the real file has them, and a half-opened real file is still closed.
    if (file->real->pMethods) file->base.pMethods = forwardingMethods(file->real->pMethods->iVersion);
    return rc;
}

}  // namespace

namespace browser_save {

// The VFS is static because SQLite keeps the pointer after registration. A second run would find
// this layer as the default and make it forward to itself without end, hence the guard.
void install()
{
    static sqlite3_vfs layer;
    static bool installed = false;
    if (installed) return;
    installed = true;
    sqlite3_initialize();
    sqlite3_vfs* real = sqlite3_vfs_find(nullptr);
    // The copy keeps the fields not set below, such as the longest path length. The forwarders
    // pass base(v), not the layer, so that the real VFS sees its own pAppData.
    layer = *real;
    layer.szOsFile = static_cast<int>(sizeof(SaveFile)) + real->szOsFile;
    layer.zName = kLayerName;
    layer.pAppData = real;
    layer.pNext = nullptr;
    layer.xOpen = layerOpen;
    layer.xDelete = [](sqlite3_vfs* v, const char* n, int sync) { return base(v)->xDelete(base(v), n, sync); };
    layer.xAccess = [](sqlite3_vfs* v, const char* n, int f, int* out) { return base(v)->xAccess(base(v), n, f, out); };
    layer.xFullPathname = [](sqlite3_vfs* v, const char* n, int size, char* out) {
        return base(v)->xFullPathname(base(v), n, size, out);
    };
    layer.xDlOpen = [](sqlite3_vfs* v, const char* n) { return base(v)->xDlOpen(base(v), n); };
    layer.xDlError = [](sqlite3_vfs* v, int n, char* out) { base(v)->xDlError(base(v), n, out); };
    layer.xDlSym = [](sqlite3_vfs* v, void* h, const char* s) { return base(v)->xDlSym(base(v), h, s); };
    layer.xDlClose = [](sqlite3_vfs* v, void* h) { base(v)->xDlClose(base(v), h); };
    layer.xRandomness = [](sqlite3_vfs* v, int n, char* out) { return base(v)->xRandomness(base(v), n, out); };
    layer.xSleep = [](sqlite3_vfs* v, int us) { return base(v)->xSleep(base(v), us); };
    layer.xCurrentTime = [](sqlite3_vfs* v, double* out) { return base(v)->xCurrentTime(base(v), out); };
    layer.xGetLastError = [](sqlite3_vfs* v, int n, char* out) { return base(v)->xGetLastError(base(v), n, out); };
    if (real->iVersion >= 2 && real->xCurrentTimeInt64)
        layer.xCurrentTimeInt64 = [](sqlite3_vfs* v, sqlite3_int64* out) {
            return base(v)->xCurrentTimeInt64(base(v), out);
        };
    layer.xSetSystemCall = nullptr;
    layer.xGetSystemCall = nullptr;
    layer.xNextSystemCall = nullptr;
    // The system call hooks cleared above belong to version 3, so the layer declares at most
    // version 2.
    if (layer.iVersion > 2) layer.iVersion = 2;
    sqlite3_vfs_register(&layer, 1);
}

}  // namespace browser_save
