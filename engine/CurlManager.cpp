/*
 * Runs each header request on its own libcurl easy handle: made, given the URL, both callbacks and
 * the timeouts, performed to completion and freed before the result is read. Header lines reach
 * the listeners through a free callback that finds the manager via getInstance, while the caller's
 * userData travels as libcurl's header data.
 */
#include "engine/CurlManager.h"
#include <curl/curl.h>

namespace velmar {

CurlManager* CurlManager::instance = nullptr;

namespace {

const long CONNECT_TIMEOUT_SECONDS = 5;
const long TRANSFER_TIMEOUT_SECONDS = 10;

// Every header line goes to the listeners; libcurl always goes on.
size_t header_callback(char* data, size_t size, size_t count, void* userData) {
    CurlManager::getInstance()->onHeaderInfoRecieved(data, size, count, userData);
    // Returning the full byte count lets libcurl go on; any other count would make it end the
    // transfer with an error.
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
    // Adding the same listener twice keeps one entry, so it is called once per line.
    if (!m_listeners.contains(listener)) m_listeners.append(listener);
}

void CurlManager::removeListener(CurlManagerListener* listener) { m_listeners.removeFirst(listener); }

bool CurlManager::requestHeaderInfo(const char* url, void* userData) {
    // A null URL skips curl_easy_init and takes the failure path, so the listeners still hear of
    // it.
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
    // Freed before the result is checked, so the handle is released on success and failure alike.
    curl_easy_cleanup(handle);
    if (result != CURLE_OK) {
        onHeaderInfoFailed();
        return false;
    }
    return true;
}

void CurlManager::onHeaderInfoRecieved(char* data, unsigned long size, unsigned long count, void* userData) {
    m_listeners.callEach(
        [&](CurlManagerListener* listener) { listener->onHeaderInfoRecieved(data, size, count, userData); });
}

void CurlManager::onHeaderInfoFailed() {
    m_listeners.callEach([](CurlManagerListener* listener) { listener->onHeaderInfoFailed(); });
}

}  // namespace velmar
