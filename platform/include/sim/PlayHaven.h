// Scripting interface of the simulated cross-promotion client. Running content requests are
// numbered from 0 in the order they were sent or preloaded.
#pragma once
#include <cstddef>
#include <string>

namespace sim {

struct PlayHavenRequestInfo {
    std::string token;
    std::string secret;
    std::string placement;
    bool showsOverlayImmediately;
    bool preloaded;     // preload rather than send
    bool hasDelegate;   // whether the request still calls a delegate
};

size_t playHavenRunningRequests();                   // content requests running now
PlayHavenRequestInfo playHavenRequest(size_t index); // one running request
// The request's delegate hears content-displayed; the request keeps running.
void playHavenDisplayContent(size_t index);
// The request's delegate hears content-dismissed with the kind; the request ends.
void playHavenDismissContent(size_t index, const std::string& kind);
void resetPlayHaven();                               // ends every running request

}  // namespace sim
