#include "server/store/attempt_limits.h"

namespace spellspin::server {

namespace {

std::int64_t ScopeNumber(AttemptScope scope) { return static_cast<std::int64_t>(scope); }

}  // namespace

bool AttemptLimits::Locked(AttemptScope scope, std::string_view subject, std::int64_t now) {
    auto statement = db_.Prepare("SELECT 1 FROM locks WHERE scope = ?1 AND subject = ?2 AND until > ?3");
    statement.Bind(1, ScopeNumber(scope)).Bind(2, subject).Bind(3, now);
    return statement.Step();
}

void AttemptLimits::Count(AttemptScope scope, std::string_view subject, const AttemptRule& rule,
                          std::int64_t now) {
    WriteTransaction transaction(db_);
    db_.Prepare("DELETE FROM attempts WHERE scope = ?1 AND at <= ?2")
        .Bind(1, ScopeNumber(scope))
        .Bind(2, now - rule.windowSeconds)
        .Run();
    db_.Prepare("DELETE FROM locks WHERE until <= ?1").Bind(1, now).Run();
    db_.Prepare("INSERT INTO attempts (scope, subject, at) VALUES (?1, ?2, ?3)")
        .Bind(1, ScopeNumber(scope))
        .Bind(2, subject)
        .Bind(3, now)
        .Run();
    std::int64_t count = 0;
    {
        auto statement = db_.Prepare("SELECT count(*) FROM attempts WHERE scope = ?1 AND subject = ?2");
        statement.Bind(1, ScopeNumber(scope)).Bind(2, subject);
        statement.Step();
        count = statement.Int(0);
    }
    if (count >= rule.limit) {
        db_.Prepare("INSERT INTO locks (scope, subject, until) VALUES (?1, ?2, ?3) "
                    "ON CONFLICT (scope, subject) DO UPDATE SET until = excluded.until")
            .Bind(1, ScopeNumber(scope))
            .Bind(2, subject)
            .Bind(3, now + rule.lockSeconds)
            .Run();
        // The lock now stands for these attempts; once it ends, counting starts afresh.
        db_.Prepare("DELETE FROM attempts WHERE scope = ?1 AND subject = ?2")
            .Bind(1, ScopeNumber(scope))
            .Bind(2, subject)
            .Run();
    }
    transaction.Commit();
}

void AttemptLimits::Forget(AttemptScope scope, std::string_view subject) {
    WriteTransaction transaction(db_);
    db_.Prepare("DELETE FROM attempts WHERE scope = ?1 AND subject = ?2")
        .Bind(1, ScopeNumber(scope))
        .Bind(2, subject)
        .Run();
    transaction.Commit();
}

}  // namespace spellspin::server
