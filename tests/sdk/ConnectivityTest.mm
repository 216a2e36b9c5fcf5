#include <gtest/gtest.h>
#include "sdk/services/ConnectivityUtil.h"
#include "sim/Application.h"
#include "sim/CallRecorder.h"
#include "sim/URLSession.h"

using velmar::ConnectivityUtil;

namespace {

class ConnectivityTest : public testing::Test {
protected:
    void SetUp() override {
        sim::resetApplication();
        sim::resetURLSession();
    }
    void TearDown() override {
        sim::resetApplication();
        sim::resetURLSession();
    }
};

TEST_F(ConnectivityTest, OpensTheAddressAndAnswersWhatTheSystemDid) {
    EXPECT_TRUE(ConnectivityUtil::connectToURL("https://example.com/eula?lang=en"));
    sim::setOpenURLAnswer(false);
    EXPECT_FALSE(ConnectivityUtil::connectToURL("https://example.com/privacy"));
    EXPECT_EQ(std::vector<std::string>({"https://example.com/eula?lang=en", "https://example.com/privacy"}),
              sim::openedURLs());
}

TEST_F(ConnectivityTest, NoAddressOpensNothing) {
    EXPECT_FALSE(ConnectivityUtil::connectToURL(nullptr));
    EXPECT_FALSE(ConnectivityUtil::connectToURL("not an address"));
    EXPECT_FALSE(ConnectivityUtil::connectToURL("\xff\xfe"));  // not UTF-8
    EXPECT_TRUE(sim::openedURLs().empty());
}

TEST_F(ConnectivityTest, PostsTheTextAsItsUtf8BodyAndReturnsAtOnce) {
    const char* text = "score=12&name=J\xc3\xbcrgen \xe2\x82\xac";  // "Jürgen €"
    EXPECT_TRUE(ConnectivityUtil::connectToURLAndPostData("https://example.com/scores", text));
    std::vector<sim::SentRequest> sent = sim::sentRequests();
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ("POST", sent[0].method);
    EXPECT_EQ("https://example.com/scores", sent[0].url);
    EXPECT_EQ(std::string(text), sent[0].body);
}

TEST_F(ConnectivityTest, EmptyTextPostsAnEmptyBody) {
    EXPECT_TRUE(ConnectivityUtil::connectToURLAndPostData("https://example.com/ping", ""));
    ASSERT_EQ(1u, sim::sentRequests().size());
    EXPECT_EQ("", sim::sentRequests()[0].body);
}

TEST_F(ConnectivityTest, PostWithoutTaskOrTextsSendsNothingAndAnswersFalse) {
    EXPECT_FALSE(ConnectivityUtil::connectToURLAndPostData(nullptr, "data"));
    EXPECT_FALSE(ConnectivityUtil::connectToURLAndPostData("https://example.com/scores", nullptr));
    EXPECT_FALSE(ConnectivityUtil::connectToURLAndPostData("not an address", "data"));
    sim::setGivesDataTasks(false);
    EXPECT_FALSE(ConnectivityUtil::connectToURLAndPostData("https://example.com/scores", "data"));
    EXPECT_TRUE(sim::sentRequests().empty());
    EXPECT_EQ(1u, sim::CallRecorder::matching("NSURLSession dataTaskWithRequest").size())
        << "only the last call reaches the session";
}

}  // namespace
