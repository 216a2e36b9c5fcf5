/*
 * Holds two probes from the platform factory, made by initialize and deleted by uninitialize;
 * m_initialized guards both, so repeated calls do nothing.
 */
#include "sdk/services/KorvantaReachabilityStatus.h"
#include "sdk/services/CKorvantaReachability.h"
#include "sdk/services/CKorvantaReachabilityFactory.h"

// Always available while the device has a working connection.
static const char* const WELL_KNOWN_HOST = "www.apple.com";

bool KorvantaReachabilityStatus::m_initialized = false;
CKorvantaReachability* KorvantaReachabilityStatus::m_hostReachability = nullptr;
CKorvantaReachability* KorvantaReachabilityStatus::m_internetReachability = nullptr;

void KorvantaReachabilityStatus::initialize() {
    if (m_initialized) return;
    CKorvantaReachabilityFactory* factory = CKorvantaReachabilityFactory::getInstance();
    m_hostReachability = factory->reachabilityWithHostName(WELL_KNOWN_HOST);
    m_internetReachability = factory->reachabilityForInternetConnection();
    m_initialized = true;
}

void KorvantaReachabilityStatus::uninitialize() {
    if (!m_initialized) return;
    delete m_hostReachability;
    m_hostReachability = nullptr;
    delete m_internetReachability;
    m_internetReachability = nullptr;
    m_initialized = false;
}

bool KorvantaReachabilityStatus::connectionReachable() {
    // Without this check the null probes would be dereferenced.
    if (!m_initialized) return false;
    // The internet probe is asked first, and the host probe is read only when that one reports 0.
    // Either probe alone being reachable answers true.
    if (m_internetReachability->currentReachabilityStatus() != 0) return true;
    return m_hostReachability->currentReachabilityStatus() != 0;
}
