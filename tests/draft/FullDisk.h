/*
 * Puts a thin layer over SQLite's default VFS whose writes can be made to fail on demand. The
 * constructor registers a changed copy of that VFS as the default and has the caller reopen the
 * databases, so their files are opened through it. Each file handle is a small header with the
 * real file's storage right behind it, and each method steps from the header to the real file.
 * SQLite's callbacks are plain functions, so they find the disk through one static pointer, which
 * means one instance at a time.
 */
#pragma once

#include <sqlite3.h>

#include <functional>
#include <utility>

#include <gtest/gtest.h>

// A disk that fills up under the SQLite databases: once Fill is called, every write to their files
// (the database, its journal) fails as a full device answers (SQLITE_FULL), while reads go on; Free
// gives the room back. Only connections opened while it is installed see it: reopen opens the
// test's databases again, here and once more at the end, on the real disk.
class FullDisk {
public:
    // The callback runs again in the destructor, so whatever it captures must outlive this object.
    explicit FullDisk(std::function<void()> reopen) : reopen_(std::move(reopen))
    {
        real_ = sqlite3_vfs_find(nullptr);
        vfs_ = *real_;
        // The link belongs to SQLite's own list of registered VFSes, so the copied value is
        // cleared before registering.
        vfs_.pNext = nullptr;
        vfs_.zName = "fulldisk";
        // SQLite allocates szOsFile bytes for a file handle, so the size covers the header plus
        // the real file placed after it.
        vfs_.szOsFile = int(sizeof(File)) + real_->szOsFile;
        vfs_.xOpen = &FullDisk::open;
        // This must be set before reopen_ runs, because open() reads the real VFS through it.
        current() = this;
        EXPECT_EQ(sqlite3_vfs_register(&vfs_, 1), SQLITE_OK);
        reopen_();
    }
    // The order matters. Writes work again first, so that closing the old connections can finish;
    // the real VFS becomes the default before reopen_, so the new connections land on it. Only
    // then can vfs_ be unregistered and the pointer dropped, since files opened here use both
    // until they are closed.
    ~FullDisk()
    {
        full_ = false;
        sqlite3_vfs_register(real_, 1);
        reopen_();
        sqlite3_vfs_unregister(&vfs_);
        current() = nullptr;
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    void Fill() { full_ = true; }
    void Free() { full_ = false; }

private:
    struct File {
        // This has to stay the first member: SQLite passes a sqlite3_file*, which is cast back to
        // File*.
        sqlite3_file base;
        sqlite3_file* real;
        sqlite3_io_methods methods;
    };

    static FullDisk*& current()
    {
        static FullDisk* disk = nullptr;
        return disk;
    }
    static sqlite3_file* real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }

    static int write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset)
    {
        // The flag is read at each write, so Fill also affects files that are already open. Even a
        // write over existing bytes is refused.
        if (current()->full_)
            return SQLITE_FULL;
        return real(file)->pMethods->xWrite(real(file), data, amount, offset);
    }

    // The file's own methods, with the write going through the disk's state.
    static int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
    {
        File* wrapped = reinterpret_cast<File*>(file);
        wrapped->real = reinterpret_cast<sqlite3_file*>(wrapped + 1);
        sqlite3_vfs* realVfs = current()->real_;
        const int rc = realVfs->xOpen(realVfs, name, wrapped->real, flags, outFlags);
        // A null pMethods tells SQLite that there is nothing to close, so it is passed on. If the
        // real open fails but sets its methods, the wrapper gets methods too and SQLite's xClose
        // reaches the real file.
        if (!wrapped->real->pMethods) {
            wrapped->base.pMethods = nullptr;
            return rc;
        }
        // The table is copied for each file because a VFS may give different files different
        // methods. The copy also keeps iVersion, which forward depends on.
        wrapped->methods = *wrapped->real->pMethods;
        forward(wrapped->methods);
        wrapped->methods.xWrite = &FullDisk::write;
        wrapped->base.pMethods = &wrapped->methods;
        return rc;
    }

    // Every other method of the real file, called on it.
    static void forward(sqlite3_io_methods& m)
    {
        // A copied pointer would take the wrapper for the real file, so each entry is replaced by
        // one that unwraps first. The lambdas capture nothing, which lets them convert to C
        // function pointers.
        m.xClose = [](sqlite3_file* f) { return real(f)->pMethods->xClose(real(f)); };
        m.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) { return real(f)->pMethods->xTruncate(real(f), size); };
        m.xRead = [](sqlite3_file* f, void* d, int n, sqlite3_int64 o) { return real(f)->pMethods->xRead(real(f), d, n, o); };
        m.xSync = [](sqlite3_file* f, int flags) { return real(f)->pMethods->xSync(real(f), flags); };
        m.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) { return real(f)->pMethods->xFileSize(real(f), size); };
        m.xLock = [](sqlite3_file* f, int lock) { return real(f)->pMethods->xLock(real(f), lock); };
        m.xUnlock = [](sqlite3_file* f, int lock) { return real(f)->pMethods->xUnlock(real(f), lock); };
        m.xCheckReservedLock = [](sqlite3_file* f, int* out) { return real(f)->pMethods->xCheckReservedLock(real(f), out); };
        m.xFileControl = [](sqlite3_file* f, int op, void* arg) { return real(f)->pMethods->xFileControl(real(f), op, arg); };
        m.xSectorSize = [](sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); };
        m.xDeviceCharacteristics = [](sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); };
        // The shared memory methods belong to version 2 of the table and xFetch and xUnfetch to
        // version 3. Below those versions SQLite does not call them, so they need no forwarding.
        if (m.iVersion < 2)
            return;
        m.xShmMap = [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
            return real(f)->pMethods->xShmMap(real(f), page, size, extend, out);
        };
        m.xShmLock = [](sqlite3_file* f, int offset, int n, int flags) { return real(f)->pMethods->xShmLock(real(f), offset, n, flags); };
        m.xShmBarrier = [](sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); };
        m.xShmUnmap = [](sqlite3_file* f, int deleteFlag) { return real(f)->pMethods->xShmUnmap(real(f), deleteFlag); };
        if (m.iVersion < 3)
            return;
        m.xFetch = [](sqlite3_file* f, sqlite3_int64 o, int n, void** out) { return real(f)->pMethods->xFetch(real(f), o, n, out); };
        m.xUnfetch = [](sqlite3_file* f, sqlite3_int64 o, void* p) { return real(f)->pMethods->xUnfetch(real(f), o, p); };
    }

    std::function<void()> reopen_;
    sqlite3_vfs* real_;
    sqlite3_vfs vfs_;
    bool full_ = false;
};
