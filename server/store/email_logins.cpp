/*
 * Keeps e-mail sign-ins as rows that wait on a link until it is followed, then become players.
 * AddPending stores a row with its token hash, ReplaceToken swaps the hash, RemovePending deletes
 * the row, and Confirm marks it verified and adds the player. Each change runs in its own write
 * transaction, and the verified flag guards confirmed rows from every change meant for waiting
 * ones.
 */
#include "server/store/email_logins.h"

#include "server/store/players.h"

namespace spellspin::server {

std::optional<EmailLogin> EmailLogins::Find(std::string_view email, std::int64_t now) {
    // A confirmed row matches whatever its expiry, since Confirm leaves the old time in place. The
    // comparison is strict: a link that expires at 1000 no longer counts when now is 1000.
    auto statement = db_.Prepare(
        "SELECT password_hash, verified, mail_sent_at FROM email_logins "
        "WHERE email = ?1 AND (verified = 1 OR token_expires_at > ?2)");
    statement.Bind(1, email).Bind(2, now);
    if (!statement.Step()) {
        return std::nullopt;
    }
    return EmailLogin{statement.Text(0), statement.Int(1) == 1, statement.Int(2)};
}

bool EmailLogins::AddPending(std::string_view email, std::string_view passwordHash,
                             std::span<const unsigned char> tokenHash, std::int64_t expiresAt,
                             std::int64_t now) {
    WriteTransaction transaction(db_);
    // The upsert below sees only email_logins, so a key already bound in players, of whatever
    // kind, has to be caught here, within the same transaction.
    if (Players(db_).KeyTaken(email)) {
        return false;
    }
    // One statement, so two sign-ups racing for an address leave one of
    // them waiting, whole, and the other's link confirms nothing.
    db_.Prepare(
           "INSERT INTO email_logins (email, password_hash, token_hash, token_expires_at, mail_sent_at, created_at) "
           "VALUES (?1, ?2, ?3, ?4, ?5, ?5) ON CONFLICT (email) DO UPDATE SET "
           "password_hash = excluded.password_hash, token_hash = excluded.token_hash, "
           "token_expires_at = excluded.token_expires_at, mail_sent_at = excluded.mail_sent_at, "
           "created_at = excluded.created_at WHERE email_logins.verified = 0")
        .Bind(1, email)
        .Bind(2, passwordHash)
        .BindBlob(3, tokenHash)
        .Bind(4, expiresAt)
        .Bind(5, now)
        .Run();
    // A new or replaced row counts as one change. A confirmed row fails the WHERE of the upsert,
    // so nothing changes and the result is false.
    const bool added = db_.Changes() > 0;
    transaction.Commit();
    return added;
}

void EmailLogins::RemovePending(std::string_view email) {
    WriteTransaction transaction(db_);
    db_.Prepare("DELETE FROM email_logins WHERE email = ?1 AND verified = 0").Bind(1, email).Run();
    transaction.Commit();
}

bool EmailLogins::ReplaceToken(std::string_view email, std::span<const unsigned char> tokenHash,
                               std::int64_t expiresAt, std::int64_t now) {
    WriteTransaction transaction(db_);
    // The WHERE tests the expiry stored before the update, so a new link cannot revive a sign-up
    // that has already run out.
    db_.Prepare(
           "UPDATE email_logins SET token_hash = ?2, token_expires_at = ?3, mail_sent_at = ?4 "
           "WHERE email = ?1 AND verified = 0 AND token_expires_at > ?4")
        .Bind(1, email)
        .BindBlob(2, tokenHash)
        .Bind(3, expiresAt)
        .Bind(4, now)
        .Run();
    const bool replaced = db_.Changes() > 0;
    transaction.Commit();
    return replaced;
}

std::optional<std::string> EmailLogins::Confirm(std::span<const unsigned char> tokenHash, std::int64_t now) {
    WriteTransaction transaction(db_);
    std::string email;
    {
        auto statement = db_.Prepare(
            "SELECT email FROM email_logins WHERE token_hash = ?1 AND verified = 0 AND token_expires_at > ?2");
        statement.BindBlob(1, tokenHash).Bind(2, now);
        if (!statement.Step()) {
            return std::nullopt;
        }
        email = statement.Text(0);
    }
    // Clearing the hash makes the link work once. The column is UNIQUE, but NULLs do not collide,
    // so many confirmed rows can stand side by side.
    db_.Prepare("UPDATE email_logins SET verified = 1, token_hash = NULL WHERE email = ?1").Bind(1, email).Run();
    // This form of Add joins the open transaction, so the verified flag and the new player are
    // committed together or not at all.
    if (!Players(db_).Add(transaction, email, PlayerKind::Email, "", now)) {
        return std::nullopt;  // the address became another account's key meanwhile
    }
    transaction.Commit();
    return email;
}

}  // namespace spellspin::server
