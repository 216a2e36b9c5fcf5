#pragma once
#include "sdk/services/CKorvantaReachabilityFactory.h"

// The factory over SystemConfiguration, shared by Apple's platforms: each probe wraps a
// KorvantaReachabilityDelegate in a CKorvantaReachabilityAppleCommon.
class CKorvantaReachabilityFactoryAppleCommon : public CKorvantaReachabilityFactory {
public:
    // A null host name gives a probe that answers "not reachable".
    CKorvantaReachability* reachabilityWithHostName(const char* hostName) override;
    CKorvantaReachability* reachabilityWithAddress(const struct sockaddr_in* hostAddress) override;
    CKorvantaReachability* reachabilityForInternetConnection() override;
    CKorvantaReachability* reachabilityForLocalWiFi() override;
};
