#pragma once

// One network reachability probe. Status values: 0 not reachable (also when the flags cannot
// be read), 1 reachable over Wi-Fi or a wired link (a local Wi-Fi probe: reachable directly
// on the local network), 2 reachable over the cellular network.
class CKorvantaReachability {
public:
    virtual ~CKorvantaReachability() {}
    // Posts "kNetworkReachabilityChangedNotification" on each change, on the calling thread's
    // run loop; false when the notifier cannot be started.
    virtual bool startNotifier() = 0;
    virtual void stopNotifier() = 0;              // no more notifications from this probe
    virtual int currentReachabilityStatus() = 0;  // 0, 1 or 2 as above
    virtual bool connectionRequired() = 0;        // false when the flags cannot be read
};
