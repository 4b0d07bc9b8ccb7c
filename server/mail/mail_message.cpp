#include "server/mail/mail_message.h"

namespace spellspin::server {

MailMessage ConfirmationMail(std::string to, const std::string& link, int validHours) {
    MailMessage message;
    message.subject = "Confirm your Spell Spin account";
    message.body = "Welcome to Spell Spin!\n"
                   "\n"
                   "To confirm " + to + " as the address of your account, open this link:\n"
                   "\n" + link + "\n"
                   "\n"
                   "The link works once, for " + std::to_string(validHours) + " hours. Then go back to the game "
                   "and press verify.\n"
                   "If you did not sign up for Spell Spin, you can ignore this mail.\n";
    message.to = std::move(to);
    return message;
}

std::string FormatMail(const MailMessage& message, std::string_view from, std::time_t date,
                       std::string_view messageId) {
    char dateText[64];
    std::tm utc{};
    gmtime_r(&date, &utc);
    std::strftime(dateText, sizeof dateText, "%a, %d %b %Y %H:%M:%S +0000", &utc);

    std::string text;
    text += "From: Spell Spin <" + std::string(from) + ">\r\n";
    text += "To: <" + message.to + ">\r\n";
    text += "Subject: " + message.subject + "\r\n";
    text += std::string("Date: ") + dateText + "\r\n";
    text += "Message-ID: <" + std::string(messageId) + ">\r\n";
    text += "MIME-Version: 1.0\r\n";
    text += "Content-Type: text/plain; charset=utf-8\r\n";
    text += "Content-Transfer-Encoding: 8bit\r\n";
    text += "\r\n";
    for (char c : message.body) {
        if (c == '\n') {
            text += "\r\n";
        } else {
            text += c;
        }
    }
    return text;
}

}  // namespace spellspin::server
