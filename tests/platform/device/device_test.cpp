/*
 * Checks the two devices that tell the time, report the network and open web addresses. The
 * scripted one takes its clock from a Scheduler and its network state from the test, and records
 * the addresses it opened; the system one answers for the real machine.
 */
#include <gtest/gtest.h>

#include "platform/device/scripted_device.h"
#include "platform/device/system_device.h"
#include "platform/time/scheduler.h"

namespace spellspin::platform {
namespace {

TEST(Device, TheScriptedClockRunsOnWithTheSchedulersRunningTime) {
    Scheduler scheduler;
    ScriptedDevice device(scheduler);
    scheduler.Advance(5'000'000);
    // The 5 seconds advanced before SetNow do not count. 2.5 seconds after 23:59:58 is half a
    // second past midnight, and the fraction is not printed.
    device.SetNow(*ParseLocalDateTime("2024-02-28", "23:59:58"));
    scheduler.SetTimeScale(0.0);  // a paused game does not stop the wall clock
    scheduler.Advance(2'500'000);
    EXPECT_EQ(FormatLocalDateTime(device.Now()), "2024-02-29 00:00:00");
}

TEST(Device, OnlyHttpAndHttpsAddressesAreOpened) {
    Scheduler scheduler;
    ScriptedDevice device(scheduler);
    const char* refused[] = {"file:///etc/passwd", "javascript:alert(1)", "https://a.example/ x",
                             "https://a.example/\nx", "-https://a.example", "mailto:a@b.org", ""};
    for (const char* url : refused) {
        EXPECT_FALSE(device.OpenUrl(url)) << url;
    }
    // Characters such as $ and ` in the query are accepted and recorded unchanged, and the scheme
    // may be in capitals.
    EXPECT_TRUE(device.OpenUrl("https://spellspin.example/?a=1&b=$(id)`id`"));
    EXPECT_TRUE(device.OpenUrl("HTTP://spellspin.example"));
    EXPECT_EQ(device.DrainOpened(),
              (std::vector<std::string>{"https://spellspin.example/?a=1&b=$(id)`id`", "HTTP://spellspin.example"}));
}

TEST(Device, TheNetworkIsOnOrOffAsTold) {
    Scheduler scheduler;
    ScriptedDevice device(scheduler);
    EXPECT_TRUE(device.InternetReachable());
    device.SetReachable(false);
    EXPECT_FALSE(device.InternetReachable());
}

TEST(Device, AGameServerOnThisMachineIsAlwaysReachable) {
    EXPECT_TRUE(SystemDevice("http://127.0.0.1:8080").InternetReachable());
    EXPECT_TRUE(SystemDevice("http://localhost:8080").InternetReachable());
    // This answer depends on the machine that runs the test, so it is compared with the interface
    // check and not with a fixed value.
    EXPECT_EQ(SystemDevice("https://game.example").InternetReachable(), AnyOutsideInterfaceUp());
}

TEST(Device, TheSystemDeviceRefusesWhatIsNotAWebAddress) {
    SystemDevice device("http://127.0.0.1:8080");
    EXPECT_FALSE(device.OpenUrl("file:///etc/passwd"));
    EXPECT_FALSE(device.OpenUrl("https://a.example/;rm -rf x"));
    EXPECT_FALSE(device.PlatformName().empty());
}

}  // namespace
}  // namespace spellspin::platform
