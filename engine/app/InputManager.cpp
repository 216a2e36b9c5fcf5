#include "engine/app/InputManager.h"
#include "engine/app/TarvApp.h"
#include "engine/app/TouchInputManager.h"

namespace velmar {

InputManager::InputManager() {
    TarvApp* app = TarvApp::instance();
    m_touchManager = app != nullptr ? app->getTouchInputManager() : nullptr;
    if (m_touchManager == nullptr) return;
    m_touchManagerLifetime = m_touchManager->lifetime();
    m_touchManager->addTouchListener(this);
}

// The application is not asked: it may be gone, or another one may stand at its address.
InputManager::~InputManager() {
    if (!m_touchManagerLifetime.expired()) m_touchManager->removeTouchListener(this);
}

void InputManager::addInputHandler(InputHandler* handler) {
    if (handler == nullptr || m_handlers.contains(handler)) return;
    const std::vector<InputHandler*>& handlers = m_handlers.items();
    size_t position = 0;
    while (position < handlers.size() && handlers[position]->getPriority() <= handler->getPriority()) ++position;
    m_handlers.insert(position, handler);
}

void InputManager::removeInputHandler(InputHandler* handler) { m_handlers.removeFirst(handler); }

bool InputManager::hasInputHandler(InputHandler* handler) const { return m_handlers.contains(handler); }

int InputManager::getNumberOfHandlers() const { return static_cast<int>(m_handlers.size()); }

const std::vector<InputHandler*>& InputManager::getHandlers() const { return m_handlers.items(); }

template <class Deliver>
bool InputManager::deliver(const Point2& point, Deliver call) {
    // Any handler call may delete this manager: the walk then ends by itself, and a handler whose
    // containsPoint deleted it is not called with it. A handler removed during its containsPoint
    // may be gone, or another one may stand at its address: it is not called either.
    const std::weak_ptr<const void> alive = m_handlers.lifetime();
    return m_handlers.forEach(
        [&](InputHandler* h) {
            return !h->containsPoint(this, point) || alive.expired() || m_handlers.visitedEntryRemoved() || call(h);
        },
        true);
}

bool InputManager::onPressed(KorvantaView*, Point2 point, unsigned long detail, unsigned long tag) {
    return deliver(point, [&](InputHandler* h) { return h->onPressed(this, point, detail, tag); });
}

bool InputManager::onReleased(KorvantaView*, Point2 point, unsigned long detail, unsigned long tag) {
    return deliver(point, [&](InputHandler* h) { return h->onReleased(this, point, detail, tag); });
}

bool InputManager::onDragging(KorvantaView*, Point2 point, unsigned long tag) {
    return deliver(point, [&](InputHandler* h) { return h->onDragging(this, point, tag); });
}

bool InputManager::onDragStart(KorvantaView*, Point2 point, unsigned long tag) {
    return deliver(point, [&](InputHandler* h) { return h->onDragStart(this, point, tag); });
}

bool InputManager::onDragCompleted(KorvantaView*, Point2 point, unsigned long tag) {
    return deliver(point, [&](InputHandler* h) { return h->onDragCompleted(this, point, tag); });
}

bool InputManager::onScrollWheel(KorvantaView*, float a, float b, float c) {
    m_handlers.callEach([&](InputHandler* h) { h->onScrollWheel(this, a, b, c); });
    return true;
}

}  // namespace velmar
