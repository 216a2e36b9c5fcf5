// Intrusive chains of value nodes: each node links to its neighbours and to the chain's first
// node, and the chain may have a holder that follows its first node. A node class T derives from
// AggregateNode<T>; the aggregates themselves are in the node classes.
//
// Invariants kept by every edit: following the next links from the head visits every node once;
// the previous links are the reverse; every node has the same head; every node has the chain's
// holder, and that holder points to the head. Edits run on one thread.
#pragma once

namespace velmar {

template <class T>
class AggregateNode;

// What holds a chain: a pointer to its first node, kept up to date by the chain edits.
template <class T>
class AggregateHolder {
public:
    AggregateHolder() : m_head(nullptr) {}
    virtual ~AggregateHolder() { release(); }
    AggregateHolder(const AggregateHolder&) = delete;
    AggregateHolder& operator=(const AggregateHolder&) = delete;

    T* getHead() const { return m_head; }
    // Lets go of the chain: its nodes forget this holder and the head becomes null.
    void release() {
        if (m_head != nullptr) m_head->setHolder(nullptr);
    }
    // A node left the held chain (removed, or being destroyed: then only its address is
    // meaningful). The node has already forgotten the holder. Does nothing here.
    virtual void onNodeRemoved(AggregateNode<T>* node) { (void)node; }

private:
    friend class AggregateNode<T>;
    T* m_head;
};

template <class T>
class AggregateNode {
public:
    typedef AggregateHolder<T> Holder;

    // Takes the node out of its chain; the rest of the chain stays linked and its holder follows
    // the new head.
    virtual ~AggregateNode() { unlink(); }
    AggregateNode(const AggregateNode&) = delete;
    AggregateNode& operator=(const AggregateNode&) = delete;

    T* getPrevious() const { return static_cast<T*>(m_previous); }  // null for the head
    T* getNext() const { return static_cast<T*>(m_next); }          // null for the last node
    T* getHead() const { return static_cast<T*>(m_head); }          // itself when alone
    Holder* getHolder() const { return m_holder; }

    // Puts node at the end of this node's chain, first taking it out of any chain it was in
    // (with its onRemove); then calls its onAppend. Null or this node itself: nothing.
    void append(T* node) {
        AggregateNode* added = takeForLink(node);
        if (added == nullptr) return;
        AggregateNode* last = this;
        while (last->m_next != nullptr) last = last->m_next;
        splice(added, last);
        added->onAppend();
    }
    // Puts node right after this node, taken out of any chain first as above; then calls its
    // onInsert. Null or this node itself: nothing.
    void insertAfter(T* node) {
        AggregateNode* added = takeForLink(node);
        if (added == nullptr) return;
        splice(added, this);
        added->onInsert();
    }
    // Takes this node out of its chain: it is left alone, without holder; the holder is notified.
    // Calls onRemove, also on a node that was alone.
    void remove() {
        unlink();
        onRemove();
    }
    // Makes holder the holder of this node's whole chain (null: the chain has none). A chain the
    // holder held before is let go, and so is this chain's former holder.
    void setHolder(Holder* holder) {
        if (m_holder == holder) return;
        if (holder != nullptr && holder->m_head != nullptr) holder->m_head->setHolder(nullptr);
        if (m_holder != nullptr) m_holder->m_head = nullptr;
        for (AggregateNode* node = m_head; node != nullptr; node = node->m_next) node->m_holder = holder;
        if (holder != nullptr) holder->m_head = getHead();
    }

    virtual void onAppend() = 0;  // the node was appended to a chain
    virtual void onInsert() = 0;  // the node was inserted after another
    virtual void onRemove() = 0;  // the node was taken out of its chain

protected:
    AggregateNode() : m_previous(nullptr), m_next(nullptr), m_head(this), m_holder(nullptr) {}

private:
    // The node to link, alone and without holder; null when there is nothing to link.
    AggregateNode* takeForLink(T* node) {
        AggregateNode* taken = node;
        if (taken == nullptr || taken == this) return nullptr;
        if (taken->m_head != taken || taken->m_next != nullptr || taken->m_holder != nullptr) taken->remove();
        return taken;
    }

    // Links a lone node after `after`, a node of this chain.
    void splice(AggregateNode* added, AggregateNode* after) {
        added->m_previous = after;
        added->m_next = after->m_next;
        if (after->m_next != nullptr) after->m_next->m_previous = added;
        after->m_next = added;
        added->m_head = m_head;
        added->m_holder = m_holder;
    }

    // Leaves this node alone: the holder follows the head, the neighbours are joined, and when
    // this was the head the next node heads the rest.
    void unlink() {
        AggregateNode* next = m_next;
        if (m_holder != nullptr) {
            Holder* holder = m_holder;
            if (holder->m_head == this) holder->m_head = static_cast<T*>(next);
            m_holder = nullptr;
            holder->onNodeRemoved(this);
        }
        if (m_previous != nullptr) m_previous->m_next = next;
        if (next != nullptr) next->m_previous = m_previous;
        if (m_head == this) {
            for (AggregateNode* node = next; node != nullptr; node = node->m_next) node->m_head = next;
        }
        m_previous = nullptr;
        m_next = nullptr;
        m_head = this;
    }

    AggregateNode* m_previous;
    AggregateNode* m_next;
    AggregateNode* m_head;
    Holder* m_holder;
};

}  // namespace velmar
