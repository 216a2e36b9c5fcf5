/*
 * Interns texts in a std::map from text to id: registerString inserts with try_emplace, so a
 * repeated text keeps its first id and only a new one advances m_nextId, while getIdForString only
 * searches. The char and StringBuffer forms copy into a std::string and defer to the pointer
 * forms.
 */
#include "engine/StrTable.h"

#include "engine/tarv_string_buffer.h"

// Paired with the header's extern template, this file alone instantiates Singleton<StrTable>.
template class Singleton<velmar::StrTable>;

namespace velmar {

// Registering while m_nextId is 0 gives the empty text id 0.
StrTable::StrTable() : m_nextId(0) { registerString(""); }

StrTable::~StrTable() {}

int StrTable::registerString(const char* text) {
    if (text == nullptr) {
        return -1;
    }
    const std::string key(text);
    return registerString(&key);
}

int StrTable::registerString(const StringBuffer& text) { return registerString(text.getCString()); }

int StrTable::registerString(const std::string* text) {
    if (text == nullptr) {
        return -1;
    }
    // Example: after the empty text, "a", "b", "a" get 1, 2, 1.
    std::pair<Map::iterator, bool> entry = m_ids.try_emplace(*text, m_nextId);
    if (entry.second) {
        ++m_nextId;
    }
    return entry.first->second;
}

int StrTable::getIdForString(const char* text) const {
    if (text == nullptr) {
        return -1;
    }
    const std::string key(text);
    return getIdForString(&key);
}

int StrTable::getIdForString(const StringBuffer& text) const { return getIdForString(text.getCString()); }

int StrTable::getIdForString(const std::string* text) const {
    if (text == nullptr) {
        return -1;
    }
    Map::const_iterator found = m_ids.find(*text);
    return found == m_ids.end() ? -1 : found->second;
}

const std::string* StrTable::lookup(int id) const {
    if (id < 0) {
        return nullptr;
    }
    // No reverse index: handles resolve once and keep the pointer.
    for (const Map::value_type& entry : m_ids) {
        if (entry.second == id) {
            return &entry.first;
        }
    }
    return nullptr;
}

void StrTable::clear() {
    // Extracted nodes keep their address, so pointers that handles cached stay valid.
    while (!m_ids.empty()) {
        m_cleared.push_back(m_ids.extract(m_ids.begin()));
    }
}

void StrTable::log() const {}

}  // namespace velmar
