/*
 * Tests the attribute that pairs a name handle and a type with integer, float, text and pointer
 * values. Setters call the virtual onValueChanged hook before storing, and WatchedAttribute uses
 * it to count calls and record the old values. Parsing from text goes through those setters, while
 * copying and assignment bypass the hook. The record test writes one record per type with
 * ByteWriter and reads them back both from a loose file and from inside a package.
 */
#include "PackageFixture.h"
#include "engine/TarvAttribute.h"
#include <cstring>
#include <memory>

using namespace velmar;
using testsupport::ByteWriter;

namespace {

// Counts the hook's calls and notes the values in place when it ran.
class WatchedAttribute : public TarvAttribute {
public:
    using TarvAttribute::TarvAttribute;
    // Runs before the new value is stored, so the getters here still see the previous value.
    void onValueChanged() override {
        ++calls;
        s32Before = getS32Value();
        textBefore = getSTRValue() != nullptr ? getSTRValue() : "(none)";
    }
    int calls = 0;
    int s32Before = 0;
    std::string textBefore;
};

TEST(TarvAttributeTest, TypeTexts) {
    struct Case {
        int type;
        const char* text;
    } cases[] = {
        {0, "TA_TYPE_S32"}, {1, "TA_TYPE_F32"}, {2, "TA_TYPE_BOOL"}, {3, "TA_TYPE_STR"},
        {4, "TA_TYPE_PTR"}, {5, "TA_TYPE_???"}, {-1, "TA_TYPE_???"},
    };
    // Types outside 0 to 4, negative ones included, map to the same placeholder text.
    for (const Case& c : cases)
        EXPECT_STREQ(c.text, TarvAttribute::getStringForType(static_cast<TarvAttribute::TarvAttributeType>(c.type)));
}

TEST(TarvAttributeTest, NewAttributeHoldsNothing) {
    TarvAttribute attribute;
    // A default attribute has the integer type, a null name, zero numbers, and null text and
    // pointer.
    EXPECT_EQ(TarvAttribute::TA_TYPE_S32, attribute.getAttributeType());
    EXPECT_TRUE(attribute.getAttributeName().isNull());
    EXPECT_EQ(0, attribute.getS32Value());
    EXPECT_EQ(0.0f, attribute.getF32Value());
    EXPECT_EQ(nullptr, attribute.getSTRValue());
    EXPECT_EQ(nullptr, attribute.getPointerValue());
    TarvAttribute named(Handle("speed"), TarvAttribute::TA_TYPE_F32);
    EXPECT_STREQ("speed", named.getAttributeName().lookup());
    EXPECT_EQ(TarvAttribute::TA_TYPE_F32, named.getAttributeType());
}

TEST(TarvAttributeTest, SettersCallTheHookBeforeStoring) {
    WatchedAttribute attribute;
    attribute.setValue(300);
    EXPECT_EQ(1, attribute.calls);
    EXPECT_EQ(0, attribute.s32Before);
    EXPECT_EQ(300, attribute.getS32Value());
    // 44 is 300 modulo 256: the bool getter reads back the low byte of the value just stored as an
    // integer.
    EXPECT_EQ(44, attribute.getBOOLValue());
    attribute.setValue(static_cast<unsigned char>(1));
    EXPECT_EQ(300, attribute.s32Before);
    // Setting a bool also replaces the integer value, here with 1, while the float setter below
    // leaves it alone.
    EXPECT_EQ(1, attribute.getS32Value());
    attribute.setValue(2.5f);
    EXPECT_EQ(2.5f, attribute.getF32Value());
    EXPECT_EQ(1, attribute.getS32Value());

    attribute.setValue("first");
    EXPECT_EQ("(none)", attribute.textBefore);
    attribute.setValue(std::string("second"));
    EXPECT_EQ("first", attribute.textBefore);
    EXPECT_STREQ("second", attribute.getSTRValue());
    EXPECT_EQ(TarvAttribute::TA_TYPE_S32, attribute.getAttributeType()) << "setters leave the type";
    // A null text is stored as an empty text, not null; this is the sixth setter call, which
    // matches the count below.
    attribute.setValue(static_cast<const char*>(nullptr));
    EXPECT_STREQ("", attribute.getSTRValue());
    EXPECT_EQ(6, attribute.calls);
}

TEST(TarvAttributeTest, TextIsParsedByType) {
    struct Case {
        TarvAttribute::TarvAttributeType type;
        const char* text;
        bool parsed;
    } cases[] = {
        {TarvAttribute::TA_TYPE_S32, "12", true},     {TarvAttribute::TA_TYPE_S32, nullptr, false},
        {TarvAttribute::TA_TYPE_F32, "2.5", true},    {TarvAttribute::TA_TYPE_F32, "1e40", false},
        {TarvAttribute::TA_TYPE_BOOL, "true", true},  {TarvAttribute::TA_TYPE_BOOL, "yes", false},
        {TarvAttribute::TA_TYPE_STR, "words", true},  {TarvAttribute::TA_TYPE_PTR, "12", false},
        {static_cast<TarvAttribute::TarvAttributeType>(9), "12", false},
    };
    for (const Case& c : cases) {
        WatchedAttribute attribute(Handle("a"), c.type);
        attribute.setValue(7);
        attribute.calls = 0;
        // Only a successful parse reaches a setter and so the hook. The pointer type and an
        // unknown type refuse any text, and a float beyond the float range fails.
        EXPECT_EQ(c.parsed, attribute.setValueAsString(c.text)) << c.type << " " << (c.text ? c.text : "null");
        EXPECT_EQ(c.parsed ? 1 : 0, attribute.calls) << c.type;
    }
    WatchedAttribute number(Handle("n"), TarvAttribute::TA_TYPE_S32);
    number.setValueAsString("12");
    EXPECT_EQ(12, number.getS32Value());
    WatchedAttribute flag(Handle("f"), TarvAttribute::TA_TYPE_BOOL);
    flag.setValue(5);
    flag.setValueAsString("yes");
    EXPECT_EQ(5, flag.getS32Value()) << "a failed parse changes nothing";
    flag.setValueAsString("true");
    // A parsed true goes through the bool setter, which sets the integer value to 1.
    EXPECT_EQ(1, flag.getS32Value());
    WatchedAttribute decimal(Handle("d"), TarvAttribute::TA_TYPE_F32);
    decimal.setValueAsString("2.5");
    EXPECT_EQ(2.5f, decimal.getF32Value());
    WatchedAttribute words(Handle("w"), TarvAttribute::TA_TYPE_STR);
    words.setValueAsString("words");
    EXPECT_STREQ("words", words.getSTRValue());
}

TEST(TarvAttributeTest, CopiesOwnTheirTextAndCallNoHook) {
    WatchedAttribute source(Handle("name"), TarvAttribute::TA_TYPE_STR);
    source.setValue(3);
    source.setValue(1.5f);
    source.setValue("text");

    WatchedAttribute target;
    target.setValue("old");
    target.calls = 0;
    // setFromAttribute copies the name, the type, the numbers and the text without going through
    // the setters, so the hook count stays 0.
    target.setFromAttribute(&source);
    EXPECT_EQ(0, target.calls);
    EXPECT_EQ(source.getAttributeName(), target.getAttributeName());
    EXPECT_EQ(TarvAttribute::TA_TYPE_STR, target.getAttributeType());
    EXPECT_EQ(3, target.getS32Value());
    EXPECT_EQ(1.5f, target.getF32Value());
    EXPECT_STREQ("text", target.getSTRValue());
    // The text is duplicated, not shared, so each attribute holds its own copy.
    EXPECT_NE(source.getSTRValue(), target.getSTRValue());

    // Copying from itself or from null leaves the text intact.
    target.setFromAttribute(&target);
    target.setFromAttribute(nullptr);
    EXPECT_STREQ("text", target.getSTRValue());

    TarvAttribute assigned;
    assigned = source;
    // Self-assignment must leave the text readable.
    assigned = *&assigned;
    EXPECT_STREQ("text", assigned.getSTRValue());
    EXPECT_EQ(0, target.calls);

    std::unique_ptr<TarvAttribute> original(new TarvAttribute(Handle("x"), TarvAttribute::TA_TYPE_STR));
    original->setValue("kept");
    TarvAttribute copy(*original);
    // The copy constructor duplicates the text too, so the copy's text and name stay readable
    // after the original is destroyed.
    original.reset();
    EXPECT_STREQ("kept", copy.getSTRValue());
    EXPECT_STREQ("x", copy.getAttributeName().lookup());
}

TEST(TarvAttributeTest, SubclassIsDestroyedThroughTheBase) {
    struct Owning : TarvAttribute {
        explicit Owning(bool& flag) : destroyed(flag) {}
        ~Owning() { destroyed = true; }
        bool& destroyed;
        std::string extra = std::string(64, 'x');  // would leak, and the sizes mismatch, without a virtual destructor
    };
    bool destroyed = false;
    TarvAttribute* attribute = new Owning(destroyed);
    attribute->setValue("text");
    // Deleting through a base pointer must run the derived destructor, which sets the flag.
    delete attribute;
    EXPECT_TRUE(destroyed);
}

// ---- Records ----

TEST_F(PackageTest, AttributeRecordsOfEachType) {
    ByteWriter records;
    // Each record is a type as i32, then the name as an engine string, then a value whose form
    // depends on the type; the pointer and unknown types carry no value.
    records.i32(0).engineString("count").i32(-5)
        .i32(1).engineString("speed").f32(2.5f)
        .i32(2).engineString("on").u8(0xC8)
        .i32(3).engineString("title").engineString("Caf\xE9")
        .i32(3).engineString("blank").u16(0)
        .i32(4).engineString("pointer")
        .i32(9).engineString("unknown")
        .i32(0).engineString("cut").u16(0x0102);  // the value is cut short
    // The same bytes are saved as a loose file and packed as an entry of game.pak, so both read
    // paths meet identical data.
    records.writeTo(saved("attributes.bin"));
    writeAndOpen("game.pak", 0, {{"attributes.bin", records.data()}, {"packaged", records.data()}});

    for (const char* path : {"attributes.bin", "packaged"}) {
        SCOPED_TRACE(path);
        PackageFile* file = keep(PackageIO::open(path));
        ASSERT_NE(nullptr, file);
        // Only the packaged entry opens without a raw file.
        EXPECT_EQ(std::string(path) == "packaged", file->rawFile == nullptr);
        WatchedAttribute attribute;
        TarvAttribute::readFromFile(file, attribute);
        EXPECT_STREQ("count", attribute.getAttributeName().lookup());
        EXPECT_EQ(TarvAttribute::TA_TYPE_S32, attribute.getAttributeType());
        EXPECT_EQ(-5, attribute.getS32Value());
        TarvAttribute::readFromFile(file, attribute);
        EXPECT_EQ(TarvAttribute::TA_TYPE_F32, attribute.getAttributeType());
        EXPECT_EQ(2.5f, attribute.getF32Value());
        TarvAttribute::readFromFile(file, attribute);
        // The bool record's single byte 0xC8 reads back as 200 through the integer getter.
        EXPECT_EQ(200, attribute.getS32Value());
        TarvAttribute::readFromFile(file, attribute);
        EXPECT_STREQ("title", attribute.getAttributeName().lookup());
        EXPECT_STREQ("Caf\xE9", attribute.getSTRValue());
        TarvAttribute::readFromFile(file, attribute);
        EXPECT_STREQ("", attribute.getSTRValue());
        // Five reads so far, one hook call each.
        EXPECT_EQ(5, attribute.calls);

        // Pointer and unknown types read only type and name; the values stay.
        TarvAttribute::readFromFile(file, attribute);
        EXPECT_EQ(TarvAttribute::TA_TYPE_PTR, attribute.getAttributeType());
        EXPECT_STREQ("pointer", attribute.getAttributeName().lookup());
        TarvAttribute::readFromFile(file, attribute);
        EXPECT_EQ(9, attribute.getAttributeType());
        EXPECT_EQ(200, attribute.getS32Value());
        EXPECT_STREQ("", attribute.getSTRValue());
        EXPECT_EQ(5, attribute.calls);

        // The last record has only a u16 where an i32 value belongs. The integer reads as 0x0102,
        // and the file is then at its end, with read_u8 giving 0.
        std::unique_ptr<TarvAttribute> cut(TarvAttribute::readFromFile(file));
        ASSERT_NE(nullptr, cut);
        EXPECT_STREQ("cut", cut->getAttributeName().lookup());
        EXPECT_EQ(0x0102, cut->getS32Value());
        EXPECT_EQ(0, PackageIO::read_u8(file));
        EXPECT_TRUE(PackageIO::eof(file));
    }
}

TEST(TarvAttributeTest, NullFileLeavesTheAttribute) {
    TarvAttribute attribute(Handle("kept"), TarvAttribute::TA_TYPE_STR);
    attribute.setValue("value");
    // A null file reads nothing: the name and text stay, and the allocating form returns null.
    TarvAttribute::readFromFile(nullptr, attribute);
    EXPECT_STREQ("kept", attribute.getAttributeName().lookup());
    EXPECT_STREQ("value", attribute.getSTRValue());
    EXPECT_EQ(nullptr, TarvAttribute::readFromFile(nullptr));
}

}  // namespace
