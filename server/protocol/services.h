#pragma once

#include <cstdint>
#include <string>

#include "server/crypto/password_hasher.h"
#include "server/daily/daily_game.h"
#include "server/log/logger.h"
#include "server/mail/mailer.h"
#include "server/store/attempt_limits.h"
#include "server/store/connection_pool.h"
#include "server/store/write_queue.h"
#include "server/work/bounded_pool.h"

namespace spellspin::server {

struct AccountRules {
    // Checked before any password is hashed: five failed sign-ins to one
    // account, or ten from one address, within ten minutes lock it for ten;
    // ten sign-ups from one address likewise.
    AttemptRule signInPerAccount{5, 600, 600};
    AttemptRule signInPerAddress{10, 600, 600};
    AttemptRule signUpPerAddress{10, 600, 600};
    // Whether an address has an account, and whether it is confirmed: the
    // game asks once a sign-in or a press of "verify", so a hundred in ten
    // minutes is far beyond a player and far below a list being tried.
    AttemptRule lookUpsPerAddress{100, 600, 600};
    int linkValidHours = 24;
    std::int64_t mailIntervalSeconds = 600;  // at most one confirmation mail per address in this time
};

// What the request handlers share for the life of the server.
struct Services {
    ConnectionPool& database;
    WriteQueue& writes;
    const PasswordHasher& hasher;
    BoundedPool& hashPool;
    Mailer& mailer;
    const DailyGame& daily;
    Logger& log;
    std::string publicUrl;  // the server's address as players reach it, for links in mail
    AccountRules rules;
};

}  // namespace spellspin::server
