/*
 * Puts a layer between SQLite and its real file system that can make writes fail and counts syncs.
 * Constructing it registers the layer as SQLite's default VFS, so databases opened afterwards
 * without naming another VFS go through Open, which opens the real file behind the layer's own.
 * Write first asks TakeWrite whether it may go on, Sync is counted, and the other file methods
 * pass straight through. The layer must outlive the connections opened through it, since their
 * files still call into it.
 */
#include "support/sqlite_fault_vfs.h"

#include <stdexcept>

namespace spellspin::test_support {

namespace {

// Write and Sync receive only the file, not the VFS, so they find the layer here. The constructor
// sets it and the destructor clears it.
SqliteFaultVfs* active = nullptr;

// A file of the layer: its own methods first, then the real file's space.
struct FaultFile {
    // Must stay first: SQLite hands back a pointer to this member, and Real casts it to the whole
    // FaultFile.
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<FaultFile*>(file)->real; }

int Close(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }
int Read(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
    return Real(f)->pMethods->xRead(Real(f), buffer, amount, offset);
}
int Write(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
    if (!active->TakeWrite()) {
        // The real file is not touched, so a refused write leaves no partial data behind.
        return SQLITE_IOERR_WRITE;
    }
    return Real(f)->pMethods->xWrite(Real(f), buffer, amount, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) { return Real(f)->pMethods->xTruncate(Real(f), size); }
int Sync(sqlite3_file* f, int flags) {
    // Counted before the real call, so a sync that then fails is included.
    active->CountSync();
    return Real(f)->pMethods->xSync(Real(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); }
int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
    return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int remove) { return Real(f)->pMethods->xShmUnmap(Real(f), remove); }

// Version 2: the WAL's shared memory is passed through, memory mapping is
// left out, so every page goes through Read and Write.
const sqlite3_io_methods kMethods = {2,
                                     Close,
                                     Read,
                                     Write,
                                     Truncate,
                                     Sync,
                                     FileSize,
                                     Lock,
                                     Unlock,
                                     CheckReservedLock,
                                     FileControl,
                                     SectorSize,
                                     DeviceCharacteristics,
                                     ShmMap,
                                     ShmLock,
                                     ShmBarrier,
                                     ShmUnmap,
                                     nullptr,
                                     nullptr};

int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto* shim = static_cast<SqliteFaultVfs*>(vfs->pAppData);
    auto* faultFile = reinterpret_cast<FaultFile*>(file);
    // SQLite allocates szOsFile bytes for each file, and the real file's object starts right after
    // FaultFile. If FaultFile takes 16 bytes and the real object 120, SQLite allocates 136 and the
    // real one begins at byte 16.
    faultFile->real = reinterpret_cast<sqlite3_file*>(faultFile + 1);
    faultFile->base.pMethods = nullptr;
    const int code = shim->real()->xOpen(shim->real(), name, faultFile->real, flags, outFlags);
    // SQLite calls xClose whenever pMethods is set, even after a failed open. Following the real
    // file's choice means it is closed exactly when it expects to be.
    if (faultFile->real->pMethods != nullptr) {
        faultFile->base.pMethods = &kMethods;
    }
    return code;
}

// The real VFS must be passed to its own methods in place of the layer's, because they may read
// their own pAppData.
sqlite3_vfs* RealOf(sqlite3_vfs* vfs) { return static_cast<SqliteFaultVfs*>(vfs->pAppData)->real(); }

int Delete(sqlite3_vfs* vfs, const char* name, int syncDir) { return RealOf(vfs)->xDelete(RealOf(vfs), name, syncDir); }
int Access(sqlite3_vfs* vfs, const char* name, int flags, int* out) {
    return RealOf(vfs)->xAccess(RealOf(vfs), name, flags, out);
}
int FullPathname(sqlite3_vfs* vfs, const char* name, int size, char* out) {
    return RealOf(vfs)->xFullPathname(RealOf(vfs), name, size, out);
}
int Randomness(sqlite3_vfs* vfs, int size, char* out) { return RealOf(vfs)->xRandomness(RealOf(vfs), size, out); }
int Sleep(sqlite3_vfs* vfs, int micros) { return RealOf(vfs)->xSleep(RealOf(vfs), micros); }
int CurrentTime(sqlite3_vfs* vfs, double* out) { return RealOf(vfs)->xCurrentTime(RealOf(vfs), out); }
int LastError(sqlite3_vfs* vfs, int size, char* out) { return RealOf(vfs)->xGetLastError(RealOf(vfs), size, out); }
int CurrentTimeInt64(sqlite3_vfs* vfs, sqlite3_int64* out) {
    return RealOf(vfs)->xCurrentTimeInt64(RealOf(vfs), out);
}

}  // namespace

// The default VFS is looked up before this layer is registered; afterwards the same call would
// return the layer itself.
SqliteFaultVfs::SqliteFaultVfs() : real_(sqlite3_vfs_find(nullptr)) {
    if (active != nullptr || real_ == nullptr) {
        throw std::logic_error("one SQLite fault layer at a time, over a real one");
    }
    // SQLite reads xCurrentTimeInt64 only from version 2 on.
    vfs_.iVersion = 2;
    // Room for both objects that Open lays out one behind the other.
    vfs_.szOsFile = static_cast<int>(sizeof(FaultFile)) + real_->szOsFile;
    vfs_.mxPathname = real_->mxPathname;
    vfs_.zName = "spellspin-faults";
    vfs_.pAppData = this;
    vfs_.xOpen = Open;
    vfs_.xDelete = Delete;
    vfs_.xAccess = Access;
    vfs_.xFullPathname = FullPathname;
    vfs_.xRandomness = Randomness;
    vfs_.xSleep = Sleep;
    vfs_.xCurrentTime = CurrentTime;
    vfs_.xGetLastError = LastError;
    vfs_.xCurrentTimeInt64 = CurrentTimeInt64;
    // Set before registering, so that a file opened through the layer finds it in place.
    active = this;
    sqlite3_vfs_register(&vfs_, 1);
}

SqliteFaultVfs::~SqliteFaultVfs() {
    sqlite3_vfs_unregister(&vfs_);
    // Registering the real VFS again with 1 makes it the default explicitly, instead of leaving
    // the choice to SQLite.
    sqlite3_vfs_register(real_, 1);
    active = nullptr;
}

// A negative count means no limit, zero means that writes fail, and a positive count is how many
// may still succeed. Starting from 2, two writes pass and leave 0; the third fails, is counted in
// failedWrites_, and so does each one after it until the count is changed.
bool SqliteFaultVfs::TakeWrite() {
    int64_t left = writesLeft_.load();
    while (left >= 0) {
        if (left == 0) {
            ++failedWrites_;
            return false;
        }
        // When another thread changed the count first, the exchange fails and loads the new value
        // into `left`, and the loop judges it again. Two threads therefore cannot both take the
        // last write.
        if (writesLeft_.compare_exchange_weak(left, left - 1)) {
            return true;
        }
    }
    return true;
}

}  // namespace spellspin::test_support
