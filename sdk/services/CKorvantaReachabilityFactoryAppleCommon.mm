#import "sdk/services/CKorvantaReachabilityFactoryAppleCommon.h"
#import "sdk/services/CKorvantaReachabilityAppleCommon.h"
#import "sdk/services/KorvantaReachabilityDelegate.h"

CKorvantaReachabilityFactory* createCKorvantaReachabilityFactory() {
    return new CKorvantaReachabilityFactoryAppleCommon();
}

CKorvantaReachability* CKorvantaReachabilityFactoryAppleCommon::reachabilityWithHostName(const char* hostName) {
    KorvantaReachabilityDelegate* probe = nil;
    if (hostName) probe = [KorvantaReachabilityDelegate reachabilityWithHostName:[NSString stringWithUTF8String:hostName]];
    return new CKorvantaReachabilityAppleCommon(probe);
}

CKorvantaReachability* CKorvantaReachabilityFactoryAppleCommon::reachabilityWithAddress(const struct sockaddr_in* hostAddress) {
    return new CKorvantaReachabilityAppleCommon([KorvantaReachabilityDelegate reachabilityWithAddress:hostAddress]);
}

CKorvantaReachability* CKorvantaReachabilityFactoryAppleCommon::reachabilityForInternetConnection() {
    return new CKorvantaReachabilityAppleCommon([KorvantaReachabilityDelegate reachabilityForInternetConnection]);
}

CKorvantaReachability* CKorvantaReachabilityFactoryAppleCommon::reachabilityForLocalWiFi() {
    return new CKorvantaReachabilityAppleCommon([KorvantaReachabilityDelegate reachabilityForLocalWiFi]);
}
