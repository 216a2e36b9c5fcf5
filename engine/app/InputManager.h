// A ready-made touch listener that hands each event to the game's InputHandlers in order of
// priority, each of which first says whether the point concerns it (scroll events skip that
// test); one removed during that test (it may delete itself there) gets no event, and the next is
// asked as usual. A handler's false stops the event, and also stops a press, release or dragging
// event from reaching the listeners registered after this manager. Handlers receive this manager in
// place of the view. It registers with the running application's touch manager when it is made
// (not at all when no application runs) and unregisters from that same manager when destroyed,
// when that manager still exists: the application, and its touch manager with it, may go before
// or after this manager (a game's view or window goes after the touch manager when the
// application is destroyed). A handler's call, or a listener's call that the same touch reaches,
// may delete this manager: the event then goes to no further handler of it, and the touch
// manager's later listeners get it as if the manager had unregistered itself during the call
// (that handler's false still stops a press, release or dragging event). Handlers are borrowed.
#pragma once
#include "engine/app/DispatchList.h"
#include "engine/app/InputHandler.h"
#include "engine/app/TouchEventListener.h"
#include <memory>
#include <vector>

namespace velmar {

class TouchInputManager;

class InputManager : public TouchEventListener {
public:
    InputManager();
    ~InputManager() override;
    InputManager(const InputManager&) = delete;
    InputManager& operator=(const InputManager&) = delete;

    // Inserts the handler after every handler of lower or equal priority; nothing when it is
    // already in the list or null.
    void addInputHandler(InputHandler* handler);
    // Removes its first occurrence; nothing when it is absent.
    void removeInputHandler(InputHandler* handler);
    bool hasInputHandler(InputHandler* handler) const;
    int getNumberOfHandlers() const;
    const std::vector<InputHandler*>& getHandlers() const;

    // Each answers false when a handler stopped the event, true otherwise (also without handlers).
    bool onPressed(KorvantaView* view, Point2 point, unsigned long detail, unsigned long tag) override;
    bool onReleased(KorvantaView* view, Point2 point, unsigned long detail, unsigned long tag) override;
    bool onDragging(KorvantaView* view, Point2 point, unsigned long tag) override;
    bool onDragStart(KorvantaView* view, Point2 point, unsigned long tag) override;
    bool onDragCompleted(KorvantaView* view, Point2 point, unsigned long tag) override;
    bool onScrollWheel(KorvantaView* view, float a, float b, float c) override;  // every handler; true

    virtual void doService(float /*step*/) {}
    virtual void onPause() {}
    virtual void onResume() {}
    virtual bool isServiceEnabled() { return true; }

private:
    // Offers the point to each handler in order; false when one that contains it answers false.
    template <class Deliver>
    bool deliver(const Point2& point, Deliver call);

    TouchInputManager* m_touchManager = nullptr;  // the touch manager registered with, or null
    std::weak_ptr<const void> m_touchManagerLifetime;  // expires with that touch manager
    DispatchList<InputHandler> m_handlers;
};

}  // namespace velmar
