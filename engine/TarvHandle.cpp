/*
 * Implements interned-name handles over the shared string table. Building a handle from text
 * registers the text and leaves m_text at the dummy marker, so the table is read only when lookup
 * or cacheValue asks for the text; an id of -1 never reaches the table and reads as STR_NULL.
 */
#include "engine/TarvHandle.h"

#include "engine/tarv_string_buffer.h"

namespace velmar {

namespace {

const char* const NO_TEXT = "STR_NULL";

StrTable& table() {
    Singleton<StrTable>::setup();
    return *Singleton<StrTable>::instance;
}

}  // namespace

const std::string Handle::dummy;

Handle::Handle() : m_id(-1), m_text(nullptr) {}

Handle::Handle(const char* text) : m_id(table().registerString(text)), m_text(&dummy) {}

Handle::Handle(const std::string& text) : Handle(text.c_str()) {}

Handle::Handle(const StringBuffer& text) : Handle(text.getCString()) {}

Handle::Handle(int id, unsigned char resolve) : m_id(id), m_text(resolve ? table().lookup(id) : &dummy) {}

bool Handle::operator==(const char* text) const {
    int id = table().getIdForString(text);
    // A text the table does not hold has no id; only a null text matches the null handle.
    return (id >= 0 || text == nullptr) && m_id == id;
}

bool Handle::equals(const char* text) const { return m_id == table().registerString(text); }

bool Handle::equals(const std::string& text) const { return equals(text.c_str()); }

void Handle::cacheValue() {
    // Both null, which a failed look-up leaves, and the dummy marker mean nothing is cached, so
    // the table is asked again.
    if (m_text == nullptr || m_text == &dummy) {
        m_text = table().lookup(m_id);
    }
}

const char* Handle::lookup() {
    if (m_id == -1) {
        return NO_TEXT;
    }
    cacheValue();
    return m_text == nullptr ? NO_TEXT : m_text->c_str();
}

// Never writes m_text, so a const handle asks the table on each call unless the text was cached
// earlier.
const char* Handle::lookup() const {
    if (m_id == -1) {
        return NO_TEXT;
    }
    if (m_text != nullptr && m_text != &dummy) {
        return m_text->c_str();
    }
    const std::string* stored = table().lookup(m_id);
    return stored == nullptr ? NO_TEXT : stored->c_str();
}

}  // namespace velmar
