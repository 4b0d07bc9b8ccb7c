#pragma once

#include <sys/types.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace spellspin::server::testing {

// A running spellspin-server: started on a free loopback port with the given
// database and a cheap password hash (unless the arguments set one), ready
// once its listening line is out.
// It is stopped, if the test has not done so, when this ends.
class ServerProcess {
public:
    explicit ServerProcess(const std::string& database, std::vector<std::string> arguments = {});
    // `database` holds the arguments that name the database (--db FILE, or
    // --config FILE for a URI with its password).
    ServerProcess(const std::vector<std::string>& database, const std::vector<std::string>& arguments);
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    const std::string& url() const { return url_; }
    // Sends the signal and waits: the exit status, or minus the signal that ended it.
    int Stop(int signal = 15);
    bool Running();
    // Everything written to standard error so far.
    std::string Output();
    // Waits until `text` is in the output, or the server has closed its
    // standard error, or `limit` has passed; whether it is there.
    bool WaitForOutput(const std::string& text, std::chrono::milliseconds limit);
    // The same for what only the whole output can tell, as counted lines
    // that add up to a number.
    bool WaitForOutput(const std::function<bool(const std::string& output)>& ready, std::chrono::milliseconds limit);

    // Runs the program with exactly these arguments until it ends, for the
    // ways it refuses to start: the exit status and what it wrote.
    static std::pair<int, std::string> RunToEnd(const std::vector<std::string>& arguments);

private:
    ServerProcess() = default;
    void Spawn(const std::vector<std::string>& arguments);
    void Read();
    bool WaitForListening();
    int Wait();

    pid_t pid_ = -1;
    int output_ = -1;
    std::string url_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::string text_;
    bool closed_ = false;
    std::thread reader_;
};

}  // namespace spellspin::server::testing
