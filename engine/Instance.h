// Object bases of the runtime type registry: rt::Instance knows its class descriptor;
// velmar::Instance adds an instance name, a reference count and a retain policy.
#pragma once
#include "engine/TarvHandle.h"

namespace velmar {
namespace rt {

class ClassType;

class Instance {
public:
    Instance() = default;  // no class yet: whoever makes the object sets it
    virtual ~Instance() = default;

    const ClassType* getClassType() const { return m_classType; }
    void setClassType(const ClassType* type) { m_classType = type; }

    // Whether the object's own class has this name (a super class does not count); false
    // while no class is set.
    bool isKindOfClass(const Handle& name) const;
    bool isKindOfClass(const char* name) const;  // compared by Handle::equals, registering a new name

private:
    const ClassType* m_classType = nullptr;
};

}  // namespace rt

class Instance : public rt::Instance {
public:
    enum RETAIN_POLICY { RETAIN_POLICY_NONE = 0, RETAIN_POLICY_COUNTED = 1 };  // stored, no behaviour

    Instance() = default;  // name null, count 0, policy RETAIN_POLICY_COUNTED

    const Handle* getInstanceName() const { return &m_name; }
    void setInstanceName(const Handle& name) { m_name = name; }
    void setInstanceName(const char* name) { m_name = Handle(name); }  // registers the name

    // Only a counter: release() never frees the object, and the count may go below 0.
    void retain() { ++m_refCount; }
    void release() { --m_refCount; }
    int getRefCount() const { return m_refCount; }

    void setRetainPolicy(RETAIN_POLICY policy) { m_retainPolicy = policy; }
    RETAIN_POLICY getRetainPolicy() const { return m_retainPolicy; }

private:
    Handle m_name;
    int m_refCount = 0;
    RETAIN_POLICY m_retainPolicy = RETAIN_POLICY_COUNTED;
};

}  // namespace velmar
