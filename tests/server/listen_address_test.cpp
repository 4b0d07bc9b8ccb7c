/*
 * Checks which listen addresses are parsed, and how an address and a port are put together for a
 * URL.
 */
#include "server/http/listen_address.h"

#include <arpa/inet.h>

#include <gtest/gtest.h>

namespace spellspin::server {
namespace {

TEST(ListenAddress, ParsesIpv4AndBracketedIpv6) {
    const auto v4 = ParseListenAddress("127.0.0.1:8080");
    ASSERT_TRUE(v4);
    EXPECT_FALSE(v4->ipv6);
    // The socket address holds the port in network byte order.
    EXPECT_EQ(ntohs(reinterpret_cast<const sockaddr_in*>(v4->get())->sin_port), 8080);
    EXPECT_EQ(UrlAuthority(*v4, 8080), "127.0.0.1:8080");

    const auto v6 = ParseListenAddress("[::1]:0");
    ASSERT_TRUE(v6);
    EXPECT_TRUE(v6->ipv6);
    // The port comes from the argument, not from the parsed 0, so a port the kernel chose can be
    // shown.
    EXPECT_EQ(UrlAuthority(*v6, 4000), "[::1]:4000");
}

TEST(ListenAddress, RefusesWhatIsNotANumericAddressAndPort) {
    // An IPv6 address needs its brackets, or its last group could not be told from a port; 65536
    // is one past the highest port.
    for (const char* bad : {"", "127.0.0.1", "localhost:8080", "127.0.0.1:", "127.0.0.1:65536", "127.0.0.1:80x",
                            "::1:8080", "[::1]8080", "300.0.0.1:80"}) {
        EXPECT_FALSE(ParseListenAddress(bad)) << bad;
    }
}

}  // namespace
}  // namespace spellspin::server
