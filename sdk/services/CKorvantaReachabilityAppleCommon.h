#pragma once
#import <Foundation/Foundation.h>
#include "sdk/services/CKorvantaReachability.h"

@class KorvantaReachabilityDelegate;

// A C++ probe over a KorvantaReachabilityDelegate: each operation sends the same-named message.
// A nil object answers 0 and false to everything.
class CKorvantaReachabilityAppleCommon : public CKorvantaReachability {
public:
    explicit CKorvantaReachabilityAppleCommon(KorvantaReachabilityDelegate* reachability);  // retains it
    ~CKorvantaReachabilityAppleCommon() override;                                          // releases it

    bool startNotifier() override;
    void stopNotifier() override;
    int currentReachabilityStatus() override;
    bool connectionRequired() override;

private:
    CKorvantaReachabilityAppleCommon(const CKorvantaReachabilityAppleCommon&) = delete;
    CKorvantaReachabilityAppleCommon& operator=(const CKorvantaReachabilityAppleCommon&) = delete;

    KorvantaReachabilityDelegate* m_reachability;
};
