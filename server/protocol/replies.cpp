/*
 * Builds the status and text of the answers that the handlers give. Each function ends in Status
 * except WithoutEcho, which takes a reply already built and may empty it. The wording is part of
 * the protocol, since the game searches it for words: a changed text can turn a refusal into a
 * success.
 */
#include "server/protocol/replies.h"

#include "contracts/server_replies.h"

namespace spellspin::server::replies {

namespace {

Reply Status(unsigned status, std::string text) { return Reply{status, std::move(text)}; }

}  // namespace

Reply Success() { return Status(200, std::string(contracts::kSuccessWord)); }
Reply Exists() { return Status(200, std::string(contracts::kExistsWord)); }
Reply Verified() { return Status(200, std::string(contracts::kVerifiedWord)); }
Reply Number(std::int64_t value) { return Status(200, std::to_string(value)); }
Reply Text(std::string text) { return Status(200, std::move(text)); }
Reply Found(std::string_view value) { return Status(200, std::string(value)); }

// Bit 0 is not read; themes 1 to 5 sit in the bits of the same number. The value 10 (binary 1010)
// has bits 1 and 3 set and gives "11 31".
Reply OwnedThemes(unsigned themeBits) {
    std::string codes;
    for (unsigned theme = 1; theme <= 5; ++theme) {
        if ((themeBits >> theme & 1u) != 0) {
            if (!codes.empty()) {
                codes += ' ';
            }
            codes += static_cast<char>('0' + theme);
            codes += '1';
        }
    }
    return Status(200, codes.empty() ? "none" : codes);
}

Reply Saved() { return Status(200, "saved"); }
Reply Renamed() { return Status(200, "name changed"); }
Reply NameFree() { return Status(200, "available"); }
Reply MailAlreadySent() { return Status(200, "success: the mail was sent a short while ago"); }
Reply NotConfirmedYet() { return Status(200, "not confirmed yet"); }

Reply NoAccount() { return Status(404, "no account"); }
Reply BadRequest() { return Status(400, "missing or invalid value"); }
Reply UnknownPath() { return Status(404, "unknown request"); }
Reply WrongMethod() { return Status(405, "only GET requests are served"); }
Reply AlreadyRegistered() { return Status(409, "already registered"); }
Reply AlreadyConfirmed() { return Status(409, "address already confirmed"); }
// An unknown address gets this reply as well as a wrong password, so the text does not tell which
// of the two was wrong.
Reply WrongSignIn() { return Status(403, "wrong address or password"); }
Reply SignInNotConfirmed() { return Status(403, "address not confirmed yet: open the link in the mail first"); }
Reply TooManyAttempts() { return Status(429, "too many attempts, try again later"); }
Reply Busy() { return Status(503, "server busy, try again later"); }
Reply ServerError() { return Status(500, "server error"); }
Reply MailNotSent() { return Status(502, "the confirmation mail could not be sent, try again later"); }

Reply LinkConfirmed() {
    return Status(200, "Your address is confirmed. Go back to Spell Spin and press verify.\n");
}
Reply LinkInvalid() {
    return Status(404, "This link has expired or was already used.\n");
}

Reply WithoutEcho(Reply refusal, std::string_view sent) {
    // An empty `sent` is found in every text, so it clears the body too. The status stays as it
    // was.
    if (refusal.body.find(sent) != std::string::npos) {
        refusal.body.clear();
    }
    return refusal;
}

}  // namespace spellspin::server::replies
