// Foundation's one-time set-up, done before leak checking starts to matter.
#pragma once

namespace testsupport {

// Sets up the classes of GNUstep Base now (each one's +initialize), with leak checking off. Some
// keep what they make there until exit where LeakSanitizer cannot see it; done lazily, that would
// be reported as a leak of whichever test or input first used the class. The URL-handle and TLS
// classes are left out: the system never uses them (it speaks HTTP through libcurl) and their
// set-up, which loads the user defaults and the TLS library, would take most of the time.
// Call once, first thing.
void initializeFoundation();

}  // namespace testsupport
