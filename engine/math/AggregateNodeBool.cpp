/*
 * Answers the chain's ANY, ALL and count queries by walking from the head along the next links, so
 * every node of a chain gives the same answer. The holder forwards to its head and answers false
 * or 0 when it holds nothing.
 */
#include "engine/math/AggregateNodeBool.h"

namespace velmar {

bool AggregateNodeBool::HolderBool::calculateValue(Function function) const {
    return getHead() != nullptr && getHead()->calculateValue(function);
}

unsigned int AggregateNodeBool::HolderBool::calculateCount() const {
    return getHead() != nullptr ? getHead()->calculateCount() : 0;
}

AggregateNodeBool::AggregateNodeBool(unsigned char value) : m_value(value) {}

bool AggregateNodeBool::calculateValue(Function function) const {
    switch (function) {
        case ANY: return getHead()->realCalculateValueAny();
        case ALL: return getHead()->realCalculateValueAll();
    }
    return false;
}

bool AggregateNodeBool::realCalculateValueAny() const {
    // Example: with flags 0, 1, 0 from the head, ANY stops true at the second node, ALL stops
    // false at the first, and calculateCount answers 1.
    for (const AggregateNodeBool* node = this; node != nullptr; node = node->getNext()) {
        if (node->m_value != 0) return true;
    }
    return false;
}

bool AggregateNodeBool::realCalculateValueAll() const {
    for (const AggregateNodeBool* node = this; node != nullptr; node = node->getNext()) {
        if (node->m_value == 0) return false;
    }
    return true;
}

unsigned int AggregateNodeBool::calculateCount() const {
    unsigned int count = 0;
    for (const AggregateNodeBool* node = getHead(); node != nullptr; node = node->getNext()) {
        if (node->m_value != 0) ++count;
    }
    return count;
}

}  // namespace velmar
