/*
 * Runs the server binary as a child process and collects its standard error through a pipe. A
 * reader thread appends what arrives to a shared text and signals a condition variable; the
 * waiting methods sleep on that variable until the text satisfies them or the pipe closes. The
 * mutex guards the text and the closed flag. Once the child is reaped, the process id goes back to
 * -1, which keeps later calls from signalling a number the system may have reused.
 */
#include "server_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

extern char** environ;

namespace spellspin::server::testing {

namespace {

constexpr auto kStartTimeout = std::chrono::seconds(20);
constexpr const char* kListening = "listening on ";

}  // namespace

ServerProcess::ServerProcess(const std::string& database, std::vector<std::string> arguments)
    : ServerProcess(std::vector<std::string>{"--db", database}, arguments) {}

ServerProcess::ServerProcess(const std::vector<std::string>& database, const std::vector<std::string>& arguments) {
    std::vector<std::string> all = {SPELLSPIN_SERVER_BINARY};
    all.insert(all.end(), database.begin(), database.end());
    // A caller that sets the passes gets neither cheap value, so the memory setting is then its
    // own business too.
    if (std::find(arguments.begin(), arguments.end(), "--hash-passes") == arguments.end()) {
        all.insert(all.end(), {"--hash-passes", "1", "--hash-memory-kib", "8"});
    }
    if (std::find(arguments.begin(), arguments.end(), "--listen") == arguments.end()) {
        // Port 0 lets the kernel choose a free port, so servers can run side by side; the real
        // port is read from the listening line.
        all.insert(all.end(), {"--listen", "127.0.0.1:0"});
    }
    all.insert(all.end(), arguments.begin(), arguments.end());
    Spawn(all);
    if (!WaitForListening()) {
        const std::string output = Output();
        // The destructor does not run when a constructor throws. Stop must reap the child and join
        // the reader here, because destroying a joinable std::thread terminates the program.
        Stop(SIGKILL);
        throw std::runtime_error("spellspin-server did not start: " + output);
    }
}

ServerProcess::~ServerProcess() {
    if (pid_ > 0) {
        Stop(SIGKILL);
    }
    if (reader_.joinable()) {
        reader_.join();
    }
}

void ServerProcess::Spawn(const std::vector<std::string>& arguments) {
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) {
        throw std::runtime_error("cannot make a pipe");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Both pipe ends close on exec, but the duplicate made here does not, so the child keeps just
    // its standard error.
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const auto& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    const int spawned = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held a write end, the reader would never see the end of the output, even
    // after the child had exited.
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        // posix_spawn may leave any value in the id when it fails.
        pid_ = -1;
        throw std::runtime_error("cannot start spellspin-server");
    }
    output_ = pipeEnds[0];
    reader_ = std::thread([this] { Read(); });
}

void ServerProcess::Read() {
    char buffer[4096];
    for (;;) {
        // The blocking read is done without the mutex, so that Output and the waits can get at the
        // text meanwhile.
        const ssize_t n = read(output_, buffer, sizeof buffer);
        if (n <= 0) {
            break;
        }
        std::lock_guard lock(mutex_);
        text_.append(buffer, static_cast<std::size_t>(n));
        changed_.notify_all();
    }
    close(output_);
    std::lock_guard lock(mutex_);
    closed_ = true;
    changed_.notify_all();
}

bool ServerProcess::WaitForListening() {
    std::unique_lock lock(mutex_);
    const bool seen = changed_.wait_for(lock, kStartTimeout, [this] {
        const auto at = text_.find(kListening);
        // The newline is awaited as well, since one read may end in the middle of the URL. A
        // closed pipe ends the wait early when the server gives up at start.
        return closed_ || (at != std::string::npos && text_.find('\n', at) != std::string::npos);
    });
    const auto at = text_.find(kListening);
    if (!seen || at == std::string::npos) {
        return false;
    }
    const auto start = at + std::string_view(kListening).size();
    url_ = text_.substr(start, text_.find('\n', start) - start);
    return true;
}

int ServerProcess::Wait() {
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0) {
    }
    pid_ = -1;
    if (reader_.joinable()) {
        // The reader ends when the pipe does, so after this join the text holds everything the
        // child wrote.
        reader_.join();
    }
    // An exit with status 3 gives 3, an end by SIGKILL gives -9.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

int ServerProcess::Stop(int signal) {
    if (pid_ <= 0) {
        return -1;
    }
    kill(pid_, signal);
    return Wait();
}

bool ServerProcess::Running() {
    if (pid_ <= 0) {
        return false;
    }
    int status = 0;
    return waitpid(pid_, &status, WNOHANG) == 0;
}

std::string ServerProcess::Output() {
    std::lock_guard lock(mutex_);
    return text_;
}

bool ServerProcess::WaitForOutput(const std::string& text, std::chrono::milliseconds limit) {
    return WaitForOutput([&text](const std::string& output) { return output.find(text) != std::string::npos; }, limit);
}

bool ServerProcess::WaitForOutput(const std::function<bool(const std::string& output)>& ready,
                                  std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, limit, [&] { return closed_ || ready(text_); });
    // The wait also ends on a closed pipe or at the limit, so the condition is asked once more.
    // `ready` runs with the mutex held and must not call Output, which would lock it again.
    return ready(text_);
}

std::pair<int, std::string> ServerProcess::RunToEnd(const std::vector<std::string>& arguments) {
    std::vector<std::string> all = {SPELLSPIN_SERVER_BINARY};
    all.insert(all.end(), arguments.begin(), arguments.end());
    ServerProcess process;
    process.Spawn(all);
    {
        std::unique_lock lock(process.mutex_);
        if (!process.changed_.wait_for(lock, kStartTimeout, [&] { return process.closed_; })) {
            // Stop joins the reader, and the reader needs this mutex to finish: keeping the lock
            // would deadlock.
            lock.unlock();
            process.Stop(SIGKILL);
            return {-1, "did not end"};
        }
    }
    const int status = process.Wait();
    return {status, process.Output()};
}

}  // namespace spellspin::server::testing
