// The game's application handler: the game implements it and installs it in the TarvApp, which
// owns it from then on. The application calls it on initialisation, every tick and destruction;
// the iOS application delegate forwards the platform's life-cycle events to it.
#pragma once

#ifdef __OBJC__
@class NSData;
@class NSDictionary;
#else
// C++ names the same class types, so a function taking them has one link name in both languages.
struct NSData;
struct NSDictionary;
#endif

namespace velmar {
class TarvApp;
}

class TarvAppHandler {
public:
    // When the application retires it (replaced, uninstalled or in its destructor), after onDestroy.
    virtual ~TarvAppHandler() {}
    // When installed, and again on each later TarvApp::initialize(), with the application's clock
    // reading (whole seconds) of its last initialisation or tick.
    virtual void onInitialize(velmar::TarvApp* app, double time) = 0;
    virtual void onEnterBackground(velmar::TarvApp* app) = 0;
    virtual void onEnterForeground(velmar::TarvApp* app) = 0;  // will enter the foreground
    // The handler is about to be deleted; getHandler() no longer answers it.
    virtual void onDestroy(velmar::TarvApp* app) = 0;
    virtual void onTick(velmar::TarvApp* app, float step) = 0; // every tick while active, step 0.04 s
    virtual void onDraw(velmar::TarvApp* /*app*/) {}           // for the game's own render loop; not called by the engine
    virtual void onOrientationChanged(velmar::TarvApp* app) = 0;
    // A local notification's id: whileRunning is false when the app was launched from it.
    virtual void onLocalNotification(velmar::TarvApp* app, int dataParam, bool whileRunning) = 0;
    // The push device token, retained once for the handler, which owns that reference.
    virtual void onRemoteNotificationsRegistered(velmar::TarvApp* app, NSData* token) = 0;
    // A remote notification's payload, retained once: true keeps that reference with the handler,
    // false hands it back for release. atLaunch is true when the app was launched from it.
    virtual bool onRemoteNotification(velmar::TarvApp* app, NSDictionary* payload, bool atLaunch) = 0;
    // Hooks for the game's own platform code; the engine never calls them.
    virtual void onMemoryWarning(velmar::TarvApp* /*app*/) {}
    virtual void onResize(velmar::TarvApp* /*app*/, int /*width*/, int /*height*/) {}
    virtual void onKeyDown(velmar::TarvApp* /*app*/, int /*keyCode*/) {}
    virtual void onKeyUp(velmar::TarvApp* /*app*/, int /*keyCode*/) {}
    virtual void onBackPressed(velmar::TarvApp* /*app*/) {}
    virtual void onFocusChanged(velmar::TarvApp* /*app*/, bool /*focused*/) {}
    virtual void onBecomeActive(velmar::TarvApp* app) = 0;
    virtual void onResignActive(velmar::TarvApp* app) = 0;  // will resign active
};
