#include "engine/platform/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

#include "engine/platform/DeviceSettings.h"

namespace engine {

namespace {

bool HasNetworkInterface() {
    ifaddrs* all = nullptr;
    if (getifaddrs(&all) != 0) return false;
    bool found = false;
    for (const ifaddrs* i = all; i && !found; i = i->ifa_next)
        found =
            i->ifa_addr && (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING) && !(i->ifa_flags & IFF_LOOPBACK);
    freeifaddrs(all);
    return found;
}

}  // namespace

NetworkReachability InternetReachability() {
    if (DeviceSettings::Current().offline) return NetworkReachability::NotReachable;
    return HasNetworkInterface() ? NetworkReachability::ReachableViaLocalAreaNetwork
                                 : NetworkReachability::NotReachable;
}

}  // namespace engine
