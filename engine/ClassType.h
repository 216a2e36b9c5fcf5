// The runtime type registry: class descriptors named by interned strings, a process-wide
// registry from class name to descriptor, single-inheritance queries by name, and method
// descriptors per class. Chief header of the registry: the object bases and Method come with it.
//
// The game makes its descriptors (normally static objects) and registers them; a descriptor
// leaves the registry when it is destroyed. The registry may be used from static initialisers
// and from the main thread only.
#pragma once
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "engine/Instance.h"
#include "engine/Method.h"
#include "engine/TarvHandle.h"

namespace velmar {
namespace rt {

class ClassType {
public:
    explicit ClassType(const std::string& name);                  // no super class (the empty name)
    ClassType(const std::string& name, const std::string& superName);
    virtual ~ClassType();  // leaves the registry when registered there
    ClassType(const ClassType&) = delete;
    ClassType& operator=(const ClassType&) = delete;

    virtual Instance* newInstance() = 0;  // a new object of the described class

    // Registers the descriptor under its class name, replacing an earlier one; null is ignored.
    static void registerClass(ClassType* type);
    // The descriptor registered under the name, or null; the char and string forms register the name.
    static ClassType* getClass(const Handle& name);
    static ClassType* getClass(const char* name);
    static ClassType* getClass(const std::string& name);

    const Handle* getClassName() const { return &m_name; }

    void addMethod(boost::shared_ptr<Method> method);  // appends a shared reference
    // The first method added under exactly this name, or an empty pointer.
    boost::shared_ptr<Method> getMethod(const std::string& name) const;

    // Whether other is this class or one of its registered ancestors. The ancestor walk follows
    // registrations and ends at an unregistered name, and also at a cycle; null or unregistered
    // others answer false.
    bool isAssignableTo(const ClassType* other) const;
    bool isAssignableTo(const char* name) const;
    bool isAssignableTo(const Handle& name) const;
    // Whether this class is other or one of other's registered ancestors (walked as above).
    bool isConvertibleTo(const ClassType* other) const;
    bool isConvertibleTo(const char* name) const;
    bool isConvertibleTo(const Handle& name) const;

    void setup() {}   // hooks for descriptors; the registry itself needs neither
    void wrapup() {}

private:
    Handle m_name;
    Handle m_superName;
    std::vector<boost::shared_ptr<Method> > m_methods;
};

// The descriptor of an abstract class: it makes no objects.
class ClassTypeAbst : public ClassType {
public:
    explicit ClassTypeAbst(const std::string& name) : ClassType(name) {}
    ClassTypeAbst(const std::string& name, const std::string& superName) : ClassType(name, superName) {}
    Instance* newInstance() override { return nullptr; }
};

}  // namespace rt
}  // namespace velmar
