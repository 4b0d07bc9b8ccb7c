#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace spellspin::server::testing {

// A PostgreSQL server of the test's own: a fresh cluster in a temporary
// folder, listening on a free loopback port and nowhere else, with one user
// that signs in by password; stopped and removed when this ends.
//
// PostgreSQL refuses to run as root, so under root the cluster belongs to the
// "postgres" user that Debian's package makes and its programs run as that
// user. Missing programs or a missing user throw, with the reason: a test
// that needs PostgreSQL fails rather than passes without it.
class PostgresCluster {
public:
    PostgresCluster();
    ~PostgresCluster();
    PostgresCluster(const PostgresCluster&) = delete;
    PostgresCluster& operator=(const PostgresCluster&) = delete;

    // Makes an empty database; its URI without the password, and with it.
    std::string CreateDatabase(const std::string& name);
    std::string UriWithPassword(const std::string& database) const;
    std::string UriWithoutPassword(const std::string& database) const;
    const std::string& password() const { return password_; }

    // An outage as a client sees it. Paused, every process of the server is
    // stopped (SIGSTOP): connections open and bytes are taken by the kernel,
    // but nothing answers. Stopped, the server is shut down at once, as a
    // crash would; Start brings it back on the same port.
    void Pause();
    void Resume();
    void Stop();
    void Start();

private:
    bool TryStart(int port);
    // The server's main process and its children.
    std::vector<int> Processes() const;

    std::filesystem::path bin_;
    std::filesystem::path folder_;
    std::string password_;
    int port_ = 0;
    bool running_ = false;
    std::vector<int> paused_;
};

}  // namespace spellspin::server::testing
