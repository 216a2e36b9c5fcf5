/*
 * Drives TouchInputManager through touch batches, scroll calls and listener changes, and checks
 * the exact order of callbacks that listeners receive. Each Listener appends one line per callback
 * to a shared Journal and then runs an optional hook, so a test can change the listener list or
 * start a nested delivery from inside a callback. deliver maps a Batch phase to the matching
 * touches* call and always passes VIEW, so any "(other view)" suffix in a journal would mark a
 * view that was not passed through unchanged. The fixture owns one manager and two listeners, A
 * and B, that write to the same journal.
 */
#include <gtest/gtest.h>
#include "engine/app/TouchInputManager.h"
#include <functional>
#include <map>
#include <string>
#include <vector>

using velmar::Point2;
using velmar::TarvTouchEvent;
using velmar::TouchInputManager;

namespace {

typedef std::vector<std::string> Journal;

// Used only as an identity: Listener compares each view it receives with this value, and no test
// code dereferences it.
KorvantaView* const VIEW = reinterpret_cast<KorvantaView*>(0x1234);

// Both coordinates are truncated toward zero, so a point at 1.9, 2 would be written "1,2".
std::string at(Point2 p) { return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y)); }

// Notes each event as "<name> <event> <x,y> [detail] tag"; answers true unless told otherwise,
// and runs a hook (if any) inside every call.
class Listener : public TouchEventListener {
public:
    Listener(Journal& journal, const std::string& name) : m_journal(journal), m_name(name) {}
    bool onPressed(KorvantaView* view, Point2 p, unsigned long detail, unsigned long tag) override {
        return note("pressed", view, at(p) + " " + std::to_string(detail) + " " + std::to_string(tag));
    }
    bool onReleased(KorvantaView* view, Point2 p, unsigned long detail, unsigned long tag) override {
        return note("released", view, at(p) + " " + std::to_string(detail) + " " + std::to_string(tag));
    }
    bool onDragging(KorvantaView* view, Point2 p, unsigned long tag) override {
        return note("dragging", view, at(p) + " " + std::to_string(tag));
    }
    bool onDragStart(KorvantaView* view, Point2 p, unsigned long tag) override {
        return note("dragStart", view, at(p) + " " + std::to_string(tag));
    }
    bool onDragCompleted(KorvantaView* view, Point2 p, unsigned long tag) override {
        return note("dragCompleted", view, at(p) + " " + std::to_string(tag));
    }
    bool onScrollWheel(KorvantaView* view, float a, float b, float c) override {
        return note("scroll", view,
                    std::to_string(static_cast<int>(a)) + " " + std::to_string(static_cast<int>(b)) + " " +
                        std::to_string(static_cast<int>(c)));
    }

    std::map<std::string, bool> answers;  // event name -> answer (true when absent)
    std::function<void()> hook;

private:
    bool note(const std::string& event, KorvantaView* view, const std::string& args) {
        m_journal.push_back(m_name + " " + event + " " + args + (view == VIEW ? "" : " (other view)"));
        // The line is recorded before the hook runs, so anything the hook triggers appears after
        // this callback in the journal.
        if (hook) hook();
        // An event missing from answers counts as handled; only an explicit false entry makes the
        // callback return false.
        auto answer = answers.find(event);
        return answer == answers.end() || answer->second;
    }
    Journal& m_journal;
    std::string m_name;
};

// The event's aggregate order puts tag before detail, so the arguments are swapped into place; the
// journal confirms it, reporting touch(1, 2, 7, 9) with detail 7 and tag 9.
TarvTouchEvent touch(float x, float y, uint64_t detail = 0, uint64_t tag = 0, double timestamp = 0.0) {
    return TarvTouchEvent{x, y, tag, detail, timestamp};
}

enum Phase { BEGAN, MOVED, ENDED, CANCELLED };

struct Batch {
    Phase phase;
    std::vector<TarvTouchEvent> touches;
};

// The batch is taken by value so that data() yields the non-const pointer the touches* calls need
// without altering the caller's batch.
void deliver(TouchInputManager& manager, Batch batch) {
    TarvTouchEvent* events = batch.touches.data();
    const int count = static_cast<int>(batch.touches.size());
    switch (batch.phase) {
        case BEGAN: manager.touchesBegan(events, count, VIEW); break;
        case MOVED: manager.touchesMoved(events, count, VIEW); break;
        case ENDED: manager.touchesEnded(events, count, VIEW); break;
        case CANCELLED: manager.touchesCancelled(events, count, VIEW); break;
    }
}

class TouchInputManagerTest : public testing::Test {
protected:
    TouchInputManager manager{nullptr};
    Journal journal;
    Listener a{journal, "A"};
    Listener b{journal, "B"};
};

TEST_F(TouchInputManagerTest, TouchSequencesBecomePressDragAndReleaseEvents) {
    struct Case {
        const char* name;
        std::vector<Batch> batches;
        Journal expected;
    };
    // Traced on the second case: the press at 1,1 is reported as pressed, the first move as
    // dragStart, the next move as dragging, and the end at 4,4 as dragCompleted followed by
    // released, both at 4,4, with the ending record's detail 6.
    const Case cases[] = {
        {"press and release without a move",
         {{BEGAN, {touch(1, 2, 7, 9)}}, {ENDED, {touch(3, 4, 8, 9)}}},
         {"A pressed 1,2 7 9", "A released 3,4 8 9"}},
        {"press, move, move, end",
         {{BEGAN, {touch(1, 1, 5, 2)}}, {MOVED, {touch(2, 2, 0, 2)}}, {MOVED, {touch(3, 3, 0, 2)}},
          {ENDED, {touch(4, 4, 6, 2)}}},
         {"A pressed 1,1 5 2", "A dragStart 2,2 2", "A dragging 3,3 2", "A dragCompleted 4,4 2",
          "A released 4,4 6 2"}},
        {"a cancel ends like an end",
         {{BEGAN, {touch(1, 1, 5, 2)}}, {MOVED, {touch(2, 2, 0, 2)}}, {MOVED, {touch(3, 3, 0, 2)}},
          {CANCELLED, {touch(4, 4, 6, 2)}}},
         {"A pressed 1,1 5 2", "A dragStart 2,2 2", "A dragging 3,3 2", "A dragCompleted 4,4 2",
          "A released 4,4 6 2"}},
        {"a second record of one batch sees the drag the first one started",
         {{BEGAN, {touch(1, 1)}}, {MOVED, {touch(2, 2), touch(3, 3)}}, {ENDED, {touch(4, 4), touch(5, 5)}}},
         {"A pressed 1,1 0 0", "A dragStart 2,2 0", "A dragging 3,3 0", "A dragCompleted 4,4 0",
          "A released 4,4 0 0", "A released 5,5 0 0"}},
        {"a new press drops the drag without completing it",
         {{BEGAN, {touch(1, 1)}}, {MOVED, {touch(2, 2)}}, {BEGAN, {touch(3, 3)}}, {ENDED, {touch(4, 4)}}},
         {"A pressed 1,1 0 0", "A dragStart 2,2 0", "A pressed 3,3 0 0", "A released 4,4 0 0"}},
        {"tag and detail pass through at full width",
         {{BEGAN, {touch(0, 0, 0xFFFFFFFFFFFFFFFFull, 0x8000000000000001ull)}}},
         {"A pressed 0,0 18446744073709551615 9223372036854775809"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new manager for each case keeps drag state from one case out of the next, as clearing
        // the journal does for recorded lines.
        TouchInputManager fresh(nullptr);
        journal.clear();
        fresh.addTouchListener(&a);
        for (const Batch& batch : c.batches) deliver(fresh, batch);
        EXPECT_EQ(journal, c.expected);
        // Even the case that only presses ends with no drag, so a press alone does not start one.
        EXPECT_FALSE(fresh.isDragging());
    }
}

TEST_F(TouchInputManagerTest, FalseStopsPressReleaseAndDraggingButNotDragStartOrCompleted) {
    manager.addTouchListener(&a);
    manager.addTouchListener(&b);
    // With A answering false to everything, B misses the presses, the dragging and the release,
    // yet still receives dragStart, dragCompleted and the scroll.
    a.answers = {{"pressed", false}, {"dragStart", false}, {"dragging", false}, {"dragCompleted", false},
                 {"released", false}, {"scroll", false}};
    deliver(manager, {BEGAN, {touch(1, 1), touch(2, 2)}});  // the second record starts at A again
    // The first record starts the drag and reaches both listeners; the second is a dragging event,
    // which A stops.
    deliver(manager, {MOVED, {touch(3, 3), touch(4, 4)}});
    deliver(manager, {ENDED, {touch(5, 5)}});
    manager.onScrollWheel(VIEW, 1, 2, 3);
    EXPECT_EQ(journal, (Journal{"A pressed 1,1 0 0", "A pressed 2,2 0 0", "A dragStart 3,3 0", "B dragStart 3,3 0",
                                "A dragging 4,4 0", "A dragCompleted 5,5 0", "B dragCompleted 5,5 0",
                                "A released 5,5 0 0", "A scroll 1 2 3", "B scroll 1 2 3"}));
}

TEST_F(TouchInputManagerTest, EmptyOrMissingBatchesChangeNothing) {
    manager.addTouchListener(&a);
    deliver(manager, {BEGAN, {touch(1, 1, 0, 0, 10.0)}});
    deliver(manager, {MOVED, {touch(2, 2)}});
    // Clearing here leaves only what the calls below might add.
    journal.clear();
    TarvTouchEvent one = touch(9, 9, 0, 0, 99.0);
    // Counts of 0 and -1, and below a null array with a positive count, must produce no callback
    // and must leave the drag and the press time of 10.0 unchanged.
    for (int count : {0, -1}) {
        manager.touchesBegan(&one, count, VIEW);
        manager.touchesMoved(&one, count, VIEW);
        manager.touchesEnded(&one, count, VIEW);
    }
    manager.touchesBegan(nullptr, 3, VIEW);
    manager.touchesMoved(nullptr, 3, VIEW);
    manager.touchesEnded(nullptr, 3, VIEW);
    manager.touchesCancelled(nullptr, 3, VIEW);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(manager.isDragging());
    EXPECT_EQ(manager.getStartTimestamp(), 10.0);
}

// The press sets both the start time and the latest time to 10.5; only a later dragging move, such
// as the one at 11.25, advances the latest time, and the start time stays 10.5.
TEST_F(TouchInputManagerTest, RecordsThePressAndTheLatestDragTimestamp) {
    deliver(manager, {BEGAN, {touch(1, 2, 0, 0, 10.5)}});
    EXPECT_EQ(manager.getStartPoint().x, 1.0f);
    EXPECT_EQ(manager.getStartPoint().y, 2.0f);
    EXPECT_EQ(manager.getStartTimestamp(), 10.5);
    EXPECT_EQ(manager.getLatestTimestamp(), 10.5);
    deliver(manager, {MOVED, {touch(3, 3, 0, 0, 11.0)}});  // the drag start records no time
    EXPECT_EQ(manager.getLatestTimestamp(), 10.5);
    deliver(manager, {MOVED, {touch(4, 4, 0, 0, 11.25)}});
    EXPECT_EQ(manager.getLatestTimestamp(), 11.25);
    EXPECT_EQ(manager.getStartTimestamp(), 10.5);
}

// A listener added twice receives each event once per entry, while a null listener is not added,
// which leaves three entries.
TEST_F(TouchInputManagerTest, ListenersAreKeptInOrderAsGiven) {
    manager.addTouchListener(&a);
    manager.addTouchListener(&b);
    manager.addTouchListener(&a);
    manager.addTouchListener(nullptr);
    EXPECT_EQ(manager.getNumDetectors(), 3);
    deliver(manager, {BEGAN, {touch(1, 1)}});
    EXPECT_EQ(journal, (Journal{"A pressed 1,1 0 0", "B pressed 1,1 0 0", "A pressed 1,1 0 0"}));

    manager.removeTouchListener(&a);  // the first occurrence only
    // Removing the first A leaves B and then the second A, in that order.
    EXPECT_EQ(manager.getTouchListeners(), (std::vector<TouchEventListener*>{&b, &a}));
    // Removing null, or a listener that was never added, changes nothing, so the count stays 2.
    manager.removeTouchListener(nullptr);
    Listener stranger(journal, "S");
    manager.removeTouchListener(&stranger);
    EXPECT_EQ(manager.getNumDetectors(), 2);
}

// The expectations require that removing a listener already served does not make the next one be
// skipped, that removing one not yet reached skips it, and that a listener appended during
// delivery is reached in that same delivery.
TEST_F(TouchInputManagerTest, ListenersChangedDuringDeliveryMissNoEvent) {
    Listener c(journal, "C");
    Listener d(journal, "D");
    struct Case {
        const char* name;
        std::function<void()> hookOfA;
        Journal expected;
    };
    const Case cases[] = {
        {"A removes itself: B still gets the press",
         [&] { manager.removeTouchListener(&a); },
         {"A pressed 1,1 0 0", "B pressed 1,1 0 0", "C pressed 1,1 0 0"}},
        {"A removes B, which has not seen it yet",
         [&] { manager.removeTouchListener(&b); },
         {"A pressed 1,1 0 0", "C pressed 1,1 0 0"}},
        {"A appends D: D is reached in the same delivery",
         [&] { manager.addTouchListener(&d); },
         {"A pressed 1,1 0 0", "B pressed 1,1 0 0", "C pressed 1,1 0 0", "D pressed 1,1 0 0"}},
    };
    for (const Case& c2 : cases) {
        SCOPED_TRACE(c2.name);
        // Each case starts from exactly A, B, C; removing listeners that are absent is harmless,
        // as the previous test shows.
        manager.removeTouchListener(&a);
        manager.removeTouchListener(&b);
        manager.removeTouchListener(&c);
        manager.removeTouchListener(&d);
        manager.addTouchListener(&a);
        manager.addTouchListener(&b);
        manager.addTouchListener(&c);
        journal.clear();
        a.hook = c2.hookOfA;
        deliver(manager, {BEGAN, {touch(1, 1)}});
        // Clearing the hook keeps it from firing during the next case's setup.
        a.hook = nullptr;
        EXPECT_EQ(journal, c2.expected);
    }

    // B removes the earlier A while it is served: C is still reached.
    manager.removeTouchListener(&d);
    journal.clear();
    b.hook = [&] { manager.removeTouchListener(&a); };
    manager.onScrollWheel(VIEW, 1, 1, 1);
    b.hook = nullptr;
    EXPECT_EQ(journal, (Journal{"A scroll 1 1 1", "B scroll 1 1 1", "C scroll 1 1 1"}));
}

TEST_F(TouchInputManagerTest, NestedDeliveriesKeepTheirOwnPlace) {
    manager.addTouchListener(&a);
    manager.addTouchListener(&b);
    // While A handles the press it releases the touch and leaves: the outer press still reaches B.
    a.hook = [&] {
        // Clearing the hook first keeps the nested release, which also reaches A, from starting
        // another nested delivery.
        a.hook = nullptr;
        deliver(manager, {ENDED, {touch(2, 2)}});
        manager.removeTouchListener(&a);
    };
    deliver(manager, {BEGAN, {touch(1, 1)}});
    // The nested release to A and B comes between A's press and B's press, so the outer delivery
    // resumes at B after the nested one ends.
    EXPECT_EQ(journal, (Journal{"A pressed 1,1 0 0", "A released 2,2 0 0", "B released 2,2 0 0", "B pressed 1,1 0 0"}));
}

}  // namespace
