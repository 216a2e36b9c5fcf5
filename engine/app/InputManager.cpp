#include "engine/app/InputManager.h"
#include "engine/app/TarvApp.h"
#include "engine/app/TouchInputManager.h"

namespace velmar {

InputManager::InputManager()
    : m_app(TarvApp::instance()), m_touchManager(m_app ? m_app->getTouchInputManager() : nullptr) {
    if (m_touchManager != nullptr) m_touchManager->addTouchListener(this);
}

InputManager::~InputManager() {
    if (m_touchManager != nullptr && m_app->getTouchInputManager() == m_touchManager)
        m_touchManager->removeTouchListener(this);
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
    return m_handlers.forEach([&](InputHandler* h) { return !h->containsPoint(this, point) || call(h); }, true);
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
    m_handlers.forEach([&](InputHandler* h) { h->onScrollWheel(this, a, b, c); return true; }, false);
    return true;
}

}  // namespace velmar
