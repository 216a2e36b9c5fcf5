#include <gtest/gtest.h>
#include "engine/app/InputManager.h"
#include "engine/app/TarvApp.h"
#include "engine/app/TouchInputManager.h"
#include <functional>
#include <set>
#include <string>
#include <vector>

using velmar::InputHandler;
using velmar::InputManager;
using velmar::Point2;
using velmar::TarvApp;
using velmar::TarvTouchEvent;

namespace {

typedef std::vector<std::string> Journal;

// Notes "<name> <event>" for each call that passes its containment test; answers are settable.
class Handler : public InputHandler {
public:
    Handler(Journal& journal, const std::string& name, unsigned char priority)
        : InputHandler(priority), m_journal(journal), m_name(name) {}

    bool onPressed(InputManager* m, const Point2&, unsigned long, unsigned long) override { return note("pressed", m); }
    bool onReleased(InputManager* m, const Point2&, unsigned long, unsigned long) override { return note("released", m); }
    bool onDragging(InputManager* m, const Point2&, unsigned long) override { return note("dragging", m); }
    bool onDragStart(InputManager* m, const Point2&, unsigned long) override { return note("dragStart", m); }
    bool onDragCompleted(InputManager* m, const Point2&, unsigned long) override { return note("dragCompleted", m); }
    bool containsPoint(InputManager*, const Point2& point) override { return point.x < reach; }
    bool onScrollWheel(InputManager* m, float, float, float) override { return note("scroll", m); }

    float reach = 1000.0f;  // contains points whose x is below this
    bool answer = true;
    std::function<void()> hook;
    InputManager* expectedManager = nullptr;

private:
    bool note(const std::string& event, InputManager* manager) {
        m_journal.push_back(m_name + " " + event + (manager == expectedManager ? "" : " (wrong manager)"));
        if (hook) hook();
        return answer;
    }
    Journal& m_journal;
    std::string m_name;
};

// A plain listener registered after the input manager: sees what the handlers let through.
class Tail : public TouchEventListener {
public:
    explicit Tail(Journal& journal) : m_journal(journal) {}
    bool onPressed(KorvantaView*, Point2, unsigned long, unsigned long) override { return note("pressed"); }
    bool onReleased(KorvantaView*, Point2, unsigned long, unsigned long) override { return note("released"); }
    bool onDragging(KorvantaView*, Point2, unsigned long) override { return note("dragging"); }
    bool onDragStart(KorvantaView*, Point2, unsigned long) override { return note("dragStart"); }
    bool onDragCompleted(KorvantaView*, Point2, unsigned long) override { return note("dragCompleted"); }
    bool onScrollWheel(KorvantaView*, float, float, float) override { return note("scroll"); }

private:
    bool note(const std::string& event) {
        m_journal.push_back("tail " + event);
        return true;
    }
    Journal& m_journal;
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

}  // namespace
