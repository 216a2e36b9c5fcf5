// An ordered list of borrowed pointers that can change while it is being walked. A walk goes by
// position and reads the length again before each step, so entries appended meanwhile are
// reached; when an entry at or before the walk's position is removed the walk steps back, and
// when one is inserted there it steps forward, so every other entry is visited exactly once.
// The walk never runs over a copy: a removed entry may already be deleted, and a visit that calls
// the entry more than once asks visitedEntryRemoved() in between.
//
// A visited entry may also delete the list itself, with the object that owns it (a screen closed
// from its own button). The list has a lifetime token for that: a weak reference that expires
// when the list is destroyed, and that a later list at the same address never answers for. A walk
// holds one and ends at once, without touching the list again, when the list goes during a visit;
// an owner that uses its own members after a walk, or between two calls within one visit, holds
// one too (lifetime()), and so does code that may outlive the list and must not reach it then.
#pragma once
#include "engine/app/Lifetime.h"
#include <algorithm>
#include <cstddef>
#include <memory>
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
    bool empty() const { return m_items.empty(); }
    bool contains(T* item) const { return std::find(m_items.begin(), m_items.end(), item) != m_items.end(); }

    // Expires when this list is destroyed; never shared with another list.
    std::weak_ptr<const void> lifetime() const { return m_lifetime.watch(); }

    void append(T* item) { m_items.push_back(item); }

    // Inserts before the entry at position (at the end when position is the length).
    void insert(size_t position, T* item) {
        m_items.insert(m_items.begin() + position, item);
        for (Walk* walk = m_walks; walk != nullptr; walk = walk->outer)
            if (static_cast<std::ptrdiff_t>(position) <= walk->position) ++walk->position;
    }

    // Removes every entry; a walk in progress goes on only with entries appended after this.
    void clear() {
        m_items.clear();
        for (Walk* walk = m_walks; walk != nullptr; walk = walk->outer) {
            walk->position = -1;
            walk->visitedRemoved = true;
        }
    }

    // Removes the first occurrence of item; nothing when it is absent.
    void removeFirst(T* item) {
        auto found = std::find(m_items.begin(), m_items.end(), item);
        if (found == m_items.end()) return;
        const std::ptrdiff_t position = found - m_items.begin();
        m_items.erase(found);
        for (Walk* walk = m_walks; walk != nullptr; walk = walk->outer) {
            if (position == walk->position) walk->visitedRemoved = true;
            if (position <= walk->position) --walk->position;
        }
    }

    // Within a visit: whether the entry being visited has been removed since the visit began (it
    // may be deleted, or another entry may stand at its address). Ask only while the list exists.
    bool visitedEntryRemoved() const { return m_walks != nullptr && m_walks->visitedRemoved; }

    // Calls visit(entry) for each entry in order; stops at the first false when stopOnFalse is set.
    // Answers false when it stopped, true otherwise. When a visit destroys the list, the walk ends
    // after that visit without touching the list again (answering false only when that visit's
    // false stopped it).
    template <class Visit>
    bool forEach(Visit visit, bool stopOnFalse) {
        Walk walk(this);
        for (; walk.position < static_cast<std::ptrdiff_t>(m_items.size()); ++walk.position) {
            walk.visitedRemoved = false;
            if (!visit(m_items[walk.position]) && stopOnFalse) return false;
            if (walk.listGone()) return true;
        }
        return true;
    }

    // Calls visit(entry) for each entry in order, as forEach does, never stopping early.
    template <class Visit>
    void callEach(Visit visit) {
        forEach(
            [&visit](T* entry) {
                visit(entry);
                return true;
            },
            false);
    }

private:
    // One walk in progress; walks nest when a visited entry starts another over the same list.
    struct Walk {
        explicit Walk(DispatchList* list) : list(list), alive(list->lifetime()), outer(list->m_walks) {
            list->m_walks = this;
        }
        ~Walk() {
            if (!listGone()) list->m_walks = outer;
        }
        bool listGone() const { return alive.expired(); }
        DispatchList* list;
        std::weak_ptr<const void> alive;
        Walk* outer;
        std::ptrdiff_t position = 0;
        bool visitedRemoved = false;  // the entry at position was removed during its visit
    };

    std::vector<T*> m_items;
    Walk* m_walks = nullptr;  // the innermost walk in progress
    Lifetime m_lifetime;
};

}  // namespace velmar
