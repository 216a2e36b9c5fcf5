// The app's version and names from the main bundle's information dictionaries.
#pragma once
#include <string>

namespace velmar {

class BundleUtilIOS {
public:
    // "CFBundleShortVersionString" of the information dictionary; "1.0.0" when it is absent.
    static std::string getBundleVersionString();
    // The same key; "" when it is absent.
    static std::string getBundleVersionShortString();
    // "CFBundleDisplayName" of the localized information dictionary, else of the information
    // dictionary; "" when neither has it.
    static std::string getBundleDisplayNameString();
    // "CFBundleName", looked up the same way; "" when neither has it.
    static std::string getBundleNameString();
};

}  // namespace velmar
