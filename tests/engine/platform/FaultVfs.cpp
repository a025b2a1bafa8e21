/*
 * Puts a thin layer over SQLite's default VFS that can refuse chosen operations. Vfs() copies the
 * default VFS and swaps in our Open, which opens the real file behind ours and hands SQLite the
 * kMethods table. Those methods forward to the real file unless g_fault tells them to fail. The
 * save store goes through this layer only between UseFaultVfs and StopFaultVfs, so both the switch
 * and the fault must be set before the store is opened.
 */
#include "tests/engine/platform/FaultVfs.h"

#include "engine/platform/SaveFile.h"

#include <sqlite3.h>

#include <cstring>

namespace ps::test {
namespace {

constexpr const char* kName = "ps-faults";
// Looked up on each call, not stored per file: DiskFull takes hold at the next write even of an
// open file, while the other two faults matter only to the next open.
Fault g_fault = Fault::None;
sqlite3_vfs* g_real = nullptr;

// Our file record comes first; the real VFS's record follows it in the same allocation.
struct File {
    // Must stay the first member: SQLite passes a sqlite3_file*, and Real() casts that same
    // address back to File*.
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

int Close(sqlite3_file* f) {
    sqlite3_file* r = Real(f);
    return r->pMethods ? r->pMethods->xClose(r) : SQLITE_OK;
}
int Read(sqlite3_file* f, void* out, int n, sqlite3_int64 at) { return Real(f)->pMethods->xRead(Real(f), out, n, at); }
int Write(sqlite3_file* f, const void* in, int n, sqlite3_int64 at) {
    if (g_fault == Fault::DiskFull) return SQLITE_FULL;
    return Real(f)->pMethods->xWrite(Real(f), in, n, at);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) { return Real(f)->pMethods->xTruncate(Real(f), size); }
int Sync(sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); }
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) {
    // The size hint makes the real VFS grow the file itself, past our Write.
    if (g_fault == Fault::DiskFull && op == SQLITE_FCNTL_SIZE_HINT) return SQLITE_FULL;
    return Real(f)->pMethods->xFileControl(Real(f), op, arg);
}
int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    // A full disk cannot give the shared-memory file its pages.
    if (g_fault == Fault::DiskFull && extend) return SQLITE_IOERR_SHMSIZE;
    return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) { return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags); }
void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int deleteFlag) { return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag); }
int Fetch(sqlite3_file* f, sqlite3_int64 at, int n, void** out) { return Real(f)->pMethods->xFetch(Real(f), at, n, out); }
int Unfetch(sqlite3_file* f, sqlite3_int64 at, void* p) { return Real(f)->pMethods->xUnfetch(Real(f), at, p); }

// Version 3 tells SQLite that the shared-memory and the Fetch/Unfetch entries are present. The
// entries are positional and must keep the struct's order.
const sqlite3_io_methods kMethods = {
    3,         Close, Read, Write, Truncate, Sync, FileSize, Lock, Unlock, CheckReservedLock, FileControl,
    SectorSize, DeviceCharacteristics, ShmMap, ShmLock, ShmBarrier, ShmUnmap, Fetch, Unfetch,
};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    File* file = reinterpret_cast<File*>(f);
    // SQLite calls xClose even after a failed open if pMethods is set, so it stays null until the
    // real open has succeeded.
    file->base.pMethods = nullptr;
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    std::memset(file->real, 0, size_t(g_real->szOsFile));
    const bool mainDb = (flags & SQLITE_OPEN_MAIN_DB) != 0;
    if (mainDb && g_fault == Fault::NoPermission) return SQLITE_CANTOPEN;
    // The real VFS then reports read-only through outFlags, which is how SQLite learns it may not
    // write. CREATE has to go too, as it is only valid together with READWRITE.
    if (mainDb && g_fault == Fault::ReadOnly && (flags & SQLITE_OPEN_READWRITE))
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    const int rc = g_real->xOpen(g_real, name, file->real, flags, outFlags);
    if (rc == SQLITE_OK) file->base.pMethods = &kMethods;
    return rc;
}

sqlite3_vfs& Vfs() {
    static sqlite3_vfs vfs = [] {
        g_real = sqlite3_vfs_find(nullptr);
        sqlite3_vfs v = *g_real;
        // SQLite allocates this many bytes per open file, so it must cover our record plus the
        // real one that Open places at file + 1.
        v.szOsFile = int(sizeof(File)) + g_real->szOsFile;
        v.zName = kName;
        v.pNext = nullptr;
        v.xOpen = Open;
        return v;
    }();
    return vfs;
}

} // namespace

void UseFaultVfs() {
    // The 0 keeps SQLite's own VFS the default, so a plain sqlite3_open elsewhere never meets a
    // fault.
    static const bool registered = sqlite3_vfs_register(&Vfs(), 0) == SQLITE_OK;
    (void)registered;
    savefile::SetVfs(kName);
}

void SetFault(Fault fault) { g_fault = fault; }

void StopFaultVfs() {
    g_fault = Fault::None;
    savefile::SetVfs(nullptr);
}

} // namespace ps::test
