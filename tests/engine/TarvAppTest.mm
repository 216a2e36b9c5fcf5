#include <gtest/gtest.h>
#include "engine/app/ApplicationArguments.h"
#include "engine/app/InputManager.h"
#include "engine/app/TarvApp.h"
#include "engine/app/TouchInputManager.h"
#include "engine/app/URLDelegate.h"
#include "sim/Bundle.h"
#include "sim/Clock.h"
#include "sim/Notifications.h"
#include "AppRecorders.h"
#include <functional>

using apptest::Journal;
using apptest::RecordingHandler;
using apptest::RecordingView;
using apptest::RecordingWindow;
using velmar::ApplicationArguments;
using velmar::ApplicationVariable;
using velmar::TarvApp;

namespace {

const std::time_t NOW = 1709630100;

boost::shared_ptr<ApplicationVariable> variable(const char* text) {
    return boost::shared_ptr<ApplicationVariable>(new ApplicationVariable(text));
}

class TarvAppTest : public testing::Test {
protected:
    void SetUp() override { sim::setClock(NOW); }
    void TearDown() override { sim::useRealClock(); }
    Journal journal;
};

TEST_F(TarvAppTest, NotificationIdsAreKeptOnceInOrderOfTheLatestPush) {
    TarvApp app;
    app.pushNotification(5);
    app.pushNotification(7);
    app.pushNotification(5);
    EXPECT_EQ(app.getNotificationIds(), (std::vector<int>{7, 5}));
    EXPECT_FALSE(app.popNotification(9));
    EXPECT_EQ(app.getNotificationIds(), (std::vector<int>{7, 5}));
    EXPECT_TRUE(app.popNotification(7));
    EXPECT_EQ(app.getNotificationIds(), (std::vector<int>{5}));
}

TEST_F(TarvAppTest, ModeReadsOnlyTheExactNames) {
    const struct {
        const char* text;  // null: no mode variable
        int mode;
    } cases[] = {{"production", 3}, {"demo", 2}, {"debug", 1}, {"Debug", 0}, {"debug ", 0},
                 {"", 0},           {"other", 0}, {nullptr, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(absent)");
        ApplicationArguments arguments;
        if (c.text) arguments.setApplicationVariable(TarvApp::VARIABLE_MODE, variable(c.text));
        TarvApp app(&arguments);
        EXPECT_EQ(app.getMode(), c.mode);
    }
    ApplicationArguments empty;
    empty.setApplicationVariable("mode", boost::shared_ptr<ApplicationVariable>());
    TarvApp app(&empty);
    EXPECT_EQ(app.getMode(), 0);
}

TEST_F(TarvAppTest, ArgumentsAreCopiedAndTheLaterValueOfANameWins) {
    ApplicationArguments arguments;
    arguments.setApplicationVariable("level", variable("1"));
    arguments.setApplicationVariable("level", variable("2"));
    arguments.setApplicationVariable(nullptr, variable("ignored"));
    arguments.setApplicationVariable("none", boost::shared_ptr<ApplicationVariable>());
    TarvApp app(&arguments);

    arguments.setApplicationVariable("level", variable("3"));  // later changes stay the caller's
    ASSERT_TRUE(app.getApplicationVariable("level"));
    EXPECT_STREQ(app.getApplicationVariable("level")->getStringValue(), "2");
    EXPECT_NE(app.getApplicationVariable("level"), arguments.getApplicationVariable("level"));
    EXPECT_EQ(app.getApplicationArguments()->size(), 2u);
    EXPECT_FALSE(app.getApplicationVariable("none"));
    EXPECT_FALSE(app.getApplicationVariable("absent"));
    EXPECT_FALSE(app.getApplicationVariable(nullptr));
    app.getApplicationArguments()->addAll(nullptr);
    EXPECT_EQ(app.getApplicationArguments()->size(), 2u);
    EXPECT_STREQ(ApplicationVariable(nullptr).getStringValue(), "");
}

TEST_F(TarvAppTest, ATickAdvancesTheGameOnlyWhileActive) {
    TarvApp app;
    RecordingHandler* handler = new RecordingHandler(journal);
    app.setHandler(handler);
    EXPECT_EQ(app.getLastTickTime(), static_cast<double>(NOW));

    sim::advanceClock(90.5);
    for (APP_STATE state : {APP_STATE_INACTIVE, APP_STATE_TERMINATING}) {
        app.setApplicationState(state);
        app._tick();
        EXPECT_EQ(app.getLastTickTime(), static_cast<double>(NOW));
    }
    EXPECT_EQ(journal, (Journal{"handler onInitialize"}));

    app.setApplicationState(APP_STATE_ACTIVE);
    app._tick();
    EXPECT_EQ(app.getLastTickTime(), static_cast<double>(NOW + 90));  // whole seconds
    EXPECT_EQ(journal.back(), "handler onTick");
    EXPECT_EQ(handler->lastStep, 0.04f);  // the fixed step, not the 90 s that passed
    EXPECT_EQ(handler->tickTimeSeen, static_cast<double>(NOW + 90));  // taken before the handler is told
}

TEST_F(TarvAppTest, AnInstalledHandlerIsInitialisedOnceAndAReplacedOneDestroyed) {
    TarvApp app;
    sim::advanceClock(30);
    app._tick();
    RecordingHandler* first = new RecordingHandler(journal, "first");
    app.setHandler(first);
    EXPECT_EQ(first->initializedWith, &app);
    EXPECT_EQ(first->initializeTime, static_cast<double>(NOW + 30));
    app.setHandler(first);  // the same one again: nothing
    app.setHandler(new RecordingHandler(journal, "second"));
    app.setHandler(nullptr);
    EXPECT_EQ(app.getHandler(), nullptr);
    app._tick();
    EXPECT_EQ(journal, (Journal{"first onInitialize", "first onDestroy", "~first", "second onInitialize",
                                "second onDestroy", "~second"}));
}

TEST_F(TarvAppTest, ReplacingTheViewOrWindowDeletesTheOldOne) {
    TarvApp app;
    app.setView(new RecordingView(journal));
    app.setWindow(new RecordingWindow(journal));
    app.setWindow(app.getWindow());
    EXPECT_TRUE(journal.empty());
    app.setView(nullptr);
    app.setWindow(nullptr);
    EXPECT_EQ(journal, (Journal{"~view", "~window"}));
}

// A view or window whose destructor calls back into the application (the old one, "old"): each
// is destroyed once, whether it is replaced, uninstalled or goes with the application.
template <class Recording, class Base>
void checkEachIsDestroyedOnce(void (TarvApp::*set)(Base*), Base* (TarvApp::*get)() const) {
    enum Action { DETACHES, INSTALLS_ANOTHER, INSTALLS_THE_NEXT, QUITS, INSTALLS_THE_NEXT_AND_QUITS };
    enum Way { REPLACED, UNINSTALLED, WITH_THE_APPLICATION };
    const struct {
        const char* name;
        Action action;  // what the old one's destructor does
        Way way;        // how the old one goes
        Journal expected;
    } cases[] = {
        {"detaches itself, replaced", DETACHES, REPLACED, {"~old"}},
        {"detaches itself, uninstalled", DETACHES, UNINSTALLED, {"~old"}},
        {"detaches itself with the application", DETACHES, WITH_THE_APPLICATION, {"~old"}},
        {"installs another, replaced", INSTALLS_ANOTHER, REPLACED, {"~old", "~another"}},
        {"installs another, uninstalled", INSTALLS_ANOTHER, UNINSTALLED, {"~old", "~another"}},
        {"installs another with the application", INSTALLS_ANOTHER, WITH_THE_APPLICATION, {"~old", "~another"}},
        {"installs the next one, replaced", INSTALLS_THE_NEXT, REPLACED, {"~old"}},
        {"quits, replaced", QUITS, REPLACED, {"~old", "~next"}},
        {"quits, uninstalled", QUITS, UNINSTALLED, {"~old"}},
        {"installs the next one and quits, replaced", INSTALLS_THE_NEXT_AND_QUITS, REPLACED, {"~old", "~next"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Journal journal;
        TarvApp* app = new TarvApp();
        Recording* old = new Recording(journal, "old");
        (app->*set)(old);
        Recording* next = c.way == REPLACED ? new Recording(journal, "next") : nullptr;
        old->inDestructor = [&] {
            if (c.action == DETACHES) (app->*set)(nullptr);
            if (c.action == INSTALLS_ANOTHER) (app->*set)(new Recording(journal, "another"));
            if (c.action == INSTALLS_THE_NEXT || c.action == INSTALLS_THE_NEXT_AND_QUITS) (app->*set)(next);
            if (c.action == QUITS || c.action == INSTALLS_THE_NEXT_AND_QUITS) {
                delete app;
                app = nullptr;
            }
        };
        if (c.way == WITH_THE_APPLICATION) {
            delete app;
            app = nullptr;
        } else {
            (app->*set)(next);
        }
        EXPECT_EQ(journal, c.expected);
        if (app == nullptr) continue;
        EXPECT_EQ((app->*get)(), next);
        delete app;
        Journal expected = c.expected;
        if (next != nullptr) expected.push_back("~next");
        EXPECT_EQ(journal, expected);
    }
}

TEST_F(TarvAppTest, AViewOrWindowIsDestroyedOnceWhateverItsDestructorDoes) {
    {
        SCOPED_TRACE("view");
        checkEachIsDestroyedOnce<RecordingView>(&TarvApp::setView, &TarvApp::getView);
    }
    {
        SCOPED_TRACE("window");
        checkEachIsDestroyedOnce<RecordingWindow>(&TarvApp::setWindow, &TarvApp::getWindow);
    }
}

// A handler whose destructor takes down the game's input manager, as a game's handler may, and
// notes whether the application can still be looked up then.
class HandlerWithInput : public RecordingHandler {
public:
    explicit HandlerWithInput(Journal& journal) : RecordingHandler(journal), m_journal(journal) {}
    ~HandlerWithInput() override {
        delete input;
        m_journal.push_back(TarvApp::instance() ? "instance set" : "instance gone");
    }
    void onInitialize(TarvApp* app, double time) override {
        RecordingHandler::onInitialize(app, time);
        input = new velmar::InputManager();
    }
    velmar::InputManager* input = nullptr;

private:
    Journal& m_journal;
};

// A view that holds touch input of its own; it goes after the application's touch manager.
class ViewWithInput : public RecordingView {
public:
    explicit ViewWithInput(Journal& journal) : RecordingView(journal), m_input(new velmar::InputManager()) {}
    ~ViewWithInput() override { delete m_input; }

private:
    velmar::InputManager* m_input;
};

TEST_F(TarvAppTest, DestructionGoesHandlerFirstAndViewLast) {
    TarvApp* app = new TarvApp();
    app->setHandler(new HandlerWithInput(journal));
    app->setWindow(new RecordingWindow(journal));
    app->setView(new ViewWithInput(journal));
    app->setTimer(16);
    app->setTimer(33);  // replaces the first hook
    EXPECT_EQ(app->getTouchInputManager()->getNumDetectors(), 2);
    delete app;
    EXPECT_EQ(journal, (Journal{"handler onInitialize", "handler onDestroy", "instance set", "~handler", "~window",
                                "~view"}));
    EXPECT_EQ(TarvApp::instance(), nullptr);
}

TEST_F(TarvAppTest, InitialisingAgainKeepsTheTouchManagerAndTellsTheHandler) {
    TarvApp app;
    RecordingHandler* handler = new RecordingHandler(journal);
    app.setHandler(handler);
    velmar::TouchInputManager* touches = app.getTouchInputManager();
    velmar::InputManager input;
    {
        TarvApp other;
        sim::advanceClock(12);
        app.initialize();
        EXPECT_EQ(TarvApp::instance(), &app);
    }
    EXPECT_EQ(app.getTouchInputManager(), touches);
    EXPECT_EQ(touches->getTouchListeners(), (std::vector<TouchEventListener*>{&input}));
    EXPECT_EQ(app.getLastTickTime(), static_cast<double>(NOW + 12));
    EXPECT_EQ(handler->initializeTime, static_cast<double>(NOW + 12));
    EXPECT_EQ(journal, (Journal{"handler onInitialize", "handler onInitialize"}));
}

TEST_F(TarvAppTest, TheLatestApplicationIsTheInstanceUntilItGoes) {
    EXPECT_EQ(TarvApp::instance(), nullptr);
    TarvApp* first = new TarvApp();
    EXPECT_EQ(TarvApp::instance(), first);
    TarvApp* second = new TarvApp();
    EXPECT_EQ(TarvApp::instance(), second);
    delete first;  // not the instance: leaves it alone
    EXPECT_EQ(TarvApp::instance(), second);
    delete second;
    EXPECT_EQ(TarvApp::instance(), nullptr);
}

TEST_F(TarvAppTest, TheViewIsDrivenOnlyWhileActiveInTheApplicationsGraphicsMode) {
    TarvApp app;
    app.invalidateSceen();  // no view yet: nothing
    app.swapBuffers();
    app.activateMainFBO();
    app.setView(new RecordingView(journal));
    struct {
        APP_STATE state;
        GraphicsMode mode;
        Journal expected;
    } cases[] = {
        {APP_STATE_ACTIVE, GRAPHICS_MODE_APP_DRIVEN,
         {"view invalidate", "view swapBuffers", "view activateMainFBO"}},
        {APP_STATE_ACTIVE, GRAPHICS_MODE_SELF_DRIVEN, {"view activateMainFBO"}},
        {APP_STATE_INACTIVE, GRAPHICS_MODE_APP_DRIVEN, {"view activateMainFBO"}},
        {APP_STATE_TERMINATING, GRAPHICS_MODE_APP_DRIVEN, {"view activateMainFBO"}},
    };
    for (const auto& c : cases) {
        journal.clear();
        app.setApplicationState(c.state);
        app.createView(640, 480, c.mode);
        EXPECT_EQ(app.getGraphicsMode(), c.mode);
        app.invalidateSceen();
        app.swapBuffers();
        app.activateMainFBO();
        EXPECT_EQ(journal, c.expected) << "state " << c.state << " mode " << c.mode;
    }
    app.setView(nullptr);
}

class OneShotDelegate : public URLDelegate {
public:
    bool handleURLRequest(const char* url) override {
        urls.push_back(url);
        if (rearm) app->setLatestURLRequestDelegate(this);
        if (quit) {
            delete app;
            app = nullptr;
        }
        return answer;
    }
    std::vector<std::string> urls;
    bool answer = true;
    bool rearm = false;
    bool quit = false;  // deletes the application during the call
    TarvApp* app = nullptr;
};

TEST_F(TarvAppTest, AURLDelegateServesOneRequest) {
    TarvApp app;
    OneShotDelegate delegate;
    delegate.app = &app;
    EXPECT_FALSE(app.handleLatestURLRequest("game://none"));

    app.setLatestURLRequestDelegate(&delegate);
    EXPECT_FALSE(app.handleLatestURLRequest(nullptr));  // a null address keeps the delegate waiting
    EXPECT_TRUE(app.handleLatestURLRequest("game://first"));
    EXPECT_FALSE(app.handleLatestURLRequest("game://second"));

    delegate.answer = false;
    delegate.rearm = true;  // storing itself again during the call does not keep it either
    app.setLatestURLRequestDelegate(&delegate);
    EXPECT_FALSE(app.handleLatestURLRequest("game://third"));
    EXPECT_FALSE(app.handleLatestURLRequest("game://fourth"));
    EXPECT_EQ(delegate.urls, (std::vector<std::string>{"game://first", "game://third"}));

    // A delegate that deletes the application (a game that quits on the address): its answer stands.
    delegate.rearm = false;
    delegate.quit = true;
    for (bool answer : {true, false}) {
        TarvApp* quitting = new TarvApp();
        delegate.app = quitting;
        delegate.answer = answer;
        quitting->setLatestURLRequestDelegate(&delegate);
        EXPECT_EQ(quitting->handleLatestURLRequest("game://quit"), answer);
        EXPECT_EQ(delegate.app, nullptr);
    }
}

TEST_F(TarvAppTest, AnswersTheBundlesNamesAndEnablesNotificationsThroughTheServices) {
    sim::setInfoDictionary({{"CFBundleShortVersionString", "2.4.1"}, {"CFBundleName", "Farm"},
                            {"CFBundleDisplayName", "Farm!"}});
    sim::setLocalizedInfoDictionary({{"CFBundleDisplayName", "Ferme"}});
    TarvApp app;
    EXPECT_EQ(app.getAppVersion(), "2.4.1");
    EXPECT_EQ(app.getAppShortVersion(), "2.4.1");
    EXPECT_EQ(app.getAppName(), "Ferme");
    EXPECT_EQ(app.getAppFullName(), "Farm");
    EXPECT_EQ(app.getAppIdentifier(), "TARGET_OS_IPHONE");
    sim::resetBundleInfo();

    sim::setInfoDictionary({{"CFBundleName", "Farm"}});  // no short version: only one query has a default
    EXPECT_EQ(app.getAppVersion(), "1.0.0");
    EXPECT_EQ(app.getAppShortVersion(), "");
    sim::resetBundleInfo();

    app.setEnablePushNotifications(9);
    EXPECT_EQ(sim::registeredNotificationTypes(), 7);
    app.setEnablePushNotifications(0);
    EXPECT_EQ(sim::registeredNotificationTypes(), 0);
    sim::resetNotifications();
}

// A handler that acts from its own onInitialize, onDestroy or destructor (each action runs once),
// and notes in the last two whether the application still answers it as its handler.
class ActingHandler : public RecordingHandler {
public:
    ActingHandler(Journal& journal, TarvApp* app, const std::string& name)
        : RecordingHandler(journal, name), m_journal(journal), m_app(app), m_name(name) {}
    ~ActingHandler() override {
        noteWhetherInstalled();
        run(inDestructor);
    }
    void onInitialize(TarvApp* app, double time) override {
        RecordingHandler::onInitialize(app, time);
        run(inOnInitialize);
    }
    void onDestroy(TarvApp* app) override {
        RecordingHandler::onDestroy(app);
        noteWhetherInstalled();
        run(inOnDestroy);
    }
    std::function<void()> inOnInitialize;
    std::function<void()> inOnDestroy;
    std::function<void()> inDestructor;

private:
    void noteWhetherInstalled() {
        m_journal.push_back(m_name + (m_app->getHandler() == this ? " installed" : " detached"));
    }
    static void run(std::function<void()>& action) {
        std::function<void()> once;
        once.swap(action);
        if (once) once();
    }
    Journal& m_journal;
    TarvApp* m_app;
    std::string m_name;
};

// Each installed handler gets onDestroy once and is deleted once, detached from the application
// while both run, also when it uninstalls itself or installs a successor from either of them.
TEST_F(TarvAppTest, EveryHandlerEndsOnceWhateverItDoesWhileItEnds) {
    struct Case {
        const char* name;
        bool inDestructor;       // the first handler acts in its destructor, else in its onDestroy
        bool installsSuccessor;  // else it uninstalls whatever is installed
        Journal expected;
    };
    const Case cases[] = {
        {"onDestroy uninstalls", false, false, {"first onDestroy", "first detached", "first detached", "~first"}},
        {"the destructor uninstalls", true, false, {"first onDestroy", "first detached", "first detached", "~first"}},
        {"onDestroy installs a successor", false, true,
         {"first onDestroy", "first detached", "successor onInitialize", "first detached", "~first",
          "successor onDestroy", "successor detached", "successor detached", "~successor"}},
        {"the destructor installs a successor", true, true,
         {"first onDestroy", "first detached", "first detached", "successor onInitialize", "~first",
          "successor onDestroy", "successor detached", "successor detached", "~successor"}},
    };
    for (const Case& c : cases) {
        for (bool byReplacement : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (byReplacement ? ", replaced" : ", the application deleted"));
            journal.clear();
            TarvApp* app = new TarvApp();
            ActingHandler* first = new ActingHandler(journal, app, "first");
            app->setHandler(first);
            std::function<void()> action = [&] {
                app->setHandler(c.installsSuccessor ? new ActingHandler(journal, app, "successor") : nullptr);
            };
            (c.inDestructor ? first->inDestructor : first->inOnDestroy) = action;
            journal.clear();
            Journal expected = c.expected;
            if (byReplacement) {
                app->setHandler(new RecordingHandler(journal, "replacement"));
                expected.push_back("replacement onInitialize");
                EXPECT_EQ(journal, expected);
                delete app;
                expected.insert(expected.end(), {"replacement onDestroy", "~replacement"});
            } else {
                delete app;
            }
            EXPECT_EQ(journal, expected);
        }
    }
}

// The old handler installs the requested one from its onDestroy: that one is installed once, and
// what happens to it before the old one has ended still holds when the call returns.
TEST_F(TarvAppTest, AHandlerThatInstallsTheRequestedOneWhileItEndsLeavesItInstalledOnce) {
    enum Then { NOTHING, IT_REPLACES_ITSELF, THE_OLD_ONE_UNINSTALLS_IT };
    const struct {
        const char* name;
        Then then;
        Journal expected;
    } cases[] = {
        {"it stays", NOTHING, {"first onDestroy", "first detached", "second onInitialize", "first detached", "~first"}},
        {"it replaces itself from its onInitialize", IT_REPLACES_ITSELF,
         {"first onDestroy", "first detached", "second onInitialize", "second onDestroy", "second detached",
          "second detached", "~second", "third onInitialize", "first detached", "~first"}},
        {"the old one's destructor uninstalls it", THE_OLD_ONE_UNINSTALLS_IT,
         {"first onDestroy", "first detached", "second onInitialize", "first detached", "second onDestroy",
          "second detached", "second detached", "~second", "~first"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TarvApp app;
        ActingHandler* first = new ActingHandler(journal, &app, "first");
        app.setHandler(first);
        ActingHandler* second = new ActingHandler(journal, &app, "second");
        RecordingHandler* third = new RecordingHandler(journal, "third");
        first->inOnDestroy = [&] { app.setHandler(second); };
        if (c.then == IT_REPLACES_ITSELF) second->inOnInitialize = [&] { app.setHandler(third); };
        if (c.then == THE_OLD_ONE_UNINSTALLS_IT) first->inDestructor = [&] { app.setHandler(nullptr); };
        journal.clear();
        app.setHandler(second);
        EXPECT_EQ(journal, c.expected);
        const TarvAppHandler* installed[] = {second, third, nullptr};  // by c.then
        EXPECT_EQ(app.getHandler(), installed[c.then]);
        if (c.then != IT_REPLACES_ITSELF) delete third;  // never handed over
    }
}

TEST_F(TarvAppTest, AHandlerThatEndsCannotBeInstalledAgain) {
    TarvApp* app = new TarvApp();
    ActingHandler* first = new ActingHandler(journal, app, "first");
    app->setHandler(first);
    first->inOnDestroy = [&] { app->setHandler(first); };
    first->inDestructor = [&] { app->setHandler(first); };
    journal.clear();
    app->setHandler(nullptr);
    EXPECT_EQ(app->getHandler(), nullptr);
    EXPECT_EQ(journal, (Journal{"first onDestroy", "first detached", "first detached", "~first"}));
    delete app;
}

}  // namespace

// A game that quits from a handler's end: the handler deletes the application from its onDestroy
// or its destructor while a replacement is being installed. Nothing of the application is touched
// afterwards (the sanitizer sees to that), and every handler ends once or, never installed, is
// deleted without starting.
TEST_F(TarvAppTest, AHandlerMayDeleteTheApplicationWhileItIsReplaced) {
    class Quitting : public RecordingHandler {
    public:
        Quitting(Journal& journal, TarvApp*& app, bool inDestructor)
            : RecordingHandler(journal, "first"), m_app(app), m_inDestructor(inDestructor) {}
        ~Quitting() override {
            if (m_inDestructor) quit();
        }
        void onDestroy(TarvApp* app) override {
            RecordingHandler::onDestroy(app);
            if (beforeQuitting) beforeQuitting();
            if (!m_inDestructor) quit();
        }
        std::function<void()> beforeQuitting;

    private:
        void quit() {
            TarvApp* app = m_app;
            m_app = nullptr;
            delete app;
        }
        TarvApp*& m_app;
        bool m_inDestructor;
    };
    struct Case {
        const char* name;
        bool inDestructor;
        bool replaced;           // else uninstalled
        bool installsItThenQuits;  // onDestroy installs the replacement itself before the application goes
        Journal expected;
    };
    const Case cases[] = {
        {"onDestroy quits", false, true, false, {"first onDestroy", "~first", "~next"}},
        {"the destructor quits", true, true, false, {"first onDestroy", "~first", "~next"}},
        {"onDestroy quits, uninstalled", false, false, false, {"first onDestroy", "~first"}},
        {"onDestroy installs the replacement, then quits", false, true, true,
         {"first onDestroy", "next onInitialize", "next onDestroy", "~next", "~first"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        TarvApp* app = new TarvApp();
        Quitting* first = new Quitting(journal, app, c.inDestructor);
        app->setHandler(first);
        RecordingHandler* next = c.replaced ? new RecordingHandler(journal, "next") : nullptr;
        if (c.installsItThenQuits) first->beforeQuitting = [&] { app->setHandler(next); };
        journal.clear();
        TarvApp* caller = app;
        caller->setHandler(next);
        EXPECT_EQ(nullptr, app);
        EXPECT_EQ(nullptr, TarvApp::instance());
        EXPECT_EQ(journal, c.expected);
    }
}
