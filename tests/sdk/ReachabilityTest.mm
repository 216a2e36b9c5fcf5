#import <Foundation/Foundation.h>
#include <gtest/gtest.h>
#include <arpa/inet.h>
#include <memory>
#include "sdk/services/CKorvantaReachability.h"
#include "sdk/services/CKorvantaReachabilityFactory.h"
#include "sdk/services/KorvantaReachabilityDelegate.h"
#include "sdk/services/KorvantaReachabilityStatus.h"
#include "sim/CallRecorder.h"
#include "sim/Reachability.h"

// Counts the change notifications and remembers the last object.
@interface ReachabilityObserver : NSObject {
@public
    int count;
    id lastObject;
}
- (void)changed:(NSNotification*)notification;
@end

@implementation ReachabilityObserver
- (id)init {
    if ((self = [super init]))
        [[NSNotificationCenter defaultCenter] addObserver:self
                                                 selector:@selector(changed:)
                                                     name:@"kNetworkReachabilityChangedNotification"
                                                   object:nil];
    return self;
}
- (void)changed:(NSNotification*)notification {
    ++count;
    lastObject = [notification object];
}
- (void)dealloc {
    [[NSNotificationCenter defaultCenter] removeObserver:self];
    [super dealloc];
}
@end

// Releases an object on another thread and says when it is done.
@interface ReleaseOnThread : NSObject {
@public
    id object;
    NSCondition* done;
    BOOL finished;
}
- (void)run:(id)unused;
@end

@implementation ReleaseOnThread
- (void)run:(id)unused {
    NSAutoreleasePool* pool = [[NSAutoreleasePool alloc] init];
    [object release];
    object = nil;
    [pool release];
    [done lock];
    finished = YES;
    [done signal];
    [done unlock];
}
@end

namespace {

const uint32_t REACHABLE = 0x2, CONNECTION_REQUIRED = 0x4, ON_TRAFFIC = 0x8, INTERVENTION = 0x10,
               ON_DEMAND = 0x20, IS_DIRECT = 0x20000, IS_WWAN = 0x40000;

// Runs this thread's run loop in the default mode: every change waiting there is delivered.
void deliverChanges() { CFRunLoopRunInMode(kCFRunLoopDefaultMode, 0, false); }

class ReachabilityTest : public testing::Test {
protected:
    void SetUp() override { sim::resetReachability(); }
    void TearDown() override {
        KorvantaReachabilityStatus::uninitialize();
        sim::resetReachability();
    }
    CKorvantaReachabilityFactory* factory() { return CKorvantaReachabilityFactory::getInstance(); }
};

TEST_F(ReachabilityTest, StatusFromFlagsForHostAddressAndInternetProbes) {
    struct Case { uint32_t flags; int status; bool connectionRequired; };
    const Case cases[] = {
        {0, 0, false},
        {REACHABLE, 1, false},
        {REACHABLE | IS_WWAN, 2, false},
        {REACHABLE | CONNECTION_REQUIRED, 0, true},
        {REACHABLE | CONNECTION_REQUIRED | ON_TRAFFIC | ON_DEMAND, 1, true},
        {REACHABLE | CONNECTION_REQUIRED | ON_TRAFFIC | ON_DEMAND | INTERVENTION, 0, true},
        {REACHABLE | CONNECTION_REQUIRED | ON_DEMAND, 1, true},
        {REACHABLE | IS_WWAN | CONNECTION_REQUIRED, 2, true},
        {IS_WWAN, 0, false},
    };
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(0x0A000001);  // 10.0.0.1
    std::unique_ptr<CKorvantaReachability> host(factory()->reachabilityWithHostName("example.org"));
    std::unique_ptr<CKorvantaReachability> byAddress(factory()->reachabilityWithAddress(&address));
    std::unique_ptr<CKorvantaReachability> internet(factory()->reachabilityForInternetConnection());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        sim::setReachabilityFlags("example.org", c.flags);
        sim::setReachabilityFlags("10.0.0.1", c.flags);
        sim::setReachabilityFlags("0.0.0.0", c.flags);
        EXPECT_EQ(c.status, host->currentReachabilityStatus());
        EXPECT_EQ(c.status, byAddress->currentReachabilityStatus());
        EXPECT_EQ(c.status, internet->currentReachabilityStatus());
        EXPECT_EQ(c.connectionRequired, host->connectionRequired());
    }
}

TEST_F(ReachabilityTest, LocalWiFiNeedsReachableAndDirect) {
    std::unique_ptr<CKorvantaReachability> wifi(factory()->reachabilityForLocalWiFi());
    const std::pair<uint32_t, int> cases[] = {
        {REACHABLE | IS_DIRECT, 1}, {REACHABLE, 0}, {IS_DIRECT, 0}, {REACHABLE | IS_DIRECT | IS_WWAN, 1}};
    for (const auto& c : cases) {
        sim::setReachabilityFlags("169.254.0.0", c.first);
        EXPECT_EQ(c.second, wifi->currentReachabilityStatus()) << c.first;
    }
}

TEST_F(ReachabilityTest, ProbesOfTheDefaultRouteAndLinkLocalNetworkUseIPv4AddressesInNetworkOrder) {
    std::unique_ptr<CKorvantaReachability> internet(factory()->reachabilityForInternetConnection());
    std::unique_ptr<CKorvantaReachability> wifi(factory()->reachabilityForLocalWiFi());
    EXPECT_EQ(std::vector<std::string>({"SCNetworkReachabilityCreateWithAddress 0.0.0.0 port 0",
                                        "SCNetworkReachabilityCreateWithAddress 169.254.0.0 port 0"}),
              sim::CallRecorder::matching("SCNetworkReachabilityCreate"));
}

TEST_F(ReachabilityTest, UnreadableFlagsAndMissingTargetsAnswerNotReachable) {
    sim::setReachabilityFlags("example.org", REACHABLE | CONNECTION_REQUIRED);
    sim::setReachabilityFlagsReadable("example.org", false);
    std::unique_ptr<CKorvantaReachability> host(factory()->reachabilityWithHostName("example.org"));
    EXPECT_EQ(0, host->currentReachabilityStatus());
    EXPECT_FALSE(host->connectionRequired());

    // No target can be made for a null host name or address: the probe answers 0 and false.
    std::unique_ptr<CKorvantaReachability> noHost(factory()->reachabilityWithHostName(nullptr));
    std::unique_ptr<CKorvantaReachability> noAddress(factory()->reachabilityWithAddress(nullptr));
    for (CKorvantaReachability* probe : {noHost.get(), noAddress.get()}) {
        ASSERT_NE(nullptr, probe);
        EXPECT_EQ(0, probe->currentReachabilityStatus());
        EXPECT_FALSE(probe->connectionRequired());
        EXPECT_FALSE(probe->startNotifier());
        probe->stopNotifier();
    }
}

TEST_F(ReachabilityTest, NotifierPostsOncePerChangeOnItsRunLoopAndNeverAfterStop) {
    ReachabilityObserver* observer = [[ReachabilityObserver alloc] init];
    KorvantaReachabilityDelegate* probe = [[KorvantaReachabilityDelegate reachabilityWithHostName:@"example.org"] retain];
    ASSERT_TRUE([probe startNotifier]);

    sim::setReachabilityFlags("example.org", REACHABLE);
    EXPECT_EQ(0, observer->count) << "delivered only when the run loop runs";
    CFRunLoopRunInMode((CFStringRef) @"another mode", 0, true);
    EXPECT_EQ(0, observer->count) << "delivered in the default mode only";
    deliverChanges();
    EXPECT_EQ(1, observer->count);
    EXPECT_EQ(probe, observer->lastObject);

    sim::setReachabilityFlags("example.org", REACHABLE);  // no change
    sim::setReachabilityFlags("example.org", REACHABLE | IS_WWAN);
    sim::setReachabilityFlags("example.org", 0);
    deliverChanges();
    EXPECT_EQ(3, observer->count);

    sim::setReachabilityFlags("example.org", REACHABLE);  // queued, then stopped before delivery
    [probe stopNotifier];
    sim::setReachabilityFlags("example.org", 0);
    deliverChanges();
    EXPECT_EQ(3, observer->count);
    EXPECT_EQ(0u, sim::scheduledReachabilityTargets());

    [probe release];
    [observer release];
}

TEST_F(ReachabilityTest, FreedProbeIsNeverCalledBack) {
    ReachabilityObserver* observer = [[ReachabilityObserver alloc] init];
    NSAutoreleasePool* pool = [[NSAutoreleasePool alloc] init];  // the wrapper holds the only reference
    CKorvantaReachability* probe = factory()->reachabilityWithHostName("example.org");
    [pool release];
    ASSERT_TRUE(probe->startNotifier());
    sim::setReachabilityFlags("example.org", REACHABLE);  // a change waits on the run loop
    delete probe;
    EXPECT_EQ(0u, sim::scheduledReachabilityTargets());
    deliverChanges();
    EXPECT_EQ(0, observer->count);
    [observer release];
}

// A probe stopped from another thread than the one that started it still leaves the run loop
// it was scheduled on.
TEST_F(ReachabilityTest, StoppingFromAnotherThreadUnschedulesFromTheStartingRunLoop) {
    ReachabilityObserver* observer = [[ReachabilityObserver alloc] init];
    NSAutoreleasePool* pool = [[NSAutoreleasePool alloc] init];
    KorvantaReachabilityDelegate* probe = [[KorvantaReachabilityDelegate reachabilityWithHostName:@"example.org"] retain];
    [pool release];
    ASSERT_TRUE([probe startNotifier]);

    ReleaseOnThread* releaser = [[ReleaseOnThread alloc] init];
    releaser->object = probe;  // its last reference goes on the other thread
    releaser->done = [[NSCondition alloc] init];
    [NSThread detachNewThreadSelector:@selector(run:) toTarget:releaser withObject:nil];
    [releaser->done lock];
    while (!releaser->finished) [releaser->done wait];
    [releaser->done unlock];

    EXPECT_EQ(0u, sim::scheduledReachabilityTargets());
    sim::setReachabilityFlags("example.org", REACHABLE);
    deliverChanges();
    EXPECT_EQ(0, observer->count);
    [releaser->done release];
    [releaser release];
    [observer release];
}

TEST_F(ReachabilityTest, NotifierThatCannotBeScheduledAnswersNoAndPostsNothing) {
    ReachabilityObserver* observer = [[ReachabilityObserver alloc] init];
    sim::setReachabilitySchedulingWorks(false);
    std::unique_ptr<CKorvantaReachability> probe(factory()->reachabilityWithHostName("example.org"));
    EXPECT_FALSE(probe->startNotifier());
    sim::setReachabilityFlags("example.org", REACHABLE);
    deliverChanges();
    EXPECT_EQ(0, observer->count);
    [observer release];
}

TEST_F(ReachabilityTest, ConnectionReachableFromEitherProbeOnceInitialised) {
    EXPECT_FALSE(KorvantaReachabilityStatus::connectionReachable());
    sim::setReachabilityFlags("0.0.0.0", REACHABLE);
    EXPECT_FALSE(KorvantaReachabilityStatus::connectionReachable()) << "not initialised";

    KorvantaReachabilityStatus::initialize();
    CKorvantaReachability* host = KorvantaReachabilityStatus::m_hostReachability;
    CKorvantaReachability* internet = KorvantaReachabilityStatus::m_internetReachability;
    KorvantaReachabilityStatus::initialize();
    EXPECT_EQ(host, KorvantaReachabilityStatus::m_hostReachability);
    EXPECT_EQ(internet, KorvantaReachabilityStatus::m_internetReachability);
    EXPECT_EQ(2u, sim::CallRecorder::matching("SCNetworkReachabilityCreate").size());

    EXPECT_TRUE(KorvantaReachabilityStatus::connectionReachable());
    sim::setReachabilityFlags("0.0.0.0", 0);
    EXPECT_FALSE(KorvantaReachabilityStatus::connectionReachable());
    sim::setReachabilityFlags("www.apple.com", REACHABLE | IS_WWAN);
    EXPECT_TRUE(KorvantaReachabilityStatus::connectionReachable());

    KorvantaReachabilityStatus::uninitialize();
    KorvantaReachabilityStatus::uninitialize();
    EXPECT_FALSE(KorvantaReachabilityStatus::m_initialized);
    EXPECT_EQ(nullptr, KorvantaReachabilityStatus::m_hostReachability);
    EXPECT_FALSE(KorvantaReachabilityStatus::connectionReachable());
}

}  // namespace

