#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "server/http/exchange.h"

namespace spellspin::server::replies {

// The game reads replies by substring: "success", "exists" and "verified"
// mark success, a total must be the whole text, "11" … "51" mark owned
// themes, and the two look-ups succeed when the reply contains what was
// sent. So every text here that is not a success holds none of those words,
// no digit, and no "≠".

Reply Success();
Reply Exists();
Reply Verified();
Reply Number(std::int64_t value);
Reply Text(std::string text);  // a board or a daily string, built elsewhere
// Contains `value` itself: the look-up found the account it names.
Reply Found(std::string_view value);
// The codes of the owned themes only ("11 31"), or "none".
Reply OwnedThemes(unsigned themeBits);
Reply Saved();
Reply Renamed();
Reply NameFree();
Reply MailAlreadySent();
Reply NotConfirmedYet();

Reply NoAccount();
Reply BadRequest();
Reply UnknownPath();
Reply WrongMethod();
Reply AlreadyRegistered();
Reply AlreadyConfirmed();
Reply WrongSignIn();
Reply SignInNotConfirmed();
Reply TooManyAttempts();
Reply Busy();
Reply ServerError();
Reply MailNotSent();

// The pages a browser shows when the player opens the link in the mail.
Reply LinkConfirmed();
Reply LinkInvalid();

// A look-up succeeds when its reply contains what was sent, so a refusal
// that happens to contain it (an address "no" and the text "no account")
// is sent with an empty body instead.
Reply WithoutEcho(Reply refusal, std::string_view sent);

}  // namespace spellspin::server::replies
