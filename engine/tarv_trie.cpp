/*
 * Adding a string walks its characters from the root, building missing child nodes, and only a
 * path end with no routing index gets a new entry. That entry goes into the sorted table at the
 * place a binary search reports, every routing index pointing at or past that place moves up by
 * one, and the new routing index is appended. Finding a string walks the same path without
 * building and reads the id through routing and entries. Node children and table entries share one
 * binary search helper.
 */
#include "engine/tarv_trie.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace velmar {

namespace {

// The binary search of both tables: mid rounds down; a larger element moves hi below it, a
// smaller or equal one moves lo above it (answering at once when equal).
template <typename Compare>
int binarySearch(int count, int lo, int hi, Compare compareAt) {
    // An empty range answers -1, which is ~0: insert at the front.
    if (count <= 0) return -1;
    lo = std::clamp(lo, 0, count - 1);
    hi = std::clamp(hi, 0, count - 1);
    while (lo < hi) {
        const int mid = (lo + hi) >> 1;
        const int c = compareAt(mid);
        if (c > 0) {
            hi = mid - 1;
        } else {
            lo = mid + 1;
            if (c == 0) return lo;
        }
    }
    // The loop can end with hi below lo; lo is still a valid index, so one last comparison
    // decides. Example: searching e in b, d, f moves lo to 2, f compares larger, and the answer is
    // ~2 (-3).
    const int c = compareAt(lo);
    if (c == 0) return lo + 1;
    return c < 0 ? ~(lo + 1) : ~lo;
}

}  // namespace

// ---- Nodes ----

tarv_trie::tarv_trie_node::tarv_trie_node() : children(new tarv_trie_node*[1]) {}

tarv_trie::tarv_trie_node::tarv_trie_node(char c) : character(c), children(new tarv_trie_node*[1]) {}

tarv_trie::tarv_trie_node::~tarv_trie_node() {
    // A long text makes a chain as deep as the text: free it from a list, not by recursion.
    std::vector<tarv_trie_node*> pending(children, children + childCount);
    delete[] children;
    while (!pending.empty()) {
        tarv_trie_node* node = pending.back();
        pending.pop_back();
        pending.insert(pending.end(), node->children, node->children + node->childCount);
        // The node's children are already in the list, so zeroing its count keeps its own
        // destructor from walking them a second time; it then frees only the node's children
        // array.
        node->childCount = 0;
        delete node;
    }
}

tarv_trie::tarv_trie_node* tarv_trie::tarv_trie_node::getChild(char c) const {
    const int index = getChildIndex(c, 0, childCount - 1);
    // A found child comes back as position + 1, so index 0 never means found.
    return index > 0 ? children[index - 1] : nullptr;
}

tarv_trie::tarv_trie_node* tarv_trie::tarv_trie_node::addChild(char c) {
    const int index = getChildIndex(c, 0, childCount - 1);
    if (index > 0) return children[index - 1];
    // Example: -3 from the search gives insertion position 2.
    const int position = ~index;
    if (childCount == childCapacity)
        setChildCapacity(childCount + std::max(1, static_cast<int>(static_cast<float>(childCount) * 0.5f)));
    // The array is grown first, so shifting one slot right stays within capacity.
    std::copy_backward(children + position, children + childCount, children + childCount + 1);
    children[position] = new tarv_trie_node(c);
    ++childCount;
    return children[position];
}

int tarv_trie::tarv_trie_node::getChildIndex(char c, int lo, int hi) const {
    return binarySearch(childCount, lo, hi, [this, c](int i) {
        // Signed bytes order 0x80 to 0xFF before ASCII; their difference always fits an int.
        return static_cast<signed char>(children[i]->character) - static_cast<signed char>(c);
    });
}

void tarv_trie::tarv_trie_node::setChildCapacity(int capacity) {
    if (capacity < childCount || capacity == childCapacity) return;
    tarv_trie_node** grown = new tarv_trie_node*[capacity];
    std::copy(children, children + childCount, grown);
    delete[] children;
    children = grown;
    childCapacity = capacity;
}

// ---- The trie ----

tarv_trie::tarv_trie() : tarv_trie(1) {}

tarv_trie::tarv_trie(int capacity)
    : m_entries(new Entry*[std::max(0, capacity)]),
      m_capacity(std::max(0, capacity)),
      m_routing(new int32_t[std::max(0, capacity)]) {}

tarv_trie::~tarv_trie() {
    for (int i = 0; i < m_size; ++i) delete m_entries[i];
    delete[] m_entries;
    delete[] m_routing;
}

int tarv_trie::getStringRef(const char* text) { return addString(text, nullptr, 0); }

int tarv_trie::addString(const char* text, int* routingOut, unsigned char) {
    if (text == nullptr) {
        if (routingOut != nullptr) *routingOut = -1;
        return -1;
    }
    // The path of the text marks where it ends, so that finding it never needs the table.
    tarv_trie_node* node = &m_root;
    // The empty text ends at the root itself, so it can be held like any other text.
    for (const char* c = text; *c != '\0'; ++c) node = node->addChild(*c);
    // The node had no routing index, so the text is not in the table and the search answers a
    // complement; undoing it gives the sorted insertion place.
    if (node->routingIndex < 0) node->routingIndex = insertEntry(text, ~getEntryIndex(text));
    if (routingOut != nullptr) *routingOut = node->routingIndex;
    return m_entries[m_routing[node->routingIndex]]->id;
}

int tarv_trie::insertEntry(const char* text, int position) {
    // Capacity doubles once strings are held: 1, 2, 4, 8.
    if (m_size >= m_capacity) setCapacity(m_size == 0 ? 1 : 2 * m_size);
    std::copy_backward(m_entries + position, m_entries + m_size, m_entries + m_size + 1);
    // Only the old routing indexes are shifted; the new one is written afterwards with the exact
    // position.
    for (int i = 0; i < m_size; ++i)
        if (m_routing[i] >= position) ++m_routing[i];
    // m_count and m_size rise together here, so an id is always its routing index + 1.
    m_entries[position] = new Entry{text, ++m_count};
    m_routing[m_size] = position;
    return m_size++;
}

const tarv_trie::tarv_trie_node* tarv_trie::findNode(const char* text) const {
    if (text == nullptr) return nullptr;
    const tarv_trie_node* node = &m_root;
    for (const char* c = text; *c != '\0' && node != nullptr; ++c) node = node->getChild(*c);
    // A prefix of a held string has a node but no routing index, and so is not held.
    return node != nullptr && node->routingIndex >= 0 ? node : nullptr;
}

int tarv_trie::findStringRef(const char* text) const {
    const tarv_trie_node* node = findNode(text);
    return node != nullptr ? m_entries[m_routing[node->routingIndex]]->id : -1;
}

// The table is sorted by text, not id, so finding an id takes a scan.
const char* tarv_trie::lookup(int id) const {
    for (int i = 0; i < m_size; ++i)
        if (m_entries[i]->id == id) return m_entries[i]->text.c_str();
    return nullptr;
}

void tarv_trie::setCapacity(int capacity) {
    if (capacity < m_size || capacity == m_capacity) return;
    Entry** entries = new Entry*[capacity];
    int32_t* routing = new int32_t[capacity];
    std::copy(m_entries, m_entries + m_size, entries);
    std::copy(m_routing, m_routing + m_size, routing);
    delete[] m_entries;
    delete[] m_routing;
    m_entries = entries;
    m_routing = routing;
    m_capacity = capacity;
}

int tarv_trie::getEntryIndex(const char* text) const { return getEntryIndex(text, 0, m_size - 1); }

int tarv_trie::getEntryIndex(const char* text, int lo, int hi) const {
    // A null text answers the same -1 an empty table gives.
    if (text == nullptr) return -1;
    return binarySearch(m_size, lo, hi, [this, text](int i) { return std::strcmp(m_entries[i]->text.c_str(), text); });
}

int tarv_trie::getRoutingForString(const char* text) const {
    const tarv_trie_node* node = findNode(text);
    return node != nullptr ? node->routingIndex : -1;
}

int tarv_trie::getRoutingForStringIndex(int position) const {
    for (int i = 0; i < m_size; ++i)
        if (m_routing[i] == position) return i;
    return -1;
}

}  // namespace velmar
