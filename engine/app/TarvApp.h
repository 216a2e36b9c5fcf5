// The engine's application object: one per process. It holds the launch arguments, the
// application state, the game's handler, view and window (owned once installed), the touch
// input manager, a one-shot URL delegate and a list of notification ids, and advances the game by
// a fixed step of 0.04 seconds each time it is ticked while active. On iOS the application
// delegate creates it at launch and forwards the platform's events to it. Main thread only.
#pragma once
#include "engine/app/ApplicationArguments.h"
#include "engine/app/Lifetime.h"
#include <boost/shared_ptr.hpp>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class KorvantaTimeDelegate;
class KorvantaView;
class TarvAppHandler;
class TarvWindow;
class URLDelegate;

enum APP_STATE : int32_t {
    APP_STATE_ACTIVE = 0,
    APP_STATE_INACTIVE = 1,     // resigned active or in the background
    APP_STATE_TERMINATING = 2,
};

enum GraphicsMode : int32_t {
    GRAPHICS_MODE_APP_DRIVEN = 0,   // the application drives the view's invalidation and swaps
    GRAPHICS_MODE_SELF_DRIVEN = 1,  // any value but 0: invalidateSceen and swapBuffers do nothing
};

namespace velmar {

class TouchInputManager;

class TarvApp {
public:
    static const char* const VARIABLE_MODE;             // "mode"
    static const char* const VARIABLE_MODE_DEBUG;       // "debug"
    static const char* const VARIABLE_MODE_DEMO;        // "demo"
    static const char* const VARIABLE_MODE_PRODUCTION;  // "production"
    static constexpr float TICK_STEP = 0.04f;           // seconds the game advances per tick

    // Both register the new object as instance() and create its touch input manager; the second
    // first copies every variable of arguments (null: none), which stay the caller's.
    TarvApp();
    explicit TarvApp(ApplicationArguments* arguments);
    // Retires the handler (as setHandler(nullptr) does, so also any successor it installs), then
    // deletes the timer hook, the arguments and the touch input manager, then uninstalls the window
    // and the view as setWindow(nullptr) and setView(nullptr) do, in that order; forgets instance()
    // when it is this.
    ~TarvApp();
    TarvApp(const TarvApp&) = delete;
    TarvApp& operator=(const TarvApp&) = delete;

    static TarvApp* instance();  // the application object made last; null before it and once it is gone

    // Installing takes ownership and retires the one installed before (the same object again
    // changes nothing); a new handler then gets its onInitialize with getLastTickTime(). Null
    // uninstalls. Retiring detaches the handler first (getHandler() no longer answers it), then
    // calls its onDestroy and deletes it: each installed handler gets onDestroy once and is deleted
    // once. A handler that installs another from its onDestroy or destructor has that one retired
    // in turn, unless it is the one this call installs; a handler being retired cannot be
    // installed again (the call changes nothing). A retired handler may delete the application
    // (a game that quits from there): the call then ends without touching it, and deletes the
    // handler it was to install without initialising it (unless it was installed meanwhile, and
    // so ended with the application).
    void setHandler(TarvAppHandler* handler);
    // Installing takes ownership and deletes the one installed before (the same object again
    // changes nothing); null uninstalls. The old one is detached before it is deleted, so its
    // destructor may call back in (setView(nullptr) from there changes nothing). One that its
    // destructor installs is deleted in turn, unless it is the one this call installs. A destructor
    // may delete the application: the call then ends without touching it, and deletes the one it
    // was to install (unless that was installed meanwhile, and so went with the application).
    void setView(KorvantaView* view);
    void setWindow(TarvWindow* window);  // the same for the window

    // The last step of both constructors: registers this object as instance(), creates the touch
    // input manager (a later call keeps it and its listeners), takes the clock reading as the last
    // tick time and, with a handler installed, calls its onInitialize with that reading.
    void initialize();

    void createView(int width, int height, GraphicsMode mode);  // stores the mode; the sizes are unused
    // While active: the clock reading becomes the last tick time, then the handler's onTick with
    // TICK_STEP (not the time elapsed). Otherwise nothing.
    void _tick();
    // Replaces the timer hook; no timer runs (the game ticks the application itself or through
    // the animation layer). The interval is in milliseconds.
    void setTimer(int intervalMs);
    void shutdown();  // ends the process at once with exit(0): no destructor or handler call first

    // While active in graphics mode 0 with a view: the view's invalidate / swapBuffers.
    void invalidateSceen();
    void swapBuffers();
    void activateMainFBO();  // with a view, the view's activateMainFBO() in any state or mode

    TarvWindow* getWindow() const { return m_window; }
    TarvAppHandler* getHandler() const { return m_handler; }
    KorvantaView* getView() const { return m_view; }
    TouchInputManager* getTouchInputManager() const { return m_touchInputManager; }
    ApplicationArguments* getApplicationArguments() const { return m_arguments; }
    APP_STATE getApplicationState() const { return m_state; }
    GraphicsMode getGraphicsMode() const { return m_graphicsMode; }
    double getLastTickTime() const { return m_lastTickTime; }  // whole seconds since 1970
    // Expires when this application is destroyed; a later application, even at the same address,
    // has its own. Code that keeps the application across calls into the game checks it first.
    std::weak_ptr<const void> lifetime() const { return m_lifetime.watch(); }

    void setApplicationState(APP_STATE state);

    // Moves the id to the end of the list (appends it when absent).
    void pushNotification(int id);
    // Removes the id, the others keeping their order; false when it was not in the list.
    bool popNotification(int id);
    const std::vector<int>& getNotificationIds() const { return m_notificationIds; }

    std::string getAppVersion();       // the bundle's short version string, "1.0.0" without one
    std::string getAppShortVersion();  // the same, "" without one
    std::string getAppName();          // the bundle's display name
    std::string getAppFullName();      // the bundle's name
    std::string getAppIdentifier();    // always "TARGET_OS_IPHONE"
    void setEnablePushNotifications(unsigned char enable);  // through the application services

    // Stores the delegate for the next URL request, replacing an earlier one (not owned).
    void setLatestURLRequestDelegate(URLDelegate* delegate);
    // Hands the URL to the stored delegate and forgets it afterwards (also a delegate stored
    // during the call), answering its result; false without a delegate or for a null URL, which
    // leave the delegate stored. The delegate may delete the application: its result is answered
    // without touching the application again.
    bool handleLatestURLRequest(const char* url);

    // The "mode" variable: 3 "production", 2 "demo", 1 "debug" (exact, case-sensitive), 0 for
    // any other text or none.
    int getMode();
    boost::shared_ptr<ApplicationVariable> getApplicationVariable(const char* name);  // empty when absent

private:
    // One handler being retired; retirements nest when its onDestroy or destructor replaces another.
    struct Retirement {
        TarvAppHandler* handler;
        Retirement* outer;
    };
    // One setHandler, setView or setWindow call in progress; taken once a call nested in it (of
    // the same slot) installs its object.
    struct Installation {
        const void* object;
        bool taken;
        Installation* outer;
    };
    // Retires what slot holds with retire() until it holds object or nothing, also whatever the
    // game installs there meanwhile, then stores object. Answers true when this call stored it;
    // false when it was there or taken by a nested call, and when retire() answered false (the
    // game deleted this application): object is then deleted unless taken, and nothing of this
    // application is touched.
    template <class T, class Retire>
    bool install(T*& slot, T* object, Installation*& installing, Retire retire);
    // Retires the installed handler, which must not be null; false when the game deleted this
    // application from the handler's onDestroy or destructor, after which nothing of it is touched.
    bool retireHandler();
    // Detaches what slot holds, which must not be null, then deletes it; false when its destructor
    // deleted this application.
    template <class T>
    bool retire(T*& slot);

    static TarvApp* theInstance;

    ApplicationArguments* m_arguments;
    APP_STATE m_state = APP_STATE_ACTIVE;
    double m_lastTickTime = 0.0;
    KorvantaTimeDelegate* m_timeDelegate = nullptr;
    TarvWindow* m_window = nullptr;
    KorvantaView* m_view = nullptr;
    TarvAppHandler* m_handler = nullptr;
    GraphicsMode m_graphicsMode = GRAPHICS_MODE_APP_DRIVEN;
    TouchInputManager* m_touchInputManager = nullptr;
    URLDelegate* m_urlDelegate = nullptr;
    std::vector<int> m_notificationIds;
    Retirement* m_retiring = nullptr;            // the innermost retirement in progress
    Installation* m_installing = nullptr;        // the innermost setHandler call in progress
    Installation* m_installingView = nullptr;    // the innermost setView call in progress
    Installation* m_installingWindow = nullptr;  // the innermost setWindow call in progress
    Lifetime m_lifetime;
};

}  // namespace velmar
