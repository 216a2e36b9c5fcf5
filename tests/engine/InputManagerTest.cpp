#include <gtest/gtest.h>
#include "engine/app/InputManager.h"
#include "engine/app/KorvantaView.h"
#include "engine/app/TarvApp.h"
#include "engine/app/TouchInputManager.h"
#include <algorithm>
#include <functional>
#include <memory>
#include <new>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using velmar::InputHandler;
using velmar::InputManager;
using velmar::Point2;
using velmar::TarvApp;
using velmar::TarvTouchEvent;

namespace {

typedef std::vector<std::string> Journal;

std::string number(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

std::string at(const Point2& p) { return number(p.x) + "," + number(p.y); }

// Notes "<name> <event>" for each call that passes its containment test, with the arguments it
// got when told to; answers are settable, and a hook runs inside every call (or only inside the
// calls of one event).
class Handler : public InputHandler {
public:
    Handler(Journal& journal, const std::string& name, unsigned char priority)
        : InputHandler(priority), m_journal(journal), m_name(name) {}

    bool onPressed(InputManager* m, const Point2& p, unsigned long detail, unsigned long tag) override {
        return note("pressed", m, at(p) + " " + std::to_string(detail) + " " + std::to_string(tag));
    }
    bool onReleased(InputManager* m, const Point2& p, unsigned long detail, unsigned long tag) override {
        return note("released", m, at(p) + " " + std::to_string(detail) + " " + std::to_string(tag));
    }
    bool onDragging(InputManager* m, const Point2& p, unsigned long tag) override {
        return note("dragging", m, at(p) + " " + std::to_string(tag));
    }
    bool onDragStart(InputManager* m, const Point2& p, unsigned long tag) override {
        return note("dragStart", m, at(p) + " " + std::to_string(tag));
    }
    bool onDragCompleted(InputManager* m, const Point2& p, unsigned long tag) override {
        return note("dragCompleted", m, at(p) + " " + std::to_string(tag));
    }
    bool containsPoint(InputManager*, const Point2& point) override {
        if (noteArguments) m_journal.push_back(m_name + " contains? " + at(point));
        const bool contains = point.x < reach;
        if (containsHook) containsHook();  // may delete this handler: nothing of it is read after
        return contains;
    }
    bool onScrollWheel(InputManager* m, float a, float b, float c) override {
        return note("scroll", m, number(a) + " " + number(b) + " " + number(c));
    }

    float reach = 1000.0f;  // contains points whose x is below this
    bool answer = true;
    bool noteArguments = false;
    std::function<void()> hook;
    std::string hookOn;  // the one event whose calls run the hook; empty: every event
    std::function<void()> containsHook;
    InputManager* expectedManager = nullptr;

private:
    bool note(const std::string& event, InputManager* manager, const std::string& arguments) {
        m_journal.push_back(m_name + " " + event + (noteArguments ? " " + arguments : "") +
                            (manager == expectedManager ? "" : " (wrong manager)"));
        if (hook && (hookOn.empty() || hookOn == event)) hook();
        return answer;
    }
    Journal& m_journal;
    std::string m_name;
};

// A plain listener registered after the input manager: sees what the handlers let through. A
// hook, if any, runs inside the calls of one event.
class Tail : public TouchEventListener {
public:
    explicit Tail(Journal& journal, const std::string& name = "tail") : m_journal(journal), m_name(name) {}
    bool onPressed(KorvantaView*, Point2, unsigned long, unsigned long) override { return note("pressed"); }
    bool onReleased(KorvantaView*, Point2, unsigned long, unsigned long) override { return note("released"); }
    bool onDragging(KorvantaView*, Point2, unsigned long) override { return note("dragging"); }
    bool onDragStart(KorvantaView*, Point2, unsigned long) override { return note("dragStart"); }
    bool onDragCompleted(KorvantaView*, Point2, unsigned long) override { return note("dragCompleted"); }
    bool onScrollWheel(KorvantaView*, float, float, float) override { return note("scroll"); }

    std::function<void()> hook;
    std::string hookOn;

private:
    bool note(const std::string& event) {
        m_journal.push_back(m_name + " " + event);
        if (hook && hookOn == event) hook();
        return true;
    }
    Journal& m_journal;
    std::string m_name;
};

class InputManagerTest : public testing::Test {
protected:
    Handler& handler(const std::string& name, unsigned char priority) {
        m_handlers.emplace_back(new Handler(journal, name, priority));
        m_handlers.back()->expectedManager = &input;
        return *m_handlers.back();
    }
    void press(float x) {
        TarvTouchEvent event{x, 0, 0, 0, 0};
        app.getTouchInputManager()->touchesBegan(&event, 1, nullptr);
    }
    void drag(float x) {
        TarvTouchEvent event{x, 0, 0, 0, 0};
        app.getTouchInputManager()->touchesMoved(&event, 1, nullptr);
    }
    void release(float x) {
        TarvTouchEvent event{x, 0, 0, 0, 0};
        app.getTouchInputManager()->touchesEnded(&event, 1, nullptr);
    }

    TarvApp app;
    InputManager input;
    Journal journal;
    std::vector<std::unique_ptr<Handler>> m_handlers;
};

TEST_F(InputManagerTest, RegistersWithTheApplicationsTouchManagerForItsLifetime) {
    EXPECT_EQ(app.getTouchInputManager()->getTouchListeners(), (std::vector<TouchEventListener*>{&input}));
    {
        InputManager second;
        EXPECT_EQ(app.getTouchInputManager()->getNumDetectors(), 2);
    }
    EXPECT_EQ(app.getTouchInputManager()->getTouchListeners(), (std::vector<TouchEventListener*>{&input}));
}

TEST_F(InputManagerTest, UnregistersFromTheManagerItJoinedEvenAfterANewApplication) {
    InputManager* early = new InputManager();
    {
        TarvApp later;  // instance() now answers the later application
        delete early;
        EXPECT_EQ(later.getTouchInputManager()->getNumDetectors(), 0);
    }
    EXPECT_EQ(app.getTouchInputManager()->getTouchListeners(), (std::vector<TouchEventListener*>{&input}));
}

TEST(InputManagerWithoutApplication, NeitherRegistersNorFails) {
    ASSERT_EQ(TarvApp::instance(), nullptr);
    InputManager input;
    EXPECT_TRUE(input.onPressed(nullptr, Point2(1, 1), 0, 0));
}

TEST_F(InputManagerTest, ServesHandlersByPriorityInOrderOfAddition) {
    Handler& first5 = handler("first5", 5);
    Handler& one = handler("one", 1);
    Handler& second5 = handler("second5", 5);
    Handler& zero = handler("zero", 0);
    input.addInputHandler(&first5);
    input.addInputHandler(&one);
    input.addInputHandler(&second5);
    input.addInputHandler(&one);  // already there: stays once
    input.addInputHandler(nullptr);
    input.addInputHandler(&zero);
    EXPECT_EQ(input.getHandlers(), (std::vector<InputHandler*>{&zero, &one, &first5, &second5}));
    EXPECT_TRUE(input.hasInputHandler(&one));

    input.removeInputHandler(&one);
    input.removeInputHandler(&one);
    EXPECT_FALSE(input.hasInputHandler(&one));
    EXPECT_EQ(input.getNumberOfHandlers(), 3);
    press(1);
    EXPECT_EQ(journal, (Journal{"zero pressed", "first5 pressed", "second5 pressed"}));
}

TEST_F(InputManagerTest, AHandlerThatDeclinesStopsTheEventForLaterHandlersAndListeners) {
    Tail tail(journal);
    app.getTouchInputManager()->addTouchListener(&tail);
    Handler& far = handler("far", 0);
    Handler& blocker = handler("blocker", 1);
    Handler& last = handler("last", 2);
    far.reach = 5.0f;  // does not contain x = 10
    blocker.answer = false;
    for (Handler* h : {&far, &blocker, &last}) input.addInputHandler(h);

    press(10);
    drag(10);   // drag start: the false is not used, the tail still sees it
    drag(10);
    release(10);
    EXPECT_EQ(journal, (Journal{"blocker pressed", "blocker dragStart", "tail dragStart", "blocker dragging",
                                "blocker dragCompleted", "tail dragCompleted", "blocker released"}));
    journal.clear();
    blocker.reach = 5.0f;  // nobody contains x = 10 now
    press(10);
    EXPECT_EQ(journal, (Journal{"last pressed", "tail pressed"}));
    EXPECT_FALSE(input.onPressed(nullptr, Point2(1, 0), 0, 0));
}

TEST_F(InputManagerTest, AnswersTrueWhenNoHandlerTakesTheEvent) {
    const Point2 p(50, 50);
    auto allTrue = [&] {
        return input.onPressed(nullptr, p, 0, 0) && input.onReleased(nullptr, p, 0, 0) &&
               input.onDragging(nullptr, p, 0) && input.onDragStart(nullptr, p, 0) &&
               input.onDragCompleted(nullptr, p, 0) && input.onScrollWheel(nullptr, 1, 2, 3);
    };
    EXPECT_TRUE(allTrue());
    Handler& outside = handler("outside", 0);
    outside.reach = 10.0f;
    outside.answer = false;
    input.addInputHandler(&outside);
    EXPECT_TRUE(allTrue());
    EXPECT_EQ(journal, (Journal{"outside scroll"}));  // scrolling skips the containment test
}

TEST_F(InputManagerTest, ScrollReachesEveryHandlerWhateverItAnswers) {
    Handler& a = handler("a", 0);
    Handler& b = handler("b", 1);
    a.answer = false;
    a.reach = -1.0f;
    input.addInputHandler(&a);
    input.addInputHandler(&b);
    app.getTouchInputManager()->onScrollWheel(nullptr, 1, 2, 3);
    EXPECT_EQ(journal, (Journal{"a scroll", "b scroll"}));
}

TEST_F(InputManagerTest, HandlersChangedDuringAnEventMissNothingAndSeeItOnce) {
    Handler& a = handler("a", 1);
    Handler& b = handler("b", 2);
    Handler& c = handler("c", 3);
    Handler& early = handler("early", 0);
    for (Handler* h : {&a, &b, &c}) input.addInputHandler(h);

    // b leaves and puts a handler of lower priority in front: c is still served, a only once.
    b.hook = [&] {
        input.removeInputHandler(&b);
        input.addInputHandler(&early);
    };
    press(1);
    EXPECT_EQ(journal, (Journal{"a pressed", "b pressed", "c pressed"}));
    EXPECT_EQ(input.getHandlers(), (std::vector<InputHandler*>{&early, &a, &c}));
}

TEST_F(InputManagerTest, HandlersGetThePointDetailTagAndScrollValuesAsGiven) {
    Handler& h = handler("h", 0);
    h.noteArguments = true;
    input.addInputHandler(&h);
    velmar::TouchInputManager* touches = app.getTouchInputManager();
    TarvTouchEvent down{3, 4, 9, 7, 0};  // x, y, tag, detail, timestamp
    TarvTouchEvent start{5.5f, 6, 11, 1, 0};
    TarvTouchEvent move{7, 8.25f, 12, 2, 0};
    TarvTouchEvent up{-9, 10, 13, 8, 0};
    touches->touchesBegan(&down, 1, nullptr);
    touches->touchesMoved(&start, 1, nullptr);
    touches->touchesMoved(&move, 1, nullptr);
    touches->touchesEnded(&up, 1, nullptr);
    touches->onScrollWheel(nullptr, 1, 2.5f, -3);
    EXPECT_EQ(journal, (Journal{"h contains? 3,4", "h pressed 3,4 7 9", "h contains? 5.5,6", "h dragStart 5.5,6 11",
                                "h contains? 7,8.25", "h dragging 7,8.25 12", "h contains? -9,10",
                                "h dragCompleted -9,10 13", "h contains? -9,10", "h released -9,10 8 13",
                                "h scroll 1 2.5 -3"}));
}

// A button removed from the manager during its own containment test, which then answers true: it
// gets no event, and the next handler is asked as usual. Deleted there, or deleted with another
// handler put at its address (a pooled button), it is not mistaken for that one, which the walk
// reaches in its own turn.
TEST_F(InputManagerTest, AHandlerRemovedDuringItsContainmentTestGetsNoEvent) {
    enum What { REMOVED, DELETED, REPLACED_AT_ITS_ADDRESS };
    const struct {
        const char* name;
        What what;
        Journal expected;
    } cases[] = {
        {"removed", REMOVED, {"next pressed"}},
        {"deleted", DELETED, {"next pressed"}},
        {"replaced at its address", REPLACED_AT_ITS_ADDRESS, {"next pressed", "pooled pressed"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        alignas(Handler) unsigned char storage[sizeof(Handler)];  // the pool's slot
        Handler* button = c.what == REPLACED_AT_ITS_ADDRESS ? new (storage) Handler(journal, "button", 1)
                                                            : new Handler(journal, "button", 1);
        Handler& next = handler("next", 1);
        button->expectedManager = &input;
        input.addInputHandler(button);
        input.addInputHandler(&next);
        Handler* pooled = nullptr;
        button->containsHook = [&, button, what = c.what] {
            // Everything the hook needs is taken before the button goes: the hook goes with it.
            InputManager& manager = input;
            Journal& notes = journal;
            Handler*& replacement = pooled;
            unsigned char* slot = storage;
            Handler* self = button;
            const What kind = what;
            manager.removeInputHandler(self);
            if (kind == DELETED) delete self;
            if (kind != REPLACED_AT_ITS_ADDRESS) return;
            self->~Handler();
            replacement = new (slot) Handler(notes, "pooled", 1);
            replacement->expectedManager = &manager;
            manager.addInputHandler(replacement);
        };
        press(10);
        EXPECT_EQ(journal, c.expected);
        std::vector<InputHandler*> left{&next};
        if (pooled != nullptr) left.push_back(pooled);
        EXPECT_EQ(input.getHandlers(), left);
        if (c.what == REMOVED) delete button;
        if (pooled != nullptr) {
            input.removeInputHandler(pooled);
            pooled->~Handler();
        }
        input.removeInputHandler(&next);
    }
}

// The events of one gesture in order: a press, two moves, an end, then a scroll.
const char* const GESTURE[] = {"pressed", "dragStart", "dragging", "dragCompleted", "released", "scroll"};

bool stopsOnFalse(const std::string& event) {
    return event == "pressed" || event == "dragging" || event == "released";
}

// A screen: an input manager of its own, registered after the fixture's, with a close button in
// front of another handler and a plain listener after it. The close button deletes the screen
// from its own call of one event, or from its containment test; a handler's call that deletes its
// manager ends that manager's walk, and the listeners after it still get the event unless the
// call's false stopped it.
TEST_F(InputManagerTest, AScreenClosedFromItsOwnButtonEndsItsWalkAndLaterListenersGoOn) {
    struct Case {
        std::string event;     // the call that deletes the screen
        bool fromContainment;  // from the containment test before that call instead
        bool answer;           // the close button's answer to that call
    };
    std::vector<Case> cases;
    for (const char* event : GESTURE)
        for (bool answer : {true, false}) cases.push_back({event, false, answer});
    cases.push_back({"pressed", true, true});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event + (c.fromContainment ? " (containment)" : "") + (c.answer ? " true" : " false"));
        journal.clear();
        InputManager* screen = new InputManager();
        Handler closer(journal, "closer", 0);
        Handler behind(journal, "behind", 1);
        Tail tail(journal);
        app.getTouchInputManager()->addTouchListener(&tail);
        for (Handler* h : {&closer, &behind}) {
            h->expectedManager = screen;
            screen->addInputHandler(h);
        }
        auto close = [&] {
            closer.answer = c.answer;  // for this call alone: the screen is gone after it
            delete screen;
            screen = nullptr;
        };
        if (c.fromContainment) {
            closer.containsHook = close;
        } else {
            closer.hookOn = c.event;
            closer.hook = close;
        }

        press(10);
        drag(10);
        drag(10);
        release(10);
        app.getTouchInputManager()->onScrollWheel(nullptr, 1, 2, 3);

        Journal expected;
        bool closed = false;
        for (const std::string event : GESTURE) {
            if (closed) {
                expected.push_back("tail " + event);
            } else if (event != c.event) {
                expected.insert(expected.end(), {"closer " + event, "behind " + event, "tail " + event});
            } else {
                // The close button's call, unless its containment test closed the screen first;
                // then the listener after the screen, unless that call's false stopped the event.
                if (!c.fromContainment) expected.push_back("closer " + event);
                if (c.fromContainment || c.answer || !stopsOnFalse(event)) expected.push_back("tail " + event);
                closed = true;
            }
        }
        EXPECT_EQ(journal, expected);
        EXPECT_EQ(screen, nullptr);
        EXPECT_EQ(app.getTouchInputManager()->getTouchListeners(), (std::vector<TouchEventListener*>{&input, &tail}));
        app.getTouchInputManager()->removeTouchListener(&tail);
    }
}

// Listeners that the same touch reaches, before the screen and after it, may delete it too.
TEST_F(InputManagerTest, AListenerThatTheTouchReachesMayDeleteAScreen) {
    for (bool fromTheFront : {true, false}) {
        SCOPED_TRACE(fromTheFront ? "a listener before the screen" : "a listener after the screen");
        journal.clear();
        Tail front(journal, "front");
        app.getTouchInputManager()->addTouchListener(&front);
        InputManager* screen = new InputManager();
        Handler button(journal, "button", 0);
        button.expectedManager = screen;
        screen->addInputHandler(&button);
        Tail tail(journal);
        app.getTouchInputManager()->addTouchListener(&tail);
        Tail& closer = fromTheFront ? front : tail;
        closer.hookOn = fromTheFront ? "dragging" : "dragCompleted";
        closer.hook = [&] {
            delete screen;
            screen = nullptr;
        };

        press(10);
        drag(10);
        drag(10);
        release(10);
        const Journal expected =
            fromTheFront
                ? Journal{"front pressed", "button pressed", "tail pressed", "front dragStart", "button dragStart",
                          "tail dragStart", "front dragging", "tail dragging", "front dragCompleted",
                          "tail dragCompleted", "front released", "tail released"}
                : Journal{"front pressed", "button pressed", "tail pressed", "front dragStart", "button dragStart",
                          "tail dragStart", "front dragging", "button dragging", "tail dragging",
                          "front dragCompleted", "button dragCompleted", "tail dragCompleted", "front released",
                          "tail released"};
        EXPECT_EQ(journal, expected);
        EXPECT_EQ(app.getTouchInputManager()->getTouchListeners(),
                  (std::vector<TouchEventListener*>{&input, &front, &tail}));
        app.getTouchInputManager()->removeTouchListener(&front);
        app.getTouchInputManager()->removeTouchListener(&tail);
    }
}

// A game's view that owns a screen's input manager: it goes when the application does.
class ScreenView : public KorvantaView {
public:
    ~ScreenView() override { delete screen; }
    void invalidate() override {}
    void swapBuffers() override {}
    void activateMainFBO() override {}
    InputManager* screen = nullptr;
};

// A listener, or a screen's handler, deletes the whole application (and with it the touch
// manager, the view and the screen) during a touch: the dispatch ends with that call, the rest of
// the batch included, and nothing freed is touched.
TEST(InputManagerWithTheApplicationDeletedDuringATouch, TheDispatchEndsWithTheDeletingCall) {
    // What the gesture gives without a deletion: two presses, three moves, two ends, a scroll.
    Journal whole;
    auto all = [&](const std::string& event) {
        whole.insert(whole.end(), {"front " + event, "button " + event, "tail " + event});
    };
    for (const char* event : {"pressed", "pressed", "dragStart", "dragging", "dragging", "dragCompleted", "released",
                              "released", "scroll"})
        all(event);

    for (const char* who : {"button", "tail"}) {
        for (const char* event : GESTURE) {
            const std::string deleter = std::string(who) + " " + event;
            SCOPED_TRACE(deleter);
            Journal journal;
            TarvApp* app = new TarvApp();
            velmar::TouchInputManager* touches = app->getTouchInputManager();
            Tail front(journal, "front");
            touches->addTouchListener(&front);
            ScreenView* view = new ScreenView();
            app->setView(view);
            view->screen = new InputManager();
            Handler button(journal, "button", 0);
            button.expectedManager = view->screen;
            view->screen->addInputHandler(&button);
            Tail tail(journal);
            touches->addTouchListener(&tail);
            auto quit = [&] {
                delete app;
                app = nullptr;
            };
            if (std::string(who) == "button") {
                button.hookOn = event;
                button.hook = quit;
            } else {
                tail.hookOn = event;
                tail.hook = quit;
            }

            TarvTouchEvent records[] = {{10, 0, 0, 0, 0}, {10, 0, 0, 0, 0}, {10, 0, 0, 0, 0}};
            touches->touchesBegan(records, 2, nullptr);
            if (app != nullptr) touches->touchesMoved(records, 3, nullptr);
            if (app != nullptr) touches->touchesEnded(records, 2, nullptr);
            if (app != nullptr) touches->onScrollWheel(nullptr, 1, 2, 3);

            auto last = std::find(whole.begin(), whole.end(), deleter);
            ASSERT_NE(last, whole.end());
            EXPECT_EQ(journal, Journal(whole.begin(), last + 1));
            EXPECT_EQ(app, nullptr);
            EXPECT_EQ(TarvApp::instance(), nullptr);
            delete app;  // when the test fails
        }
    }
}

TEST(InputManagerOutlivingItsApplication, MayBeDeletedAfterIt) {
    TarvApp* app = new TarvApp();
    InputManager* screen = new InputManager();
    EXPECT_EQ(app->getTouchInputManager()->getNumDetectors(), 1);
    delete app;
    delete screen;  // its touch manager went with the application: nothing to leave
    EXPECT_EQ(TarvApp::instance(), nullptr);
}

TEST(InputManagerOutlivingItsApplication, DoesNotTakeALaterApplicationAtTheSameAddressForItsOwn) {
    alignas(TarvApp) unsigned char storage[sizeof(TarvApp)];
    TarvApp* first = new (storage) TarvApp();
    InputManager* screen = new InputManager();
    first->~TarvApp();
    TarvApp* second = new (storage) TarvApp();
    ASSERT_EQ(static_cast<void*>(second), static_cast<void*>(first));
    {
        InputManager later;
        Journal journal;
        Tail tail(journal);
        second->getTouchInputManager()->addTouchListener(&tail);
        delete screen;
        EXPECT_EQ(second->getTouchInputManager()->getTouchListeners(),
                  (std::vector<TouchEventListener*>{&later, &tail}));
        second->getTouchInputManager()->removeTouchListener(&tail);
    }
    second->~TarvApp();
}

}  // namespace
