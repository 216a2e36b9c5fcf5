#include "engine/CurlManager.h"
#include <curl/curl.h>
#include <algorithm>

namespace velmar {

CurlManager* CurlManager::instance = nullptr;

namespace {

const long CONNECT_TIMEOUT_SECONDS = 5;
const long TRANSFER_TIMEOUT_SECONDS = 10;

// Every header line goes to the listeners; libcurl always goes on.
size_t header_callback(char* data, size_t size, size_t count, void* userData) {
    CurlManager::getInstance()->onHeaderInfoRecieved(data, size, count, userData);
    return size * count;
}

// Only the headers are wanted; the body goes nowhere.
size_t discardBody(char*, size_t size, size_t count, void*) { return size * count; }

}  // namespace

CurlManager* CurlManager::getInstance() {
    if (instance == nullptr) instance = new CurlManager();
    return instance;
}

void CurlManager::addListener(CurlManagerListener* listener) {
    if (std::find(m_listeners.begin(), m_listeners.end(), listener) == m_listeners.end())
        m_listeners.push_back(listener);
}

void CurlManager::removeListener(CurlManagerListener* listener) {
    auto found = std::find(m_listeners.begin(), m_listeners.end(), listener);
    if (found != m_listeners.end()) m_listeners.erase(found);
}

bool CurlManager::requestHeaderInfo(const char* url, void* userData) {
    CURL* handle = url != nullptr ? curl_easy_init() : nullptr;
    if (handle == nullptr) {
        onHeaderInfoFailed();
        return false;
    }
    curl_easy_setopt(handle, CURLOPT_URL, url);
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, header_callback);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, userData);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, discardBody);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, CONNECT_TIMEOUT_SECONDS);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, TRANSFER_TIMEOUT_SECONDS);
    // Timeouts by signal are unsafe in a process with other threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    CURLcode result = curl_easy_perform(handle);
    curl_easy_cleanup(handle);
    if (result != CURLE_OK) {
        onHeaderInfoFailed();
        return false;
    }
    return true;
}

// By index: a listener may remove itself (or another) while it is called.
void CurlManager::onHeaderInfoRecieved(char* data, unsigned long size, unsigned long count, void* userData) {
    for (size_t i = 0; i < m_listeners.size(); ++i) m_listeners[i]->onHeaderInfoRecieved(data, size, count, userData);
}

void CurlManager::onHeaderInfoFailed() {
    for (size_t i = 0; i < m_listeners.size(); ++i) m_listeners[i]->onHeaderInfoFailed();
}

}  // namespace velmar
