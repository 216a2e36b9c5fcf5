#import "sdk/KorvantaSDK.h"
#include "sdk/KorvantaSDKCore.h"
#include "sdk/Utf8Text.h"

@implementation KorvantaSDK

+ (void)startSession:(BOOL)debug { [KorvantaSDK startSession:debug firstLaunch:YES]; }

+ (void)startSession:(BOOL)debug firstLaunch:(BOOL)firstLaunch {
    KorvantaSDKCore::getInstance()->startSession(debug, firstLaunch, nullptr);
}

+ (void)pauseSession { KorvantaSDKCore::getInstance()->pauseSession(); }
+ (void)resumeSession { KorvantaSDKCore::getInstance()->resumeSession(); }
+ (void)stopSession { KorvantaSDKCore::getInstance()->stopSession(); }
+ (BOOL)showEULA { return KorvantaSDKCore::getInstance()->showEULA() ? YES : NO; }
+ (BOOL)showPrivacyPolicy { return KorvantaSDKCore::getInstance()->showPrivacyPolicy() ? YES : NO; }

+ (void)sendKeystoneFilePath:(NSString*)location {
    KorvantaSDKCore::getInstance()->sendKeystoneFilePath(Korvanta::utf8Text(location));
}

+ (NSString*)getStringForError:(const int*)code {
    const Korvanta::Error error = code ? *code : -1;  // no code: "Unknown error."
    return [NSString stringWithUTF8String:KorvantaSDKCore::getStringForError(error)];
}

@end
