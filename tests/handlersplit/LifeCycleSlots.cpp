// The handler's life-cycle slots, in plain C++.
#include "SplitHandler.h"
#include "engine/app/TarvApp.h"

// releaseToken is defined in the Objective-C++ file, so destroying a handler links across the two
// languages. The note is recorded after the token is dropped.
SplitHandler::~SplitHandler() {
    releaseToken();
    note("~SplitHandler");
}

void SplitHandler::onInitialize(velmar::TarvApp*, double) { note("onInitialize"); }
void SplitHandler::onEnterBackground(velmar::TarvApp*) { note("onEnterBackground"); }
void SplitHandler::onEnterForeground(velmar::TarvApp*) { note("onEnterForeground"); }
// Records whether the handler still held a token from a registration when the app was destroyed.
void SplitHandler::onDestroy(velmar::TarvApp*) { note(token() != nullptr ? "onDestroy with token" : "onDestroy"); }
void SplitHandler::onTick(velmar::TarvApp* app, float) {
    // Ticks outside APP_STATE_ACTIVE get their own entry, so the journal shows them apart from
    // active ones.
    note(app->getApplicationState() == APP_STATE_ACTIVE ? "onTick" : "onTick while inactive");
}
void SplitHandler::onOrientationChanged(velmar::TarvApp*) { note("onOrientationChanged"); }
void SplitHandler::onLocalNotification(velmar::TarvApp*, int dataParam, bool) {
    note("onLocalNotification " + std::to_string(dataParam));
}
void SplitHandler::onBecomeActive(velmar::TarvApp*) { note("onBecomeActive"); }
void SplitHandler::onResignActive(velmar::TarvApp*) { note("onResignActive"); }
