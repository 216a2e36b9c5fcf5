// Fuzzes the attribute record reader, from a plain file and from a package entry holding the
// same bytes, against a plain model of the record.
//
// Input: the bytes of a file of attribute records. Records are read one after another until the
// bytes run out (fields missing at the end read as 0 or empty); each must give the type, name
// and value that the model reads from the bytes.
#import <Foundation/Foundation.h>
#include "FuzzSandbox.h"
#include "engine/TarvAttribute.h"
#include "engine/io/PackageIO.h"
#include "engine/io/PackageManager.h"
#include <cstring>
#include <memory>
#include <string>
#include <vector>

using fuzzsupport::expect;
using velmar::PackageIO;
using velmar::TarvAttribute;

namespace {

const char* const RECORDS_NAME = "records.bin";
const char* const PACKAGE_NAME = "records.pak";
const char* const ENTRY_PATH = "records";
const size_t MAX_RECORDS = 64;
const int NAME_CAPACITY = 2047;  // the characters the shared scratch text holds

// The bytes as the reader sees them: zeros past the end.
struct Model {
    const uint8_t* data;
    size_t size;
    size_t position;

    uint64_t value(size_t width) {
        uint64_t result = 0;
        for (size_t i = 0; i < width; ++i, ++position)
            if (position < size) result |= static_cast<uint64_t>(data[position]) << (8 * i);
        return result;
    }
    std::string text() {
        const int count = static_cast<uint16_t>(value(2));
        std::string kept;
        for (int i = 0; i < count; ++i) {
            const char c = static_cast<char>(value(2) & 0xFF);
            if (i < NAME_CAPACITY) kept += c;
        }
        return kept.substr(0, std::strlen(kept.c_str()));
    }
};

uint32_t bitsOf(float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// A package of one entry holding the bytes.
std::vector<uint8_t> packageOf(const uint8_t* data, size_t size) {
    std::vector<uint8_t> out;
    auto put = [&out](uint64_t v, int width) {
        for (int i = 0; i < width; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    uint32_t hash = 0;
    for (const char* c = ENTRY_PATH; *c != '\0'; ++c) hash = hash * 31 + static_cast<uint32_t>(*c);
    put(0, 4);
    put(1, 4);
    put(hash, 4);
    put(0, 8);
    put(size, 8);
    out.insert(out.end(), data, data + size);
    return out;
}

void readAll(velmar::PackageFile* file, const uint8_t* data, size_t size) {
    expect(file != nullptr, "the records did not open");
    Model model = {data, size, 0};
    TarvAttribute attribute;
    for (size_t record = 0; record < MAX_RECORDS && model.position < size; ++record) {
        const int32_t type = static_cast<int32_t>(model.value(4));
        const std::string name = model.text();
        const int32_t s32Before = attribute.getS32Value();
        const float f32Before = attribute.getF32Value();
        TarvAttribute::readFromFile(file, attribute);
        expect(attribute.getAttributeType() == type, "type");
        expect(name == attribute.getAttributeName().lookup(), "name");
        switch (type) {
            case 0: expect(attribute.getS32Value() == static_cast<int32_t>(model.value(4)), "S32 value"); break;
            case 1: expect(bitsOf(attribute.getF32Value()) == static_cast<uint32_t>(model.value(4)), "F32 value"); break;
            case 2: expect(attribute.getS32Value() == static_cast<int32_t>(model.value(1)), "BOOL value"); break;
            case 3: expect(model.text() == attribute.getSTRValue(), "STR value"); break;
            default:
                expect(attribute.getS32Value() == s32Before && bitsOf(attribute.getF32Value()) == bitsOf(f32Before),
                       "a value changed for a type without one");
        }
    }
    PackageIO::close(file);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::setUpSandbox();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    NSAutoreleasePool* pool = [[NSAutoreleasePool alloc] init];
    fuzzsupport::writeFile(fuzzsupport::inDocuments(RECORDS_NAME), data, size);
    readAll(PackageIO::open(RECORDS_NAME), data, size);

    const std::vector<uint8_t> package = packageOf(data, size);
    fuzzsupport::writeFile(fuzzsupport::inDocuments(PACKAGE_NAME), package.data(), package.size());
    velmar::PackageManager* manager = velmar::PackageManager::getInstance();
    int id = -1;
    expect(manager->openPackage(PACKAGE_NAME, &id), "the package did not open");
    readAll(PackageIO::openPackageFile(ENTRY_PATH), data, size);
    manager->closePackage(&id);
    [pool drain];
    return 0;
}
