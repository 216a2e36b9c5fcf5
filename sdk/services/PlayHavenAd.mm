#import "sdk/services/PlayHavenAd.h"
#import "sdk/services/PlayHavenIOS.h"

PlayHavenIOS* PlayHavenAd::m_PlayHavenIOS = nil;

void PlayHavenAd::setup(const char* token, const char* secret, unsigned char) {
    if (token == nullptr || *token == '\0' || secret == nullptr || *secret == '\0' || ![PlayHavenIOS canUse]) return;
    if (m_PlayHavenIOS == nil) m_PlayHavenIOS = [[PlayHavenIOS alloc] init];
    [m_PlayHavenIOS startUp:[NSString stringWithUTF8String:token] withKey:[NSString stringWithUTF8String:secret]];
}

void PlayHavenAd::showAd(const char* placement) {
    if (m_PlayHavenIOS == nil || placement == nullptr) return;
    [m_PlayHavenIOS showAdForZoneID:[NSString stringWithUTF8String:placement]];
}

void PlayHavenAd::preloadAdForZoneID(const char* placement) {
    if (m_PlayHavenIOS == nil || placement == nullptr) return;
    [m_PlayHavenIOS preloadAdForZoneID:[NSString stringWithUTF8String:placement]];
}

bool PlayHavenAd::isBusy() { return m_PlayHavenIOS != nil && [m_PlayHavenIOS isBusy]; }

bool PlayHavenAd::isShown() { return m_PlayHavenIOS != nil && [m_PlayHavenIOS isShown]; }

void PlayHavenAd::shutdown() {
    if (m_PlayHavenIOS == nil) return;
    [m_PlayHavenIOS shutdown];
    [m_PlayHavenIOS release];
    m_PlayHavenIOS = nil;
}
