#pragma once

#include <ctime>
#include <string>
#include <string_view>

namespace spellspin::server {

struct MailMessage {
    std::string to;  // an address the request's checks have passed: no line breaks
    std::string subject;
    std::string body;  // lines end in "\n"
    std::time_t expiresAt = 0;  // when the mail is no use any more (its link expires); 0: never
};

// The message a player gets after signing up, with the one-time link.
MailMessage ConfirmationMail(std::string to, const std::string& link, int validHours);

// The whole message as a relay or a mail program reads it: headers, a blank
// line and the UTF-8 body, every line ending in CRLF.
std::string FormatMail(const MailMessage& message, std::string_view from, std::time_t date,
                       std::string_view messageId);

}  // namespace spellspin::server
