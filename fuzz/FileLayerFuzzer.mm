// Fuzzes the file layer's typed and engine-string reads against a plain model of the file.
//
// Input: byte 0 holds the number of operations (its low 5 bits, at most 31) and, in its top
// bit, whether the file is closed with the check-word test; then one byte per operation (low 4
// bits: the read; high 4 bits: its size or variant); the rest is the file's content. Every read
// is checked against what the model expects from the content: the value, the position, the
// sticky error flag and the text kept, in buffers of exactly the capacity given, so that a write
// past a buffer is caught by AddressSanitizer.
#import <Foundation/Foundation.h>
#include "FuzzSandbox.h"
#include "engine/io/tarv_file.h"
#include "engine/tarv_string_buffer.h"
#include <algorithm>
#include <cstring>
#include <vector>

using fuzzsupport::expect;

namespace {

const char* const FILE_NAME = "fuzz.bin";

using Model = fuzzsupport::FileModel;

// The file's state must match the model's after every operation.
void expectInStep(velmar::_tarv_file_t* file, const Model& model) {
    expect(velmar::tarv_file_eof(file) == model.error, "error flag differs from the model");
    expect(velmar::tarv_file_tell(file) == static_cast<long>(model.position), "position differs from the model");
}

void typedRead(velmar::_tarv_file_t* file, Model& model, int kind, int variant) {
    using namespace velmar;
    switch (kind) {
        case 0: {
            uint64_t want = model.read(1);
            uint8_t got = variant & 1 ? tarv_file_read_bool(file) : tarv_file_read_u8(file);
            expect(got == static_cast<uint8_t>(want), "u8 value");
            break;
        }
        case 1:
            expect(tarv_file_read_s8(file) == static_cast<int8_t>(model.read(1)), "s8 value");
            break;
        case 2:
            expect(tarv_file_read_u16(file) == static_cast<uint16_t>(model.read(2)), "u16 value");
            break;
        case 3:
            expect(tarv_file_read_s16(file) == static_cast<int16_t>(model.read(2)), "s16 value");
            break;
        case 4: {
            uint64_t want = model.read(4);
            uint32_t got = variant & 1 ? read_crc32(file) : tarv_file_read_u32(file);
            expect(got == static_cast<uint32_t>(want), "u32 value");
            break;
        }
        case 5:
            expect(tarv_file_read_s32(file) == static_cast<int32_t>(model.read(4)), "s32 value");
            break;
        case 6: {
            uint32_t want = static_cast<uint32_t>(model.read(4));
            float value = tarv_file_read_f32(file);
            uint32_t got;
            std::memcpy(&got, &value, sizeof got);
            expect(got == want, "f32 bits");
            break;
        }
        case 7:
            expect(tarv_file_read_s64(file) == static_cast<int64_t>(model.read(8)), "s64 value");
            break;
    }
}

// The units of one engine string as the model reads them: the count, then every unit.
std::vector<uint16_t> modelString(Model& model, int& count) {
    count = static_cast<uint16_t>(model.read(2));
    std::vector<uint16_t> units(count);  // once the flag is set, the rest read as 0
    for (int i = 0; i < count && !model.error; ++i) units[i] = static_cast<uint16_t>(model.read(2));
    return units;
}

void wideStringRead(velmar::_tarv_file_t* file, Model& model, int variant) {
    static const int CAPACITIES[] = {1, 2, 3, 4, 8, 64, 255, 4096};
    const int capacity = CAPACITIES[variant & 7];
    std::vector<wchar_t> buffer(capacity, L'#');
    int want;
    std::vector<uint16_t> units = modelString(model, want);
    expect(velmar::tarv_file_read_str(file, buffer.data(), capacity) == want, "wide string count");
    fuzzsupport::expectKeptText(buffer, capacity, want, units,
                                [](uint16_t unit) { return static_cast<wchar_t>(static_cast<int16_t>(unit)); });
}

void narrowStringRead(velmar::_tarv_file_t* file, Model& model, int variant) {
    static const int CAPACITIES[] = {0, 1, 2, 3, 8, 64, 256, 2048};
    const int capacity = CAPACITIES[variant & 7];
    // Exactly the capacity on the heap; a capacity of 0 gets a null buffer, which only consumes.
    char* buffer = capacity > 0 ? new char[capacity] : nullptr;
    int want;
    std::vector<uint16_t> units = modelString(model, want);
    expect(velmar::tarv_file_read_cstr(file, buffer, capacity) == want, "narrow string count");
    if (buffer != nullptr) fuzzsupport::expectKeptText(buffer, capacity, want, units, fuzzsupport::lowByte);
    delete[] buffer;
}

void bufferStringRead(velmar::_tarv_file_t* file, Model& model, int variant) {
    static const int SIZES[] = {1, 2, 3, 5, 16, 64, 300, 2048};
    velmar::StringBuffer buffer(SIZES[variant & 7]);
    buffer.appendCString("x");  // the read leaves the count alone
    int want;
    std::vector<uint16_t> units = modelString(model, want);
    expect(velmar::tarv_file_read_str(file, buffer) == want, "buffer string count");
    fuzzsupport::expectKeptText(buffer, buffer.getSize(), want, units, fuzzsupport::lowByte);
    expect(!buffer.hasOverflow(), "string read wrote past the buffer's guards");
    expect(buffer.getCharCount() == (buffer.getSize() > 1 ? 1 : 0), "string read changed the buffer's count");
}

void skipStringRead(velmar::_tarv_file_t* file, Model& model) {
    int want = static_cast<uint16_t>(model.read(2));
    for (int i = 0; i < 2 * want && !model.error; ++i) model.read(1);
    expect(velmar::tarv_file_skip_str(file) == 2u + 2u * want, "skipped string span");
}

void wholeFileRead(velmar::_tarv_file_t* file, Model& model, int variant) {
    if (variant & 8) {
        // Reads from the start whatever the flag; the position ends after what was read.
        const size_t capacity = static_cast<size_t>(variant & 7) * 9;
        std::vector<uint8_t> buffer(capacity + 1);
        const size_t want = std::min(model.size, capacity);
        expect(velmar::tarv_file_read_contents_of_file(file, buffer.data(), capacity) == want, "contents size");
        expect(std::equal(buffer.begin(), buffer.begin() + want, model.content), "contents bytes");
        model.position = want;
    } else {
        expect(velmar::tarv_file_size_in_bytes(file) == static_cast<long>(model.size), "file size");
        model.position = 0;
    }
}

// Up to n bytes: fewer is no error, none at all (n > 0) sets the flag.
void untypedRead(velmar::_tarv_file_t* file, Model& model, int variant) {
    const size_t n = static_cast<size_t>(variant) * 5;
    std::vector<uint8_t> buffer(n + 1);
    size_t want = 0;
    if (!model.error) {
        want = model.position < model.size ? std::min(n, model.size - model.position) : 0;
        if (n > 0 && want == 0) model.error = true;
        model.position += want;
    }
    const size_t got = velmar::tarv_file_read(file, buffer.data(), n);
    expect(got == want, "untyped read size");
    expect(std::equal(buffer.begin(), buffer.begin() + got, model.content + model.position - want), "untyped read bytes");
}

void run(velmar::_tarv_file_t* file, Model& model, uint8_t operation) {
    const int kind = operation & 0x0F;
    const int variant = operation >> 4;
    switch (kind) {
        case 8: untypedRead(file, model, variant); break;
        case 9: wideStringRead(file, model, variant); break;
        case 10: narrowStringRead(file, model, variant); break;
        case 11: bufferStringRead(file, model, variant); break;
        case 12: skipStringRead(file, model); break;
        case 13:
            for (int i = 0; i < variant; ++i) model.read(1);
            velmar::tarv_file_skip(file, variant);
            break;
        case 14: {
            // Positioning neither reads nor changes the flag; a place past the end reads nothing.
            const size_t place = static_cast<size_t>(variant) * 3;
            expect(velmar::tarv_file_seek(file, static_cast<int64_t>(place), 0) == 0, "seek failed");
            model.position = place;
            break;
        }
        case 15: wholeFileRead(file, model, variant); break;
        default: typedRead(file, model, kind, variant);
    }
    expectInStep(file, model);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::setUpSandbox();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const size_t operations = std::min<size_t>(data[0] & 0x1F, size - 1);
    const bool checkWordClose = (data[0] & 0x80) != 0;
    const uint8_t* program = data + 1;
    Model model = {data + 1 + operations, size - 1 - operations, 0, false};

    NSAutoreleasePool* pool = [[NSAutoreleasePool alloc] init];
    fuzzsupport::writeFile(fuzzsupport::inDocuments(FILE_NAME), model.content, model.size);
    velmar::_tarv_file_t* file = velmar::tarv_file_open(FILE_NAME, 0);
    expect(file != nullptr, "the input file did not open");
    for (size_t i = 0; i < operations; ++i) run(file, model, program[i]);
    if (checkWordClose) {
        // Sound exactly when a whole trailing FF FF FF FF follows and no read came short.
        const bool want = static_cast<uint32_t>(model.read(4)) == 0xFFFFFFFFu && !model.error;
        expect(velmar::tarv_file_close_crc32(file) == want, "check-word close");
    } else {
        velmar::tarv_file_close(file);
    }
    [pool drain];
    return 0;
}
