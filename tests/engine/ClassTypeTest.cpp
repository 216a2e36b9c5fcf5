/*
 * Checks the runtime class registry. Descriptors are registered by name, replaced by a later
 * registration under the same name, and removed when destroyed. The walks along super-class names
 * behind assignability and convertibility are checked, as are method lookup, the class an object
 * knows, and the count and name an Instance keeps. Each test registers only descriptors it owns,
 * so they have left the registry by the time the test ends.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ClassType.h"

using velmar::Handle;
using velmar::rt::ClassType;
using velmar::rt::ClassTypeAbst;
using velmar::rt::Method;

namespace {

// A concrete descriptor whose objects know their class. Descriptors are local to each test and
// leave the registry when they go, so no test sees another's classes.
class TestClass : public ClassType {
public:
    using ClassType::ClassType;
    // Setting the class type on each new object is what lets isKindOfClass answer for it.
    velmar::Instance* newInstance() override {
        velmar::Instance* object = new velmar::Instance;
        object->setClassType(this);
        return object;
    }
};

class RegisteredClass : public TestClass {
public:
    RegisteredClass(const std::string& name, const std::string& superName = "") : TestClass(name, superName) {
        // Registering in the constructor keeps the descriptor in the registry for its whole life.
        registerClass(this);
    }
};

class NamedMethod : public Method {
public:
    NamedMethod(const std::string& name, int tag) : Method(name), tag(tag) {}
    int tag;
};

// Registered while the test binary starts, before any test runs.
ClassType& registeredAtStart() {
    // A function-local static is built on its first call, so it exists before the start-up
    // registration uses it, whatever order the statics are built in.
    static TestClass type("ClassTypeTest.Static");
    return type;
}
// Evaluated during static initialization; the comma operator yields true so the registration can
// run as a variable's initializer.
const bool REGISTERED_AT_START = (ClassType::registerClass(&registeredAtStart()), true);

}  // namespace

TEST(ClassTypeTest, AssignabilityWalksUpAndConvertibilityWalksDown) {
    RegisteredClass a("A");
    RegisteredClass b("B", "A");
    RegisteredClass c("C", "B");
    // Assignability walks up from the receiver, so B reaches A through its super-class name.
    // Convertibility asks the reverse: whether the argument is assignable to the receiver.
    EXPECT_TRUE(b.isAssignableTo(&a));
    EXPECT_FALSE(a.isAssignableTo(&b));
    EXPECT_TRUE(a.isConvertibleTo(&b));
    EXPECT_FALSE(b.isConvertibleTo(&a));
    EXPECT_TRUE(c.isAssignableTo("A"));
    // Names and Handles work in place of descriptors and are looked up in the registry.
    EXPECT_TRUE(a.isConvertibleTo(Handle("C")));
    EXPECT_FALSE(c.isConvertibleTo("A"));
    for (const ClassType* type : {&a, &b, &c}) {
        EXPECT_TRUE(type->isAssignableTo(type));
        EXPECT_TRUE(type->isConvertibleTo(type));
    }
    // A null descriptor matches nothing in either direction.
    EXPECT_FALSE(a.isAssignableTo(static_cast<const ClassType*>(nullptr)));
    EXPECT_FALSE(a.isConvertibleTo(static_cast<const ClassType*>(nullptr)));
}

TEST(ClassTypeTest, UnregisteredNamesGiveNoDescriptorAndEndTheWalk) {
    EXPECT_EQ(nullptr, ClassType::getClass("ClassTypeTest.Never"));
    EXPECT_EQ(nullptr, ClassType::getClass(std::string("ClassTypeTest.Never")));
    EXPECT_EQ(nullptr, ClassType::getClass(static_cast<const char*>(nullptr)));
    RegisteredClass a("A");
    EXPECT_FALSE(a.isAssignableTo("ClassTypeTest.Never"));
    EXPECT_FALSE(a.isConvertibleTo("ClassTypeTest.Never"));

    RegisteredClass root("Root");
    TestClass parent("Parent", "Root");  // never registered
    RegisteredClass child("Child", "Parent");
    // Child matches Parent by its super-class name alone. Parent is not in the registry, though,
    // so the walk cannot go on to Root.
    EXPECT_TRUE(child.isAssignableTo(&parent)) << "the direct super-class name still counts";
    EXPECT_FALSE(child.isAssignableTo(&root)) << "the walk ends at the unregistered parent";
    EXPECT_FALSE(root.isConvertibleTo(&child));
}

TEST(ClassTypeTest, ALaterRegistrationReplacesAndADestroyedDescriptorLeaves) {
    RegisteredClass first("Replaced");
    {
        RegisteredClass second("Replaced");
        // A second registration under the same name replaces the first.
        EXPECT_EQ(&second, ClassType::getClass("Replaced"));
        {
            TestClass unregistered("Replaced");
        }
        EXPECT_EQ(&second, ClassType::getClass("Replaced")) << "only the registered descriptor leaves";
    }
    // The entry goes when the replacing descriptor is destroyed, and the first one is not put
    // back; other names, such as the start-up one, stay.
    EXPECT_EQ(nullptr, ClassType::getClass("Replaced"));
    EXPECT_EQ(&registeredAtStart(), ClassType::getClass("ClassTypeTest.Static"));
}

TEST(ClassTypeTest, CyclesAndAnEmptyClassNameEndTheWalk) {
    RegisteredClass x("X", "Y");
    RegisteredClass y("Y", "X");
    RegisteredClass z("Z");
    // X reaches Y at once. Looking for Z, the walk goes X, Y, X and must stop there rather than
    // loop.
    EXPECT_TRUE(x.isAssignableTo(&y));
    EXPECT_FALSE(x.isAssignableTo(&z));
    EXPECT_FALSE(z.isConvertibleTo(&x));

    RegisteredClass unnamed("");  // every root class's super-class name
    RegisteredClass root("Root");
    // Root's empty super-class name now finds the unnamed descriptor, whose own super-class name
    // is empty too and names itself. The walk still ends without a match.
    EXPECT_FALSE(root.isAssignableTo(&z));
    EXPECT_FALSE(unnamed.isAssignableTo(&z));
    EXPECT_FALSE(z.isConvertibleTo(&root));
}

TEST(ClassTypeTest, GetMethodAnswersTheFirstOfItsName) {
    TestClass type("WithMethods");
    boost::shared_ptr<Method> first(new NamedMethod("run", 1));
    type.addMethod(first);
    type.addMethod(boost::shared_ptr<Method>(new NamedMethod("stop", 2)));
    type.addMethod(boost::shared_ptr<Method>(new NamedMethod("run", 3)));
    // Two methods are named run, and the first one added is found. Lookup is exact and
    // case-sensitive, so "Run" and the empty name find nothing.
    boost::shared_ptr<Method> found = type.getMethod("run");
    EXPECT_EQ(first, found);
    EXPECT_EQ(3, first.use_count()) << "the descriptor and the caller share it";
    EXPECT_EQ(2, static_cast<NamedMethod*>(type.getMethod("stop").get())->tag);
    EXPECT_FALSE(type.getMethod("Run"));
    EXPECT_FALSE(type.getMethod(""));
}

TEST(ClassTypeTest, ObjectsKnowOnlyTheirOwnClass) {
    RegisteredClass a("A");
    RegisteredClass b("B", "A");
    std::unique_ptr<velmar::rt::Instance> object(b.newInstance());
    // isKindOfClass compares only against the object's own class. The super-class A is reached
    // only through the descriptor's assignability.
    EXPECT_TRUE(object->isKindOfClass(Handle("B")));
    EXPECT_TRUE(object->isKindOfClass("B"));
    EXPECT_FALSE(object->isKindOfClass("A"));
    EXPECT_FALSE(object->isKindOfClass(Handle("A")));
    EXPECT_TRUE(object->getClassType()->isAssignableTo("A"));

    ClassTypeAbst abstract("Abstract", "A");
    // An abstract descriptor answers no object.
    EXPECT_EQ(nullptr, abstract.newInstance());
    velmar::rt::Instance classless;
    // An object never given a class matches no name.
    EXPECT_FALSE(classless.isKindOfClass("B"));
}

TEST(InstanceTest, CountsRetainsWithoutFreeingAndKeepsNameAndPolicy) {
    velmar::Instance object;
    // A new Instance has a null name, a count of 0 and retain policy 1.
    EXPECT_TRUE(object.getInstanceName()->isNull());
    EXPECT_EQ(0, object.getRefCount());
    EXPECT_EQ(1, object.getRetainPolicy());
    // release only lowers the count, here to −1, and frees nothing; two retains then bring it to
    // 1.
    object.release();
    EXPECT_EQ(-1, object.getRefCount());
    object.retain();
    object.retain();
    EXPECT_EQ(1, object.getRefCount());

    // The name can be set from text or from a Handle; set from a Handle, it then compares equal to
    // that Handle.
    object.setInstanceName("player");
    EXPECT_STREQ("player", object.getInstanceName()->lookup());
    Handle other("enemy");
    object.setInstanceName(other);
    EXPECT_EQ(other, *object.getInstanceName());
    object.setRetainPolicy(velmar::Instance::RETAIN_POLICY_NONE);
    EXPECT_EQ(velmar::Instance::RETAIN_POLICY_NONE, object.getRetainPolicy());
}
