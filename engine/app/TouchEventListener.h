// Receives the touch events of the application's TouchInputManager. For press, release and
// dragging, false stops the delivery of that touch to the listeners registered later; the
// results of drag start, drag completed and scroll are not used.
#pragma once
#include "engine/Point2.h"

class KorvantaView;

class TouchEventListener {
public:
    virtual ~TouchEventListener() {}
    virtual bool onPressed(KorvantaView* view, velmar::Point2 point, unsigned long detail, unsigned long tag) = 0;
    virtual bool onReleased(KorvantaView* view, velmar::Point2 point, unsigned long detail, unsigned long tag) = 0;
    virtual bool onDragging(KorvantaView* view, velmar::Point2 point, unsigned long tag) = 0;
    virtual bool onDragStart(KorvantaView* view, velmar::Point2 point, unsigned long tag) = 0;
    virtual bool onDragCompleted(KorvantaView* view, velmar::Point2 point, unsigned long tag) = 0;
    virtual bool onScrollWheel(KorvantaView* view, float a, float b, float c) = 0;
};
