// The process-wide table of interned texts: every distinct text is stored once and gets a small
// integer id, handed out densely from 0 in registration order and never twice. The empty text is
// registered first (id 0); null texts have the id -1 everywhere. The one table is
// Singleton<StrTable>::instance; it is used from the main thread only.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/Singleton.h"

namespace velmar {

class StringBuffer;

class StrTable final : public Singleton<StrTable> {
public:
    StrTable();   // holds the empty text as id 0
    ~StrTable();  // frees every text, cleared ones included
    StrTable(const StrTable&) = delete;
    StrTable& operator=(const StrTable&) = delete;

    void singletonInit() override {}

    // The text's id, registering it under the next id when it is new; -1 for null.
    int registerString(const char* text);
    int registerString(const StringBuffer& text);  // its C string (-1 without storage)
    int registerString(const std::string* text);
    // The id of a registered text; -1 for null and for a text never registered (never inserts).
    int getIdForString(const char* text) const;
    int getIdForString(const StringBuffer& text) const;
    int getIdForString(const std::string* text) const;
    // The stored text of an id (a walk in text order); null for a negative or unknown id. The
    // text stays at its place until the table is destroyed, even after clear().
    const std::string* lookup(int id) const;
    // Removes every text, the empty one included; the id counter goes on, so texts registered
    // later get new ids. Handles that cached a text keep reading it.
    void clear();
    void log() const;  // the table has no log output of its own: writes nothing

private:
    typedef std::map<std::string, int> Map;
    Map m_ids;
    int m_nextId;
    std::vector<Map::node_type> m_cleared;  // texts of earlier clear()s, kept alive for handles
};

}  // namespace velmar

extern template class Singleton<velmar::StrTable>;
