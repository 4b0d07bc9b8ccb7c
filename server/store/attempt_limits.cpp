/*
 * Counts attempts per scope and subject in attempt_counts, and locks a subject whose count reaches
 * the rule's limit. Take and GiveBack read the row through LockedCount, change the Count in memory
 * and write it back with Store in one write transaction, so concurrent callers cannot overwrite
 * each other's change. Take then has Prune clear the scope's outdated rows, while Forget drops a
 * single subject's row.
 */
#include "server/store/attempt_limits.h"

namespace spellspin::server {

namespace {

std::int64_t ScopeNumber(AttemptScope scope) { return static_cast<std::int64_t>(scope); }

struct Count {
    std::int64_t attempts = 0;
    std::int64_t windowStart = 0;
    std::int64_t lockedUntil = 0;
};

// The subject's row, created when missing and locked against every other
// count of the same subject until the transaction ends (the upsert writes
// the row even when it changes nothing).
Count LockedCount(Database& db, AttemptScope scope, std::string_view subject, std::int64_t now) {
    db.Prepare("INSERT INTO attempt_counts (scope, subject, attempts, window_start, locked_until) "
               "VALUES (?1, ?2, 0, ?3, 0) "
               "ON CONFLICT (scope, subject) DO UPDATE SET attempts = attempt_counts.attempts")
        .Bind(1, ScopeNumber(scope))
        .Bind(2, subject)
        .Bind(3, now)
        .Run();
    auto statement = db.Prepare(
        "SELECT attempts, window_start, locked_until FROM attempt_counts WHERE scope = ?1 AND subject = ?2");
    statement.Bind(1, ScopeNumber(scope)).Bind(2, subject);
    if (!statement.Step()) {
        throw DatabaseError("an attempt count vanished while it was locked");
    }
    return Count{statement.Int(0), statement.Int(1), statement.Int(2)};
}

void Store(Database& db, AttemptScope scope, std::string_view subject, const Count& count) {
    db.Prepare("UPDATE attempt_counts SET attempts = ?3, window_start = ?4, locked_until = ?5 "
               "WHERE scope = ?1 AND subject = ?2")
        .Bind(1, ScopeNumber(scope))
        .Bind(2, subject)
        .Bind(3, count.attempts)
        .Bind(4, count.windowStart)
        .Bind(5, count.lockedUntil)
        .Run();
}

}  // namespace

bool AttemptLimits::Take(AttemptScope scope, std::string_view subject, const AttemptRule& rule, std::int64_t now) {
    {
        WriteTransaction transaction(db_);
        Count count = LockedCount(db_, scope, subject, now);
        // Returning without Commit rolls back, so a refused attempt neither counts nor lengthens
        // the lock.
        if (count.lockedUntil > now) {
            return false;
        }
        // With a 600 s window, a count begun at 1000 is dropped from 1600 on; a lock that has run
        // out restarts the count even inside its window.
        if (count.lockedUntil != 0 || count.windowStart <= now - rule.windowSeconds) {
            count = Count{0, now, 0};
        }
        ++count.attempts;
        // The attempt reaching the limit is still allowed: with limit 5 and a 900 s lock, the
        // fifth at 1000 returns true, and Take refuses until 1900.
        if (count.attempts >= rule.limit) {
            count.lockedUntil = now + rule.lockSeconds;
        }
        Store(db_, scope, subject, count);
        transaction.Commit();
    }
    Prune(scope, rule, now);
    return true;
}

void AttemptLimits::GiveBack(AttemptScope scope, std::string_view subject, const AttemptRule& rule) {
    WriteTransaction transaction(db_);
    // The 0 matters only when the row is missing; an existing row keeps its window start.
    Count count = LockedCount(db_, scope, subject, 0);
    if (count.attempts > 0) {
        --count.attempts;
    }
    if (count.attempts < rule.limit) {
        count.lockedUntil = 0;
    }
    Store(db_, scope, subject, count);
    transaction.Commit();
}

void AttemptLimits::Forget(AttemptScope scope, std::string_view subject) {
    WriteTransaction transaction(db_);
    db_.Prepare("DELETE FROM attempt_counts WHERE scope = ?1 AND subject = ?2")
        .Bind(1, ScopeNumber(scope))
        .Bind(2, subject)
        .Run();
    transaction.Commit();
}

// In a transaction of its own, after the count's: it then never holds one
// subject's row while it waits for another's.
void AttemptLimits::Prune(AttemptScope scope, const AttemptRule& rule, std::int64_t now) {
    WriteTransaction transaction(db_);
    // Both conditions are needed: a lock may outlast its window, and deleting its row would end it
    // early.
    db_.Prepare("DELETE FROM attempt_counts WHERE scope = ?1 AND window_start <= ?2 AND locked_until <= ?3")
        .Bind(1, ScopeNumber(scope))
        .Bind(2, now - rule.windowSeconds)
        .Bind(3, now)
        .Run();
    transaction.Commit();
}

}  // namespace spellspin::server
