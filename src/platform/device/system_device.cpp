/*
 * Answers the game's questions from the operating system: its network interfaces, its clock and
 * xdg-open. Whether the game server is on this machine is worked out once, in the constructor.
 * OpenUrl keeps the process id of each opener it starts; ReapFinished, run at the next OpenUrl and
 * in the destructor, collects those that have ended.
 */
#include "platform/device/system_device.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>

#include "platform/net/server_address.h"

extern char** environ;

namespace spellspin::platform {

namespace {

struct InterfacesCleanup {
    void operator()(ifaddrs* list) const { freeifaddrs(list); }
};

}  // namespace

bool AnyOutsideInterfaceUp() {
    ifaddrs* raw = nullptr;
    if (getifaddrs(&raw) != 0) {
        return false;
    }
    // Owns the list from here on, so both returns below free it.
    const std::unique_ptr<ifaddrs, InterfacesCleanup> list(raw);
    for (const ifaddrs* entry = list.get(); entry != nullptr; entry = entry->ifa_next) {
        const unsigned flags = entry->ifa_flags;
        const bool up = (flags & IFF_UP) != 0 && (flags & IFF_RUNNING) != 0 && (flags & IFF_LOOPBACK) == 0;
        // An interface may have no address at all, so the pointer is tested before its family is
        // read.
        const bool internet = entry->ifa_addr != nullptr &&
                              (entry->ifa_addr->sa_family == AF_INET || entry->ifa_addr->sa_family == AF_INET6);
        if (up && internet) {
            return true;
        }
    }
    return false;
}

SystemDevice::SystemDevice(const std::string& serverUrl) {
    const auto origin = OriginOf(serverUrl);
    serverOnLoopback_ = origin && IsLoopbackHost(origin->host);
}

SystemDevice::~SystemDevice() { ReapFinished(); }

bool SystemDevice::InternetReachable() const { return serverOnLoopback_ || AnyOutsideInterfaceUp(); }

// Android also defines __linux__, so it has to be tested first.
std::string SystemDevice::PlatformName() const {
#if defined(__ANDROID__)
    return "Android";
#elif defined(__linux__)
    return "Linux";
#else
    return "Desktop";
#endif
}

LocalDateTime SystemDevice::Now() const {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0. A leap second may read 60, which is held at 59
    // to stay in the range ParseLocalDateTime accepts.
    return LocalDateTime{{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday},
                         local.tm_hour,
                         local.tm_min,
                         std::min(local.tm_sec, 59)};
}

int64_t SystemDevice::SecondsSinceEpoch() const {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

bool SystemDevice::OpenUrl(std::string_view url) {
    ReapFinished();
    if (!IsOpenableUrl(url)) {
        return false;
    }
    std::string program = "xdg-open";
    // A copy, because argv needs writable, null-terminated text and a string_view promises
    // neither.
    std::string address(url);
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t child = -1;
    // Returns an error number rather than -1. Success means the opener was started, not that a
    // page was shown.
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        return false;
    }
    children_.push_back(child);
    return true;
}

// The opener hands the address to the browser and ends; its exit is
// collected later so no finished child lingers.
void SystemDevice::ReapFinished() {
    std::erase_if(children_, [](pid_t child) {
        int status = 0;
        // WNOHANG makes this return at once: 0 while the child still runs, which keeps it in the
        // list; its id once collected, or -1 on an error, both of which drop it.
        return waitpid(child, &status, WNOHANG) != 0;
    });
}

}  // namespace spellspin::platform
