#pragma once

#include "server/mail/mail_message.h"

namespace spellspin::server {

// Where the server's mail goes: an outbox folder or an SMTP relay.
class Mailer {
public:
    virtual ~Mailer() = default;
    // True when the message was written or taken on for sending.
    virtual bool Send(const MailMessage& message) = 0;
};

}  // namespace spellspin::server
