// Fixed-capacity text buffers with guard values around the text that reveal an overrun, and the
// engine's two shared scratch buffers.
//
// Storage of a buffer of size n: guards 11 and 22, then the text area of n characters (at most
// n - 1 characters and a terminating zero), then guards 33 and 44. Appends and sprintf keep within
// the text area: text beyond n - 1 characters is cut. A buffer owns its storage and is not copyable.
#pragma once
#include <cwchar>

namespace velmar {

class StringBuffer {
public:
    StringBuffer();                      // no storage: size, allocated and count 0
    explicit StringBuffer(int size);     // alloc(size)
    ~StringBuffer();                     // dealloc()
    StringBuffer(const StringBuffer&) = delete;
    StringBuffer& operator=(const StringBuffer&) = delete;

    char* alloc(int size);               // storage of size + 4 bytes with fresh guards; keeps the old one
                                         // (text and guards) when the size is unchanged; count 0;
                                         // a size below 1 frees the storage and answers null
    void dealloc();                      // frees the storage; size and allocated become 0
    void clear();                        // count 0, text emptied
    void zero();                         // whole storage zeroed, guards rewritten; the count is kept
    bool hasOverflow() const;            // whether a guard has been changed (false without storage)

    int getSize() const { return m_size; }            // text area, terminator included
    int getCharCount() const { return m_count; }      // characters appended since the last clear
    const char* getCString() const;                   // the text (null without storage)
    char* getCString();
    char& operator[](int i);                          // text position i, not checked

    // Each append writes at the count, raises it and terminates the text; each answers the number
    // of characters it stored (0 for a null text or without storage).
    int appendCString(const char* text);              // up to the terminator
    int appendCString(const char* text, int n);       // exactly n bytes, zero bytes included
    int appendWString(const wchar_t* text);           // low byte of each unit
    int appendChar(char c);
    int appendInt(int value);                         // decimal; answers the digits stored, sign not counted
    int appendFloat(float value);                     // as a text stream prints it by default (%g)
    int appendFloat(float value, int precision);      // fixed notation with precision decimals
    void ReverseXor(int count, int first);            // reverses count characters from first (inside the text area)
    int sprintf(const char* format, ...)              // replaces the text: 0, 1 without a text area,
        __attribute__((format(printf, 2, 3)));        // 2 when it was cut to size - 1 characters

private:
    int m_size;
    int m_allocated;
    char* m_storage;
    int m_count;
};

class WStringBuffer {
public:
    WStringBuffer();
    explicit WStringBuffer(int size);
    ~WStringBuffer();
    WStringBuffer(const WStringBuffer&) = delete;
    WStringBuffer& operator=(const WStringBuffer&) = delete;

    wchar_t* alloc(int size);            // as StringBuffer, in 32-bit units
    void dealloc();
    void clear();
    void zero();
    bool hasOverflow() const;

    int getSize() const { return m_size; }
    int getCharCount() const { return m_count; }
    const wchar_t* getCString() const;
    wchar_t* getCString();
    wchar_t& operator[](int i);

    int appendCString(const char* text);              // each byte widened as a signed char (0xE9 -> -23)
    int appendCString(const char* text, int n);
    int appendWString(const wchar_t* text);
    int appendChar(wchar_t c);
    int appendInt(int value);
    int appendFloat(float value);
    int appendFloat(float value, int precision);
    void ReverseXorUTF8(int count, int first);

private:
    int m_size;
    int m_allocated;
    wchar_t* m_storage;
    int m_count;
};

extern StringBuffer strbuffer;    // shared scratch text of 2047 characters; empty it before each use
extern WStringBuffer wstrbuffer;  // shared scratch wide text of 2047 units; empty it before each use

}  // namespace velmar
