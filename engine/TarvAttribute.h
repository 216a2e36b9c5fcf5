// A named value of one of five types with a change hook that subclasses override. The typed
// setters store into their field whatever the attribute's type is and each getter reads its field;
// the type selects how the attribute is parsed from text and read from a record.
//
// Attribute record, little-endian, in a plain file or a package entry: signed 32-bit type, the
// name as an engine string (each unit's low byte kept), then the value by type: 0 signed 32-bit,
// 1 32-bit float, 2 one byte, 3 an engine string, 4 and any other type nothing.
#pragma once
#include <cstdint>
#include <string>

#include "engine/TarvHandle.h"

namespace velmar {

struct PackageFile;

class TarvAttribute {
public:
    enum TarvAttributeType : int32_t {
        TA_TYPE_S32 = 0,
        TA_TYPE_F32 = 1,
        TA_TYPE_BOOL = 2,
        TA_TYPE_STR = 3,
        TA_TYPE_PTR = 4,
    };
    static const char* const STR_TA_TYPE_S32;   // "TA_TYPE_S32"
    static const char* const STR_TA_TYPE_F32;   // "TA_TYPE_F32"
    static const char* const STR_TA_TYPE_BOOL;  // "TA_TYPE_BOOL"
    static const char* const STR_TA_TYPE_STR;   // "TA_TYPE_STR"
    static const char* const STR_TA_TYPE_PTR;   // "TA_TYPE_PTR"
    static const char* const STR_TA_TYPE_NONE;  // "TA_TYPE_???"

    TarvAttribute();                                             // S32, no name, values 0, no text
    TarvAttribute(const Handle& name, TarvAttributeType type);  // values 0, no text
    TarvAttribute(const TarvAttribute& other);                   // its own copy of the text
    TarvAttribute& operator=(const TarvAttribute& other);        // as setFromAttribute, without the hook

    static const char* getStringForType(TarvAttributeType type);  // STR_TA_TYPE_NONE beyond the five
    // Reads one record into the attribute; a null file leaves it unchanged. Fields missing at the
    // end of the file read as 0 or empty.
    static void readFromFile(PackageFile* file, TarvAttribute& attribute);
    static TarvAttribute* readFromFile(PackageFile* file);  // a new attribute (the caller's), or null for null

    // Each setter calls onValueChanged() while the previous value is still in place, then stores.
    void setValue(unsigned char value);       // into the integer value
    void setValue(float value);
    void setValue(int value);
    void setValue(const std::string& value);  // a copy as the text
    void setValue(const char* value);         // a copy as the text; null as the empty text
    // Parses the text by the attribute's type (S32, F32, BOOL) or stores it (STR); false, with no
    // hook and no change, when it does not parse and for PTR and other types.
    bool setValueAsString(const char* text);

    // Virtual calls in slot order; the destructor comes last, after the hook and the copy.
    virtual void onValueChanged() {}  // called by every setter before it stores; does nothing here
    // Copies name, type, both numbers and the text, without the hook; itself and null do nothing.
    virtual void setFromAttribute(TarvAttribute* other);
    virtual ~TarvAttribute();

    void* getPointerValue() const { return nullptr; }  // the pointer type has no storage
    uint8_t getBOOLValue() const { return static_cast<uint8_t>(m_s32Value); }  // the integer's low byte
    float getF32Value() const { return m_f32Value; }
    int getS32Value() const { return m_s32Value; }
    const char* getSTRValue() const { return m_strValue != nullptr ? m_strValue->c_str() : nullptr; }
    TarvAttributeType getAttributeType() const { return m_type; }
    const Handle& getAttributeName() const { return m_name; }

private:
    void copyFrom(const TarvAttribute& other);

    float m_f32Value;
    int32_t m_s32Value;
    Handle m_name;
    std::string* m_strValue;  // owned; null when none
    TarvAttributeType m_type;
};

}  // namespace velmar
