#include "engine/tarv_string_buffer.h"
#include <algorithm>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <new>
#include <sstream>
#include <string>

namespace velmar {

StringBuffer strbuffer(2048);
WStringBuffer wstrbuffer(2048);

namespace {

// Guard values: two before the text area, two after it.
const int GUARD_0 = 11, GUARD_1 = 22, GUARD_2 = 33, GUARD_3 = 44;

// The work shared by the narrow and the wide buffer, over the fields of either.

template <typename C>
void writeGuards(C* storage, int size) {
    storage[0] = C(GUARD_0);
    storage[1] = C(GUARD_1);
    storage[size + 2] = C(GUARD_2);
    storage[size + 3] = C(GUARD_3);
}

template <typename C>
void release(int& size, int& allocated, C*& storage) {
    delete[] storage;
    storage = nullptr;
    size = 0;
    allocated = 0;
}

template <typename C>
C* allocate(int& size, int& allocated, C*& storage, int& count, int newSize) {
    count = 0;
    // A text area needs room for at least the terminator.
    if (newSize < 1 || newSize > INT_MAX - 4) {
        release(size, allocated, storage);
        return nullptr;
    }
    if (storage != nullptr && size == newSize) return storage;
    release(size, allocated, storage);
    storage = new (std::nothrow) C[static_cast<size_t>(newSize) + 4];
    if (storage == nullptr) return nullptr;
    size = newSize;
    allocated = newSize + 4;
    writeGuards(storage, size);
    return storage;
}

template <typename C>
void clearText(C* storage, int size, int allocated, int& count) {
    if (allocated <= 2) return;
    count = 0;
    storage[2] = 0;
    // A text area of one position holds only the terminator: the guard follows it.
    if (size > 1) storage[3] = 0;
}

template <typename C>
void zeroText(C* storage, int size, int allocated) {
    if (allocated <= 0) return;
    std::fill(storage, storage + allocated, C(0));
    writeGuards(storage, size);
}

template <typename C>
bool guardsChanged(const C* storage, int allocated) {
    if (allocated < 4) return false;
    return storage[0] != C(GUARD_0) || storage[1] != C(GUARD_1) || storage[allocated - 2] != C(GUARD_2) ||
           storage[allocated - 1] != C(GUARD_3);
}

// Stores up to n converted units at the count, as many as fit before the last position of the
// text area, and terminates the text after them; answers the units stored.
template <typename C, typename Source, typename Convert>
int appendUnits(C* storage, int size, int& count, const Source* source, int n, Convert convert) {
    if (storage == nullptr) return 0;
    int stored = source ? std::max(0, std::min(n, size - 1 - count)) : 0;
    C* text = storage + 2;
    for (int i = 0; i < stored; ++i) text[count + i] = convert(source[i]);
    count += stored;
    text[std::min(count, size - 1)] = 0;
    return stored;
}

template <typename C>
void reverseUnits(C* storage, int size, int n, int first) {
    if (storage == nullptr || n < 2 || first < 0 || first > size - n) return;
    std::reverse(storage + 2 + first, storage + 2 + first + n);
}

template <typename C>
int lengthOf(const C* text) {
    return static_cast<int>(std::min<size_t>(std::char_traits<C>::length(text), INT_MAX));
}

char narrowFromNarrow(char c) { return c; }
char narrowFromWide(wchar_t unit) { return static_cast<char>(static_cast<unsigned char>(unit & 0xFF)); }
wchar_t wideFromNarrow(char c) { return static_cast<wchar_t>(static_cast<signed char>(c)); }
wchar_t wideFromWide(wchar_t unit) { return unit; }

// Decimal text of a value: its sign, then its digits (the most negative value included).
std::string decimalText(int value) {
    char digits[16];
    char* first = digits + sizeof digits;
    unsigned int magnitude = value < 0 ? 0u - static_cast<unsigned int>(value) : static_cast<unsigned int>(value);
    do {
        *--first = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    return std::string(value < 0 ? "-" : "") + std::string(first, digits + sizeof digits);
}

std::string floatText(float value) {
    std::ostringstream out;
    out << static_cast<double>(value);
    return out.str();
}

// Fixed notation with the given digits after the point (a negative precision means 6, as for
// streams). A float's exact expansion ends within 149 digits after the point, so a precision past
// both that and the room the buffer has left would only add zeros that are cut anyway: it is
// clamped there, which keeps the stored text the same and the formatting work bounded.
std::string fixedText(float value, int precision, int room) {
    precision = std::min(precision, std::max(room, 150));
    int length = std::snprintf(nullptr, 0, "%.*f", precision, static_cast<double>(value));
    if (length <= 0) return "";
    std::string text(static_cast<size_t>(length), '\0');
    std::snprintf(text.data(), text.size() + 1, "%.*f", precision, static_cast<double>(value));
    return text;
}

// Appends the decimal text and answers the digits stored, the sign not counted.
template <typename Buffer>
int appendDecimal(Buffer& buffer, int value) {
    int stored = buffer.appendCString(decimalText(value).c_str());
    return value < 0 && stored > 0 ? stored - 1 : stored;
}

}  // namespace

// ---- StringBuffer ----

StringBuffer::StringBuffer() : m_size(0), m_allocated(0), m_storage(nullptr), m_count(0) {}
StringBuffer::StringBuffer(int size) : StringBuffer() { alloc(size); }
StringBuffer::~StringBuffer() { dealloc(); }

char* StringBuffer::alloc(int size) { return allocate(m_size, m_allocated, m_storage, m_count, size); }
void StringBuffer::dealloc() { release(m_size, m_allocated, m_storage); }
void StringBuffer::clear() { clearText(m_storage, m_size, m_allocated, m_count); }
void StringBuffer::zero() { zeroText(m_storage, m_size, m_allocated); }
bool StringBuffer::hasOverflow() const { return guardsChanged(m_storage, m_allocated); }
const char* StringBuffer::getCString() const { return m_storage ? m_storage + 2 : nullptr; }
char* StringBuffer::getCString() { return m_storage ? m_storage + 2 : nullptr; }
char& StringBuffer::operator[](int i) { return m_storage[2 + i]; }

int StringBuffer::appendCString(const char* text) { return text ? appendCString(text, lengthOf(text)) : 0; }
int StringBuffer::appendCString(const char* text, int n) {
    return appendUnits(m_storage, m_size, m_count, text, n, narrowFromNarrow);
}
int StringBuffer::appendWString(const wchar_t* text) {
    return text ? appendUnits(m_storage, m_size, m_count, text, lengthOf(text), narrowFromWide) : 0;
}
int StringBuffer::appendChar(char c) { return appendCString(&c, 1); }
int StringBuffer::appendInt(int value) { return appendDecimal(*this, value); }
int StringBuffer::appendFloat(float value) { return appendCString(floatText(value).c_str()); }
int StringBuffer::appendFloat(float value, int precision) {
    return appendCString(fixedText(value, precision, m_size - 1 - m_count).c_str());
}
void StringBuffer::ReverseXor(int count, int first) { reverseUnits(m_storage, m_size, count, first); }

int StringBuffer::sprintf(const char* format, ...) {
    if (m_size <= 0 || m_storage == nullptr) return 1;
    clear();
    va_list args;
    va_start(args, format);
    int needed = std::vsnprintf(getCString(), static_cast<size_t>(m_size), format, args);
    va_end(args);
    m_count = static_cast<int>(std::strlen(getCString()));
    return needed < 0 || needed >= m_size ? 2 : 0;
}

// ---- WStringBuffer ----

WStringBuffer::WStringBuffer() : m_size(0), m_allocated(0), m_storage(nullptr), m_count(0) {}
WStringBuffer::WStringBuffer(int size) : WStringBuffer() { alloc(size); }
WStringBuffer::~WStringBuffer() { dealloc(); }

wchar_t* WStringBuffer::alloc(int size) { return allocate(m_size, m_allocated, m_storage, m_count, size); }
void WStringBuffer::dealloc() { release(m_size, m_allocated, m_storage); }
void WStringBuffer::clear() { clearText(m_storage, m_size, m_allocated, m_count); }
void WStringBuffer::zero() { zeroText(m_storage, m_size, m_allocated); }
bool WStringBuffer::hasOverflow() const { return guardsChanged(m_storage, m_allocated); }
const wchar_t* WStringBuffer::getCString() const { return m_storage ? m_storage + 2 : nullptr; }
wchar_t* WStringBuffer::getCString() { return m_storage ? m_storage + 2 : nullptr; }
wchar_t& WStringBuffer::operator[](int i) { return m_storage[2 + i]; }

int WStringBuffer::appendCString(const char* text) { return text ? appendCString(text, lengthOf(text)) : 0; }
int WStringBuffer::appendCString(const char* text, int n) {
    return appendUnits(m_storage, m_size, m_count, text, n, wideFromNarrow);
}
int WStringBuffer::appendWString(const wchar_t* text) {
    return text ? appendUnits(m_storage, m_size, m_count, text, lengthOf(text), wideFromWide) : 0;
}
int WStringBuffer::appendChar(wchar_t c) { return appendUnits(m_storage, m_size, m_count, &c, 1, wideFromWide); }
int WStringBuffer::appendInt(int value) { return appendDecimal(*this, value); }
int WStringBuffer::appendFloat(float value) { return appendCString(floatText(value).c_str()); }
int WStringBuffer::appendFloat(float value, int precision) {
    return appendCString(fixedText(value, precision, m_size - 1 - m_count).c_str());
}
void WStringBuffer::ReverseXorUTF8(int count, int first) { reverseUnits(m_storage, m_size, count, first); }

}  // namespace velmar
