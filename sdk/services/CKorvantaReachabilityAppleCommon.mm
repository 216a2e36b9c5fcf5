#import "sdk/services/CKorvantaReachabilityAppleCommon.h"
#import "sdk/services/KorvantaReachabilityDelegate.h"

CKorvantaReachabilityAppleCommon::CKorvantaReachabilityAppleCommon(KorvantaReachabilityDelegate* reachability)
    : m_reachability([reachability retain]) {}

CKorvantaReachabilityAppleCommon::~CKorvantaReachabilityAppleCommon() { [m_reachability release]; }

bool CKorvantaReachabilityAppleCommon::startNotifier() { return [m_reachability startNotifier]; }

void CKorvantaReachabilityAppleCommon::stopNotifier() { [m_reachability stopNotifier]; }

int CKorvantaReachabilityAppleCommon::currentReachabilityStatus() {
    return [m_reachability currentReachabilityStatus];
}

bool CKorvantaReachabilityAppleCommon::connectionRequired() { return [m_reachability connectionRequired]; }
