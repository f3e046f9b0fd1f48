/*
 * Lays a copy of SQLite's default file layer over the real one. Its open gives SQLite a wrapper
 * that holds the real file, and calls on the wrapper either return an SQLite error code for the
 * current fault or go on to the real file. File calls carry no link to the layer, so they find the
 * fault through one static pointer: only one object may live at a time. Connections opened through
 * it keep using its members and must be closed before it goes.
 */
#pragma once
// A disk that fails on command, under every SQLite connection of the process (the game's and the
// checkpointer's): SQLite's own file layer with faults laid over it, installed as the default
// while an object lives.
#include <sqlite3.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace store_test {

enum class Fault {
    None,
    DiskFull,  // writes and growing the log's shared memory fail, as on a full file system
    IoError,   // reads and writes fail
    ReadOnly,  // the database opens for reading only, as a file the game may not write
};

class FaultyDisk {
public:
    // Entries not replaced here, such as deleting a file, stay those of the default layer. The
    // last argument of the register call makes this layer the default, so code that names no layer
    // gets it without knowing.
    FaultyDisk() {
        real_ = sqlite3_vfs_find(nullptr);
        vfs_ = *real_;
        vfs_.zName = "maca-faulty-disk";
        // SQLite allocates this many bytes for each file it opens: the wrapper first, then the
        // real layer's own file object right behind it.
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
        vfs_.pAppData = this;
        vfs_.xOpen = &open;
        vfs_.xGetLastError = &lastError;
        sqlite3_vfs_register(&vfs_, 1);
        self() = this;
    }
    ~FaultyDisk() {
        sqlite3_vfs_unregister(&vfs_);
        self() = nullptr;
    }
    // SQLite holds the address of vfs_, and pAppData holds this object's, so neither may move.
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;

    // Takes effect from the next call on files already open, except ReadOnly, which is looked at
    // only while a database is being opened.
    void set(Fault f) { fault_ = f; }
    Fault fault() const { return fault_; }

private:
    struct File {
        sqlite3_file base;
        sqlite3_file* real;
    };

    static FaultyDisk*& self() {
        static FaultyDisk* current = nullptr;
        return current;
    }
    // With no object alive there is no fault, and the calls pass through.
    static Fault now() { return self() ? self()->fault_.load() : Fault::None; }
    // The cast holds because base is the first member of File, so both share one address.
    static sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

    static int open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        auto* disk = static_cast<FaultyDisk*>(vfs->pAppData);
        File* f = reinterpret_cast<File*>(file);
        // The real file object starts just past the wrapper, in the extra room that szOsFile asked
        // for.
        f->real = reinterpret_cast<sqlite3_file*>(f + 1);
        // Only the main database is opened for reading; its log and journals keep the flags they
        // came with.
        if (disk->fault_ == Fault::ReadOnly && (flags & SQLITE_OPEN_MAIN_DB)) {
            flags &= ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
            flags |= SQLITE_OPEN_READONLY;
        }
        // The real layer is passed itself, not the copy, whose pAppData now points to this object.
        const int rc = disk->real_->xOpen(disk->real_, name, f->real, flags, outFlags);
        // SQLite closes a file whose pMethods is set even when its open failed, so null has to
        // stay null.
        f->base.pMethods = f->real->pMethods ? &kMethods : nullptr;
        return rc;
    }
    // SQLite asks this for the system's error number behind a failure, so a full disk can be
    // reported as ENOSPC although no system call failed.
    static int lastError(sqlite3_vfs* vfs, int n, char* out) {
        auto* disk = static_cast<FaultyDisk*>(vfs->pAppData);
        if (disk->fault_ == Fault::DiskFull) return ENOSPC;
        if (disk->fault_ == Fault::IoError) return EIO;
        return disk->real_->xGetLastError ? disk->real_->xGetLastError(disk->real_, n, out) : 0;
    }

    static int close(sqlite3_file* f) { return real(f)->pMethods->xClose(real(f)); }
    // A full disk still reads, so what a file holds stays available under DiskFull.
    static int read(sqlite3_file* f, void* buf, int n, sqlite3_int64 at) {
        if (now() == Fault::IoError) return SQLITE_IOERR_READ;
        return real(f)->pMethods->xRead(real(f), buf, n, at);
    }
    static int write(sqlite3_file* f, const void* buf, int n, sqlite3_int64 at) {
        if (now() == Fault::DiskFull) return SQLITE_FULL;
        if (now() == Fault::IoError) return SQLITE_IOERR_WRITE;
        return real(f)->pMethods->xWrite(real(f), buf, n, at);
    }
    static int truncate(sqlite3_file* f, sqlite3_int64 size) {
        if (now() == Fault::IoError) return SQLITE_IOERR_TRUNCATE;
        return real(f)->pMethods->xTruncate(real(f), size);
    }
    static int sync(sqlite3_file* f, int flags) {
        if (now() == Fault::IoError) return SQLITE_IOERR_FSYNC;
        return real(f)->pMethods->xSync(real(f), flags);
    }
    static int fileSize(sqlite3_file* f, sqlite3_int64* size) { return real(f)->pMethods->xFileSize(real(f), size); }
    static int lock(sqlite3_file* f, int level) { return real(f)->pMethods->xLock(real(f), level); }
    static int unlock(sqlite3_file* f, int level) { return real(f)->pMethods->xUnlock(real(f), level); }
    static int reserved(sqlite3_file* f, int* out) { return real(f)->pMethods->xCheckReservedLock(real(f), out); }
    static int control(sqlite3_file* f, int op, void* arg) { return real(f)->pMethods->xFileControl(real(f), op, arg); }
    static int sectorSize(sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); }
    static int device(sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); }
    static int shmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
        // SQLite grows the shared memory by writing to it, which a full disk refuses.
        if (now() == Fault::DiskFull && extend) return SQLITE_IOERR_SHMSIZE;
        if (now() == Fault::IoError) return SQLITE_IOERR_SHMMAP;
        return real(f)->pMethods->xShmMap(real(f), region, size, extend, out);
    }
    static int shmLock(sqlite3_file* f, int offset, int n, int flags) {
        return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
    }
    static void shmBarrier(sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); }
    static int shmUnmap(sqlite3_file* f, int del) { return real(f)->pMethods->xShmUnmap(real(f), del); }
    static int fetch(sqlite3_file* f, sqlite3_int64 at, int n, void** out) {
        return real(f)->pMethods->xFetch(real(f), at, n, out);
    }
    static int unfetch(sqlite3_file* f, sqlite3_int64 at, void* p) {
        return real(f)->pMethods->xUnfetch(real(f), at, p);
    }

    // The entries are matched by position and must keep the order of sqlite3_io_methods. Version 3
    // tells SQLite that the table reaches as far as the shared memory and fetch calls.
    static constexpr sqlite3_io_methods kMethods = {
        3,        &close,      &read,   &write,  &truncate, &sync,       &fileSize, &lock,  &unlock,  &reserved,
        &control, &sectorSize, &device, &shmMap, &shmLock,  &shmBarrier, &shmUnmap, &fetch, &unfetch,
    };

    sqlite3_vfs* real_ = nullptr;
    sqlite3_vfs vfs_{};
    std::atomic<Fault> fault_{Fault::None};
};

}  // namespace store_test
