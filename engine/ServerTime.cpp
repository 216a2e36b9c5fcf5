#include "engine/ServerTime.h"
#include <curl/curl.h>
#include <mach/mach_time.h>
#include <string>
#include <strings.h>

namespace velmar {

ServerTime* ServerTime::instance = nullptr;

namespace {

// The device's monotonic clock that counts on while it sleeps, in seconds: unlike the wall
// clock, the user cannot move it.
double monotonicSeconds() {
    mach_timebase_info_data_t timebase;
    mach_timebase_info(&timebase);
    return static_cast<double>(mach_continuous_time()) * timebase.numer / timebase.denom * 1e-9;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

}  // namespace

ServerTime* ServerTime::getInstance() {
    if (instance == nullptr) instance = new ServerTime();
    return instance;
}

ServerTime::ServerTime() { CurlManager::getInstance()->addListener(this); }

ServerTime::~ServerTime() { CurlManager::getInstance()->removeListener(this); }

void ServerTime::requestTimeFromURLS(std::vector<const char*> urls) {
    if (m_state == STATE_REQUESTING) return;
    m_urls = std::move(urls);
    m_nextIndex = 0;
    sendNextHTMLRequest();
}

void ServerTime::sendNextHTMLRequest() {
    // One request after the other, never from inside a transfer; a request that ends without a
    // date (failed, or its headers had none) moves on to the next URL.
    do {
        if (m_nextIndex >= static_cast<int>(m_urls.size())) {
            m_state = STATE_FAILED;
            return;
        }
        m_state = STATE_REQUESTING;
        const char* url = m_urls[m_nextIndex++];
        CurlManager::getInstance()->requestHeaderInfo(url, this);
    } while (m_state == STATE_REQUESTING);
}

int ServerTime::getTime(long& seconds) {
    if (m_state == STATE_KNOWN)
        seconds = static_cast<long>(m_serverTime) + static_cast<long>(monotonicSeconds() - m_receiptTime);
    return m_state;
}

void ServerTime::onHeaderInfoRecieved(char* data, unsigned long size, unsigned long count, void* userData) {
    if (userData != this || data == nullptr || count == 0) return;
    const unsigned long length = size * count;
    static const char NAME[] = "date:";
    const unsigned long nameLength = sizeof(NAME) - 1;
    if (length < nameLength || strncasecmp(data, NAME, nameLength) != 0) return;
    unsigned long start = nameLength;
    while (start < length && isBlank(data[start])) ++start;
    unsigned long end = start;
    while (end < length && !isLineEnd(data[end])) ++end;
    std::string value(data + start, end - start);
    time_t parsed = curl_getdate(value.c_str(), nullptr);
    if (parsed == -1) return;
    m_serverTime = parsed;
    m_receiptTime = monotonicSeconds();
    m_state = STATE_KNOWN;
}

}  // namespace velmar
