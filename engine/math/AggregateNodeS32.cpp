/*
 * Folds the chain's int values from the head as AggregateNodeF32 does, with sums and products
 * wrapping modulo 2^32 and the average computed in 64 bits. The holder forwards calculateValue and
 * countNodesWithValue to its head and answers 0 without one. A lone node answers its own value
 * whatever the function.
 */
#include "engine/math/AggregateNodeS32.h"
#include <cstdint>

namespace velmar {

namespace {

// Modulo 2^32, as the hardware does, without signed overflow.
int wrappingAdd(int a, int b) { return static_cast<int>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b)); }
// Example: 65536 x 65536 wraps to 0, and wrappingAdd turns INT_MAX + 1 into INT_MIN, where plain
// signed arithmetic would be undefined.
int wrappingMultiply(int a, int b) { return static_cast<int>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b)); }

}  // namespace

int AggregateNodeS32::HolderS32::calculateValue(Function function) const {
    return getHead() != nullptr ? getHead()->calculateValue(function) : 0;
}

unsigned int AggregateNodeS32::HolderS32::countNodesWithValue(int value) const {
    return getHead() != nullptr ? getHead()->countNodesWithValue(value) : 0;
}

AggregateNodeS32::AggregateNodeS32(int value) : m_value(value) {}

int AggregateNodeS32::calculateValue(Function function) const {
    const AggregateNodeS32* head = getHead();
    const AggregateNodeS32* rest = head->getNext();
    if (rest == nullptr) return head->m_value;
    switch (function) {
        case ADD: return rest->realCalculateValueAdd(head->m_value);
        case MULTIPLY: return rest->realCalculateValueMultiply(head->m_value);
        case MAX: return rest->realCalculateValueMax(head->m_value);
        case MIN: return rest->realCalculateValueMin(head->m_value);
        case AVERAGE: {
            // The mean of 32-bit values fits in 32 bits even where their sum does not.
            int64_t sum = head->m_value;
            const int count = 1 + rest->sumFrom(sum);
            // Integer division truncates toward zero: 3 and 4 give 7 / 2 = 3, and -3 and -4 give
            // -3. Two INT_MAX values sum to 2^32 - 2 in 64 bits and average back to INT_MAX.
            return static_cast<int>(sum / count);
        }
    }
    return 0;
}

int AggregateNodeS32::realCalculateValueAdd(int gathered) const {
    for (const AggregateNodeS32* node = this; node != nullptr; node = node->getNext()) {
        gathered = wrappingAdd(gathered, node->m_value);
    }
    return gathered;
}

int AggregateNodeS32::realCalculateValueMultiply(int gathered) const {
    for (const AggregateNodeS32* node = this; node != nullptr; node = node->getNext()) {
        gathered = wrappingMultiply(gathered, node->m_value);
    }
    return gathered;
}

int AggregateNodeS32::realCalculateValueMax(int gathered) const {
    for (const AggregateNodeS32* node = this; node != nullptr; node = node->getNext()) {
        if (node->m_value > gathered) gathered = node->m_value;
    }
    return gathered;
}

int AggregateNodeS32::realCalculateValueMin(int gathered) const {
    for (const AggregateNodeS32* node = this; node != nullptr; node = node->getNext()) {
        if (node->m_value < gathered) gathered = node->m_value;
    }
    return gathered;
}

int AggregateNodeS32::realCalculateValueAverage(int& sum) const {
    int64_t wide = sum;
    // The sum is gathered in 64 bits and only then cut to 32. For example, a starting sum of
    // INT_MAX with one node of value 1 leaves sum at INT_MIN and answers count 1.
    const int count = sumFrom(wide);
    sum = static_cast<int>(static_cast<uint32_t>(wide));  // modulo 2^32, as the other sums
    return count;
}

int AggregateNodeS32::sumFrom(int64_t& sum) const {
    int count = 0;
    for (const AggregateNodeS32* node = this; node != nullptr; node = node->getNext()) {
        sum += node->m_value;
        ++count;
    }
    return count;
}

unsigned int AggregateNodeS32::countNodesWithValue(int value) const {
    unsigned int count = 0;
    // Counts from the head, not from this node, so any node of the chain gives the whole chain's
    // count.
    for (const AggregateNodeS32* node = getHead(); node != nullptr; node = node->getNext()) {
        if (node->m_value == value) ++count;
    }
    return count;
}

}  // namespace velmar
