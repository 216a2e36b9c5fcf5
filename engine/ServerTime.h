// A clock that does not depend on the device's clock: asks a list of web servers, one after the
// other, for their response headers and takes the time from the first "Date" header read; then
// keeps it running by a monotonic clock that counts on while the device sleeps. Blocks its
// caller during the requests; main thread only.
#pragma once
#include <ctime>
#include <vector>

#include "engine/CurlManager.h"

namespace velmar {

class ServerTime : public CurlManagerListener {
public:
    enum State : int {
        STATE_IDLE = 0,        // nothing asked yet
        STATE_REQUESTING = 1,
        STATE_KNOWN = 2,       // a time was read
        STATE_FAILED = 3,      // every URL failed
    };

    static ServerTime* instance;     // null until the first getInstance(); never destroyed
    static ServerTime* getInstance();

    ServerTime();            // registers with the CurlManager
    ~ServerTime() override;  // unregisters

    // Ignored while a search runs. Otherwise asks the URLs in order until one answers with a
    // date that parses: state 2 then, else 3 (at once for an empty list). A null URL counts as a
    // failed one. Returns when the search is over; the texts must stay valid until then.
    void requestTimeFromURLS(std::vector<const char*> urls);
    // Goes on with the search from the next URL of the list: asks the URLs in order until one
    // gives a date (state 2) or none is left (state 3).
    void sendNextHTMLRequest();
    // Answers the state; only in state 2 sets seconds to the server's time (seconds since 1970
    // UTC) plus the whole seconds that have passed since it was read.
    int getTime(long& seconds);

    // Only the lines of this object's own requests count: a "Date" header, its name in any case,
    // followed by optional blanks and a date.
    void onHeaderInfoRecieved(char* data, unsigned long size, unsigned long count, void* userData) override;
    // Failures are seen by the search itself; another caller's failure changes nothing.
    void onHeaderInfoFailed() override {}

private:
    int m_state = STATE_IDLE;
    std::vector<const char*> m_urls;
    int m_nextIndex = 0;
    double m_receiptTime = 0;  // monotonic seconds when the date arrived
    std::time_t m_serverTime = 0;
};

}  // namespace velmar
