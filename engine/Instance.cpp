/*
 * Both checks read the name handle of the set class descriptor, testing the pointer first so a
 * classless object answers false.
 */
#include "engine/Instance.h"

#include "engine/ClassType.h"

namespace velmar {
namespace rt {

bool Instance::isKindOfClass(const Handle& name) const {
    return m_classType != nullptr && *m_classType->getClassName() == name;
}

bool Instance::isKindOfClass(const char* name) const {
    return m_classType != nullptr && m_classType->getClassName()->equals(name);
}

}  // namespace rt
}  // namespace velmar
