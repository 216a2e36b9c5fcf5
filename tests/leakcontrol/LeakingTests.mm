// Tests that leave memory behind on purpose, built like every test binary. LeakCheckTest runs
// them one at a time in a child process and expects the leak checks to report each leak.
#import <Foundation/Foundation.h>
#import "sdk/ads/KorvantaAdDef.h"
#include <gtest/gtest.h>
#include <cstdlib>

TEST(Leaking, Nothing) {
    [[[KorvantaAdDef alloc] initWithZoneId:@"zone-video" andAdType:1] release];
}

TEST(Leaking, AnObjectOfTheSystem) {
    [[KorvantaAdDef alloc] initWithZoneId:@"zone-video" andAdType:1];
}

TEST(Leaking, APlainObject) {
    [[NSObject alloc] init];
}

TEST(Leaking, AMallocBlock) {
    void* volatile block = std::malloc(48);
    (void)block;
}
