// Scripting interface of the simulated main bundle's information dictionaries.
#pragma once
#include <map>
#include <string>

namespace sim {

// What -[NSBundle infoDictionary] of the main bundle answers: these keys with text values.
void setInfoDictionary(const std::map<std::string, std::string>& entries);
// What -[NSBundle localizedInfoDictionary] of the main bundle answers.
void setLocalizedInfoDictionary(const std::map<std::string, std::string>& entries);
void resetBundleInfo();  // both answered by the platform again

}  // namespace sim
