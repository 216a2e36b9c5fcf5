// Fuzzes the shape record reader: the input's first byte holds, in its low 3 bits, how many
// bytes of the file come before the first record, and in bit 3 whether a second record is read
// into the same shape after it; the rest is the file. Each record read is checked against a
// plain reading of the format (a short read fills zeros and stops all later reads; a count
// below 0, above 2^30 - 1 or beyond the bytes left is refused with nothing more read), bit for
// bit. The shapes
// are then mirrored and boxed, so that every vertex is touched and AddressSanitizer sees any
// read past the vertex array.
#import <Foundation/Foundation.h>
#include "FuzzSandbox.h"
#include "engine/io/tarv_file.h"
#include "engine/math/TarvShape.h"
#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

using fuzzsupport::expect;

namespace {

const char* const FILE_NAME = "shape.bin";

using Model = fuzzsupport::FileModel;

// What one record leaves in a shape that held type and radius before.
struct Expected {
    int32_t type;
    uint32_t radius;  // bits
    int32_t count;
    std::vector<uint32_t> verts;  // bits
};

Expected readRecord(Model& model, const Expected& before) {
    Expected e = before;
    e.count = 0;
    e.verts.clear();
    e.type = static_cast<int32_t>(model.read(4));
    if (e.type == 1) {
        e.radius = static_cast<uint32_t>(model.read(4));
        e.verts.push_back(static_cast<uint32_t>(model.read(4)));
        e.verts.push_back(static_cast<uint32_t>(model.read(4)));
        return e;
    }
    const int32_t n = static_cast<int32_t>(model.read(4));
    const size_t left = model.position < model.size ? model.size - model.position : 0;
    if (n <= 0 || n > INT32_MAX / 2 || 8 * static_cast<uint64_t>(n) > left) return e;
    e.count = n;
    for (int32_t i = 0; i < 2 * n; ++i) e.verts.push_back(static_cast<uint32_t>(model.read(4)));
    return e;
}

uint32_t bitsOf(float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

void expectShape(const velmar::Shape2D& shape, const Expected& e) {
    expect(shape.getGeometry2DType() == e.type, "type differs from the record");
    expect(bitsOf(shape.getRadius()) == e.radius, "radius differs from the record");
    expect(shape.getNumVerts() == static_cast<float>(e.count), "count differs from the record");
    expect((shape.getVerts() == nullptr) == e.verts.empty(), "vertices present or missing against the record");
    for (size_t i = 0; i < e.verts.size(); ++i) expect(bitsOf(shape.getVerts()[i]) == e.verts[i], "vertex bits");
}

// Mirrors the shape and boxes its vertices; the mirror must keep the count and negate the xs.
void exercise(const velmar::Shape2D& shape) {
    std::unique_ptr<velmar::Shape2D> mirrored(velmar::Shape2D::createReflection(&shape));
    const int32_t type = shape.getGeometry2DType();
    expect((mirrored != nullptr) == (type == 0 || (type == 1 && shape.getVerts() != nullptr)), "reflection made or not");
    if (type == 0 && mirrored) {
        const int n = static_cast<int>(mirrored->getNumVerts());
        expect(n == static_cast<int>(shape.getNumVerts()), "reflection count");
        for (int i = 0; i < n; ++i) {
            expect(bitsOf(mirrored->getVerts()[2 * i]) == bitsOf(-shape.getVerts()[2 * (n - 1 - i)]), "mirrored x");
        }
        velmar::PrimitiveShape2D polygon(shape.getVerts(), n);
        const velmar::Rect box = polygon.getAABB();
        if (n > 0) polygon.containsPoint(box.x, box.y);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::setUpSandbox();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const unsigned int skipped = data[0] & 0x07;
    const bool twoRecords = (data[0] & 0x08) != 0;
    Model model = {data + 1, size - 1, 0, false};

    NSAutoreleasePool* pool = [[NSAutoreleasePool alloc] init];
    fuzzsupport::writeFile(fuzzsupport::inDocuments(FILE_NAME), model.content, model.size);
    velmar::_tarv_file_t* file = velmar::tarv_file_open(FILE_NAME, 0);
    expect(file != nullptr, "the input file did not open");
    velmar::tarv_file_skip(file, skipped);
    for (unsigned int i = 0; i < skipped && !model.error; ++i) {
        if (model.position < model.size) {
            ++model.position;
        } else {
            model.error = true;
        }
    }

    velmar::Shape2D shape;
    Expected expected = {0, bitsOf(-1.0f), 0, {}};
    for (int record = 0; record < (twoRecords ? 2 : 1); ++record) {
        shape.customLoad(file);
        expected = readRecord(model, expected);
        expectShape(shape, expected);
        expect(velmar::tarv_file_tell(file) == static_cast<long>(model.position), "position differs from the model");
        expect(velmar::tarv_file_eof(file) == model.error, "error flag differs from the model");
        exercise(shape);
    }
    velmar::tarv_file_close(file);
    [pool drain];
    return 0;
}
