#pragma once

#include <cstdint>
#include <string_view>

#include "server/store/database.h"

namespace spellspin::server {

enum class AttemptScope : int { SignInAccount = 1, SignInAddress = 2, RegisterAddress = 3 };

struct AttemptRule {
    int limit = 0;                   // attempts within the window that lock
    std::int64_t windowSeconds = 0;
    std::int64_t lockSeconds = 0;
};

// Counted attempts and the locks they lead to, kept in the database so that
// every process serving the same file counts the same attempts.
class AttemptLimits {
public:
    explicit AttemptLimits(Database& db) : db_(db) {}

    bool Locked(AttemptScope scope, std::string_view subject, std::int64_t now);
    // Counts one attempt; the one that reaches the rule's limit within its
    // window locks the subject for the rule's lock time.
    void Count(AttemptScope scope, std::string_view subject, const AttemptRule& rule, std::int64_t now);
    void Forget(AttemptScope scope, std::string_view subject);

private:
    Database& db_;
};

}  // namespace spellspin::server
