#pragma once
#include <netinet/in.h>

class CKorvantaReachability;

// Makes reachability probes for the platform. Every probe returned is new and owned by the
// caller, who deletes it; a probe the platform cannot make answers 0 and false to everything.
class CKorvantaReachabilityFactory {
public:
    static CKorvantaReachabilityFactory* getInstance();  // made on first use, never destroyed

    virtual CKorvantaReachability* reachabilityWithHostName(const char* hostName) = 0;
    virtual CKorvantaReachability* reachabilityWithAddress(const struct sockaddr_in* hostAddress) = 0;
    virtual CKorvantaReachability* reachabilityForInternetConnection() = 0;  // the default route
    virtual CKorvantaReachability* reachabilityForLocalWiFi() = 0;          // the link-local network

    static CKorvantaReachabilityFactory* instance;
};

// The platform's factory (a new one on each call).
CKorvantaReachabilityFactory* createCKorvantaReachabilityFactory();
