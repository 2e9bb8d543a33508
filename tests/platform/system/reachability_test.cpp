#include "platform/system/reachability.h"

#include <gtest/gtest.h>

#include <chrono>

#include <net/if.h>
#include <sys/socket.h>

namespace wt {
namespace {

// An interface needs both flags to count; the table has a case with each one alone, and both give
// kNone.
constexpr unsigned kUpRunning = IFF_UP | IFF_RUNNING;
constexpr auto kNone = NetworkReachability::NotReachable;
constexpr auto kCarrier = NetworkReachability::ReachableViaCarrierDataNetwork;
constexpr auto kLan = NetworkReachability::ReachableViaLocalAreaNetwork;

TEST(ReachabilityTest, ClassifiesInterfaceLists) {
    struct Case {
        const char* label;
        std::vector<InterfaceAddress> addresses;
        NetworkReachability expected;
    };
    // An entry counts when it is up and running, is not loopback and has a usable IP address;
    // link-local, unspecified and unparsable addresses do not qualify. The name then separates
    // carrier from local network, and a local network wins in either order. In "carrier with wifi
    // down", wlan0 lacks IFF_RUNNING and drops out, which leaves rmnet0 and so kCarrier.
    const Case cases[] = {
        {"nothing", {}, kNone},
        {"loopback only", {{"lo", kUpRunning | IFF_LOOPBACK, AF_INET, "127.0.0.1"}}, kNone},
        {"wired IPv4", {{"eth0", kUpRunning, AF_INET, "192.168.1.20"}}, kLan},
        {"wifi IPv6", {{"wlp2s0", kUpRunning, AF_INET6, "2001:db8::5"}}, kLan},
        {"up but no carrier", {{"eth0", IFF_UP, AF_INET, "192.168.1.20"}}, kNone},
        {"running but down", {{"eth0", IFF_RUNNING, AF_INET, "192.168.1.20"}}, kNone},
        {"IPv6 link-local only", {{"wlan0", kUpRunning, AF_INET6, "fe80::1"}}, kNone},
        {"IPv4 link-local only", {{"eth0", kUpRunning, AF_INET, "169.254.3.4"}}, kNone},
        {"unspecified address", {{"eth0", kUpRunning, AF_INET, "0.0.0.0"}}, kNone},
        {"loopback address on a plain name", {{"eth0", kUpRunning, AF_INET6, "::1"}}, kNone},
        {"link-layer entry", {{"eth0", kUpRunning, AF_PACKET, ""}}, kNone},
        {"unreadable address", {{"eth0", kUpRunning, AF_INET, "not-an-address"}}, kNone},
        {"phone baseband", {{"rmnet_data0", kUpRunning, AF_INET, "10.12.0.5"}}, kCarrier},
        {"laptop modem", {{"wwan0", kUpRunning, AF_INET6, "2a00:1450::1"}}, kCarrier},
        {"modem by path name", {{"wwp0s20f0u6", kUpRunning, AF_INET, "10.0.0.2"}}, kCarrier},
        {"mediatek baseband", {{"ccmni0", kUpRunning, AF_INET, "10.0.0.3"}}, kCarrier},
        {"point to point", {{"ppp0", kUpRunning, AF_INET, "100.64.0.1"}}, kCarrier},
        {"tethered phone", {{"usb0", kUpRunning, AF_INET, "192.168.42.10"}}, kCarrier},
        {"carrier link-local only", {{"rmnet0", kUpRunning, AF_INET6, "fe80::2"}}, kNone},
        {"carrier then wifi",
         {{"rmnet0", kUpRunning, AF_INET, "10.0.0.5"}, {"wlan0", kUpRunning, AF_INET, "192.168.1.3"}},
         kLan},
        {"wifi then carrier",
         {{"wlan0", kUpRunning, AF_INET, "192.168.1.3"}, {"rmnet0", kUpRunning, AF_INET, "10.0.0.5"}},
         kLan},
        {"carrier with wifi down",
         {{"wlan0", IFF_UP, AF_INET, "192.168.1.3"}, {"rmnet0", kUpRunning, AF_INET, "10.0.0.5"}},
         kCarrier},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Comparing the names makes a failure print readable words instead of enum numbers.
        EXPECT_STREQ(NetworkReachabilityName(ClassifyReachability(c.addresses)), NetworkReachabilityName(c.expected));
    }
}

TEST(ReachabilityTest, OverrideWinsUntilCleared) {
    for (const auto pinned : {kNone, kCarrier, kLan}) {
        // Three different values are pinned in turn, so the machine's real state can match one of
        // them at most and cannot make the test pass by itself.
        SetReachabilityOverride(pinned);
        EXPECT_EQ(InternetReachability(), pinned);
    }
    // The override lasts beyond this test, so it has to be cleared here. The checks above use
    // EXPECT, which does not leave early, so this line is reached even after a mismatch.
    SetReachabilityOverride(std::nullopt);
}

// Frames read the network every time; the system is asked about once a
// second however fast they come (the bound allows for a slow machine).
TEST(ReachabilityTest, ReadsInEveryFrameAskTheSystemAtMostOnceASecond) {
    SetReachabilityOverride(std::nullopt);
    InternetReachability();  // the first answer may be waited for
    const uint64_t before = SystemReachabilityAsks();
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < 20000; ++frame) InternetReachability();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LE(SystemReachabilityAsks() - before, 1 + static_cast<uint64_t>(seconds));
}

}  // namespace
}  // namespace wt
