/*
 * Lazily creates the platform factory on first request and returns that same pointer on every
 * later call.
 */
#include "sdk/services/CKorvantaReachabilityFactory.h"

CKorvantaReachabilityFactory* CKorvantaReachabilityFactory::instance = nullptr;

CKorvantaReachabilityFactory* CKorvantaReachabilityFactory::getInstance() {
    if (instance == nullptr) instance = createCKorvantaReachabilityFactory();
    return instance;
}
