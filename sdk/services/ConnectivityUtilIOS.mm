#import "sdk/services/ConnectivityUtilIOS.h"
#import <Foundation/Foundation.h>
#import <UIKit/UIKit.h>

// Null for a null text or one that is not UTF-8 (stringWithUTF8String: needs a text).
static NSString* stringOf(const char* text) { return text ? [NSString stringWithUTF8String:text] : nil; }

static NSURL* urlOf(const char* text) {
    NSString* string = stringOf(text);
    return string ? [NSURL URLWithString:string] : nil;
}

bool connectToURLIOS(const char* url) {
    NSURL* address = urlOf(url);
    return address != nil && [[UIApplication sharedApplication] openURL:address];
}

bool connectToURLAndPostDataIOS(const char* url, const char* data) {
    NSURL* address = urlOf(url);
    NSString* body = stringOf(data);
    if (address == nil || body == nil) return false;
    NSMutableURLRequest* request = [NSMutableURLRequest requestWithURL:address];
    [request setHTTPMethod:@"POST"];
    [request setHTTPBody:[body dataUsingEncoding:NSUTF8StringEncoding]];
    NSURLSessionDataTask* task = [[NSURLSession sharedSession] dataTaskWithRequest:request];
    if (task == nil) return false;
    [task resume];
    return true;
}
