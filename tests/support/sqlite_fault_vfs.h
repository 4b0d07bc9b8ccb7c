#pragma once

#include <sqlite3.h>

#include <atomic>
#include <cstdint>

namespace spellspin::test_support {

// SQLite's own way of reaching its failure paths: a file layer over the
// real one, made the default while it lives, so every database the code
// under test opens goes through it. It counts the syncs that reach the disk
// and, when armed, fails writes with SQLITE_IOERR_WRITE as a full or failing
// disk would. One lives at a time.
class SqliteFaultVfs {
public:
    SqliteFaultVfs();
    ~SqliteFaultVfs();
    SqliteFaultVfs(const SqliteFaultVfs&) = delete;
    SqliteFaultVfs& operator=(const SqliteFaultVfs&) = delete;

    // Syncs of any file since the layer was made.
    int64_t syncs() const { return syncs_.load(); }
    // From now on, the writes after the next `allowed` fail, until disarmed.
    void FailWritesAfter(int64_t allowed) { writesLeft_.store(allowed); }
    void Disarm() { writesLeft_.store(-1); }
    // Writes refused since the layer was made.
    int64_t failedWrites() const { return failedWrites_.load(); }

    // For the file methods: whether this write goes through.
    bool TakeWrite();
    void CountSync() { ++syncs_; }
    sqlite3_vfs* real() const { return real_; }

private:
    sqlite3_vfs* real_;
    sqlite3_vfs vfs_{};
    std::atomic<int64_t> syncs_{0};
    std::atomic<int64_t> writesLeft_{-1};
    std::atomic<int64_t> failedWrites_{0};
};

}  // namespace spellspin::test_support
