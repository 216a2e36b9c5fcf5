// The application's touch dispatch: turns the batches of touches that the game's view hands in
// into press, drag-start, dragging, drag-completed and release events for the registered
// listeners, and passes scroll-wheel events through. One drag state per manager (not per touch):
// the first move after a press starts a drag, each later move drags, an end or a cancel completes
// it before the release; a new press drops a drag without completing it. The view is passed
// through untouched. Listeners are borrowed; they may register and unregister during a delivery,
// and a listener may delete this manager (with its application) during a delivery: the delivery
// then ends there, the rest of the batch included, without touching the manager again.
#pragma once
#include "engine/Point2.h"
#include "engine/app/DispatchList.h"
#include "engine/app/TarvTouchEvent.h"
#include "engine/app/TouchEventListener.h"
#include <memory>
#include <vector>

class KorvantaView;

namespace velmar {

class TarvApp;

class TouchInputManager {
public:
    explicit TouchInputManager(TarvApp* app);  // no listeners, not dragging
    TouchInputManager(const TouchInputManager&) = delete;
    TouchInputManager& operator=(const TouchInputManager&) = delete;

    // Each takes count records in array order; nothing for a null array or a count of 0 or less.
    void touchesBegan(TarvTouchEvent* events, int count, KorvantaView* view);
    void touchesMoved(TarvTouchEvent* events, int count, KorvantaView* view);
    void touchesEnded(TarvTouchEvent* events, int count, KorvantaView* view);
    void touchesCancelled(TarvTouchEvent* events, int count, KorvantaView* view);  // as touchesEnded
    void onScrollWheel(KorvantaView* view, float a, float b, float c);             // to every listener

    // Appends the listener (twice added, it gets every event twice); null is ignored.
    void addTouchListener(TouchEventListener* listener);
    // Removes its first occurrence; nothing when it is not registered.
    void removeTouchListener(TouchEventListener* listener);
    int getNumDetectors() const;
    const std::vector<TouchEventListener*>& getTouchListeners() const;

    TarvApp* getApplication() const { return m_app; }
    // Expires when this manager is destroyed; a later manager, even at the same address, has its own.
    std::weak_ptr<const void> lifetime() const { return m_listeners.lifetime(); }
    bool isDragging() const { return m_dragging; }
    // The latest press: its position and timestamp.
    Point2 getStartPoint() const { return m_startPoint; }
    double getStartTimestamp() const { return m_startTimestamp; }
    // The timestamp of the latest press or of the latest move while dragging, whichever came last.
    double getLatestTimestamp() const { return m_latestTimestamp; }

private:
    // Calls deliver(touch, point, alive) for each record in turn; stops once a listener has
    // deleted this manager (alive expired), touching nothing of it after that.
    template <class Deliver>
    void forEachTouch(TarvTouchEvent* events, int count, Deliver deliver);

    TarvApp* m_app;
    DispatchList<TouchEventListener> m_listeners;
    bool m_dragging = false;
    Point2 m_startPoint;
    double m_startTimestamp = 0.0;
    double m_latestTimestamp = 0.0;
};

}  // namespace velmar
