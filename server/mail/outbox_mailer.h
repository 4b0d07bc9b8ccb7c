#pragma once

#include <string>

#include "server/log/logger.h"
#include "server/mail/mailer.h"

namespace spellspin::server {

// Writes each message as one file in a folder (readable by its owner alone,
// since the messages hold sign-up links), so a player on the same machine
// can open the link without any mail set-up. A message appears whole or not
// at all: it is written under a temporary name and then renamed.
class OutboxMailer : public Mailer {
public:
    // Creates the folder when missing; throws std::runtime_error when it cannot.
    OutboxMailer(std::string folder, std::string from, Logger& log);

    bool Send(const MailMessage& message) override;

private:
    std::string folder_;
    std::string from_;
    Logger& log_;
};

}  // namespace spellspin::server
