// A small HTTP server on 127.0.0.1 (an ephemeral port) for one test: it answers every request
// with the same scripted bytes, on its own thread. It stops when destroyed, and by itself after
// a bound, so a test can never hang on it.
#pragma once
#include <atomic>
#include <mutex>
#include <string>
#include <thread>

namespace testsupport {

class LoopbackHttpServer {
public:
    // Sends first at once after the request arrives; then, after delaySeconds, sends later (when
    // not empty) and closes. Without a delay the connection closes right after first.
    explicit LoopbackHttpServer(std::string first, double delaySeconds = 0, std::string later = "");
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    const std::string& url() const { return m_url; }
    int requests() const { return m_requests; }  // requests read so far
    std::string lastRequest() const;              // the head of the last request read, "" before one

    // A URL on 127.0.0.1 whose port nothing listens on (connections are refused).
    static std::string closedPortUrl();
    // A whole response: the status line, the header lines given (each without its line break)
    // and an empty body.
    static std::string response(const std::string& headerLines);

private:
    void serve();
    void answer(int connection);

    int m_listener;
    std::string m_url;
    std::string m_first, m_later;
    double m_delaySeconds;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_requests{0};
    mutable std::mutex m_lastRequestLock;
    std::string m_lastRequest;
    std::thread m_thread;
};

}  // namespace testsupport
