// Blocking HTTP requests for response headers, over libcurl's easy interface. Every header line
// of a response is handed to the registered listeners, in the order they were added. Runs on
// the caller's thread; takes no lock.
#pragma once
#include "engine/app/DispatchList.h"

namespace velmar {

class CurlManagerListener {
public:
    // One response header line of size x count bytes, without a terminator of its own (its line
    // break included); userData is what the request was given.
    virtual void onHeaderInfoRecieved(char* data, unsigned long size, unsigned long count, void* userData) = 0;
    virtual void onHeaderInfoFailed() = 0;  // a request failed
    virtual ~CurlManagerListener() {}
};

class CurlManager {
public:
    static CurlManager* instance;     // null until the first getInstance(); never destroyed
    static CurlManager* getInstance();

    virtual ~CurlManager() {}

    void addListener(CurlManagerListener* listener);     // appended unless already there; not owned
    void removeListener(CurlManagerListener* listener);  // the others keep their order

    // One blocking GET of the URL: its header lines reach the listeners (with userData) while it
    // runs and the body is discarded. Connects within 5 s and ends within 10 s. Answers whether
    // the transfer succeeded; on failure (null URL, no handle, any transfer error) the listeners'
    // onHeaderInfoFailed() is called and it answers false. TLS peers are verified.
    bool requestHeaderInfo(const char* url, void* userData = nullptr);

    // Hands the line, unchanged, to every listener in list order. A listener may add or remove
    // listeners (itself included) while it is called: every other listener is called once, and
    // one added meanwhile is called too.
    void onHeaderInfoRecieved(char* data, unsigned long size, unsigned long count, void* userData);
    void onHeaderInfoFailed();  // every listener's onHeaderInfoFailed(), in list order, as above

private:
    DispatchList<CurlManagerListener> m_listeners;
};

}  // namespace velmar
