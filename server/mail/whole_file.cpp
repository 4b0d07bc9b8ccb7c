#include "server/mail/whole_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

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

bool WriteWholeFile(const std::string& path, const std::string& text) {
    const std::string partial = path + ".part";
    const int fd = ::open(partial.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
    const int error = errno;
    ::close(fd);
    if (!written || ::rename(partial.c_str(), path.c_str()) != 0) {
        const int failure = written ? errno : error;
        ::unlink(partial.c_str());
        errno = failure;
        return false;
    }
    return true;
}

}  // namespace spellspin::server
