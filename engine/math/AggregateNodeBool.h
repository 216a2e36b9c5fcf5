// A flag in a chain of nodes; any node of the chain, or the chain's holder, answers whether any
// or all of the chain's flags are set, and how many are.
#pragma once
#include "engine/math/AggregateNode.h"

namespace velmar {

class AggregateNodeBool : public AggregateNode<AggregateNodeBool> {
public:
    enum Function : int { ANY = 0, ALL = 1 };

    class HolderBool : public AggregateHolder<AggregateNodeBool> {
    public:
        bool calculateValue(Function function) const;  // the held chain's answer; false when none
        unsigned int calculateCount() const;           // 0 when none
    };

    explicit AggregateNodeBool(unsigned char value);  // a node alone, without holder; non-zero is set

    // From the chain's head: ANY whether some flag is set, ALL whether every one is; false for
    // any other function value.
    bool calculateValue(Function function) const;
    bool realCalculateValueAny() const;  // some flag from this node on is set (stops at the first)
    bool realCalculateValueAll() const;  // every flag from this node on is set (stops at the first clear)
    unsigned int calculateCount() const; // set flags in the whole chain

    void onAppend() override {}
    void onInsert() override {}
    void onRemove() override {}

private:
    unsigned char m_value;
};

}  // namespace velmar
