/*
 * Forwards both ConnectivityUtil calls unchanged to their iOS functions, which hold all the logic.
 */
#include "sdk/services/ConnectivityUtil.h"
#include "sdk/services/ConnectivityUtilIOS.h"

namespace velmar {

bool ConnectivityUtil::connectToURL(const char* url) { return connectToURLIOS(url); }

bool ConnectivityUtil::connectToURLAndPostData(const char* url, const char* data) {
    return connectToURLAndPostDataIOS(url, data);
}

}  // namespace velmar
