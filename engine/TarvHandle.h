// Interned names: a Handle holds the id of a text in the string table (-1 for none, 0 for the
// empty text) and, once it has been asked for its text, a pointer to the stored text. Handles
// compare by id only; they are freely copied by value. Chief header of string interning: the
// table and the Singleton template come with it.
#pragma once
#include <string>

#include "engine/Singleton.h"
#include "engine/StrTable.h"

namespace velmar {

class StringBuffer;

class Handle {
public:
    // Marks a handle whose text has not been looked up yet; only its address is used.
    static const std::string dummy;

    Handle();                                 // null handle: id -1, reads "STR_NULL"
    Handle(const Handle& other) = default;
    Handle& operator=(const Handle& other) = default;
    // The id of the text, registering it in the table; a null text gives the null handle.
    Handle(const char* text);
    Handle(const std::string& text);          // its C string
    Handle(const StringBuffer& text);         // its C string (null handle without storage)
    // The given id; resolve non-zero looks the text up at once (none found reads "STR_NULL").
    Handle(int id, unsigned char resolve);

    int getId() const { return m_id; }

    bool operator==(const Handle& other) const { return m_id == other.m_id; }
    bool operator!=(const Handle& other) const { return m_id != other.m_id; }
    bool equals(const Handle& other) const { return m_id == other.m_id; }
    bool operator==(int id) const { return m_id == id; }
    bool operator!=(int id) const { return m_id != id; }
    bool operator<(const Handle& other) const { return m_id < other.m_id; }
    bool operator>(const Handle& other) const { return m_id > other.m_id; }
    // Compares with the id of a registered text without registering it: a text never
    // registered is unequal to every handle; a null text equals the null handle.
    bool operator==(const char* text) const;
    bool operator!=(const char* text) const { return !(*this == text); }
    // Compares with the id of the text, registering it first: a new text compares unequal.
    bool equals(const char* text) const;
    bool equals(const std::string& text) const;

    bool isNull() const { return m_id < 0; }    // no text
    bool isEmpty() const { return m_id <= 0; }  // no text or the empty text

    void cacheValue();             // looks the text up unless it is already cached
    const char* lookup();          // the text, cached on first use; "STR_NULL" when there is none
    const char* lookup() const;    // the same answer, caching nothing

private:
    int m_id;
    const std::string* m_text;  // the stored text, &dummy before the look-up, or null
};

}  // namespace velmar
