// The iOS half of velmar::ConnectivityUtil.
#pragma once

// Hands the address to UIApplication's openURL:; its answer, false for a null or unparsable text.
bool connectToURLIOS(const char* url);
// Starts a data task of the shared NSURLSession for a POST of the text to the address; false
// when either text is null, the address does not parse or the session gives no task.
bool connectToURLAndPostDataIOS(const char* url, const char* data);
