// Fuzzes the resource package reader: the header and table of a package file and the reading of
// its entries through the package layer, against a plain model of the format.
//
// Input: byte 0 holds the number of operations (its low 5 bits); then one byte per operation
// (low 4 bits: the operation; bit 4: which of two open files; high 3 bits: its variant); the rest
// is the package file. The model parses the file on its own: which of a few fixed paths an entry
// serves, and with which bytes. Every open must agree with it, and every read, seek and end state
// must match the model of the open entry, with two files sharing the package's one handle.
#import <Foundation/Foundation.h>
#include "FuzzSandbox.h"
#include "engine/io/PackageIO.h"
#include "engine/io/PackageManager.h"
#include "engine/tarv_string_buffer.h"
#include <algorithm>
#include <cstring>
#include <vector>

using fuzzsupport::expect;
using velmar::PackageFile;
using velmar::PackageIO;

namespace {

const char* const PACKAGE_NAME = "fuzz.pak";
// Looked up in every input; the seeds hold entries under their hashes.
const char* const PATHS[] = {"a", "data/b.bin", "/data/b.bin", "c"};

int32_t pathHash(const char* path) {
    uint32_t hash = 0;
    for (; *path != '\0'; ++path) hash = hash * 31 + static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(*path)));
    return static_cast<int32_t>(hash);
}

uint64_t littleEndian(const uint8_t* data, size_t size, int64_t at, size_t width) {
    uint64_t value = 0;
    for (size_t i = 0; i < width; ++i)
        if (at + static_cast<int64_t>(i) < static_cast<int64_t>(size)) value |= static_cast<uint64_t>(data[at + i]) << (8 * i);
    return value;
}

// Where the package keeps the entry of a hash: the content's absolute start and size, or none.
struct Located {
    bool found;
    int64_t start;
    int64_t size;
};

Located locate(const uint8_t* data, size_t size, int32_t hash) {
    const int64_t fileSize = static_cast<int64_t>(size);
    const int64_t declared = static_cast<int32_t>(littleEndian(data, size, 4, 4));
    const int64_t count = std::min(declared, std::max<int64_t>(0, (fileSize - 8) / 12));
    const int64_t dataStart = size < 8 ? fileSize : 8 + 12 * std::max<int64_t>(0, count);
    for (int64_t k = 0; k < count; ++k) {
        if (static_cast<int32_t>(littleEndian(data, size, 8 + 12 * k, 4)) != hash) continue;
        // The first entry of a hash is the only one; it serves only when it lies inside the file.
        const int64_t offset = static_cast<int32_t>(littleEndian(data, size, 12 + 12 * k, 4));
        const int64_t record = dataStart + offset;
        if (record < 0 || record > fileSize - 8) return {false, 0, 0};
        const int64_t body = static_cast<int64_t>(littleEndian(data, size, record, 8));
        if (body < 0 || body > fileSize - record - 8) return {false, 0, 0};
        return {true, record + 8, body};
    }
    return {false, 0, 0};
}

// One open entry as a reader should see it.
struct Model {
    PackageFile* file = nullptr;
    const uint8_t* content = nullptr;
    int64_t start = 0;
    uint64_t size = 0;
    uint64_t position = 0;  // from the entry's start
    bool atEnd = false;

    uint64_t read(uint8_t* out, uint64_t n) {
        if (atEnd) return 0;
        const uint64_t remaining = position < size ? size - position : 0;
        const uint64_t got = std::min(n, remaining);
        if (out != nullptr) std::memcpy(out, content + start + position, got);
        if (got < n) atEnd = true;
        if (got > 0) {
            position += got;
            if (position >= size) atEnd = true;
        }
        return got;
    }
    uint64_t value(size_t width) {
        uint8_t bytes[8] = {};
        read(bytes, width);
        return littleEndian(bytes, 8, 0, width);
    }
    std::vector<uint16_t> units(int& count) {
        count = static_cast<uint16_t>(value(2));
        std::vector<uint16_t> all(count);
        for (int i = 0; i < count; ++i) all[i] = static_cast<uint16_t>(value(2));
        return all;
    }
    int seek(int64_t offset, int origin) {
        uint64_t target = size;
        if (origin != 2) {
            const uint64_t base = origin == 0 ? 0 : position;
            if (offset < 0 && static_cast<uint64_t>(-offset) > base) return 1;
            target = base + static_cast<uint64_t>(offset);
        }
        position = target;
        return target > size ? 3 : 0;
    }
};

void typedRead(Model& m, int kind, int variant) {
    PackageFile* f = m.file;
    switch (kind) {
        case 2:
            if (variant & 1) expect(PackageIO::read_s8(f) == static_cast<int8_t>(m.value(1)), "s8");
            else expect(PackageIO::read_u8(f) == static_cast<uint8_t>(m.value(1)), "u8");
            break;
        case 3:
            if (variant & 1) expect(PackageIO::read_s16(f) == static_cast<int16_t>(m.value(2)), "s16");
            else expect(PackageIO::read_u16(f) == static_cast<uint16_t>(m.value(2)), "u16");
            break;
        case 4:
            if (variant & 1) expect(PackageIO::read_s32(f) == static_cast<int32_t>(m.value(4)), "s32");
            else expect(PackageIO::read_u32(f) == static_cast<uint32_t>(m.value(4)), "u32");
            break;
        case 5:
            if (variant & 1) expect(PackageIO::read_s64(f) == static_cast<int64_t>(m.value(8)), "s64");
            else expect(PackageIO::read_u64(f) == m.value(8), "u64");
            break;
    }
}

void stringRead(Model& m, int kind, int variant) {
    int want;
    const std::vector<uint16_t> units = m.units(want);
    if (kind == 6) {
        static const int CAPACITIES[] = {0, 1, 2, 3, 5, 8, 64, 300};
        const int capacity = CAPACITIES[variant];
        char* text = capacity > 0 ? new char[capacity] : nullptr;
        expect(PackageIO::read_cstr(m.file, text, capacity) == want, "narrow count");
        if (text != nullptr) fuzzsupport::expectKeptText(text, capacity, want, units, fuzzsupport::lowByte);
        delete[] text;
    } else if (kind == 7) {
        static const int SIZES[] = {1, 2, 3, 5, 16, 64, 300, 2048};
        velmar::StringBuffer buffer(SIZES[variant]);
        expect(PackageIO::read_str(m.file, buffer) == want, "buffer count");
        fuzzsupport::expectKeptText(buffer, buffer.getSize(), want, units, fuzzsupport::lowByte);
        expect(!buffer.hasOverflow(), "string read wrote past the buffer's guards");
    } else {
        static const uint64_t CAPACITIES[] = {0, 1, 2, 3, 5, 8, 64, 300};
        const uint64_t capacity = CAPACITIES[variant];
        std::vector<wchar_t> units32(std::max<uint64_t>(capacity, 1), L'#');
        const uint64_t stored = capacity == 0 ? 0 : std::min<uint64_t>(want, capacity - 1);
        expect(PackageIO::read_str(m.file, units32.data(), capacity) == stored, "wide count");
        for (uint64_t i = 0; i < stored; ++i)
            expect(units32[i] == static_cast<wchar_t>(static_cast<int16_t>(units[i])), "wide unit not sign-extended");
        expect(capacity == 0 ? units32[0] == L'#' : units32[stored] == L'\0', "wide terminator");
    }
}

struct Run {
    const uint8_t* package;
    size_t packageSize;
    Model slots[2];

    void open(Model& m, int variant) {
        close(m);
        const char* path = PATHS[variant & 3];
        const char* stripped = path;
        while (*stripped == '/') ++stripped;
        const Located where = locate(package, packageSize, pathHash(stripped));
        PackageFile* file = variant & 4 ? PackageIO::openPackageFile(path) : PackageIO::open(path);
        expect((file != nullptr) == where.found, "open disagrees with the table");
        if (file == nullptr) return;
        expect(static_cast<int64_t>(file->start) == where.start, "entry start");
        m.file = file;
        m.content = package;
        m.start = where.start;
        m.size = static_cast<uint64_t>(where.size);
    }

    void close(Model& m) {
        PackageIO::close(m.file);
        m = Model();
    }

    void step(uint8_t operation) {
        const int kind = operation & 0x0F;
        Model& m = slots[(operation >> 4) & 1];
        const int variant = operation >> 5;
        if (kind == 0) {
            open(m, variant);
            return;
        }
        if (kind == 13) {
            // The file is unchanged: every open file starts over in the same entry.
            velmar::PackageManager::getInstance()->refreshPackages();
            for (Model& slot : slots) {
                slot.position = 0;
                slot.atEnd = false;
            }
            return;
        }
        if (m.file == nullptr) return;
        switch (kind) {
            case 1:
            case 14:
            case 15: {
                const uint64_t n = static_cast<uint64_t>(variant) * (kind == 1 ? 3 : 17);
                std::vector<uint8_t> got(n + 1), want(n + 1);
                const uint64_t wanted = m.read(want.data(), n);
                expect(PackageIO::read(m.file, got.data(), n) == wanted, "read size");
                expect(std::equal(got.begin(), got.begin() + wanted, want.begin()), "read bytes");
                break;
            }
            case 6:
            case 7:
            case 8: stringRead(m, kind, variant); break;
            case 9: {
                const int count = static_cast<uint16_t>(m.value(2));
                expect(PackageIO::skip_str(m.file) == m.seek(2 * count, 1), "skipped string");
                break;
            }
            case 10: {
                static const int64_t OFFSETS[] = {0, 1, -1, 5, -5, 100, 3, -3};
                const int origin = variant % 3;
                expect(PackageIO::seek(m.file, OFFSETS[variant], origin) == m.seek(OFFSETS[variant], origin), "seek");
                break;
            }
            case 11: {
                const uint32_t want = static_cast<uint32_t>(m.value(4));
                const float value = PackageIO::read_f32(m.file);
                uint32_t got;
                std::memcpy(&got, &value, sizeof got);
                expect(got == want, "f32 bits");
                break;
            }
            case 12: close(m); return;
            default: typedRead(m, kind, variant);
        }
        expect(PackageIO::tell(m.file) == m.start + static_cast<int64_t>(m.position), "position");
        expect(PackageIO::size(m.file) == static_cast<int64_t>(m.size), "size");
        expect(PackageIO::eof(m.file) == m.atEnd, "end flag");
    }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::setUpSandbox();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const size_t operations = std::min<size_t>(data[0] & 0x1F, size - 1);
    Run run = {data + 1 + operations, size - 1 - operations, {}};

    NSAutoreleasePool* pool = [[NSAutoreleasePool alloc] init];
    fuzzsupport::writeFile(fuzzsupport::inDocuments(PACKAGE_NAME), run.package, run.packageSize);
    velmar::PackageManager* manager = velmar::PackageManager::getInstance();
    int id = -1;
    expect(manager->openPackage(PACKAGE_NAME, &id), "the package did not open");
    for (size_t i = 0; i < operations; ++i) run.step(data[1 + i]);
    for (Model& slot : run.slots) run.close(slot);
    expect(manager->closePackage(&id) && manager->getPackageWithId(id) == nullptr, "the package did not close");
    [pool drain];
    return 0;
}
