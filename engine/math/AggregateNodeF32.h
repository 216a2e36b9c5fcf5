// A float value in a chain of nodes; any node of the chain, or the chain's holder, answers the
// sum, product, average, maximum or minimum of all the chain's values (in chain order, single
// precision).
#pragma once
#include "engine/math/AggregateNode.h"

namespace velmar {

class AggregateNodeF32 : public AggregateNode<AggregateNodeF32> {
public:
    enum Function : int { ADD = 0, MULTIPLY = 1, AVERAGE = 2, MAX = 3, MIN = 4 };

    class HolderF32 : public AggregateHolder<AggregateNodeF32> {
    public:
        float calculateValue(Function function) const;  // the held chain's aggregate; 0 when none
    };

    explicit AggregateNodeF32(float value);  // a node alone, without holder

    // The aggregate of the whole chain, from its head: the head's value when it is alone (for
    // every function value), else the fold of all values; 0 for a function value outside 0..4.
    float calculateValue(Function function) const;
    // One fold over this node and those after it, starting from the value gathered so far.
    float realCalculateValueAdd(float gathered) const;
    float realCalculateValueMultiply(float gathered) const;
    float realCalculateValueMax(float gathered) const;
    float realCalculateValueMin(float gathered) const;
    // Adds this node's and the later nodes' values to sum; answers their number.
    float realCalculateValueAverage(float& sum) const;

    void onAppend() override {}
    void onInsert() override {}
    void onRemove() override {}

private:
    float m_value;
};

}  // namespace velmar
