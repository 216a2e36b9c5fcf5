#pragma once

// Any CoreFoundation or Objective-C object.
typedef const void* CFTypeRef;

#ifdef __cplusplus
extern "C" {
#endif
// One more reference to the object (an Objective-C object gets retain); answers the object.
// A null object stops the process, as it does on iOS.
CFTypeRef CFRetain(CFTypeRef object);
// Gives one reference back (an Objective-C object gets release). A null object stops the process.
void CFRelease(CFTypeRef object);
// Hands a retained object over to the memory manager: without a garbage collector, as on iOS, it
// answers the object unchanged (null included) and changes no reference count.
CFTypeRef CFMakeCollectable(CFTypeRef object);
#ifdef __cplusplus
}
#endif
