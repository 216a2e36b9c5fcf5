// The application's timer hook. It runs no timer: the game ticks the application itself or
// through the animation layer. Owned by the TarvApp (setTimer).
#pragma once

#ifdef __OBJC__
@class KorvantaTimeDelegateObjc;
@class NSObject;
#else
// C++ names the same class types, so a function taking them has one link name in both languages.
struct KorvantaTimeDelegateObjc;
struct NSObject;
#endif

namespace velmar {
class TarvApp;
}

class KorvantaTimeDelegate {
public:
    explicit KorvantaTimeDelegate(velmar::TarvApp* app);  // makes its Objective-C object for app
    ~KorvantaTimeDelegate();                              // releases its Objective-C references
    KorvantaTimeDelegate(const KorvantaTimeDelegate&) = delete;
    KorvantaTimeDelegate& operator=(const KorvantaTimeDelegate&) = delete;

    void setTimer(float intervalMs);  // does nothing: no timer is created and nothing ticks
    velmar::TarvApp* getApplication() const { return m_app; }

private:
    KorvantaTimeDelegateObjc* m_object;  // one reference owned
    NSObject* m_target = nullptr;        // nothing sets it; released with the object
    velmar::TarvApp* m_app;              // not owned
};
