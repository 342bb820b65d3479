#pragma once

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// Whether this machine has a network: an interface other than loopback that is
// up with an address. The setting "device.offline": true makes it answer NotReachable.
NetworkReachability InternetReachability();

}  // namespace engine
