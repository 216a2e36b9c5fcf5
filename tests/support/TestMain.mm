// Entry point of every test binary: each test runs inside its own autorelease pool, as the main
// thread of an iOS app does inside its run loop, and starts with a clean simulated log and call
// list. When the pool has drained, every Objective-C class of the system must be back to the
// number of live instances it had when the test started: a test that leaves one behind fails.
#import <Foundation/Foundation.h>
#include <gtest/gtest.h>
#include "sim/CallRecorder.h"
#include "sim/Log.h"
#include "support/FoundationStartup.h"
#include "support/LiveObjectCounts.h"
#include <memory>

namespace {

class AutoreleasePerTest : public testing::EmptyTestEventListener {
    NSAutoreleasePool* m_pool = nil;
    std::unique_ptr<testsupport::LiveObjectCounts> m_atStart;
    void OnTestStart(const testing::TestInfo&) override {
        m_pool = [[NSAutoreleasePool alloc] init];
        sim::Log::clear();
        sim::CallRecorder::clear();
        m_atStart = std::make_unique<testsupport::LiveObjectCounts>();
    }
    void OnTestEnd(const testing::TestInfo&) override {
        [m_pool drain];
        m_pool = nil;
        for (const std::string& change : m_atStart->changes())
            ADD_FAILURE() << "objects of the system left behind: " << change;
        m_atStart.reset();
    }
};

}  // namespace

int main(int argc, char** argv) {
    testsupport::initializeFoundation();
    testsupport::LiveObjectCounts::startCounting();
    NSAutoreleasePool* pool = [[NSAutoreleasePool alloc] init];
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new AutoreleasePerTest);
    int result = RUN_ALL_TESTS();
    [pool drain];
    return result;
}
