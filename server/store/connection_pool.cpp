#include "server/store/connection_pool.h"

#include <chrono>
#include <optional>
#include <random>
#include <string_view>

#include "server/store/migrations.h"
#include "server/store/postgres_database.h"
#include "server/store/sqlite_database.h"

namespace spellspin::server {

namespace {

constexpr auto kCheckpointInterval = std::chrono::milliseconds(20);
constexpr std::int64_t kMaxJournalFrames = 4096;  // 16 MiB of 4 KiB pages
// Before the writer's pause, the writers are held this close (0.25 MiB), for
// at most this many rounds; and a round that found more than this to copy is
// followed at once by the next.
constexpr std::int64_t kFramesForThePause = 64;
constexpr int kCatchUpRounds = 4;
// How long a batch waits at most for those rounds: as long as it waits
// anyway while the disk keeps up; but once the journal has passed a quarter
// as much again (the disk stalls under other work), until they have caught
// up, as a write waits for another process's (see WaitWhileBusy), so that
// the journal stays bounded however slow the disk.
constexpr auto kLongestCatchUpWait = JournalGate::kLongest;
constexpr std::int64_t kStalledJournalFrames = kMaxJournalFrames * 5 / 4;
constexpr auto kLongestStalledWait = std::chrono::seconds(1);
// A second for a statement, 1.3 s for a connection or any answer at all, so a request meets "server busy" within two seconds of an
// outage (see PostgresLimits).
constexpr auto kAnswerTime = std::chrono::milliseconds(1000);
// How often the pool asks a server that stopped answering whether it is back,
// and how long it waits for the answer: longer than a request may, since no
// player waits on it and, on a link that loses packets, a new session's
// several round trips may take a retransmission or two.
constexpr auto kReachInterval = std::chrono::milliseconds(200);
constexpr auto kReachAnswerTime = std::chrono::milliseconds(3000);

// Random, so no two pools of one run share one (2^-64 for any two).
std::uint64_t NewSerial() {
    std::random_device device;
    std::uint64_t serial = 0;
    while (serial == 0) {
        serial = (std::uint64_t{device()} << 32) | device();
    }
    return serial;
}

// The connection this thread used last, and the pool it belongs to.
struct ThreadConnection {
    std::uint64_t pool = 0;
    Database* database = nullptr;
};

}  // namespace

ConnectionPool::ConnectionPool(std::string location, Logger* log)
    : location_(std::move(location)),
      dialect_(IsPostgresUri(location_) ? Dialect::Postgres : Dialect::Sqlite),
      log_(log),
      serial_(NewSerial()) {
    if (dialect_ == Dialect::Sqlite) {
        // SQLite's memory statistics take one process-wide mutex on every
        // allocation, which request threads would queue on; nothing reads
        // them. This only takes effect before SQLite's first use in the process.
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    }
    // A migration may take longer than a request may wait.
    Migrate(*Open(false));
    if (dialect_ == Dialect::Sqlite) {
        databaseFile_.emplace(location_);
        checkpointer_ = std::thread([this] { Checkpoint(); });
    } else {
        reachWatcher_ = std::thread([this] { WatchReach(); });
    }
}

ConnectionPool::~ConnectionPool() {
    {
        std::lock_guard lock(stopMutex_);
        stopping_ = true;
    }
    stop_.notify_all();
    if (checkpointer_.joinable()) {
        checkpointer_.join();
    }
    if (reachWatcher_.joinable()) {
        reachWatcher_.join();
    }
}

std::unique_ptr<Database> ConnectionPool::Open(bool bounded) {
    if (dialect_ == Dialect::Postgres) {
        return std::make_unique<PostgresDatabase>(
            location_, bounded ? PostgresLimits{kAnswerTime, &reach_} : PostgresLimits{});
    }
    return std::make_unique<SqliteDatabase>(location_, writeGate_);
}

// While the server is not answering, a fresh connection asks it a short
// question a few times a second; the first answer lets every request thread
// use the database again.
void ConnectionPool::WatchReach() {
    std::unique_lock lock(stopMutex_);
    std::optional<std::chrono::steady_clock::time_point> since;
    while (!stop_.wait_for(lock, kReachInterval, [this] { return stopping_; })) {
        if (!reach_.down()) {
            continue;
        }
        const auto now = std::chrono::steady_clock::now();
        if (!since) {
            since = now;
            if (log_ != nullptr) {
                log_->Warn("the PostgreSQL server is not answering; requests that need it are answered "
                           "\"server busy\" until it does");
            }
        }
        lock.unlock();
        try {
            PostgresDatabase probe(location_, PostgresLimits{kReachAnswerTime, nullptr});
            probe.Run("SELECT 1");
            reach_.MarkUp();
            if (log_ != nullptr) {
                const auto tenths = std::chrono::duration_cast<std::chrono::milliseconds>(
                                        std::chrono::steady_clock::now() - *since).count() / 100;
                log_->Info("the PostgreSQL server answers again, after " + std::to_string(tenths / 10) + "." +
                           std::to_string(tenths % 10) + " s");
            }
            since.reset();
        } catch (const DatabaseError&) {
            // Still not answering: asked again shortly.
        }
        lock.lock();
    }
}

Database& ConnectionPool::ForThisThread() {
    thread_local ThreadConnection last;
    if (last.pool != serial_) {
        last = ThreadConnection{serial_, &Find()};
    }
    return *last.database;
}

// Only this thread adds its own entry, so none can appear between the look
// and the insert; connecting, which can take a network round trip or a
// time-out, happens outside the lock.
Database& ConnectionPool::Find() {
    const auto id = std::this_thread::get_id();
    {
        std::lock_guard lock(connectionsMutex_);
        if (const auto found = connections_.find(id); found != connections_.end()) {
            return *found->second;
        }
    }
    auto opened = Open();
    std::lock_guard lock(connectionsMutex_);
    return *connections_.emplace(id, std::move(opened)).first->second;
}

// A round that found much to copy is followed at once by the next: under
// steady writes the copy runs all the time, and the writers go at its pace.
void ConnectionPool::Checkpoint() {
    std::unique_lock lock(stopMutex_);
    bool busy = false;
    while (!stop_.wait_for(lock, busy ? std::chrono::milliseconds(0) : kCheckpointInterval,
                           [this] { return stopping_; })) {
        busy = false;
        try {
            busy = CheckpointOnce();
        } catch (const DatabaseError&) {
            // Another process is checkpointing; the next round will do.
        }
    }
}

namespace {

// Frames in the journal, and how many of them are copied into the database
// file; `whole` when the checkpoint did all its kind does.
struct Journal {
    std::int64_t frames = 0;
    std::int64_t copied = 0;
    bool whole = false;
};

// `sql` is one of SQLite's checkpoint pragmas. A checkpoint that found another
// process's checkpoint running, or gave up waiting for its writer or readers,
// reports frames it could not count as -1.
Journal RunCheckpoint(Database& db, std::string_view sql) {
    auto checkpoint = db.Prepare(sql);
    if (!checkpoint.Step()) {
        return {};
    }
    return Journal{checkpoint.Int(1), checkpoint.Int(2), checkpoint.Int(0) == 0};
}

// A passive checkpoint and the sync of what it copied, which the writers
// waiting at `gate` hear of.
Journal CheckpointRound(Database& db, FileSync& file, JournalGate& gate) {
    const Journal journal = RunCheckpoint(db, "PRAGMA wal_checkpoint(PASSIVE)");
    file.Sync();
    if (journal.copied >= 0) {
        gate.Copied(journal.copied);
    }
    return journal;
}

// Writers held as they usually are again when it ends.
class HeldClose {
public:
    explicit HeldClose(JournalGate& gate) : gate_(gate) {}
    ~HeldClose() { gate_.HoldBehind(JournalGate::kBehind, JournalGate::kLongest); }
    HeldClose(const HeldClose&) = delete;
    HeldClose& operator=(const HeldClose&) = delete;

private:
    JournalGate& gate_;
};

}  // namespace

// A passive checkpoint never holds up a writer. Run often, it copies the
// few frames written since the last one, so it keeps up with the writes.
// But under writes without a pause it never copies everything, and only then
// can the writer's next commit start the journal again from the top; so
// past a size, one more checkpoint runs while this process's writer waits
// at its gate, and that last one is a RESTART checkpoint: it also takes
// SQLite's write lock, waiting for another process's writer as a write of
// ours would (the busy handler, at most a second), copies what that writer
// added meanwhile, and waits for the readers of the old journal to finish,
// so the next commit of either process starts the journal from the top.
// Pausing only our own writer left another process's commits landing
// between the copy and our next commit, and with two processes the journal
// grew past 170 MiB. When another process's checkpoint holds SQLite's
// checkpoint lock the RESTART gives up at once, and the next round, or that
// process's own RESTART, starts the journal over.
//
// SQLite syncs the database file only after a checkpoint that copied the
// whole journal, which under steady writes is only the one in the pause: that
// one sync then wrote out every page the rounds before had copied, about
// 16 MiB, while the writer waited. So each round's copied pages are synced
// here, outside the pause. And the pause copies and syncs only what the last
// round left: the writers are held close behind the copy all along (see
// JournalGate), and closer still for the rounds just before the pause.
bool ConnectionPool::CheckpointOnce() {
    Database& db = ForThisThread();
    const bool busy = writeGate_.Behind() > kFramesForThePause;
    const Journal journal = CheckpointRound(db, *databaseFile_, writeGate_);
    // No commit since the last pause's RESTART, which starts the journal
    // over at the next: another would only hold the writer again.
    if (journal.frames < kMaxJournalFrames || journal.frames == startedOverAt_) {
        return busy;
    }
    const HeldClose held(writeGate_);
    Journal latest = journal;
    for (int round = 0;; ++round) {
        writeGate_.HoldBehind(kFramesForThePause,
                              latest.frames < kStalledJournalFrames ? kLongestCatchUpWait : kLongestStalledWait);
        if (round == kCatchUpRounds || writeGate_.Behind() <= kFramesForThePause) {
            break;
        }
        latest = CheckpointRound(db, *databaseFile_, writeGate_);
    }
    {
        const std::lock_guard pause(writeGate_);
        const Journal last = RunCheckpoint(db, "PRAGMA wal_checkpoint(RESTART)");
        if (last.copied >= 0) {
            writeGate_.Copied(last.copied);
        }
        startedOverAt_ = last.whole ? last.frames : -1;
    }
    return busy;
}

}  // namespace spellspin::server
