/*
 * Checks chains of aggregate nodes that hold a float, an int or a flag byte. Each node links to a
 * previous and a next node and shares a head and an optional holder with its chain, and any node
 * folds the values of the whole chain with a chosen function. Chains are built with append, which
 * adds at the chain's end, and with insertAfter, and then edited by remove, by destruction and by
 * setHolder; after each edit chainOf walks the links. Nodes live on the stack or in unique_ptr, so
 * the tests also cover destructors unlinking a node from its chain and its holder.
 */
#include "engine/math/AggregateNodeBool.h"
#include "engine/math/AggregateNodeF32.h"
#include "engine/math/AggregateNodeS32.h"
#include <gtest/gtest.h>
#include <climits>
#include <memory>
#include <vector>

using namespace velmar;

namespace {

// Short names for the three node types, whose nested Function enums and holder classes the tests
// use.
typedef AggregateNodeF32 F;
typedef AggregateNodeS32 S;
typedef AggregateNodeBool B;

// Every node of the chain from head, in order, with the links and heads checked on the way.
template <class T>
std::vector<T*> chainOf(T* head) {
    std::vector<T*> nodes;
    T* previous = nullptr;
    // Walks the next links from the head. Each node must point back at the one before it and name
    // the same head and holder, so the returned order can be compared with the expected one.
    for (T* node = head; node != nullptr; node = node->getNext()) {
        EXPECT_EQ(previous, node->getPrevious());
        EXPECT_EQ(head, node->getHead());
        EXPECT_EQ(head->getHolder(), node->getHolder());
        nodes.push_back(node);
        previous = node;
    }
    // A holder refers to its chain through the head, so it must point back at the first node.
    if (head->getHolder() != nullptr) EXPECT_EQ(head, head->getHolder()->getHead());
    return nodes;
}

template <class T>
void expectAlone(T& node) {
    EXPECT_EQ(nullptr, node.getPrevious());
    EXPECT_EQ(nullptr, node.getNext());
    EXPECT_EQ(&node, node.getHead());
    EXPECT_EQ(nullptr, node.getHolder());
}

// Records which hooks the chain edits called.
class HookedNode : public AggregateNodeS32 {
public:
    // Each hook appends its letter, so one edit that calls two hooks leaves two letters, in the
    // order they ran.
    explicit HookedNode(int value) : AggregateNodeS32(value) {}
    void onAppend() override { calls.push_back('a'); }
    void onInsert() override { calls.push_back('i'); }
    void onRemove() override { calls.push_back('r'); }
    std::string calls;
};

TEST(AggregateNodeTest, LoneNodeAnswersItsValueForEveryFunction) {
    F f(5.0f);
    S s(-9);
    expectAlone(f);
    // A lone node returns its own value even for codes outside the named functions, which a longer
    // chain answers with 0.
    for (int function : {0, 1, 2, 3, 4, 7, -1}) {
        EXPECT_EQ(5.0f, f.calculateValue(static_cast<F::Function>(function))) << function;
        EXPECT_EQ(-9, s.calculateValue(static_cast<S::Function>(function))) << function;
    }
}

TEST(AggregateNodeTest, FloatChainFolds) {
    F a(2.0f), b(3.0f), c(4.0f);
    a.append(&b);
    a.append(&c);
    // With 2, 3 and 4: the sum is 9, the product 24, the mean 3, the largest 4 and the smallest 2.
    // Each node of the chain is asked in turn and must give the same answer.
    const struct { int function; float want; } cases[] = {
        {F::ADD, 9.0f}, {F::MULTIPLY, 24.0f}, {F::AVERAGE, 3.0f}, {F::MAX, 4.0f}, {F::MIN, 2.0f},
        {7, 0.0f}, {-1, 0.0f}, {INT_MIN, 0.0f},
    };
    for (const auto& test : cases) {
        for (F* asked : {&a, &b, &c}) {
            EXPECT_EQ(test.want, asked->calculateValue(static_cast<F::Function>(test.function))) << test.function;
        }
    }
    // The per-node steps fold from the node asked with the value given.
    EXPECT_EQ(17.0f, b.realCalculateValueAdd(10.0f));
    // These steps fold from b to the end, over 3 and 4. Add gives 10 + 3 + 4 = 17, and the average
    // step adds 3 and 4 to sum (1 to 8) and returns the 2 nodes it counted.
    float sum = 1.0f;
    EXPECT_EQ(2.0f, b.realCalculateValueAverage(sum));
    EXPECT_EQ(8.0f, sum);
    EXPECT_EQ(-1.0f, c.realCalculateValueMin(-1.0f));
}

TEST(AggregateNodeTest, IntegerChainFoldsAndWraps) {
    // Worked values: -7 and 0 average -3.5, truncated to -3; INT_MAX + 1 wraps to INT_MIN;
    // INT_MAX, INT_MAX and 2 sum to 2^32, a third of which is 1431655765.33; 65536 * 65536 is
    // 2^32, which wraps to 0.
    const struct { std::vector<int> values; int function; int want; } cases[] = {
        {{1, 2, 4}, S::ADD, 7},
        {{1, 2, 4}, S::AVERAGE, 2},
        {{-7, 0}, S::AVERAGE, -3},  // truncated toward zero
        {{3, -5, 2}, S::MULTIPLY, -30},
        {{3, -5, 2}, S::MAX, 3},
        {{3, -5, 2}, S::MIN, -5},
        {{3, -5, 2}, 5, 0},
        {{3, -5, 2}, -3, 0},
        {{INT_MAX, 1}, S::ADD, INT_MIN},
        // The mean of 32-bit values always fits in 32 bits, whatever the sum: it does not wrap.
        {{INT_MAX, INT_MAX, 2}, S::AVERAGE, 1431655765},
        {{INT_MAX, INT_MAX}, S::AVERAGE, INT_MAX},
        {{2000000000, 2000000000, -1}, S::AVERAGE, 1333333333},
        {{INT_MIN, INT_MIN}, S::AVERAGE, INT_MIN},
        {{INT_MIN, -1}, S::AVERAGE, -1073741824},  // -1073741824.5 truncated toward zero
        {{65536, 65536}, S::MULTIPLY, 0},
        {{INT_MIN, -1}, S::MULTIPLY, INT_MIN},
    };
    for (const auto& test : cases) {
        std::vector<std::unique_ptr<S>> nodes;
        for (int value : test.values) {
            nodes.emplace_back(new S(value));
            // Every value is appended behind the first node, so the chain keeps the values in
            // order and the tail answers for the whole chain.
            if (nodes.size() > 1) nodes.front()->append(nodes.back().get());
        }
        EXPECT_EQ(test.want, nodes.back()->calculateValue(static_cast<S::Function>(test.function)))
            << "function " << test.function << " on " << test.values.size() << " values from " << test.values[0];
    }
    // The average's per-node step gathers its sum in an int, modulo 2^32 like the other sums.
    S a(INT_MAX), b(INT_MAX);
    a.append(&b);
    // INT_MAX + INT_MAX is 2^32 - 2. Adding the 2 already in sum gives 2^32, which wraps to 0, and
    // the step returns the count 2.
    int sum = 2;
    EXPECT_EQ(2, a.realCalculateValueAverage(sum));
    EXPECT_EQ(0, sum);
}

TEST(AggregateNodeTest, CountsNodesWithAValue) {
    S a(2), b(5), c(2), lone(3);
    a.append(&b);
    b.append(&c);
    // The count covers the whole chain from any node: c, the tail, still finds both 2s.
    EXPECT_EQ(2u, c.countNodesWithValue(2));
    EXPECT_EQ(1u, a.countNodesWithValue(5));
    EXPECT_EQ(0u, lone.countNodesWithValue(2));
}

TEST(AggregateNodeTest, FlagChains) {
    // count is the number of set flags. Codes other than ANY and ALL give false.
    const struct { std::vector<unsigned char> flags; bool any, all; unsigned int count; } cases[] = {
        {{1, 0}, true, false, 1},
        {{0, 1, 1}, true, false, 2},
        {{1, 7}, true, true, 2},  // any non-zero byte is set
        {{0}, false, false, 0},
        {{1}, true, true, 1},
        {{0, 0}, false, false, 0},
    };
    for (const auto& test : cases) {
        std::vector<std::unique_ptr<B>> nodes;
        for (unsigned char flag : test.flags) {
            nodes.emplace_back(new B(flag));
            if (nodes.size() > 1) nodes.front()->append(nodes.back().get());
        }
        B& asked = *nodes.back();
        EXPECT_EQ(test.any, asked.calculateValue(B::ANY));
        EXPECT_EQ(test.all, asked.calculateValue(B::ALL));
        EXPECT_FALSE(asked.calculateValue(static_cast<B::Function>(2)));
        EXPECT_FALSE(asked.calculateValue(static_cast<B::Function>(-1)));
        EXPECT_EQ(test.count, asked.calculateCount());
    }
}

TEST(AggregateNodeTest, EmptyHoldersAnswerZero) {
    F::HolderF32 f;
    S::HolderS32 s;
    B::HolderBool b;
    EXPECT_EQ(0.0f, f.calculateValue(F::ADD));
    EXPECT_EQ(0, s.calculateValue(S::MAX));
    EXPECT_EQ(0u, s.countNodesWithValue(0));
    EXPECT_FALSE(b.calculateValue(B::ANY));
    EXPECT_EQ(0u, b.calculateCount());
}

TEST(AggregateNodeTest, DestroyingTheHeadMovesHeadAndHolder) {
    S::HolderS32 holder;
    S* a = new S(1);
    S b(2), c(4);
    a->append(&b);
    a->append(&c);
    // Setting the holder through b rather than through the head still makes the holder refer to
    // the head a, so its sum is 1 + 2 + 4.
    b.setHolder(&holder);
    EXPECT_EQ(7, holder.calculateValue(S::ADD));
    // a was made on the heap so that it can be destroyed while b and c live on. b becomes the head
    // and the holder moves with it, leaving 2 + 4 = 6.
    delete a;
    EXPECT_EQ(std::vector<S*>({&b, &c}), chainOf(&b));
    EXPECT_EQ(&b, holder.getHead());
    EXPECT_EQ(6, holder.calculateValue(S::ADD));
}

TEST(AggregateNodeTest, DestroyingAMiddleNodeJoinsItsNeighbours) {
    S::HolderS32 holder;
    S a(1), c(4);
    {
        // b lives only in this block. When the block ends, a and c are linked directly and the sum
        // is 1 + 4.
        S b(2);
        a.append(&b);
        a.append(&c);
        a.setHolder(&holder);
    }
    EXPECT_EQ(std::vector<S*>({&a, &c}), chainOf(&a));
    EXPECT_EQ(&a, holder.getHead());
    EXPECT_EQ(5, holder.calculateValue(S::ADD));
}

TEST(AggregateNodeTest, DestroyingEveryNodeEmptiesTheHolder) {
    B::HolderBool holder;
    {
        B a(1), b(1);
        a.append(&b);
        a.setHolder(&holder);
        EXPECT_EQ(2u, holder.calculateCount());
    }  // b goes first, then a
    EXPECT_EQ(nullptr, holder.getHead());
    EXPECT_FALSE(holder.calculateValue(B::ALL));
}

TEST(AggregateNodeTest, EditsKeepTheChainAndCallTheHooks) {
    S::HolderS32 holder;
    // The hooks run on the node being linked: append calls b's onAppend, insertAfter calls c's
    // onInsert, and b.append(&d) adds d at the chain's end. a, the node doing the linking, records
    // nothing.
    HookedNode a(1), b(2), c(3), d(4);
    a.append(&b);
    a.setHolder(&holder);
    a.insertAfter(&c);
    b.append(&d);
    EXPECT_EQ(std::vector<S*>({&a, &c, &b, &d}), chainOf<S>(&a));
    EXPECT_EQ("", a.calls);
    EXPECT_EQ("a", b.calls);
    EXPECT_EQ("i", c.calls);
    EXPECT_EQ("a", d.calls);

    // Removing the head: the rest follows c, the holder too, and a is left alone.
    a.remove();
    expectAlone<S>(a);
    EXPECT_EQ("r", a.calls);
    EXPECT_EQ(std::vector<S*>({&c, &b, &d}), chainOf<S>(&c));
    EXPECT_EQ(&c, holder.getHead());
    // c + b + d is 3 + 2 + 4.
    EXPECT_EQ(9, holder.calculateValue(S::ADD));

    // Moving a node within its chain takes it out first.
    d.insertAfter(&c);
    // c leaves the chain c, b, d (r), which makes b the head, and goes in after d (i), adding to
    // the i of its first insertion.
    EXPECT_EQ(std::vector<S*>({&b, &d, &c}), chainOf<S>(&b));
    EXPECT_EQ("iri", c.calls);
    EXPECT_EQ(&b, holder.getHead());

    // Moving a node into another chain takes it out of its own; it takes the new chain's holder.
    a.append(&d);
    // a's chain has no holder, so d leaves its old holder behind.
    EXPECT_EQ(std::vector<S*>({&a, &d}), chainOf<S>(&a));
    EXPECT_EQ(nullptr, d.getHolder());
    EXPECT_EQ(std::vector<S*>({&b, &c}), chainOf<S>(&b));

    // Linking a node to itself, or null, changes nothing and calls nothing.
    a.append(&a);
    a.insertAfter(nullptr);
    EXPECT_EQ("r", a.calls);
    EXPECT_EQ(std::vector<S*>({&a, &d}), chainOf<S>(&a));
}

TEST(AggregateNodeTest, HoldersSwitchChains) {
    S a(1), b(2), c(10);
    a.append(&b);
    S::HolderS32 first, second;
    a.setHolder(&first);
    c.setHolder(&first);  // the first holder lets go of a and b
    EXPECT_EQ(&c, first.getHead());
    EXPECT_EQ(nullptr, a.getHolder());
    EXPECT_EQ(nullptr, b.getHolder());
    c.setHolder(&second);  // the chain's former holder holds nothing
    EXPECT_EQ(nullptr, first.getHead());
    EXPECT_EQ(&c, second.getHead());
    // A null holder detaches the chain and empties the holder that had it.
    c.setHolder(nullptr);
    EXPECT_EQ(nullptr, second.getHead());
    expectAlone(c);
    {
        S::HolderS32 shortLived;
        // Set through b, the holder still points at the head a.
        b.setHolder(&shortLived);
        EXPECT_EQ(&a, shortLived.getHead());
    }  // a holder going away lets its nodes forget it
    chainOf(&a);
    EXPECT_EQ(nullptr, a.getHolder());
}

TEST(AggregateNodeTest, LongChainsFoldWithoutDeepRecursion) {
    // Folding, counting and teardown must each work along these 300000 nodes without one nested
    // call per node.
    const int count = 300000;
    std::vector<std::unique_ptr<S>> nodes;
    nodes.reserve(count);
    nodes.emplace_back(new S(1));
    for (int i = 1; i < count; ++i) {
        // Even indices hold 1 and odd ones -1, 150000 of each. They sum to 0, and the product of
        // 150000 factors of -1 is 1.
        nodes.emplace_back(new S(i % 2 == 0 ? 1 : -1));
        // Inserting after the previous tail keeps the chain in index order.
        nodes[i - 1]->insertAfter(nodes[i].get());
    }
    EXPECT_EQ(0, nodes.back()->calculateValue(S::ADD));
    EXPECT_EQ(1, nodes.back()->calculateValue(S::MULTIPLY));
    // Counted from near the start, all 150000 nodes that hold -1 are found.
    EXPECT_EQ(static_cast<unsigned>(count / 2), nodes[7]->countNodesWithValue(-1));
    while (!nodes.empty()) nodes.pop_back();  // from the tail: each removal is constant work
}

}  // namespace
