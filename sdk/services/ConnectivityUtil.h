// Web pages and posts: opens an address with the operating system, or posts a text to it.
#pragma once

namespace velmar {

class ConnectivityUtil {
public:
    // True when the operating system opened the address; false for a null text or one that is
    // not an address.
    static bool connectToURL(const char* url);
    // Starts a POST of the text (UTF-8) to the address and returns at once; the answer is not
    // read. False when either text is null, the address does not parse or no transfer starts.
    static bool connectToURLAndPostData(const char* url, const char* data);
};

}  // namespace velmar
