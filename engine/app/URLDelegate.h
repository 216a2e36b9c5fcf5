// Receives one URL open request of the application (TarvApp::setLatestURLRequestDelegate).
#pragma once

class URLDelegate {
public:
    virtual ~URLDelegate() {}
    virtual bool handleURLRequest(const char* url) = 0;  // true when it handled the address
};
