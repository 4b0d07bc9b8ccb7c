#include "server/app/open_files.h"

#include <sys/resource.h>

#include <algorithm>

namespace spellspin::server {

std::size_t RaiseOpenFileLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) {
        return 1024;
    }
    if (limit.rlim_cur < limit.rlim_max) {
        rlimit raised = limit;
        raised.rlim_cur = limit.rlim_max;
        if (setrlimit(RLIMIT_NOFILE, &raised) == 0) {
            limit = raised;
        }
    }
    return limit.rlim_cur == RLIM_INFINITY ? std::size_t{1} << 20 : static_cast<std::size_t>(limit.rlim_cur);
}

// Each request thread has a database connection (an SQLite file takes
// three: the file, its journal and its index of the journal) and an event
// queue; the writer, the checkpoint, the hash and mail threads and the
// standard streams take a few more.
unsigned ConnectionsWithin(std::size_t openFiles, unsigned threads) {
    const std::size_t reserved = 64 + std::size_t{threads} * 4;
    const std::size_t left = openFiles > reserved ? openFiles - reserved : 1;
    return static_cast<unsigned>(std::clamp<std::size_t>(left, 1, kMostConnections));
}

}  // namespace spellspin::server
