/*
 * Tests Handle, which maps a text to an integer id in the process-wide StrTable and looks the text
 * up again by id. The fixture swaps in a fresh table for each test, so the asserted ids start
 * over: the empty text has 0 and new texts are numbered from 1 in order of registration. The tests
 * cover null versus empty handles, equality and ordering by id, handles made from an id, which
 * comparisons register a text, and what survives clear().
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/TarvHandle.h"
#include "engine/tarv_string_buffer.h"

using velmar::Handle;
using velmar::StringBuffer;
using velmar::StrTable;

namespace {

// Gives each test a fresh process-wide table and puts the real one back afterwards.
class HandleTest : public testing::Test {
protected:
    // The current instance is saved before the swap, and TearDown deletes the test's table and
    // puts the saved one back.
    void SetUp() override {
        Singleton<StrTable>::setup();
        m_saved = Singleton<StrTable>::instance;
        Singleton<StrTable>::instance = new StrTable;
    }
    void TearDown() override {
        delete Singleton<StrTable>::instance;
        Singleton<StrTable>::instance = m_saved;
    }
    StrTable& table() { return *Singleton<StrTable>::instance; }

private:
    StrTable* m_saved = nullptr;
};

}  // namespace

TEST_F(HandleTest, NullAndEmptyHandlesDiffer) {
    Handle none;
    // A default handle has id -1, looks up as the STR_NULL text, and counts as both null and
    // empty.
    EXPECT_STREQ("STR_NULL", none.lookup());
    EXPECT_TRUE(none.isNull());
    EXPECT_TRUE(none.isEmpty());
    EXPECT_EQ(-1, none.getId());
    // The cast picks the const char* constructor, and a null pointer gives the null handle.
    EXPECT_TRUE(Handle(static_cast<const char*>(nullptr)).isNull());

    Handle empty("");
    EXPECT_EQ(0, empty.getId());
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_FALSE(empty.isNull());
    EXPECT_STREQ("", empty.lookup());
    EXPECT_NE(none, empty);
}

TEST_F(HandleTest, HandlesOfOneTextShareItsId) {
    StringBuffer buffer(16);
    buffer.clear();
    buffer.appendCString("alpha");
    Handle first("alpha");
    Handle second(std::string("alpha"));
    Handle third(buffer);
    Handle other("beta");
    EXPECT_EQ(1, first.getId());
    EXPECT_EQ(2, other.getId());
    // Handles compare by id, against another handle or against a plain int.
    EXPECT_TRUE(first == second && second.equals(third) && first == 1);
    EXPECT_TRUE(first != other && first != 2);
    EXPECT_TRUE(first < other && other > first && !(first < second));
    EXPECT_TRUE(Handle(StringBuffer()).isNull());

    Handle copy(first);
    EXPECT_STREQ("alpha", copy.lookup());
    Handle assigned;
    assigned = other;
    EXPECT_STREQ("beta", assigned.lookup());
}

TEST_F(HandleTest, HandlesMadeFromAnIdResolveNowOrOnFirstLookup) {
    // Second argument 1 resolves the id at construction and 0 waits for the first lookup; id 5
    // does not exist yet.
    Handle early(5, 1);
    Handle lazy(5, 0);
    EXPECT_STREQ("STR_NULL", early.lookup());
    for (const char* text : {"one", "two", "three", "four", "five"}) {
        table().registerString(text);
    }
    EXPECT_STREQ("five", lazy.lookup());
    EXPECT_STREQ("five", Handle(5, 1).lookup());
    EXPECT_STREQ("five", early.lookup()) << "a failed look-up is tried again";
    // A negative id other than -1 also looks up as STR_NULL.
    EXPECT_STREQ("STR_NULL", Handle(-7, 0).lookup());
}

TEST_F(HandleTest, ComparingWithATextNeverRegistersItButEqualsDoes) {
    Handle name("known");
    Handle none;
    EXPECT_TRUE(name == "known");
    EXPECT_FALSE(name == "unseen");
    EXPECT_TRUE(name != "unseen");
    EXPECT_FALSE(none == "unseen") << "an unknown text is not the null handle";
    EXPECT_FALSE(Handle("") == "unseen") << "nor the empty text";
    EXPECT_TRUE(none == static_cast<const char*>(nullptr));
    // operator== only looks the text up, so unseen stays unregistered at -1.
    EXPECT_EQ(-1, table().getIdForString("unseen"));

    // equals registers its argument, giving fresh the next id, 2, even when the answer is false.
    EXPECT_FALSE(name.equals("fresh"));
    EXPECT_EQ(2, table().getIdForString("fresh")) << "equals registered the text";
    Handle fresh(2, 0);
    EXPECT_TRUE(fresh == "fresh");
    EXPECT_TRUE(fresh.equals(std::string("fresh")));
    EXPECT_TRUE(name.equals(std::string("known")));
}

TEST_F(HandleTest, ConstLookupCachesNothing) {
    Handle handle("text");
    const Handle& readOnly = handle;
    EXPECT_STREQ("text", readOnly.lookup());
    // clear() empties the table, so an uncached handle falls back to STR_NULL.
    table().clear();
    EXPECT_STREQ("STR_NULL", readOnly.lookup()) << "the const look-up did not cache";
}

TEST_F(HandleTest, CachedTextsSurviveClear) {
    Handle cached("cached");
    Handle uncached("cached");
    // cacheValue keeps the text in the handle and copies carry it, so both still look up after
    // clear().
    cached.cacheValue();
    Handle copyOfCached(cached);
    table().clear();
    EXPECT_STREQ("cached", cached.lookup());
    EXPECT_STREQ("cached", copyOfCached.lookup());
    EXPECT_STREQ("STR_NULL", uncached.lookup());
    EXPECT_EQ(2, Handle("").getId()) << "the counter goes on after clear()";
}
