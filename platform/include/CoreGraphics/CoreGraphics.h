// Simulated CoreGraphics: only the geometry types the system uses.
#pragma once
#include <CoreGraphics/CGGeometry.h>
