#include "server/mail/outbox_mailer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <stdexcept>

#include "server/crypto/sodium.h"

namespace spellspin::server {

namespace {

bool WriteAll(int fd, const std::string& text) {
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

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
    const std::string partial = name + ".part";
    const std::string text = FormatMail(message, from_, now, id + "@spellspin-server");

    const int fd = ::open(partial.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0) {
        log_.Error("cannot write to the mail outbox " + folder_ + ": " + std::strerror(errno));
        return false;
    }
    const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
    ::close(fd);
    if (!written || ::rename(partial.c_str(), name.c_str()) != 0) {
        log_.Error("cannot write to the mail outbox " + folder_ + ": " + std::strerror(errno));
        ::unlink(partial.c_str());
        return false;
    }
    return true;
}

}  // namespace spellspin::server
