// Maps narrow strings to small integer ids handed out from 1 in the order strings are first seen.
// Two structures stand side by side: a character trie that walks a string to its entry, and a
// table of entries sorted by text (strcmp order) for binary search, tied together by a routing
// table in insertion order: routing[i] is the sorted position of the i-th string added. A trie
// only grows: strings stay until it is destroyed. Used from one thread.
//
// The searches answer position + 1 when found and the one's complement of the insertion position
// when not (-1 for an empty table). A null text is never held.
#pragma once
#include <cstdint>
#include <string>

namespace velmar {

class tarv_trie {
public:
    struct tarv_trie_node {
        char character = 0;          // the one leading here from the parent
        int32_t routingIndex = -1;   // of the string that ends here; -1 for none
        int32_t childCapacity = 1;
        int32_t childCount = 0;
        tarv_trie_node** children;   // sorted by character as a signed byte; owned

        tarv_trie_node();
        explicit tarv_trie_node(char c);
        ~tarv_trie_node();           // frees the whole subtree, however deep, without recursion
        tarv_trie_node(const tarv_trie_node&) = delete;
        tarv_trie_node& operator=(const tarv_trie_node&) = delete;

        tarv_trie_node* getChild(char c) const;  // null when none
        // The child for c, made when missing; the children array grows by half its count (at
        // least 1) when full: 1, 2, 3, 4, 6, 9, 13.
        tarv_trie_node* addChild(char c);
        int getChildIndex(char c, int lo, int hi) const;  // binary search, range clamped to the children
        void setChildCapacity(int capacity);              // refused below the child count
    };

    tarv_trie();                        // capacity 1
    explicit tarv_trie(int capacity);   // a negative capacity is taken as 0
    ~tarv_trie();
    tarv_trie(const tarv_trie&) = delete;
    tarv_trie& operator=(const tarv_trie&) = delete;

    // The text's id, adding the text under a new id when it is not held; -1 for null.
    int getStringRef(const char* text);
    int getStringRef(const std::string& text) { return getStringRef(text.c_str()); }
    int getStringRef(const std::string* text) { return getStringRef(text != nullptr ? text->c_str() : nullptr); }
    // The text's id, or -1 when it is not held or null; never adds.
    int findStringRef(const char* text) const;
    int findStringRef(const std::string& text) const { return findStringRef(text.c_str()); }
    int findStringRef(const std::string* text) const { return findStringRef(text != nullptr ? text->c_str() : nullptr); }
    int operator[](const char* text) { return getStringRef(text); }
    int operator[](const std::string& text) { return getStringRef(text); }
    int operator[](const std::string* text) { return getStringRef(text); }
    int operator[](const char* text) const { return findStringRef(text); }
    int operator[](const std::string& text) const { return findStringRef(text); }
    int operator[](const std::string* text) const { return findStringRef(text); }

    // Adds the text when it is not held and answers its id (-1 for null); *routingOut receives its
    // routing index when given. The flag has no effect.
    int addString(const char* text, int* routingOut, unsigned char flag);
    const char* lookup(int id) const;  // the text of the id, or null
    int getSize() const { return m_size; }
    void setCapacity(int capacity);    // refused below the number of strings held

    int getEntryIndex(const char* text) const;                  // binary search over all entries
    int getEntryIndex(const char* text, int lo, int hi) const;  // over lo to hi, clamped to the table
    int getRoutingForString(const char* text) const;            // the routing index of a held text, or -1
    int getRoutingForStringIndex(int position) const;           // the routing index at a sorted position, or -1

private:
    struct Entry {
        std::string text;
        int32_t id;
    };

    const tarv_trie_node* findNode(const char* text) const;  // the node where a held text ends, or null
    int insertEntry(const char* text, int position);          // answers the new routing index

    Entry** m_entries;   // sorted by text; length m_capacity
    int32_t m_count = 0; // ids handed out
    int32_t m_capacity;
    int32_t m_size = 0;
    int32_t* m_routing;  // length m_capacity
    tarv_trie_node m_root;
};

}  // namespace velmar
