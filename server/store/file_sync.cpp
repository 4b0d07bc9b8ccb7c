#include "server/store/file_sync.h"

#include <fcntl.h>
#include <unistd.h>

#include "server/store/database.h"

namespace spellspin::server {

// Read-only is enough: a sync writes out the file's pages, whoever changed them.
FileSync::FileSync(const std::string& path) : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
    if (fd_ < 0) {
        throw DatabaseError("cannot open " + path + " to sync it");
    }
}

FileSync::~FileSync() { ::close(fd_); }

void FileSync::Sync() { ::fdatasync(fd_); }

}  // namespace spellspin::server
