/*
 * Tests ServerTime and the CurlManager whose requests it makes, against loopback HTTP servers that
 * send scripted responses. requestTimeFromURLS asks each URL in turn for its headers, takes the
 * time from a Date header, and stops at the first URL that gives one. getTime then answers 0
 * before any search, 2 with the time, or 3 when no URL gave a date, and it writes the seconds only
 * in state 2. The time found keeps running by the simulated clock, which the fixture fixes before
 * each test. Other tests check how CurlManager hands header lines and failures to its listeners,
 * including listeners that leave or join during a call, and the connect and transfer time limits.
 */
#include <curl/curl.h>
#include <gtest/gtest.h>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include "LoopbackHttpServer.h"
#include "engine/CurlManager.h"
#include "engine/ServerTime.h"
#include "sim/Clock.h"

using testsupport::LoopbackHttpServer;
using velmar::CurlManager;
using velmar::CurlManagerListener;
using velmar::ServerTime;

namespace {

const long NOV_1994 = 784111777;  // Sun, 06 Nov 1994 08:49:37 GMT
const long MAR_2016 = 1457172000; // Sat, 05 Mar 2016 10:00:00 GMT
const char* const DATE_1994 = "Date: Sun, 06 Nov 1994 08:49:37 GMT\r\n";
const char* const DATE_2016 = "Date: Sat, 05 Mar 2016 10:00:00 GMT\r\n";

// Records what the manager hands to its listeners.
struct RecordingListener : CurlManagerListener {
    // Holds one entry per header line, built from size * count bytes, in the order the lines
    // arrive.
    std::vector<std::string> lines;
    std::vector<void*> userData;
    int failures = 0;
    // The listener registers on construction and unregisters on destruction, so one kept on the
    // stack never stays registered after it is gone.
    RecordingListener() { CurlManager::getInstance()->addListener(this); }
    ~RecordingListener() override { CurlManager::getInstance()->removeListener(this); }
    void onHeaderInfoRecieved(char* data, unsigned long size, unsigned long count, void* user) override {
        lines.emplace_back(data, size * count);
        userData.push_back(user);
    }
    void onHeaderInfoFailed() override { ++failures; }
};

// What the process writes to its standard output while run() runs.
template <class Run>
std::string standardOutputOf(Run run) {
    // Flushing first keeps earlier buffered output out of the capture. The second flush moves what
    // run() printed into the file before stdout is restored.
    std::fflush(stdout);
    FILE* capture = std::tmpfile();
    // A duplicate of the real stdout descriptor is kept so that dup2 can put it back afterwards.
    const int saved = dup(STDOUT_FILENO);
    dup2(fileno(capture), STDOUT_FILENO);
    run();
    std::fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    close(saved);
    std::string written;
    std::rewind(capture);
    for (int c; (c = std::fgetc(capture)) != EOF;) written += static_cast<char>(c);
    std::fclose(capture);
    return written;
}

// A port on 127.0.0.1 that never completes a connection: it listens with a backlog of 0 and its
// queue is already full, so the kernel drops every further connection attempt unanswered.
class StalledPort {
public:
    StalledPort() {
        m_listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        // The address is zeroed and so has port 0, which lets the kernel pick a free port;
        // getsockname then reads the one it chose so the URL can name it.
        if (bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
            getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0 || listen(m_listener, 0) != 0)
            ADD_FAILURE() << "no stalled port";
        // The connects are non-blocking, so they return at once and leave the handshakes to the
        // kernel.
        for (int& filler : m_fillers) {
            filler = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            connect(filler, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        }
        m_url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
    }
    ~StalledPort() {
        for (int filler : m_fillers) close(filler);
        close(m_listener);
    }
    const std::string& url() const { return m_url; }

private:
    int m_listener;
    int m_fillers[2];
    std::string m_url;
};

class ServerTimeTest : public testing::Test {
protected:
    // With a fixed clock, a date found comes back unchanged unless a test advances the clock.
    void SetUp() override { sim::setClock(1700000000); }
    void TearDown() override { sim::useRealClock(); }

    // A server per scripted response; "refused" stands for a closed port, "null" for no URL.
    std::vector<const char*> urlsFor(const std::vector<std::string>& responses) {
        for (const std::string& response : responses) {
            if (response == "null") continue;
            if (response == "refused") {
                m_texts.push_back(LoopbackHttpServer::closedPortUrl());
            } else {
                m_servers.push_back(std::make_unique<LoopbackHttpServer>(response));
                m_texts.push_back(m_servers.back()->url());
            }
        }
        // Every URL string is stored before any pointer is taken, because growing m_texts can move
        // its strings and leave earlier c_str pointers dangling. "null" takes no slot, so the
        // second pass counts texts separately.
        std::vector<const char*> urls;
        size_t text = 0;
        for (const std::string& response : responses)
            urls.push_back(response == "null" ? nullptr : m_texts[text++].c_str());
        return urls;
    }

    // These stay alive until cleared, so each server keeps answering and each URL pointer stays
    // valid while a search runs.
    std::vector<std::unique_ptr<LoopbackHttpServer>> m_servers;
    std::vector<std::string> m_texts;
};

TEST_F(ServerTimeTest, CurlParsesTheHttpDate) {
    // Checks the libcurl date parser against the two fixed times used below.
    EXPECT_EQ(curl_getdate("Sun, 06 Nov 1994 08:49:37 GMT", nullptr), NOV_1994);
    EXPECT_EQ(curl_getdate("Sat, 05 Mar 2016 10:00:00 GMT", nullptr), MAR_2016);
}

TEST_F(ServerTimeTest, SearchesTheUrlsInOrderUntilADateIsRead) {
    const std::string date1994 = LoopbackHttpServer::response(DATE_1994);
    const std::string date2016 = LoopbackHttpServer::response(DATE_2016);
    const std::string noDate = LoopbackHttpServer::response("Server: loopback\r\n");
    // The cases show that the header name matches in any case, with or without a blank, and that a
    // later Date line in the same response replaces an earlier one. A date that fails to parse, no
    // date at all, a refused connection or a null URL moves on to the next URL, and "Dated:" is
    // not taken.
    struct Case {
        const char* name;
        std::vector<std::string> responses;
        int state;
        long time;
    } cases[] = {
        {"date header", {date1994}, 2, NOV_1994},
        {"lower-case name, no blank", {LoopbackHttpServer::response("date:Sun, 06 Nov 1994 08:49:37 GMT\r\n")}, 2,
         NOV_1994},
        {"upper-case name, tab", {LoopbackHttpServer::response("DATE:\tSun, 06 Nov 1994 08:49:37 GMT\r\n")}, 2,
         NOV_1994},
        {"further headers keep the date", {LoopbackHttpServer::response(std::string(DATE_1994) + "X-A: b\r\n"), date2016},
         2, NOV_1994},
        {"a later date line replaces it", {LoopbackHttpServer::response(std::string(DATE_1994) + DATE_2016)}, 2,
         MAR_2016},
        {"no date header", {noDate}, 3, 0},
        {"no date, then a date", {noDate, date2016}, 2, MAR_2016},
        {"refused", {"refused"}, 3, 0},
        {"refused, then a date", {"refused", date2016}, 2, MAR_2016},
        {"a date that does not parse, then a date", {LoopbackHttpServer::response("Date: soon\r\n"), date2016}, 2,
         MAR_2016},
        {"a header named like it", {LoopbackHttpServer::response("Dated: Sun, 06 Nov 1994 08:49:37 GMT\r\n")}, 3, 0},
        {"no URL, then a date", {"null", date2016}, 2, MAR_2016},
        {"no URLs", {}, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ServerTime serverTime;
        serverTime.requestTimeFromURLS(urlsFor(c.responses));
        // seconds starts at -7 so that any state other than 2 can be seen to leave it alone.
        long seconds = -7;
        EXPECT_EQ(serverTime.getTime(seconds), c.state);
        EXPECT_EQ(seconds, c.state == 2 ? c.time : -7);
        // Servers and URL texts are cleared for each case, so every case's pointers come from its
        // own servers.
        m_servers.clear();
        m_texts.clear();
    }
}

TEST_F(ServerTimeTest, BrokenTransferAfterTheDateAsksNoFurtherUrl) {
    // Content-Length promises 100 bytes but only five follow, so the transfer fails after the
    // headers. The date already read still counts, and next is never asked.
    LoopbackHttpServer broken("HTTP/1.1 200 OK\r\n" + std::string(DATE_1994) + "Content-Length: 100\r\n\r\nshort");
    LoopbackHttpServer next(LoopbackHttpServer::response(DATE_2016));
    ServerTime serverTime;
    serverTime.requestTimeFromURLS({broken.url().c_str(), next.url().c_str()});
    long seconds = 0;
    EXPECT_EQ(serverTime.getTime(seconds), 2);
    EXPECT_EQ(seconds, NOV_1994);
    EXPECT_EQ(next.requests(), 0);
}

TEST_F(ServerTimeTest, GetTimeBeforeAnyRequestAnswersIdleAndLeavesTheArgument) {
    ServerTime serverTime;
    long seconds = 42;
    // State 0 means no search has run, so seconds keeps 42.
    EXPECT_EQ(serverTime.getTime(seconds), 0);
    EXPECT_EQ(seconds, 42);
}

TEST_F(ServerTimeTest, KeepsRunningByTheMonotonicClockNotTheWallClock) {
    LoopbackHttpServer server(LoopbackHttpServer::response(DATE_1994));
    ServerTime serverTime;
    serverTime.requestTimeFromURLS({server.url().c_str()});
    // The clock moves 90.7 s after the date is found, so getTime adds the elapsed time to the
    // server's date.
    sim::advanceClock(90.7);
    long seconds = 0;
    ASSERT_EQ(serverTime.getTime(seconds), 2);
    EXPECT_EQ(seconds, NOV_1994 + 90);  // whole seconds, truncated
    // The user sets the device's date a day back: the server time does not move.
    sim::setClock(1700000000 - 86400);
    serverTime.getTime(seconds);
    EXPECT_EQ(seconds, NOV_1994 + 90);
}

TEST_F(ServerTimeTest, IgnoresOtherCallersRequests) {
    LoopbackHttpServer server(LoopbackHttpServer::response(DATE_1994));
    ServerTime serverTime;
    // Requests made straight through the manager, one answered and one refused, leave ServerTime
    // idle.
    CurlManager::getInstance()->requestHeaderInfo(server.url().c_str());
    CurlManager::getInstance()->requestHeaderInfo(LoopbackHttpServer::closedPortUrl().c_str());
    long seconds = 5;
    EXPECT_EQ(serverTime.getTime(seconds), 0);
    EXPECT_EQ(seconds, 5);
}

TEST_F(ServerTimeTest, ANewSearchIsIgnoredWhileOneRuns) {
    LoopbackHttpServer first(LoopbackHttpServer::response(DATE_1994));
    LoopbackHttpServer other(LoopbackHttpServer::response(DATE_2016));
    ServerTime serverTime;
    struct Interrupter : RecordingListener {
        ServerTime* serverTime = nullptr;
        const char* url = nullptr;
        void onHeaderInfoRecieved(char* data, unsigned long size, unsigned long count, void* user) override {
            RecordingListener::onHeaderInfoRecieved(data, size, count, user);
            // The nested search starts while the first is still reading headers; it is ignored, so
            // other never sees a request and the first date stands.
            if (lines.size() == 1) serverTime->requestTimeFromURLS({url});  // during the status line
        }
    } interrupter;
    interrupter.serverTime = &serverTime;
    interrupter.url = other.url().c_str();
    serverTime.requestTimeFromURLS({first.url().c_str()});
    long seconds = 0;
    EXPECT_EQ(serverTime.getTime(seconds), 2);
    EXPECT_EQ(seconds, NOV_1994);
    EXPECT_EQ(other.requests(), 0);
}

TEST_F(ServerTimeTest, ManagerHandsEveryHeaderLineToEachListenerAndReportsFailures) {
    LoopbackHttpServer server(LoopbackHttpServer::response(DATE_1994));
    RecordingListener a, b;
    // a is already registered by its constructor, so each line arrives once.
    CurlManager::getInstance()->addListener(&a);  // already there: not added twice
    int token = 0;
    // The token pointer passed with the request comes back as the user data of every line.
    EXPECT_TRUE(CurlManager::getInstance()->requestHeaderInfo(server.url().c_str(), &token));
    const std::vector<std::string> expected = {"HTTP/1.1 200 OK\r\n", DATE_1994, "Content-Length: 0\r\n",
                                               "Connection: close\r\n", "\r\n"};
    EXPECT_EQ(a.lines, expected);
    EXPECT_EQ(b.lines, expected);
    EXPECT_EQ(a.userData, std::vector<void*>(expected.size(), &token));
    EXPECT_EQ(a.failures + b.failures, 0);

    // A refused connection and a null URL both return false and report one failure to each
    // listener.
    EXPECT_FALSE(CurlManager::getInstance()->requestHeaderInfo(LoopbackHttpServer::closedPortUrl().c_str()));
    EXPECT_FALSE(CurlManager::getInstance()->requestHeaderInfo(nullptr));
    EXPECT_EQ(a.failures, 2);
    EXPECT_EQ(b.failures, 2);
    CurlManager::getInstance()->removeListener(&b);
    // After its removal, b receives no further reports.
    EXPECT_FALSE(CurlManager::getInstance()->requestHeaderInfo(nullptr));
    EXPECT_EQ(a.failures, 3);
    EXPECT_EQ(b.failures, 2);
}

// A game's listener, registered before the server time, that leaves as soon as it has what it
// wanted: the listener behind it still gets that line, and one it adds gets the same report.
TEST_F(ServerTimeTest, AListenerLeavingOrAddingAnotherWhileCalledMakesNoOtherMissTheLine) {
    struct Leaver : RecordingListener {
        RecordingListener* successor = nullptr;
        void onHeaderInfoRecieved(char* data, unsigned long size, unsigned long count, void* user) override {
            RecordingListener::onHeaderInfoRecieved(data, size, count, user);
            // Removing itself on the Date line leaves it with two lines, the status line and the
            // date.
            if (lines.back().rfind("Date: ", 0) == 0) CurlManager::getInstance()->removeListener(this);
        }
        void onHeaderInfoFailed() override {
            RecordingListener::onHeaderInfoFailed();
            CurlManager::getInstance()->removeListener(this);
            CurlManager::getInstance()->addListener(successor);
        }
    } leaver;
    LoopbackHttpServer server(LoopbackHttpServer::response(DATE_1994));
    ServerTime serverTime;
    RecordingListener behind;
    serverTime.requestTimeFromURLS({server.url().c_str()});
    long seconds = 0;
    EXPECT_EQ(serverTime.getTime(seconds), 2);
    EXPECT_EQ(seconds, NOV_1994);
    EXPECT_EQ(behind.lines.size(), 5u);
    EXPECT_EQ(leaver.lines.size(), 2u);

    // successor is unregistered at once, so it can join only through leaver's failure handler.
    RecordingListener successor;
    CurlManager::getInstance()->removeListener(&successor);
    leaver.successor = &successor;
    // Re-adding behind after leaver puts leaver first, so leaver removes itself and adds successor
    // while the failure is being handed out.
    CurlManager::getInstance()->removeListener(&behind);
    CurlManager::getInstance()->addListener(&leaver);
    CurlManager::getInstance()->addListener(&behind);
    EXPECT_FALSE(CurlManager::getInstance()->requestHeaderInfo(nullptr));
    EXPECT_EQ(leaver.failures, 1);
    EXPECT_EQ(behind.failures, 1);
    // successor, added during that call, still gets the same failure, and behind is not skipped.
    EXPECT_EQ(successor.failures, 1);
}

TEST_F(ServerTimeTest, TheRequestIsAPlainGetAndItsBodyGoesNowhere) {
    const std::string body = "a body that must not be printed";
    LoopbackHttpServer server("HTTP/1.1 200 OK\r\n" + std::string(DATE_1994) + "Content-Length: " +
                              std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    ServerTime serverTime;
    // libcurl with no write handler of its own writes a body to standard output, so an empty
    // capture shows the body goes elsewhere.
    const std::string printed = standardOutputOf([&] { serverTime.requestTimeFromURLS({server.url().c_str()}); });
    EXPECT_EQ(printed, "");
    // rfind at position 0 tests for a prefix: the request line must be a GET of the root path.
    EXPECT_EQ(server.lastRequest().rfind("GET / HTTP/1.1\r\n", 0), 0u) << server.lastRequest();
    long seconds = 0;
    EXPECT_EQ(serverTime.getTime(seconds), 2);
    EXPECT_EQ(seconds, NOV_1994);
}

TEST_F(ServerTimeTest, TheSingletonsAreMadeOnce) {
    // getInstance returns the same object on every call, the one kept in the static instance
    // member.
    EXPECT_EQ(ServerTime::getInstance(), ServerTime::getInstance());
    EXPECT_EQ(ServerTime::instance, ServerTime::getInstance());
    EXPECT_EQ(CurlManager::getInstance(), CurlManager::instance);
}

// A server that never accepts the connection is given up after the 5 s connect limit, well
// before the 10 s limit of the whole transfer.
TEST_F(ServerTimeTest, AnUnansweredConnectionTimesOutAndTheNextUrlIsAsked) {
    StalledPort stalled;
    LoopbackHttpServer next(LoopbackHttpServer::response(DATE_2016));
    ServerTime serverTime;
    auto start = std::chrono::steady_clock::now();
    serverTime.requestTimeFromURLS({stalled.url().c_str(), next.url().c_str()});
    double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    long seconds = 0;
    EXPECT_EQ(serverTime.getTime(seconds), 2);
    EXPECT_EQ(seconds, MAR_2016);
    // The bounds bracket the 5 s connect limit; a wait near 10 s would mean only the transfer
    // limit ended it.
    EXPECT_GT(elapsed, 4.5);
    EXPECT_LT(elapsed, 6.5);
}

// The slow server answers its status line at once and its date only after the client's 10 s
// limit: the client gives up at the limit and the next URL's date is taken.
TEST_F(ServerTimeTest, ASlowServerTimesOutAndTheNextUrlIsAsked) {
    LoopbackHttpServer slow("HTTP/1.1 200 OK\r\n", 12.0, std::string(DATE_1994) + "\r\n");
    LoopbackHttpServer next(LoopbackHttpServer::response(DATE_2016));
    ServerTime serverTime;
    auto start = std::chrono::steady_clock::now();
    serverTime.requestTimeFromURLS({slow.url().c_str(), next.url().c_str()});
    double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    long seconds = 0;
    EXPECT_EQ(serverTime.getTime(seconds), 2);
    EXPECT_EQ(seconds, MAR_2016);
    // The bounds bracket the 10 s limit, well short of the 12 s the server waits before sending
    // its date.
    EXPECT_GT(elapsed, 9.5);
    EXPECT_LT(elapsed, 11.5);
}

}  // namespace
