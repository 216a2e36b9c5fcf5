/*
 * Implements the application object: the constructors fill the arguments and end in initialize,
 * which registers the instance and creates the touch manager. Handler, view and window all go
 * through one install template, which keeps retiring the slot's occupant until the slot holds the
 * new object or nothing. A stack of Installation records per slot lets a nested call that installs
 * the same object mark the enclosing calls as taken. A Lifetime token, watched across every
 * deletion and game callback, lets a call stop before touching an application the game deleted
 * meanwhile. Ticks and drawing requests are gated by the stored state and graphics mode.
 */
#include "engine/app/TarvApp.h"
#include "engine/TarvTime.h"
#include "engine/app/ApplicationServices.h"
#include "engine/app/KorvantaTimeDelegate.h"
#include "engine/app/KorvantaView.h"
#include "engine/app/TarvAppHandler.h"
#include "engine/app/TarvWindow.h"
#include "engine/app/TouchInputManager.h"
#include "engine/app/URLDelegate.h"
#include "engine/ios/BundleUtilIOS.h"
#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace velmar {

const char* const TarvApp::VARIABLE_MODE = "mode";
const char* const TarvApp::VARIABLE_MODE_DEBUG = "debug";
const char* const TarvApp::VARIABLE_MODE_DEMO = "demo";
const char* const TarvApp::VARIABLE_MODE_PRODUCTION = "production";

TarvApp* TarvApp::theInstance = nullptr;

TarvApp::TarvApp() : m_arguments(new ApplicationArguments()) { initialize(); }

TarvApp::TarvApp(ApplicationArguments* arguments) : m_arguments(new ApplicationArguments()) {
    m_arguments->addAll(arguments);
    initialize();
}

void TarvApp::initialize() {
    theInstance = this;
    if (m_touchInputManager == nullptr) m_touchInputManager = new TouchInputManager(this);
    // The reading is stored before onInitialize, so the handler receives the same value that
    // getLastTickTime answers.
    m_lastTickTime = static_cast<double>(Time::getTimeIntervalSinceReferenceDate());
    // In both constructors m_handler is still null here, so only a later call to initialize
    // reaches a handler.
    if (m_handler != nullptr) m_handler->onInitialize(this, m_lastTickTime);
}

TarvApp::~TarvApp() {
    // The handler goes first: its destructor may still unregister input managers.
    while (m_handler != nullptr) retireHandler();
    delete m_timeDelegate;
    m_timeDelegate = nullptr;
    // From here on getApplicationVariable answers empty, because it tests m_arguments.
    delete m_arguments;
    m_arguments = nullptr;
    delete m_touchInputManager;
    m_touchInputManager = nullptr;
    // This goes through install, so a window whose destructor installs another window has that one
    // deleted as well.
    setWindow(nullptr);
    setView(nullptr);
    // A later application may already have replaced the instance; only a pointer still naming this
    // object is cleared.
    if (theInstance == this) theInstance = nullptr;
}

TarvApp* TarvApp::instance() { return theInstance; }

template <class T, class Retire>
bool TarvApp::install(T*& slot, T* object, Installation*& installing, Retire retire) {
    // What is retired may install another object in the slot: that is retired too, unless it is
    // this one.
    Installation installation{object, false, installing};
    // Pushes this call's record; nested calls of the same slot walk up from it through outer.
    installing = &installation;
    // Example: setView(A) while B is installed. B is retired, and B's destructor calls setView(C);
    // the nested call stores C because the slot is empty. Back here, C is neither null nor A, so C
    // is retired too, and then A is stored.
    while (!installation.taken && slot != nullptr && slot != object) {
        if (!retire()) {
            // The game deleted the application meanwhile; the object went with it if it was
            // installed meanwhile, else it is this call's to delete.
            if (!installation.taken) delete object;
            return false;
        }
    }
    // The record is popped before storing, so the marking loop below starts at the enclosing
    // calls.
    installing = installation.outer;
    // Answering false when the slot already holds the object keeps setHandler from calling
    // onInitialize twice.
    if (installation.taken || slot == object) return false;
    slot = object;
    // Every enclosing call for the same object is marked, not only the innermost, so none of them
    // stores it again or deletes it on failure.
    for (Installation* outer = installing; outer != nullptr; outer = outer->outer)
        if (outer->object == object) outer->taken = true;
    return true;
}

template <class T>
bool TarvApp::retire(T*& slot) {
    // The weak copy outlives m_lifetime, so it can still be tested after a destructor deleted this
    // application.
    const std::weak_ptr<const void> alive = m_lifetime.watch();
    T* old = slot;
    slot = nullptr;  // its destructor may call back in: it is no longer this application's
    delete old;
    return !alive.expired();
}

void TarvApp::setHandler(TarvAppHandler* handler) {
    // A handler being retired is deleted once its onDestroy returns; installing it here would
    // leave the slot pointing at deleted memory.
    for (Retirement* retirement = m_retiring; retirement != nullptr; retirement = retirement->outer)
        if (retirement->handler == handler) return;
    // onInitialize runs only when this call stored the handler; a nested call that took it has
    // already initialised it.
    if (install(m_handler, handler, m_installing, [this] { return retireHandler(); }))
        handler->onInitialize(this, m_lastTickTime);
}

void TarvApp::setView(KorvantaView* view) {
    install(m_view, view, m_installingView, [this] { return retire(m_view); });
}

void TarvApp::setWindow(TarvWindow* window) {
    install(m_window, window, m_installingWindow, [this] { return retire(m_window); });
}

bool TarvApp::retireHandler() {
    const std::weak_ptr<const void> alive = m_lifetime.watch();
    // Pushing the record before onDestroy lets setHandler, called from there or from the
    // destructor, see this handler.
    Retirement retirement{m_handler, m_retiring};
    m_retiring = &retirement;
    m_handler = nullptr;
    retirement.handler->onDestroy(this);
    delete retirement.handler;
    if (alive.expired()) return false;  // the handler's onDestroy or destructor deleted this
    // Popped only while alive: after the application is gone, its members must not be written.
    m_retiring = retirement.outer;
    return true;
}

// The width and height are ignored.
void TarvApp::createView(int, int, GraphicsMode mode) { m_graphicsMode = mode; }

void TarvApp::_tick() {
    if (m_state != APP_STATE_ACTIVE) return;
    // Updated before onTick, so the handler sees this tick's reading; the step passed is always
    // TICK_STEP.
    m_lastTickTime = static_cast<double>(Time::getTimeIntervalSinceReferenceDate());
    if (m_handler != nullptr) m_handler->onTick(this, TICK_STEP);
}

void TarvApp::setTimer(int intervalMs) {
    // Each call deletes the previous delegate and makes a new one.
    delete m_timeDelegate;
    m_timeDelegate = new KorvantaTimeDelegate(this);
    m_timeDelegate->setTimer(static_cast<float>(intervalMs));
}

void TarvApp::shutdown() { std::exit(0); }

void TarvApp::invalidateSceen() {
    if (m_state == APP_STATE_ACTIVE && m_graphicsMode == GRAPHICS_MODE_APP_DRIVEN && m_view != nullptr)
        m_view->invalidate();
}

void TarvApp::swapBuffers() {
    if (m_state == APP_STATE_ACTIVE && m_graphicsMode == GRAPHICS_MODE_APP_DRIVEN && m_view != nullptr)
        m_view->swapBuffers();
}

void TarvApp::activateMainFBO() {
    if (m_view != nullptr) m_view->activateMainFBO();
}

void TarvApp::setApplicationState(APP_STATE state) { m_state = state; }

void TarvApp::pushNotification(int id) {
    // Removing first keeps each id at most once: pushing 5 onto [5, 7] gives [7, 5].
    popNotification(id);
    m_notificationIds.push_back(id);
}

bool TarvApp::popNotification(int id) {
    // Because pushNotification keeps ids unique, erasing the first match removes the only one.
    auto found = std::find(m_notificationIds.begin(), m_notificationIds.end(), id);
    if (found == m_notificationIds.end()) return false;
    m_notificationIds.erase(found);
    return true;
}

std::string TarvApp::getAppVersion() { return BundleUtilIOS::getBundleVersionString(); }
std::string TarvApp::getAppShortVersion() { return BundleUtilIOS::getBundleVersionShortString(); }
std::string TarvApp::getAppName() { return BundleUtilIOS::getBundleDisplayNameString(); }
std::string TarvApp::getAppFullName() { return BundleUtilIOS::getBundleNameString(); }
std::string TarvApp::getAppIdentifier() { return "TARGET_OS_IPHONE"; }

void TarvApp::setEnablePushNotifications(unsigned char enable) {
    ApplicationServices::getInstance()->setEnablePushNotifications(enable);
}

void TarvApp::setLatestURLRequestDelegate(URLDelegate* delegate) { m_urlDelegate = delegate; }

bool TarvApp::handleLatestURLRequest(const char* url) {
    if (m_urlDelegate == nullptr || url == nullptr) return false;
    const std::weak_ptr<const void> alive = m_lifetime.watch();
    const bool handled = m_urlDelegate->handleURLRequest(url);
    if (!alive.expired()) m_urlDelegate = nullptr;  // the delegate may have deleted this
    return handled;
}

int TarvApp::getMode() {
    boost::shared_ptr<ApplicationVariable> mode = getApplicationVariable(VARIABLE_MODE);
    // An absent variable gives an empty pointer, which falls through to 0.
    if (!mode) return 0;
    const char* text = mode->getStringValue();
    // With an exact strcmp, "Demo" matches nothing and gives 0.
    if (std::strcmp(text, VARIABLE_MODE_PRODUCTION) == 0) return 3;
    if (std::strcmp(text, VARIABLE_MODE_DEMO) == 0) return 2;
    if (std::strcmp(text, VARIABLE_MODE_DEBUG) == 0) return 1;
    return 0;
}

boost::shared_ptr<ApplicationVariable> TarvApp::getApplicationVariable(const char* name) {
    // The arguments go before the window and the view, whose destructors may still ask.
    return m_arguments ? m_arguments->getApplicationVariable(name) : boost::shared_ptr<ApplicationVariable>();
}

}  // namespace velmar
