/*
 * Folds the chain's float values. calculateValue takes the head's value and hands it to one fold
 * over the remaining nodes, so every node of a chain answers alike. The holder forwards to its
 * head, or answers 0 when it holds nothing. A lone node answers its own value before the function
 * is looked at.
 */
#include "engine/math/AggregateNodeF32.h"

namespace velmar {

float AggregateNodeF32::HolderF32::calculateValue(Function function) const {
    return getHead() != nullptr ? getHead()->calculateValue(function) : 0.0f;
}

AggregateNodeF32::AggregateNodeF32(float value) : m_value(value) {}

float AggregateNodeF32::calculateValue(Function function) const {
    const AggregateNodeF32* head = getHead();
    const AggregateNodeF32* rest = head->getNext();
    if (rest == nullptr) return head->m_value;
    switch (function) {
        case ADD: return rest->realCalculateValueAdd(head->m_value);
        case MULTIPLY: return rest->realCalculateValueMultiply(head->m_value);
        case MAX: return rest->realCalculateValueMax(head->m_value);
        case MIN: return rest->realCalculateValueMin(head->m_value);
        case AVERAGE: {
            float sum = head->m_value;
            // Example: values 1, 2, 6 give sum 1 + 2 + 6 = 9 and count 1 + 2 = 3, so the average
            // is 3.
            const float count = 1.0f + rest->realCalculateValueAverage(sum);
            return sum / count;
        }
    }
    return 0.0f;
}

float AggregateNodeF32::realCalculateValueAdd(float gathered) const {
    for (const AggregateNodeF32* node = this; node != nullptr; node = node->getNext()) gathered += node->m_value;
    return gathered;
}

float AggregateNodeF32::realCalculateValueMultiply(float gathered) const {
    for (const AggregateNodeF32* node = this; node != nullptr; node = node->getNext()) gathered *= node->m_value;
    return gathered;
}

float AggregateNodeF32::realCalculateValueMax(float gathered) const {
    for (const AggregateNodeF32* node = this; node != nullptr; node = node->getNext()) {
        // A NaN gathered value stays, since no comparison with NaN is true; a NaN later in the
        // chain is passed over.
        if (node->m_value > gathered) gathered = node->m_value;
    }
    return gathered;
}

float AggregateNodeF32::realCalculateValueMin(float gathered) const {
    for (const AggregateNodeF32* node = this; node != nullptr; node = node->getNext()) {
        if (node->m_value < gathered) gathered = node->m_value;
    }
    return gathered;
}

float AggregateNodeF32::realCalculateValueAverage(float& sum) const {
    float count = 0.0f;
    for (const AggregateNodeF32* node = this; node != nullptr; node = node->getNext()) {
        sum += node->m_value;
        count += 1.0f;
    }
    return count;
}

}  // namespace velmar
