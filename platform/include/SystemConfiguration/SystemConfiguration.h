// Simulated SystemConfiguration: network reachability only.
#pragma once
#include <SystemConfiguration/SCNetworkReachability.h>
