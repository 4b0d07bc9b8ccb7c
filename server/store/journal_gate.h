#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace spellspin::server {

// The gate one process's SQLite writers pass one at a time (it locks like a
// mutex), and the bound on how far the writes may run ahead of the
// checkpoints' copy into the database file.
//
// A checkpoint round copies and syncs in the time the writer needs to add
// about as many frames again: at a million accounts each score write dirties
// a row's page and a leaderboard page of its own, so the disk, not the
// writer, sets the pace. Left free, the writer runs ahead of the copy, and
// the last checkpoint, inside the writer's pause, has all the difference to
// copy and sync: pauses of 10 to 25 ms. Held back a moment before each
// batch instead, the writer keeps to the copy's pace, the difference stays
// small, and so does the pause; and the batch it then gathers is larger,
// so shared pages (the top of the leaderboard) go into the journal once
// for more writes.
class JournalGate {
public:
    // `behind`: the uncopied frames past which a writer waits; `longest`:
    // how long it waits at most, since a checkpointer that cannot run (another
    // process holds SQLite's checkpoint lock) reports no progress, and a
    // batch should not wait longer than a player notices.
    explicit JournalGate(std::int64_t behind = kBehind, std::chrono::microseconds longest = kLongest);

    void lock() { gate_.lock(); }
    void unlock() { gate_.unlock(); }
    // Waits, at most the longest wait, while the copy is far behind.
    void WaitWhileBehind();

    // The journal's frames after a commit (SQLite's WAL hook reports them).
    void Written(std::int64_t frames);
    // The journal's frames that a checkpoint has copied into the database file.
    void Copied(std::int64_t frames);
    // Uncopied frames as last reported.
    std::int64_t Behind() const;
    // The bound writers wait at, and how long at most: tightened while the
    // journal is about to be started over, so that the pause that does so
    // finds little to copy, and so that a disk that stalls holds up the
    // writes rather than letting the journal grow.
    void HoldBehind(std::int64_t frames, std::chrono::microseconds longest);

    static constexpr std::int64_t kBehind = 512;  // 2 MiB of 4 KiB pages
    static constexpr std::chrono::microseconds kLongest = std::chrono::milliseconds(3);

private:
    std::mutex gate_;
    mutable std::mutex framesMutex_;
    std::condition_variable caughtUp_;
    std::int64_t written_ = 0;
    std::int64_t copied_ = 0;
    std::int64_t behind_;
    std::chrono::microseconds longest_;
};

}  // namespace spellspin::server
