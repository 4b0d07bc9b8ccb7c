#include "server/mail/outbox_mailer.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <stdexcept>

#include "server/crypto/sodium.h"
#include "server/mail/whole_file.h"

namespace spellspin::server {

OutboxMailer::OutboxMailer(std::string folder, std::string from, Logger& log)
    : folder_(std::move(folder)), from_(std::move(from)), log_(log) {
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    if (error || !std::filesystem::is_directory(folder_)) {
        throw std::runtime_error("cannot create the mail outbox " + folder_ + ": " + error.message());
    }
    ::chmod(folder_.c_str(), 0700);
}

bool OutboxMailer::Send(const MailMessage& message) {
    const std::time_t now = std::time(nullptr);
    const std::string id = RandomToken().substr(0, 16);
    const std::string name = folder_ + "/" + std::to_string(now) + "-" + id + ".eml";
    if (!WriteWholeFile(name, FormatMail(message, from_, now, id + "@spellspin-server"))) {
        log_.Error("cannot write to the mail outbox " + folder_ + ": " + std::strerror(errno));
        return false;
    }
    return true;
}

}  // namespace spellspin::server
