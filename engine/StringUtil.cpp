/*
 * Forwards the engine's text key hash unchanged to StringHash's FNV routine.
 */
#include "engine/StringUtil.h"
#include "engine/StringHash.h"

namespace velmar {

uint32_t StringUtil::hashString(const char* text) { return StringHash::calculateFNV(text); }

}  // namespace velmar
