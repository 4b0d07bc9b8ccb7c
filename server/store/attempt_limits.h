#pragma once

#include <cstdint>
#include <string_view>

#include "server/store/database.h"

namespace spellspin::server {

enum class AttemptScope : int { SignInAccount = 1, SignInAddress = 2, RegisterAddress = 3, LookUpAddress = 4 };

struct AttemptRule {
    int limit = 0;                   // attempts within the window that lock
    std::int64_t windowSeconds = 0;
    std::int64_t lockSeconds = 0;
};

// Counted attempts and the locks they lead to, kept in the database so that
// every process serving it counts the same attempts.
//
// An attempt is counted before its work (a password hash) is done, so any
// number of attempts sent at once get no further than the limit; one that
// turns out well is taken back.
class AttemptLimits {
public:
    explicit AttemptLimits(Database& db) : db_(db) {}

    // Counts one attempt, or refuses it (false, nothing counted) while the
    // subject is locked. The attempt that reaches the rule's limit within its
    // window locks the subject for the rule's lock time; once a lock or a
    // window is over, counting starts afresh.
    bool Take(AttemptScope scope, std::string_view subject, const AttemptRule& rule, std::int64_t now);
    // Takes one counted attempt back, and with it the lock it brought on.
    void GiveBack(AttemptScope scope, std::string_view subject, const AttemptRule& rule);
    void Forget(AttemptScope scope, std::string_view subject);

private:
    void Prune(AttemptScope scope, const AttemptRule& rule, std::int64_t now);

    Database& db_;
};

}  // namespace spellspin::server
