// Simulated CoreFoundation: the pieces GNUstep Base lacks that the system uses.
#pragma once
#include <CoreFoundation/CFBase.h>
#include <CoreFoundation/CFDate.h>
#include <CoreFoundation/CFRunLoop.h>
