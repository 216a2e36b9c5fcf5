#include "engine/app/KorvantaTimeDelegate.h"
#import "engine/ios/KorvantaTimeDelegateObjc.h"

KorvantaTimeDelegate::KorvantaTimeDelegate(velmar::TarvApp* app)
    : m_object([[KorvantaTimeDelegateObjc alloc] initWithApplication:app]), m_app(app) {}

KorvantaTimeDelegate::~KorvantaTimeDelegate() {
    [m_target release];
    [m_object release];
}

void KorvantaTimeDelegate::setTimer(float) {}
