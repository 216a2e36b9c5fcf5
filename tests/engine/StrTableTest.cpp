/*
 * Checks the string table that maps texts to integer ids and back, and the singleton template that
 * can hold one such table. A new table already holds the empty text as id 0, and each new text
 * gets the next id up. Null or unknown input gives -1, and lookup hands out a pointer to the
 * stored copy. The singleton test leaves its StrTable instance set, so later tests in the same
 * process find it already made.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/TarvHandle.h"
#include "engine/tarv_string_buffer.h"
#include "sim/Log.h"

using velmar::StringBuffer;
using velmar::StrTable;

TEST(StrTableTest, IdsAreHandedOutDenselyFromTheEmptyText) {
    StrTable table;
    // A fresh table answers 0 for the empty text with no registration, which is why the first
    // registered text gets 1.
    EXPECT_EQ(0, table.getIdForString(""));
    EXPECT_EQ(1, table.registerString("first"));
    EXPECT_EQ(2, table.registerString("second"));
    // Registering a text a second time returns its existing id instead of taking a new one.
    EXPECT_EQ(1, table.registerString("first"));
    const std::string third("third");
    EXPECT_EQ(3, table.registerString(&third));
    EXPECT_EQ(3, table.getIdForString(&third));
    EXPECT_EQ(-1, table.registerString(static_cast<const char*>(nullptr)));
    EXPECT_EQ(-1, table.registerString(static_cast<const std::string*>(nullptr)));
    EXPECT_EQ(-1, table.getIdForString(static_cast<const char*>(nullptr)));

    // A buffer lookup matches on the buffer's text, so "second" written through appendCString
    // finds id 2 just as a C string would.
    StringBuffer buffer(16);
    buffer.clear();
    buffer.appendCString("second");
    EXPECT_EQ(2, table.getIdForString(buffer));
    EXPECT_EQ(2, table.registerString(buffer));
    EXPECT_EQ(-1, table.registerString(StringBuffer()));  // no storage, no text
}

TEST(StrTableTest, QueryingAnUnknownTextNeitherInsertsNorAliasesIt) {
    StrTable table;
    EXPECT_EQ(-1, table.getIdForString("unknown"));
    // lookup(1) being null shows the failed query stored nothing, so the registration below still
    // gets the next id, 1.
    EXPECT_EQ(nullptr, table.lookup(1));
    EXPECT_EQ(1, table.registerString("unknown")) << "the query did not take an id or enter the text";
    EXPECT_EQ(0, table.getIdForString(""));
}

TEST(StrTableTest, LookupFindsTheStoredTextOfAnId) {
    StrTable table;
    table.registerString("b");
    table.registerString("a");
    ASSERT_NE(nullptr, table.lookup(2));
    EXPECT_EQ("a", *table.lookup(2));
    EXPECT_EQ("", *table.lookup(0));
    EXPECT_EQ(table.lookup(1), table.lookup(1)) << "one stored copy per text";
    EXPECT_EQ(nullptr, table.lookup(-1));
    EXPECT_EQ(nullptr, table.lookup(3));

    // The table has no log output of its own: neither standard output nor the system log.
    sim::Log::clear();
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    table.log();
    EXPECT_EQ("", testing::internal::GetCapturedStderr());
    EXPECT_EQ("", testing::internal::GetCapturedStdout());
    EXPECT_TRUE(sim::Log::lines().empty());
}

TEST(StrTableTest, ClearKeepsTheCounterAndTheTextsThatWereHandedOut) {
    StrTable table;
    table.registerString("kept");
    const std::string* handedOut = table.lookup(1);
    // clear() empties the id map, including the entry for the empty text, but keeps both the id
    // counter and the stored copies. Pointers from lookup stay readable, and new ids carry on from
    // 2.
    table.clear();
    EXPECT_EQ(nullptr, table.lookup(0));
    EXPECT_EQ(nullptr, table.lookup(1));
    EXPECT_EQ(-1, table.getIdForString(""));
    EXPECT_EQ("kept", *handedOut) << "still readable after clear()";
    EXPECT_EQ(2, table.registerString(""));
    EXPECT_EQ(3, table.registerString("kept"));
    table.clear();
    EXPECT_EQ(4, table.registerString("again"));
}

namespace {

struct CountingSingleton final : Singleton<CountingSingleton> {
    int inits = 0;
    void singletonInit() override { ++inits; }
};

}  // namespace

TEST(SingletonTest, SetupMakesOneObjectAndInitialisesItOnce) {
    // The static instance must start null; this test deletes its object and resets the pointer so
    // the template starts from null again.
    ASSERT_EQ(nullptr, Singleton<CountingSingleton>::instance);
    Singleton<CountingSingleton>::setup();
    CountingSingleton* first = Singleton<CountingSingleton>::instance;
    // A second setup() keeps the existing object and does not call singletonInit again, so inits
    // stays at 1.
    Singleton<CountingSingleton>::setup();
    EXPECT_EQ(first, Singleton<CountingSingleton>::instance);
    EXPECT_EQ(1, first->inits);
    delete first;
    Singleton<CountingSingleton>::instance = nullptr;

    Singleton<StrTable>::setup();
    StrTable* table = Singleton<StrTable>::instance;
    Singleton<StrTable>::setup();
    EXPECT_EQ(table, Singleton<StrTable>::instance);
}
