/*
 * Judges the network from the addresses on the machine's interfaces, without sending anything.
 * ListInterfaces turns the system's list into plain records and ClassifyReachability decides from
 * those alone, so it can be fed made-up lists. A shared cache runs that pair on its own thread,
 * and InternetReachability reads the cached answer unless an override is pinned. The override and
 * the ask counter are atomics, so they need no lock.
 */
#include "platform/system/reachability.h"

#include "platform/core/log.h"
#include "platform/system/reachability_cache.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <string_view>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace wt {

namespace {

// Modems and tethered phones: wwan/wwp (Linux modems), rmnet/ccmni (phone
// basebands), ppp (dial-up style links), usb (a phone sharing its data).
constexpr std::array<std::string_view, 6> kCarrierPrefixes{"wwan", "wwp", "rmnet", "ccmni", "ppp", "usb"};

bool IsCarrierName(std::string_view name) {
    // substr() clamps to the name's length, so a shorter name such as "pp" just fails to match
    // "ppp", while "wwan0" matches "wwan".
    for (const std::string_view prefix : kCarrierPrefixes) {
        if (name.substr(0, prefix.size()) == prefix) return true;
    }
    return false;
}

// Loopback, unspecified and link-local addresses never lead out of the local link.
bool IsRoutableAddress(int family, const std::string& text) {
    if (family == AF_INET) {
        in_addr a{};
        if (inet_pton(AF_INET, text.c_str(), &a) != 1) return false;
        const uint32_t host = ntohl(a.s_addr);
        const uint32_t top = host >> 24;
        const bool linkLocal = (host >> 16) == 0xA9FE;  // 169.254/16: no DHCP answered
        return host != 0 && top != 127 && !linkLocal;
    }
    if (family == AF_INET6) {
        in6_addr a{};
        if (inet_pton(AF_INET6, text.c_str(), &a) != 1) return false;
        return !IN6_IS_ADDR_UNSPECIFIED(&a) && !IN6_IS_ADDR_LOOPBACK(&a) && !IN6_IS_ADDR_LINKLOCAL(&a);
    }
    return false;
}

// -1 is "no override"; otherwise the enum's value.
std::atomic<int> reachabilityOverride{-1};
std::atomic<uint64_t> systemAsks{0};

std::vector<InterfaceAddress> ListInterfaces() {
    std::vector<InterfaceAddress> list;
    ifaddrs* head = nullptr;
    if (getifaddrs(&head) != 0) {
        Log::Warning("InternetReachability: cannot list network interfaces: {}", std::strerror(errno));
        // An empty list classifies as NotReachable, so a failed listing reads as no network.
        return list;
    }
    for (const ifaddrs* i = head; i != nullptr; i = i->ifa_next) {
        // An interface without an address can be listed with a null ifa_addr.
        if (i->ifa_addr == nullptr || i->ifa_name == nullptr) continue;
        const int family = i->ifa_addr->sa_family;
        char text[INET6_ADDRSTRLEN] = {};
        const void* raw = nullptr;
        if (family == AF_INET) raw = &reinterpret_cast<const sockaddr_in*>(i->ifa_addr)->sin_addr;
        if (family == AF_INET6) raw = &reinterpret_cast<const sockaddr_in6*>(i->ifa_addr)->sin6_addr;
        // Other families, such as link-layer entries, leave raw null and are skipped.
        if (raw == nullptr || inet_ntop(family, raw, text, sizeof text) == nullptr) continue;
        // Name and text are copied into strings here, so the records outlive freeifaddrs().
        list.push_back({i->ifa_name, i->ifa_flags, family, text});
    }
    freeifaddrs(head);
    return list;
}

// The game's one cache; its thread is joined when the process ends.
const ReachabilityCache& SharedCache() {
    static const ReachabilityCache cache(AskSystemReachability, std::chrono::seconds(1));
    return cache;
}

}  // namespace

const char* NetworkReachabilityName(NetworkReachability reachability) {
    switch (reachability) {
        case NetworkReachability::NotReachable:
            return "NotReachable";
        case NetworkReachability::ReachableViaCarrierDataNetwork:
            return "ReachableViaCarrierDataNetwork";
        case NetworkReachability::ReachableViaLocalAreaNetwork:
            return "ReachableViaLocalAreaNetwork";
    }
    return "?";
}

NetworkReachability ClassifyReachability(const std::vector<InterfaceAddress>& addresses) {
    bool carrier = false;
    for (const InterfaceAddress& a : addresses) {
        const bool usable = (a.flags & IFF_UP) && (a.flags & IFF_RUNNING) && !(a.flags & IFF_LOOPBACK);
        if (!usable || !IsRoutableAddress(a.family, a.address)) continue;
        // One usable non-carrier address settles it; a carrier one is just remembered, because a
        // later entry may still win. A usable rmnet_data0 followed by a usable wlan0 gives local
        // area network.
        if (!IsCarrierName(a.name)) return NetworkReachability::ReachableViaLocalAreaNetwork;
        carrier = true;
    }
    return carrier ? NetworkReachability::ReachableViaCarrierDataNetwork : NetworkReachability::NotReachable;
}

NetworkReachability AskSystemReachability() {
    systemAsks.fetch_add(1, std::memory_order_relaxed);
    return ClassifyReachability(ListInterfaces());
}

uint64_t SystemReachabilityAsks() { return systemAsks.load(std::memory_order_relaxed); }

NetworkReachability InternetReachability() {
    // Tested before SharedCache(), so a pinned answer does not start the cache's thread.
    if (const int pinned = reachabilityOverride.load(); pinned >= 0) return static_cast<NetworkReachability>(pinned);
    return SharedCache().Get();
}

// Constructing the static is the whole effect; it does not wait for the first answer.
void WarmUpReachability() { SharedCache(); }

void SetReachabilityOverride(std::optional<NetworkReachability> reachability) {
    reachabilityOverride.store(reachability ? static_cast<int>(*reachability) : -1);
}

}  // namespace wt
