#pragma once

class CKorvantaReachability;

// Whether there is a network connection at all, from two probes: a well-known web host and the
// internet (the default route). Not initialised at start; the game initialises it first.
class KorvantaReachabilityStatus {
public:
    static void initialize();          // makes the two probes; nothing when already initialised
    static void uninitialize();        // deletes them; nothing when not initialised
    // False when not initialised; otherwise whether the internet probe or, failing that, the
    // host probe reports a status other than "not reachable".
    static bool connectionReachable();

    static bool m_initialized;
    static CKorvantaReachability* m_hostReachability;      // owned; null when not initialised
    static CKorvantaReachability* m_internetReachability;  // owned; null when not initialised
};
