#pragma once
// Whether the machine has a network that could reach the internet, and of
// which kind. This looks only at the interfaces; a real check needs a request.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace wt {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

const char* NetworkReachabilityName(NetworkReachability reachability);

// One address of one interface, as the system lists them.
struct InterfaceAddress {
    std::string name;     // "eth0", "wlan0", "rmnet_data0"
    unsigned flags = 0;   // IFF_UP, IFF_RUNNING, IFF_LOOPBACK ...
    int family = 0;       // AF_INET, AF_INET6; others are ignored
    std::string address;  // numeric text, "192.168.1.20" or "2001:db8::5"
};

// Mobile-data interface names count as carrier data, every other usable one
// as local area network; a local area network wins when both are present.
NetworkReachability ClassifyReachability(const std::vector<InterfaceAddress>& addresses);

// Lists the interfaces and classifies them: a netlink dump, tens of
// microseconds, so not for every frame.
NetworkReachability AskSystemReachability();
// How many times this process has asked the system so far.
uint64_t SystemReachabilityAsks();

// The machine's reachability, unless an override is set: the answer of the
// system's last ask, taken on a thread of its own once a second, so it is
// cheap enough for every frame and at most about a second old.
NetworkReachability InternetReachability();

// Starts the asking, so that the first read finds an answer waiting.
void WarmUpReachability();

// Pins the answer for tests and scripts; nullopt goes back to the interfaces.
void SetReachabilityOverride(std::optional<NetworkReachability> reachability);

}  // namespace wt
