/*
 * Runs a throwaway PostgreSQL server by driving initdb and pg_ctl as child processes, with its
 * data, logs and password file in one temporary folder. The constructor does the whole setup and
 * returns once the server accepts connections, or throws. Pause, Resume, Stop and Start then act
 * on that same data directory, with running_ and paused_ recording its state. The port is settled
 * by the first successful start and reused afterwards, so URIs stay valid across an outage.
 */
#include "postgres_cluster.h"

#include <libpq-fe.h>
#include <netinet/in.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <stdexcept>
#include <vector>

extern char** environ;

namespace spellspin::server::testing {

namespace {

constexpr const char* kUser = "spellspin";
constexpr int kStartTries = 5;

// The newest of Debian's PostgreSQL installations.
std::filesystem::path FindBinaries() {
    const std::filesystem::path root = "/usr/lib/postgresql";
    std::filesystem::path best;
    int bestVersion = 0;
    // With an error code, a missing root gives an empty loop instead of an exception, and the
    // clearer message below is thrown.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(root, error)) {
        // Versions compare as numbers, so 16 beats 9, which it would not as text. A name that does
        // not start with a digit gives 0 and never wins.
        const int version = std::atoi(entry.path().filename().c_str());
        if (version > bestVersion && std::filesystem::exists(entry.path() / "bin" / "initdb")) {
            bestVersion = version;
            best = entry.path() / "bin";
        }
    }
    if (best.empty()) {
        throw std::runtime_error("PostgreSQL is not installed (no /usr/lib/postgresql/<version>/bin/initdb); "
                                 "scripts/setup-deps.sh installs it");
    }
    return best;
}

// Under root, the user the cluster's programs run as.
const passwd* ClusterOwner() {
    // Null means the programs run as the current user; callers then skip both runuser and chown.
    if (geteuid() != 0) {
        return nullptr;
    }
    const passwd* owner = getpwnam("postgres");
    if (owner == nullptr) {
        throw std::runtime_error("the tests run as root and there is no \"postgres\" user to run PostgreSQL as");
    }
    // The record lives in storage that getpwnam reuses, so read it at once and do not keep the
    // pointer.
    return owner;
}

// Runs a program to its end with its output in `log`; the exit status.
int Run(std::vector<std::string> arguments, const std::filesystem::path& log) {
    if (ClusterOwner() != nullptr) {
        // The "--" ends runuser's own options, so that flags such as -D reach the program behind
        // it.
        arguments.insert(arguments.begin(), {"runuser", "-u", "postgres", "--"});
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Appending keeps the output of earlier runs, so a failure message built from the log shows
    // every attempt.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    std::vector<char*> argv;
    for (auto& argument : arguments) {
        // argv points into the strings of `arguments`, which must not be changed or moved until
        // the spawn is done.
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        throw std::runtime_error("cannot start " + arguments.front());
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
    }
    // A program ended by a signal has no exit status; -1 keeps it apart from the real ones, 0 to
    // 255.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Binding to port 0 lets the kernel choose a free port, which getsockname then reads back. The
// port is released before the server takes it, so another process may get there first; the
// constructor therefore retries with a new one.
int FreePort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    close(fd);
    return ntohs(address.sin_port);
}

// A file that cannot be opened gives an empty string. A read that fails midway may throw, which
// Processes catches.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

PostgresCluster::PostgresCluster() : bin_(FindBinaries()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "spellspin-pg-XXXXXX").string();
    // mkdtemp overwrites the X's in place, so it needs the string's own buffer.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a folder for PostgreSQL");
    }
    folder_ = pattern;
    if (const passwd* owner = ClusterOwner()) {
        // mkdtemp makes the folder accessible to its owner alone, so without this the postgres
        // user could not enter it.
        if (chown(folder_.c_str(), owner->pw_uid, owner->pw_gid) != 0) {
            throw std::runtime_error("cannot give the PostgreSQL folder to the postgres user");
        }
    }
    std::random_device random;
    // Made of letters, a dash and digits only, so it can stand in a URI without escaping.
    password_ = "pw-" + std::to_string(random()) + std::to_string(random());
    {
        // The unnamed stream is flushed and closed at the end of this statement, before initdb
        // reads the file.
        std::ofstream(folder_ / "password") << password_ << '\n';
    }
    const int initialised =
        Run({(bin_ / "initdb").string(), "-D", (folder_ / "data").string(), "-U", kUser, "-A", "scram-sha-256",
             "--pwfile", (folder_ / "password").string(), "-E", "UTF8", "--locale", "C", "--no-sync"},
            folder_ / "initdb.log");
    if (initialised != 0) {
        throw std::runtime_error("initdb failed: " + ReadFile(folder_ / "initdb.log"));
    }
    for (int attempt = 0; attempt < kStartTries && !running_; ++attempt) {
        // Each attempt asks for a new port, since the last one may have been taken in the
        // meantime.
        running_ = TryStart(FreePort());
    }
    if (!running_) {
        throw std::runtime_error("PostgreSQL did not start: " + ReadFile(folder_ / "server.log"));
    }
}

PostgresCluster::~PostgresCluster() {
    // Stopped processes cannot act on a shutdown request, so they must be continued before Stop
    // waits for them.
    Resume();
    Stop();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

std::vector<int> PostgresCluster::Processes() const {
    std::ifstream pidFile(folder_ / "data" / "postmaster.pid");
    int main = 0;
    // The first line of postmaster.pid is the main process's id. Without a readable file there is
    // no server to list, and the result is empty.
    if (!(pidFile >> main) || main <= 0) {
        return {};
    }
    std::vector<int> processes{main};
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        // Entries of /proc that are not processes, such as "meminfo", give 0 and are skipped.
        const int pid = std::atoi(entry.path().filename().c_str());
        if (pid <= 0) {
            continue;
        }
        // "pid (name) state ppid …": the name may hold spaces, so read from its closing parenthesis.
        std::string stat;
        try {
            stat = ReadFile(entry.path() / "stat");
        } catch (const std::ios_base::failure&) {
            continue;  // it ended while it was read
        }
        const auto close = stat.rfind(')');
        if (close == std::string::npos) {
            continue;
        }
        char state = 0;
        int parent = 0;
        // For "812 (postgres) S 790 …" the scan starts at " S 790" and reads state S and parent
        // 790. Only direct children of the main process match.
        if (std::sscanf(stat.c_str() + close + 1, " %c %d", &state, &parent) == 2 && parent == main) {
            processes.push_back(pid);
        }
    }
    return processes;
}

void PostgresCluster::Pause() {
    // A second Pause does nothing, so the list that Resume needs is not replaced.
    if (paused_.empty() && running_) {
        paused_ = Processes();
        for (const int pid : paused_) {
            kill(pid, SIGSTOP);
        }
    }
}

void PostgresCluster::Resume() {
    for (const int pid : paused_) {
        kill(pid, SIGCONT);
    }
    // An empty list marks the server as not paused and lets a later Pause collect the processes
    // afresh.
    paused_.clear();
}

void PostgresCluster::Stop() {
    if (running_) {
        // Immediate mode skips the orderly shutdown, so the next start goes through crash
        // recovery; -w waits for the server to end.
        Run({(bin_ / "pg_ctl").string(), "-D", (folder_ / "data").string(), "-m", "immediate", "-w", "stop"},
            folder_ / "server.log");
        running_ = false;
    }
}

void PostgresCluster::Start() {
    if (!running_) {
        running_ = TryStart(port_);
        if (!running_) {
            throw std::runtime_error("PostgreSQL did not start again: " + ReadFile(folder_ / "server.log"));
        }
    }
}

bool PostgresCluster::TryStart(int port) {
    // These options travel as one argument after -o, and pg_ctl hands them on to the server.
    const std::string settings = "-c listen_addresses=127.0.0.1 -c port=" + std::to_string(port) +
                                 " -c unix_socket_directories= -c fsync=off -c shared_buffers=16MB"
                                 " -c max_connections=200";
    if (Run({(bin_ / "pg_ctl").string(), "-D", (folder_ / "data").string(), "-l", (folder_ / "server.log").string(),
             "-o", settings, "-w", "-t", "30", "start"},
            folder_ / "pg_ctl.log") != 0) {
        return false;
    }
    // Recorded only on success, so a failed attempt leaves the previous port in place.
    port_ = port;
    return true;
}

std::string PostgresCluster::UriWithPassword(const std::string& database) const {
    return "postgresql://" + std::string(kUser) + ":" + password_ + "@127.0.0.1:" + std::to_string(port_) + "/" +
           database;
}

std::string PostgresCluster::UriWithoutPassword(const std::string& database) const {
    return "postgresql://" + std::string(kUser) + "@127.0.0.1:" + std::to_string(port_) + "/" + database;
}

std::string PostgresCluster::CreateDatabase(const std::string& name) {
    // A new database can only be made from a connection to an existing one; initdb always creates
    // "postgres".
    std::unique_ptr<PGconn, decltype(&PQfinish)> connection(PQconnectdb(UriWithPassword("postgres").c_str()),
                                                            &PQfinish);
    if (PQstatus(connection.get()) != CONNECTION_OK) {
        throw std::runtime_error(std::string("cannot reach the test's PostgreSQL: ") +
                                 PQerrorMessage(connection.get()));
    }
    const std::string sql = "CREATE DATABASE \"" + name + "\"";
    std::unique_ptr<PGresult, decltype(&PQclear)> result(PQexec(connection.get(), sql.c_str()), &PQclear);
    if (PQresultStatus(result.get()) != PGRES_COMMAND_OK) {
        throw std::runtime_error("cannot create the database " + name + ": " + PQerrorMessage(connection.get()));
    }
    return UriWithoutPassword(name);
}

}  // namespace spellspin::server::testing
