// The Objective-C host facade of the session core (class methods only). It never reports errors
// to the caller: they go to the debug log.
#pragma once
#import <Foundation/Foundation.h>

@interface KorvantaSDK : NSObject
+ (void)startSession:(BOOL)debug;  // counts as the game's first launch
+ (void)startSession:(BOOL)debug firstLaunch:(BOOL)firstLaunch;
+ (void)pauseSession;
+ (void)resumeSession;
+ (void)stopSession;
+ (BOOL)showEULA;           // YES when the operating system opened the page
+ (BOOL)showPrivacyPolicy;
// The text put in front of each data file's name; nil, or a string with no UTF-8 form, clears it.
+ (void)sendKeystoneFilePath:(NSString*)location;
+ (NSString*)getStringForError:(const int*)code;   // the message of the code behind the pointer
@end
