// A game's touch handler, served by an InputManager in order of priority (lower values first).
// Each event reaches it only when containsPoint answers true for the event's point and it is still
// registered then; false from a press, release or drag operation stops the event there.
#pragma once
#include "engine/Point2.h"

namespace velmar {

class InputManager;

class InputHandler {
public:
    virtual ~InputHandler() {}
    unsigned char getPriority() const { return m_priority; }

    virtual bool onPressed(InputManager* manager, const Point2& point, unsigned long detail, unsigned long tag) = 0;
    virtual bool onReleased(InputManager* manager, const Point2& point, unsigned long detail, unsigned long tag) = 0;
    virtual bool onDragging(InputManager* manager, const Point2& point, unsigned long tag) = 0;
    virtual bool onDragStart(InputManager* manager, const Point2& point, unsigned long tag) = 0;
    virtual bool onDragCompleted(InputManager* manager, const Point2& point, unsigned long tag) = 0;
    // Whether the point concerns this handler.
    virtual bool containsPoint(InputManager* manager, const Point2& point) = 0;
    virtual bool onScrollWheel(InputManager* manager, float a, float b, float c) = 0;  // result unused

protected:
    // The priority is fixed for the handler's life, since the manager keeps its list sorted by it.
    explicit InputHandler(unsigned char priority = 0) : m_priority(priority) {}

private:
    unsigned char m_priority;
};

}  // namespace velmar
