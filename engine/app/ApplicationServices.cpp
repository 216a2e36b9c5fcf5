/*
 * Holds the one services object, making the iOS implementation on the first request and returning
 * that object afterwards.
 */
#include "engine/app/ApplicationServices.h"
#include "engine/ios/ApplicationServicesIOS.h"

namespace velmar {

ApplicationServices* ApplicationServices::instance = nullptr;

ApplicationServices* ApplicationServices::getInstance() {
    if (instance == nullptr) instance = new ApplicationServicesIOS();
    return instance;
}

}  // namespace velmar
