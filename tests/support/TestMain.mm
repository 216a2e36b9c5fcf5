// Entry point of every test binary: each test runs inside its own autorelease pool, as the main
// thread of an iOS app does inside its run loop, and starts with a clean simulated log and call list.
#import <Foundation/Foundation.h>
#include <gtest/gtest.h>
#include "sim/CallRecorder.h"
#include "sim/Log.h"

namespace {

class AutoreleasePerTest : public testing::EmptyTestEventListener {
    NSAutoreleasePool* m_pool = nil;
    void OnTestStart(const testing::TestInfo&) override {
        m_pool = [[NSAutoreleasePool alloc] init];
        sim::Log::clear();
        sim::CallRecorder::clear();
    }
    void OnTestEnd(const testing::TestInfo&) override {
        [m_pool drain];
        m_pool = nil;
    }
};

}  // namespace

int main(int argc, char** argv) {
    NSAutoreleasePool* pool = [[NSAutoreleasePool alloc] init];
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new AutoreleasePerTest);
    int result = RUN_ALL_TESTS();
    [pool drain];
    return result;
}
