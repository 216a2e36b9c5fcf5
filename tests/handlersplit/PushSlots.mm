// The handler's push slots, in Objective-C++, and the program: it runs the application shell with
// the handler, hands it a token and a payload through the application delegate, as the platform
// would, and checks what each half of the handler received. Exits 0 when all is as expected.
#import <Foundation/Foundation.h>
#import <UIKit/UIKit.h>
#include "SplitHandler.h"
#include "engine/DeviceInfo.h"
#include "engine/app/TarvApp.h"
#import "engine/ios/KorvantaIOSAppDelegate.h"
#include "support/FoundationStartup.h"
#include <cstdio>

void SplitHandler::onRemoteNotificationsRegistered(velmar::TarvApp*, NSData* token) {
    releaseToken();
    m_token = token;  // the delegate retained it for us
    note("onRemoteNotificationsRegistered " + std::to_string([token length]) + " bytes");
}

bool SplitHandler::onRemoteNotification(velmar::TarvApp*, NSDictionary* payload, bool atLaunch) {
    note(std::string("onRemoteNotification ") + [[payload objectForKey:@"topic"] UTF8String] +
         (atLaunch ? " at launch" : " while running"));
    return false;  // the delegate gives the reference back
}

void SplitHandler::releaseToken() {
    [m_token release];
    m_token = nullptr;
}

// The game's delegate: installs the split handler at launch.
@interface SplitGameDelegate : KorvantaIOSAppDelegate {
@public
    std::vector<std::string>* journal;
}
@end

@implementation SplitGameDelegate
- (void)installGameInApplication:(velmar::TarvApp*)app {
    app->setHandler(new SplitHandler(*journal));
}
@end

int main() {
    testsupport::initializeFoundation();  // Foundation's one-time objects, outside the leak check
    std::vector<std::string> journal;
    int failed = 0;
    {
        NSAutoreleasePool* pool = [[NSAutoreleasePool alloc] init];
        UIApplication* os = [UIApplication sharedApplication];
        SplitGameDelegate* delegate = [[SplitGameDelegate alloc] init];
        delegate->journal = &journal;
        [delegate application:os didFinishLaunchingWithOptions:nil];
        velmar::TarvApp* app = velmar::TarvApp::instance();

        NSData* token = [[NSData alloc] initWithBytes:"\x01\x02\x03" length:3];
        [delegate application:os didRegisterForRemoteNotificationsWithDeviceToken:token];
        NSDictionary* payload = [NSDictionary dictionaryWithObject:@"sale" forKey:@"topic"];
        [delegate application:os didReceiveRemoteNotification:payload];
        app->_tick();
        [delegate applicationWillResignActive:os];
        const bool kept = [token retainCount] == 2;  // ours and the handler's
        delete app;
        const bool released = [token retainCount] == 1;
        [token release];
        [delegate release];
        velmar::DeviceInfo::destroyData();  // made by the launch
        [pool drain];

        const std::vector<std::string> expected{
            "onInitialize", "onRemoteNotificationsRegistered 3 bytes", "onRemoteNotification sale while running",
            "onTick", "onResignActive", "onDestroy with token", "~SplitHandler"};
        if (journal != expected) {
            std::printf("FAILED: the handler's calls were:\n");
            for (const std::string& call : journal) std::printf("  %s\n", call.c_str());
            ++failed;
        }
        if (!kept || !released) {
            std::printf("FAILED: the handler did not hold exactly one token reference until it went\n");
            ++failed;
        }
    }
    std::printf("%d passed, %d failed\n", 2 - failed, failed);
    return failed == 0 ? 0 : 1;
}
