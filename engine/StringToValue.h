// Reading configuration and attribute text as values. The reading is lenient as atoi and atof
// are: leading blanks are skipped, the number ends at the first character that cannot continue
// it, and text without a number reads as 0 ("12abc" is 12, "abc" and "" are 0). Null text fails.
#pragma once

namespace velmar {

// ---- Forms with a result flag: on failure out is left unchanged ----
bool stringToBoolean(const char* text, unsigned char& out);  // "true" 1, "false" 0 (exactly); else false
bool stringToInteger(const char* text, int& out);  // false only for null; beyond the int range clamps to it
// False for null, for a number whose size is beyond the float range and for one that strtod
// reports as beyond the double range (errno); a number below the float's smallest reads as 0.
bool stringToFloat(const char* text, float& out);

// ---- One-argument forms: a failure answers false or 0 ----
bool stringToBoolean(const char* text);  // true only for exactly "true"
int stringToInteger(const char* text);   // as above, 0 for null
float stringToFloat(const char* text);   // as above, 0 on failure

}  // namespace velmar
