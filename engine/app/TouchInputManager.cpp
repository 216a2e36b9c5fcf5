/*
 * Turns batches of touch events from the view into listener calls, keeping one drag state that
 * every touch shares. A press resets that state, the first move starts a drag, later moves drag,
 * and an end completes any drag before the release. The forEach flag is true exactly for press,
 * release and dragging, the events whose false stops later listeners. Each batch holds the
 * manager's lifetime so it can return once a listener has deleted the manager.
 */
#include "engine/app/TouchInputManager.h"

namespace velmar {

TouchInputManager::TouchInputManager(TarvApp* app) : m_app(app) {}

// A listener may delete this manager during any delivery: each operation holds the manager's
// lifetime and returns as soon as it has expired.
template <class Deliver>
void TouchInputManager::forEachTouch(TarvTouchEvent* events, int count, Deliver deliver) {
    // A null array delivers nothing; a count of zero or less skips the loop.
    if (events == nullptr) return;
    const std::weak_ptr<const void> alive = lifetime();
    for (int i = 0; i < count; ++i) {
        const TarvTouchEvent& touch = events[i];
        deliver(touch, Point2(touch.x, touch.y), alive);
        // Checked after each touch, so the remaining touches of a batch are dropped once the
        // manager is gone.
        if (alive.expired()) return;
    }
}

void TouchInputManager::touchesBegan(TarvTouchEvent* events, int count, KorvantaView* view) {
    forEachTouch(events, count, [&](const TarvTouchEvent& touch, const Point2& point, const auto&) {
        // Every press resets the drag state; in a batch of two presses, the second one's point
        // becomes the start point.
        m_dragging = false;
        m_startPoint = point;
        m_startTimestamp = touch.timestamp;
        m_latestTimestamp = touch.timestamp;
        m_listeners.forEach(
            [&](TouchEventListener* l) { return l->onPressed(view, point, touch.detail, touch.tag); }, true);
    });
}

void TouchInputManager::touchesMoved(TarvTouchEvent* events, int count, KorvantaView* view) {
    forEachTouch(events, count, [&](const TarvTouchEvent& touch, const Point2& point, const auto&) {
        // Example: moves m1 then m2. m1 only starts the drag with onDragStart, and m2 gets
        // onDragging and updates the latest timestamp.
        if (m_dragging) {
            m_latestTimestamp = touch.timestamp;
            m_listeners.forEach([&](TouchEventListener* l) { return l->onDragging(view, point, touch.tag); }, true);
        } else {
            m_dragging = true;
            m_listeners.forEach([&](TouchEventListener* l) { return l->onDragStart(view, point, touch.tag); }, false);
        }
    });
}

void TouchInputManager::touchesEnded(TarvTouchEvent* events, int count, KorvantaView* view) {
    forEachTouch(events, count, [&](const TarvTouchEvent& touch, const Point2& point, const auto& alive) {
        if (m_dragging) {
            m_listeners.forEach(
                [&](TouchEventListener* l) { return l->onDragCompleted(view, point, touch.tag); }, false);
            // A drag-completed listener may have deleted the manager, so m_dragging must not be
            // written after that.
            if (alive.expired()) return;
            m_dragging = false;
        }
        // The release follows for every touch, whether or not it ended a drag.
        m_listeners.forEach(
            [&](TouchEventListener* l) { return l->onReleased(view, point, touch.detail, touch.tag); }, true);
    });
}

void TouchInputManager::touchesCancelled(TarvTouchEvent* events, int count, KorvantaView* view) {
    // A cancellation reaches listeners exactly like an end: drag completed if dragging, then
    // release.
    touchesEnded(events, count, view);
}

// Scroll events leave the drag state and the timestamps untouched.
void TouchInputManager::onScrollWheel(KorvantaView* view, float a, float b, float c) {
    m_listeners.forEach([&](TouchEventListener* l) { return l->onScrollWheel(view, a, b, c); }, false);
}

void TouchInputManager::addTouchListener(TouchEventListener* listener) {
    if (listener != nullptr) m_listeners.append(listener);
}

void TouchInputManager::removeTouchListener(TouchEventListener* listener) { m_listeners.removeFirst(listener); }

int TouchInputManager::getNumDetectors() const { return static_cast<int>(m_listeners.size()); }

const std::vector<TouchEventListener*>& TouchInputManager::getTouchListeners() const { return m_listeners.items(); }

}  // namespace velmar
