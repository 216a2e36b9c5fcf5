/*
 * Implements a named, typed attribute that owns a heap copy of its text, and each copy allocates
 * its own string. readFromFile fills an attribute from a record through the typed setters, so a
 * subclass's onValueChanged runs as values load. Assignment and setFromAttribute share copyFrom,
 * which skips the hook. setValueAsString picks a parser by the stored type and changes nothing
 * when parsing fails.
 */
#include "engine/TarvAttribute.h"

#include "engine/StringToValue.h"
#include "engine/io/PackageIO.h"
#include "engine/tarv_string_buffer.h"

namespace velmar {

const char* const TarvAttribute::STR_TA_TYPE_S32 = "TA_TYPE_S32";
const char* const TarvAttribute::STR_TA_TYPE_F32 = "TA_TYPE_F32";
const char* const TarvAttribute::STR_TA_TYPE_BOOL = "TA_TYPE_BOOL";
const char* const TarvAttribute::STR_TA_TYPE_STR = "TA_TYPE_STR";
const char* const TarvAttribute::STR_TA_TYPE_PTR = "TA_TYPE_PTR";
const char* const TarvAttribute::STR_TA_TYPE_NONE = "TA_TYPE_???";

// Delegates, so a default attribute starts as a nameless S32 with zero values and no text.
TarvAttribute::TarvAttribute() : TarvAttribute(Handle(), TA_TYPE_S32) {}

TarvAttribute::TarvAttribute(const Handle& name, TarvAttributeType type)
    : m_f32Value(0), m_s32Value(0), m_name(name), m_strValue(nullptr), m_type(type) {}

// Copies the text into a new string instead of sharing the pointer, since both destructors delete
// their own.
TarvAttribute::TarvAttribute(const TarvAttribute& other)
    : m_f32Value(other.m_f32Value),
      m_s32Value(other.m_s32Value),
      m_name(other.m_name),
      m_strValue(other.m_strValue != nullptr ? new std::string(other.m_strValue->c_str()) : nullptr),
      m_type(other.m_type) {}

TarvAttribute& TarvAttribute::operator=(const TarvAttribute& other) {
    copyFrom(other);
    return *this;
}

TarvAttribute::~TarvAttribute() { delete m_strValue; }

const char* TarvAttribute::getStringForType(TarvAttributeType type) {
    switch (type) {
        case TA_TYPE_S32: return STR_TA_TYPE_S32;
        case TA_TYPE_F32: return STR_TA_TYPE_F32;
        case TA_TYPE_BOOL: return STR_TA_TYPE_BOOL;
        case TA_TYPE_STR: return STR_TA_TYPE_STR;
        case TA_TYPE_PTR: return STR_TA_TYPE_PTR;
    }
    // Reached for any value outside the five enumerators, such as a type number read from a
    // record.
    return STR_TA_TYPE_NONE;
}

// ---- Records ----

void TarvAttribute::readFromFile(PackageFile* file, TarvAttribute& attribute) {
    if (file == nullptr) return;
    attribute.m_type = static_cast<TarvAttributeType>(PackageIO::read_s32(file));
    // strbuffer is not local to this call, so it is cleared before each read.
    strbuffer.clear();
    PackageIO::read_str(file, strbuffer);
    attribute.m_name = Handle(strbuffer);
    // Value fields follow the name; PTR and unknown types have none, so nothing more is read and
    // the next record starts right after the name.
    switch (attribute.m_type) {
        case TA_TYPE_S32:
            attribute.setValue(static_cast<int>(PackageIO::read_s32(file)));
            break;
        case TA_TYPE_F32:
            attribute.setValue(PackageIO::read_f32(file));
            break;
        case TA_TYPE_BOOL:
            // The cast selects the unsigned char setter, which stores the byte into the integer
            // value that getBOOLValue reads.
            attribute.setValue(static_cast<unsigned char>(PackageIO::read_bool(file)));
            break;
        case TA_TYPE_STR:
            strbuffer.clear();
            PackageIO::read_str(file, strbuffer);
            attribute.setValue(strbuffer.getCString());
            break;
        default:
            break;
    }
}

TarvAttribute* TarvAttribute::readFromFile(PackageFile* file) {
    if (file == nullptr) return nullptr;
    TarvAttribute* attribute = new TarvAttribute();
    readFromFile(file, *attribute);
    return attribute;
}

// ---- Setters ----

void TarvAttribute::setValue(unsigned char value) {
    onValueChanged();
    m_s32Value = value;
}

void TarvAttribute::setValue(float value) {
    onValueChanged();
    m_f32Value = value;
}

void TarvAttribute::setValue(int value) {
    onValueChanged();
    m_s32Value = value;
}

void TarvAttribute::setValue(const std::string& value) {
    onValueChanged();
    // The new copy is made before the old string is deleted, so passing this attribute's own text
    // as value still reads live memory.
    std::string* text = new std::string(value);
    delete m_strValue;
    m_strValue = text;
}

void TarvAttribute::setValue(const char* value) { setValue(std::string(value != nullptr ? value : "")); }

bool TarvAttribute::setValueAsString(const char* text) {
    switch (m_type) {
        case TA_TYPE_S32: {
            int value = 0;
            // On a failed parse no setter runs, so the hook is not called and the value stays;
            // "12abc" stores 12, while null fails.
            if (!stringToInteger(text, value)) return false;
            setValue(value);
            return true;
        }
        case TA_TYPE_F32: {
            float value = 0;
            if (!stringToFloat(text, value)) return false;
            setValue(value);
            return true;
        }
        case TA_TYPE_BOOL: {
            unsigned char value = 0;
            if (!stringToBoolean(text, value)) return false;
            setValue(value);
            return true;
        }
        case TA_TYPE_STR:
            setValue(text);
            return true;
        default:
            return false;
    }
}

void TarvAttribute::setFromAttribute(TarvAttribute* other) {
    if (other != nullptr) copyFrom(*other);
}

void TarvAttribute::copyFrom(const TarvAttribute& other) {
    if (&other == this) return;
    m_name = other.m_name;
    m_s32Value = other.m_s32Value;
    m_f32Value = other.m_f32Value;
    m_type = other.m_type;
    std::string* text = other.m_strValue != nullptr ? new std::string(other.m_strValue->c_str()) : nullptr;
    delete m_strValue;
    m_strValue = text;
}

}  // namespace velmar
