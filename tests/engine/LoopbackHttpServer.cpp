/*
 * Runs a scripted HTTP server for a single test on a kernel-chosen loopback port. The constructor
 * binds and listens, then starts serve() on a thread. serve() accepts one connection at a time and
 * hands it to answer(), which reads the request head, records it and sends the scripted bytes. The
 * server thread and test callers share m_stop, m_requests and m_lastRequest, which is
 * mutex-guarded. The destructor must set m_stop before joining, or the thread would run until its
 * lifetime ends.
 */
#include "LoopbackHttpServer.h"
#include <arpa/inet.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testsupport {

namespace {

using Clock = std::chrono::steady_clock;
const double LIFETIME_SECONDS = 30;  // the server stops by itself after this long

// Binds to port 0 so the kernel picks a free port, then reads the chosen port back with
// getsockname. Any failure aborts the test process.
int loopbackSocket(int& port) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        std::perror("loopback server");
        std::abort();
    }
    port = ntohs(address.sin_port);
    return fd;
}

// Converts fractional seconds to a steady_clock deadline, so a delay of 0.25 lands 250 ms from
// now.
Clock::time_point after(double seconds) {
    return Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

std::string urlOf(int port) { return "http://127.0.0.1:" + std::to_string(port) + "/"; }

// Waits until fd is readable, the stop flag is set or the deadline passes.
bool readable(int fd, const std::atomic<bool>& stop, Clock::time_point deadline) {
    // Polls in 20 ms slices so a set stop flag is noticed within about 20 ms rather than at the
    // deadline.
    while (!stop && Clock::now() < deadline) {
        pollfd entry{fd, POLLIN, 0};
        if (poll(&entry, 1, 20) > 0) return true;
    }
    return false;
}

void sendAll(int fd, const std::string& bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        // MSG_NOSIGNAL makes a send to a peer that has already closed return an error instead of
        // raising SIGPIPE.
        ssize_t n = send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;  // the client has gone
        sent += static_cast<size_t>(n);
    }
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer(std::string first, double delaySeconds, std::string later)
    : m_first(std::move(first)), m_later(std::move(later)), m_delaySeconds(delaySeconds) {
    int port = 0;
    m_listener = loopbackSocket(port);
    if (listen(m_listener, 8) != 0) {
        std::perror("loopback server listen");
        std::abort();
    }
    m_url = urlOf(port);
    // The thread starts last, so serve() only ever sees a listening socket and a set URL.
    m_thread = std::thread(&LoopbackHttpServer::serve, this);
}

LoopbackHttpServer::~LoopbackHttpServer() {
    m_stop = true;
    // Joins before closing the listener so the thread never polls a closed descriptor.
    m_thread.join();
    close(m_listener);
}

std::string LoopbackHttpServer::closedPortUrl() {
    int port = 0;
    int fd = loopbackSocket(port);
    close(fd);  // bound once, never listened on: connecting is refused
    return urlOf(port);
}

std::string LoopbackHttpServer::response(const std::string& headerLines) {
    return "HTTP/1.1 200 OK\r\n" + headerLines + "Content-Length: 0\r\nConnection: close\r\n\r\n";
}

std::string LoopbackHttpServer::lastRequest() const {
    std::lock_guard<std::mutex> lock(m_lastRequestLock);
    return m_lastRequest;
}

void LoopbackHttpServer::serve() {
    Clock::time_point deadline = after(LIFETIME_SECONDS);
    // Connections are handled one after another, so a delayed answer holds up the next accept.
    while (readable(m_listener, m_stop, deadline)) {
        int connection = accept(m_listener, nullptr, nullptr);
        if (connection < 0) continue;
        answer(connection);
        close(connection);
    }
}

void LoopbackHttpServer::answer(int connection) {
    // Each connection gets its own deadline, separate from the serve() loop's.
    Clock::time_point deadline = after(LIFETIME_SECONDS);
    std::string request;
    char buffer[1024];
    while (request.find("\r\n\r\n") == std::string::npos && readable(connection, m_stop, deadline)) {
        ssize_t n = recv(connection, buffer, sizeof(buffer), 0);
        if (n <= 0) return;
        request.append(buffer, static_cast<size_t>(n));
    }
    // A client that hangs up or stalls before the blank line is neither recorded nor counted.
    if (request.find("\r\n\r\n") == std::string::npos) return;
    {
        std::lock_guard<std::mutex> lock(m_lastRequestLock);
        // Stores everything received so far, which may include bytes after the blank line.
        m_lastRequest = request;
    }
    ++m_requests;
    sendAll(connection, m_first);
    if (m_delaySeconds <= 0) return;
    // Holds the connection until the delay is over, the client hangs up or the test ends.
    Clock::time_point later = after(m_delaySeconds);
    // Bytes the client sends during the delay are read and discarded. A recv of zero means the
    // client hung up, so nothing more is sent.
    while (readable(connection, m_stop, later))
        if (recv(connection, buffer, sizeof(buffer), 0) <= 0) return;
    if (!m_stop && !m_later.empty()) sendAll(connection, m_later);
}

}  // namespace testsupport
