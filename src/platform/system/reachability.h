#pragma once
// Whether the machine has a network that could reach the internet, and of
// which kind. This looks only at the interfaces; a real check needs a request.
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

// The machine's reachability now, unless an override is set.
NetworkReachability InternetReachability();

// Pins the answer for tests and scripts; nullopt goes back to the interfaces.
void SetReachabilityOverride(std::optional<NetworkReachability> reachability);

}  // namespace wt
