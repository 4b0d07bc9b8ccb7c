#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/log/log.h"
#include "platform/store/sqlite_store.h"
#include "support/temp_folder.h"

namespace spellspin::platform {
namespace {

constexpr int32_t kMaxWrites = 2000;
constexpr int32_t kReportsBeforeKill = 150;
constexpr auto kDeadline = std::chrono::seconds(2);

std::string KeyOf(int32_t i) { return "HighScore" + std::to_string(i) + "score"; }

// Even keys hold integers, odd keys texts, so both kinds of write are covered.
void Write(SettingsStore& store, int32_t i) {
    if (i % 2 == 0) {
        store.SetInt(KeyOf(i), i * 7);
    } else {
        store.SetText(KeyOf(i), "name " + std::to_string(i));
    }
}

// The child: writes keys one after another and reports each on the pipe only
// once its write call has returned. It never returns; the parent kills it.
[[noreturn]] void WriteAndReport(const std::string& path, int reportFd) {
    Log log;
    log.SetEcho(false);
    auto store = SqliteStore::Open(path, log);
    if (!store) {
        _exit(2);
    }
    for (int32_t i = 0; i < kMaxWrites; ++i) {
        Write(*store, i);
        if (::write(reportFd, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) {
            _exit(3);
        }
    }
    _exit(0);
}

// Reads whole reports from the pipe until `wanted` have come, the deadline
// passes or the pipe closes.
void ReadReports(int fd, std::vector<int32_t>& reports, std::size_t wanted,
                 std::chrono::steady_clock::time_point deadline) {
    std::vector<char> pending;
    while (reports.size() < wanted) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd p{fd, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0) {
            return;
        }
        char buffer[256];
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got <= 0) {
            return;
        }
        pending.insert(pending.end(), buffer, buffer + got);
        while (pending.size() >= sizeof(int32_t)) {
            int32_t report = 0;
            std::memcpy(&report, pending.data(), sizeof report);
            reports.push_back(report);
            pending.erase(pending.begin(), pending.begin() + sizeof report);
        }
    }
}

TEST(StoreDurabilityTest, EveryReportedWriteSurvivesAKill) {
    test_support::TempFolder folder;
    const std::string path = folder.File("settings.db");
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(fds[0]);
        WriteAndReport(path, fds[1]);
    }
    ::close(fds[1]);

    std::vector<int32_t> reports;
    ReadReports(fds[0], reports, kReportsBeforeKill, std::chrono::steady_clock::now() + kDeadline);
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // reports the child made before it died are still in the pipe
    ReadReports(fds[0], reports, kMaxWrites, std::chrono::steady_clock::now() + kDeadline);
    ::close(fds[0]);
    ASSERT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0))
        << "the writer failed with status " << status;
    ASSERT_FALSE(reports.empty()) << "the writer reported nothing";

    Log log;
    log.SetEcho(false);
    auto store = SqliteStore::Open(path, log);
    ASSERT_NE(store, nullptr);
    for (std::size_t n = 0; n < reports.size(); ++n) {
        const int32_t i = reports[n];
        ASSERT_EQ(i, static_cast<int32_t>(n)) << "reports arrive in order";
        if (i % 2 == 0) {
            EXPECT_EQ(store->GetInt(KeyOf(i)), i * 7) << KeyOf(i);
        } else {
            EXPECT_EQ(store->GetText(KeyOf(i)), "name " + std::to_string(i)) << KeyOf(i);
        }
    }
    EXPECT_TRUE(log.Drain().empty()) << "the killed writer left a damaged file";
}

}  // namespace
}  // namespace spellspin::platform
