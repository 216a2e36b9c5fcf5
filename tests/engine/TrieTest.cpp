/*
 * Exercises tarv_trie, which gives each distinct text an id counted from 1 in the order texts are
 * first seen, a 0-based routing value in that same order, and a place in a sorted entry table.
 * Misses return -1, except in getEntryIndex, which returns minus the 1-based position the text
 * would take. The node tests drive tarv_trie_node directly to check how its child arrays grow,
 * sort and are searched.
 */
#include "engine/tarv_trie.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

using velmar::tarv_trie;

namespace {

TEST(TrieTest, IdsFollowFirstSight) {
    tarv_trie trie;
    EXPECT_EQ(1, trie.getStringRef("dog"));
    EXPECT_EQ(2, trie["cat"]);
    EXPECT_EQ(1, trie.getStringRef(std::string("dog")));
    EXPECT_EQ(-1, trie.findStringRef("cow"));
    // A prefix of a held text is not held itself.
    EXPECT_EQ(-1, trie.findStringRef("do"));
    EXPECT_EQ(2, trie.getSize());
    EXPECT_STREQ("cat", trie.lookup(2));
    EXPECT_EQ(nullptr, trie.lookup(3));
    // Through a const reference operator[] only looks up, so "cow" gives -1 and the size stays 2.
    const tarv_trie& reader = trie;
    EXPECT_EQ(1, reader["dog"]);
    EXPECT_EQ(-1, reader["cow"]);
    const std::string cat = "cat";
    EXPECT_EQ(2, reader[&cat]);
    EXPECT_EQ(2, trie.getSize());
}

TEST(TrieTest, EntriesAreSortedAndRoutedByInsertionOrder) {
    tarv_trie trie;
    trie.getStringRef("dog");
    trie.getStringRef("cat");
    EXPECT_EQ(0, trie.getRoutingForString("dog"));
    EXPECT_EQ(1, trie.getRoutingForString("cat"));
    // getRoutingForStringIndex takes a 0-based sorted position while getEntryIndex returns a
    // 1-based one: cat is at sorted position 0 and has entry index 1.
    EXPECT_EQ(1, trie.getRoutingForStringIndex(0)) << "cat sorts first";
    EXPECT_EQ(0, trie.getRoutingForStringIndex(1));
    EXPECT_EQ(-1, trie.getRoutingForStringIndex(2));
    EXPECT_EQ(1, trie.getEntryIndex("cat"));
    EXPECT_EQ(2, trie.getEntryIndex("dog"));
    // A miss returns minus the 1-based position the text would take: "ant" would come first (-1),
    // "cow" between cat and dog (-2), "emu" last (-3).
    EXPECT_EQ(-2, trie.getEntryIndex("cow"));
    EXPECT_EQ(-3, trie.getEntryIndex("emu"));
    EXPECT_EQ(-1, trie.getEntryIndex("ant"));
    // Ranges beyond the table are clamped to it.
    EXPECT_EQ(2, trie.getEntryIndex("dog", -7, 50));
    EXPECT_EQ(-3, trie.getEntryIndex("emu", 5, 9));

    // Bytes above 0x7F sort after ASCII in the table.
    trie.getStringRef("\xC3\xA9t\xC3\xA9");
    EXPECT_EQ(3, trie.getEntryIndex("\xC3\xA9t\xC3\xA9"));
    EXPECT_EQ(3, trie.findStringRef("\xC3\xA9t\xC3\xA9"));
}

TEST(TrieTest, PrefixesAndTheEmptyText) {
    tarv_trie trie;
    EXPECT_EQ(1, trie.getStringRef("abc"));
    EXPECT_EQ(-1, trie.findStringRef("ab"));
    EXPECT_EQ(2, trie.getStringRef("ab"));
    EXPECT_EQ(2, trie.findStringRef("ab"));
    EXPECT_EQ(-1, trie.findStringRef(""));
    // Once added, the empty text is held like any other, and a second get returns the same id.
    EXPECT_EQ(3, trie.getStringRef(""));
    EXPECT_EQ(3, trie.getStringRef(""));
    EXPECT_EQ(1, trie.getEntryIndex("")) << "the empty text sorts first";
    EXPECT_EQ(3, trie.getSize());
}

TEST(TrieTest, AddedStringsAreFoundLikeAnyOther) {
    tarv_trie trie;
    // Starting at -9 lets the checks show that addString writes the routing value.
    int routing = -9;
    EXPECT_EQ(1, trie.addString("zebra", &routing, 0));
    EXPECT_EQ(0, routing);
    EXPECT_EQ(1, trie.findStringRef("zebra"));
    EXPECT_EQ(1, trie.getStringRef("zebra"));
    EXPECT_EQ(2, trie.getStringRef("ant"));
    EXPECT_EQ(2, trie.addString("ant", &routing, 1));
    EXPECT_EQ(1, routing);
    EXPECT_EQ(2, trie.getSize());
}

TEST(TrieTest, NullTextsAreNeverHeld) {
    tarv_trie trie;
    const std::string* none = nullptr;
    int routing = 5;
    EXPECT_EQ(-1, trie.getStringRef(static_cast<const char*>(nullptr)));
    EXPECT_EQ(-1, trie.getStringRef(none));
    EXPECT_EQ(-1, trie.findStringRef(static_cast<const char*>(nullptr)));
    EXPECT_EQ(-1, trie.findStringRef(none));
    EXPECT_EQ(-1, trie.addString(nullptr, &routing, 0));
    // A null text also makes addString set the routing value to -1.
    EXPECT_EQ(-1, routing);
    EXPECT_EQ(-1, trie.getRoutingForString(nullptr));
    EXPECT_EQ(-1, trie.getEntryIndex(nullptr));
    EXPECT_EQ(0, trie.getSize());
}

TEST(TrieTest, TableGrowsFromAnyCapacity) {
    // A capacity of 1, of 0 or a negative one still lets the table grow to five entries.
    for (int capacity : {1, 0, -5}) {
        tarv_trie trie(capacity);
        const std::vector<std::string> words = {"e", "d", "c", "b", "a"};
        for (const std::string& word : words) trie.getStringRef(word);
        EXPECT_EQ(5, trie.getSize()) << capacity;
        for (size_t i = 0; i < words.size(); ++i) {
            EXPECT_STREQ(words[i].c_str(), trie.lookup(static_cast<int>(i) + 1));
            EXPECT_EQ(static_cast<int>(i), trie.getRoutingForString(words[i].c_str()));
        }
        trie.setCapacity(2);  // below the size: refused
        // A negative capacity is also refused, and the gets that follow show the table still
        // works.
        trie.setCapacity(-1);
        EXPECT_EQ(5, trie.getStringRef("a"));
        EXPECT_EQ(6, trie.getStringRef("f"));
        EXPECT_STREQ("f", trie.lookup(6));
    }
}

TEST(TrieTest, ChildArraysGrowByHalfAndStaySortedAsSignedBytes) {
    tarv_trie::tarv_trie_node node;
    std::vector<int> capacities = {node.childCapacity};
    const char characters[] = {'m', 'a', 'z', '\x80', 'b', '\xFF', 'c', 'd', 'e', 'f'};
    for (char c : characters) {
        node.addChild(c);
        if (capacities.back() != node.childCapacity) capacities.push_back(node.childCapacity);
    }
    // Each growth adds half the old capacity, rounded down but at least one: 1, 2, 3, 4, 6, 9,
    // then 13 from 9 + 4.
    EXPECT_EQ(std::vector<int>({1, 2, 3, 4, 6, 9, 13}), capacities);
    std::string order;
    for (int i = 0; i < node.childCount; ++i) order += node.children[i]->character;
    // Children sort by signed char, so bytes 0x80 and 0xFF come before 'a', unlike the entry
    // table, where such bytes sort after ASCII.
    EXPECT_EQ(std::string("\x80\xFF" "abcdefmz"), order);
    EXPECT_EQ(node.children[2], node.addChild('a'));
    EXPECT_EQ(10, node.childCount);
    EXPECT_EQ(node.children[1], node.getChild('\xFF'));
    EXPECT_EQ(nullptr, node.getChild('g'));
    // getChildIndex is 1-based and clamps its range: 'a' at children[2] gives 3, and '~', which
    // sorts after 'z', gives -11 for position 11.
    EXPECT_EQ(3, node.getChildIndex('a', -3, 40));
    EXPECT_EQ(-11, node.getChildIndex('~', 20, 30));
    node.setChildCapacity(4);
    EXPECT_EQ(13, node.childCapacity) << "below the count: refused";
}

TEST(TrieTest, LongTextIsAddedAndFreedWithoutDeepRecursion) {
    const std::string longText(100000, 'q');
    {
        tarv_trie trie;
        EXPECT_EQ(1, trie.getStringRef(longText));
        EXPECT_EQ(1, trie.findStringRef(longText));
        EXPECT_EQ(-1, trie.findStringRef(longText.substr(1)));
    }
    tarv_trie::tarv_trie_node chain;
    tarv_trie::tarv_trie_node* node = &chain;
    // The chain is freed when it leaves scope at the end of the test, so the test expects a node
    // 100000 levels deep to be destroyed without exhausting the stack.
    for (int i = 0; i < 100000; ++i) node = node->addChild('x');
}

}  // namespace
