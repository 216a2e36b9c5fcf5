// A signed 32-bit value in a chain of nodes; any node of the chain, or the chain's holder,
// answers the sum, product, average, maximum or minimum of all the chain's values, and counts
// the nodes holding a value. Sums and products wrap around modulo 2^32; the average does not.
#pragma once
#include "engine/math/AggregateNode.h"
#include <cstdint>

namespace velmar {

class AggregateNodeS32 : public AggregateNode<AggregateNodeS32> {
public:
    enum Function : int { ADD = 0, MULTIPLY = 1, AVERAGE = 2, MAX = 3, MIN = 4 };

    class HolderS32 : public AggregateHolder<AggregateNodeS32> {
    public:
        int calculateValue(Function function) const;        // the held chain's aggregate; 0 when none
        unsigned int countNodesWithValue(int value) const;  // 0 when none
    };

    explicit AggregateNodeS32(int value);  // a node alone, without holder

    // The aggregate of the whole chain, from its head: the head's value when it is alone (for
    // every function value), else the fold of all values; 0 for a function value outside 0..4.
    // The average is the sum divided by the count, truncated toward zero; it never wraps.
    int calculateValue(Function function) const;
    // One fold over this node and those after it, starting from the value gathered so far.
    int realCalculateValueAdd(int gathered) const;
    int realCalculateValueMultiply(int gathered) const;
    int realCalculateValueMax(int gathered) const;
    int realCalculateValueMin(int gathered) const;
    // Adds this node's and the later nodes' values to sum (modulo 2^32); answers their number.
    int realCalculateValueAverage(int& sum) const;
    unsigned int countNodesWithValue(int value) const;  // nodes of the whole chain holding value

    void onAppend() override {}
    void onInsert() override {}
    void onRemove() override {}

private:
    // Adds this node's and the later nodes' values to sum, without wrapping; answers their number.
    int sumFrom(int64_t& sum) const;

    int m_value;
};

}  // namespace velmar
