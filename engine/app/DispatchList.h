// An ordered list of borrowed pointers that can change while it is being walked. A walk goes by
// position and reads the length again before each step, so entries appended meanwhile are
// reached; when an entry at or before the walk's position is removed the walk steps back, and
// when one is inserted there it steps forward, so every other entry is visited exactly once.
// The walk never runs over a copy: a removed entry may already be deleted.
#pragma once
#include <algorithm>
#include <cstddef>
#include <vector>

namespace velmar {

template <class T>
class DispatchList {
public:
    DispatchList() = default;
    DispatchList(const DispatchList&) = delete;
    DispatchList& operator=(const DispatchList&) = delete;

    const std::vector<T*>& items() const { return m_items; }
    size_t size() const { return m_items.size(); }
    bool contains(T* item) const { return std::find(m_items.begin(), m_items.end(), item) != m_items.end(); }

    void append(T* item) { m_items.push_back(item); }

    // Inserts before the entry at position (at the end when position is the length).
    void insert(size_t position, T* item) {
        m_items.insert(m_items.begin() + position, item);
        for (Walk* walk = m_walks; walk != nullptr; walk = walk->outer)
            if (static_cast<std::ptrdiff_t>(position) <= walk->position) ++walk->position;
    }

    // Removes the first occurrence of item; nothing when it is absent.
    void removeFirst(T* item) {
        auto found = std::find(m_items.begin(), m_items.end(), item);
        if (found == m_items.end()) return;
        const std::ptrdiff_t position = found - m_items.begin();
        m_items.erase(found);
        for (Walk* walk = m_walks; walk != nullptr; walk = walk->outer)
            if (position <= walk->position) --walk->position;
    }

    // Calls visit(entry) for each entry in order; stops at the first false when stopOnFalse is set.
    // Answers false when it stopped, true otherwise.
    template <class Visit>
    bool forEach(Visit visit, bool stopOnFalse) {
        Walk walk(this);
        for (; walk.position < static_cast<std::ptrdiff_t>(m_items.size()); ++walk.position)
            if (!visit(m_items[walk.position]) && stopOnFalse) return false;
        return true;
    }

private:
    // One walk in progress; walks nest when a visited entry starts another over the same list.
    struct Walk {
        explicit Walk(DispatchList* list) : list(list), outer(list->m_walks) { list->m_walks = this; }
        ~Walk() { list->m_walks = outer; }
        DispatchList* list;
        Walk* outer;
        std::ptrdiff_t position = 0;
    };

    std::vector<T*> m_items;
    Walk* m_walks = nullptr;  // the innermost walk in progress
};

}  // namespace velmar
