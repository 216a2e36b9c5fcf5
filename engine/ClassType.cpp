#include "engine/ClassType.h"

#include <map>

namespace velmar {
namespace rt {

namespace {

typedef std::map<int, ClassType*> Registry;

// Made on first use and never destroyed: descriptors may register from static initialisers and
// unregister from static destructors, in any order relative to this file's own statics.
Registry& registry() {
    static Registry* const tables = new Registry;
    return *tables;
}

ClassType* registered(int id) {
    Registry::const_iterator found = registry().find(id);
    return found == registry().end() ? nullptr : found->second;
}

}  // namespace

ClassType::ClassType(const std::string& name) : ClassType(name, "") {}

ClassType::ClassType(const std::string& name, const std::string& superName) : m_name(name), m_superName(superName) {}

ClassType::~ClassType() {
    Registry::iterator found = registry().find(m_name.getId());
    if (found != registry().end() && found->second == this) {
        registry().erase(found);
    }
}

void ClassType::registerClass(ClassType* type) {
    if (type != nullptr) {
        registry()[type->m_name.getId()] = type;
    }
}

ClassType* ClassType::getClass(const Handle& name) { return registered(name.getId()); }

ClassType* ClassType::getClass(const char* name) { return getClass(Handle(name)); }

ClassType* ClassType::getClass(const std::string& name) { return getClass(Handle(name)); }

void ClassType::addMethod(boost::shared_ptr<Method> method) { m_methods.push_back(method); }

boost::shared_ptr<Method> ClassType::getMethod(const std::string& name) const {
    for (const boost::shared_ptr<Method>& method : m_methods) {
        if (method->getName() == name) {
            return method;
        }
    }
    return boost::shared_ptr<Method>();
}

bool ClassType::isAssignableTo(const ClassType* other) const {
    if (other == nullptr) {
        return false;
    }
    // Each step moves to a registered descriptor, and an acyclic chain visits each at most once:
    // more steps than that mean a cycle (or a class registered under the empty name, which is
    // every root class's super-class name).
    const ClassType* current = this;
    for (size_t steps = 0; current != nullptr && steps <= registry().size(); ++steps) {
        if (current->m_name == other->m_name) {
            return true;
        }
        if (current->m_superName.isNull()) {
            return false;
        }
        if (current->m_superName == other->m_name) {
            return true;
        }
        current = registered(current->m_superName.getId());
    }
    return false;
}

bool ClassType::isAssignableTo(const char* name) const { return isAssignableTo(getClass(name)); }

bool ClassType::isAssignableTo(const Handle& name) const { return isAssignableTo(getClass(name)); }

// Walking other's ancestors for this class is this class's assignability question asked of other.
bool ClassType::isConvertibleTo(const ClassType* other) const { return other != nullptr && other->isAssignableTo(this); }

bool ClassType::isConvertibleTo(const char* name) const { return isConvertibleTo(getClass(name)); }

bool ClassType::isConvertibleTo(const Handle& name) const { return isConvertibleTo(getClass(name)); }

}  // namespace rt
}  // namespace velmar
