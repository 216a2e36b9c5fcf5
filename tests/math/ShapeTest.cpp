/*
 * Builds shape records byte by byte, writes them to a file and reads them back through the file
 * layer's open, tell and read calls into Shape2D. A record is an i32 type; type 1 (circle) is
 * followed by an f32 radius and f32 centre x and y, and any other type by an i32 count and that
 * many f32 pairs. The damaged cases fix what survives a short file or an impossible count, and
 * that a refused count reads nothing after it. Further tests cover constructors, reflections and
 * PrimitiveShape2D's boxes and point tests.
 */
#include "engine/io/tarv_file.h"
#include "engine/math/TarvShape.h"
#include "support/ByteWriter.h"
#include "support/TestFolders.h"
#include <gtest/gtest.h>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

using namespace velmar;
using testsupport::ByteWriter;

namespace {

// Shape records written byte by byte into a temporary save root, read back through the file layer.
class ShapeTest : public testing::Test {
protected:
    // Records the file layer's root paths before tarv_file_init so TearDown can restore them for
    // later tests.
    void SetUp() override {
        m_savedRoot = tarv_ios_save_path;
        m_bundleRoot = tarv_ios_bundle_path;
        tarv_file_init();
    }
    // Closes the last opened file before restoring the roots.
    void TearDown() override {
        tarv_file_close(m_file);
        tarv_ios_save_path = m_savedRoot;
        tarv_ios_bundle_path = m_bundleRoot;
    }

    // The record's file, opened for reading (closed by the fixture); a larger size extends it with
    // zero bytes, as a sparse file that costs no disk.
    _tarv_file_t* open(const ByteWriter& bytes, uintmax_t size = 0) {
        // Only one record file is open at a time; the previous one is closed before it is
        // rewritten.
        tarv_file_close(m_file);
        const std::string path = m_folders.documents() + "/shape.bin";
        bytes.writeTo(path);
        if (size > bytes.size()) std::filesystem::resize_file(path, size);
        // The file is opened by name relative to the file layer's root, into which the record was
        // written under documents().
        m_file = tarv_file_open("shape.bin", 0);
        EXPECT_NE(nullptr, m_file);
        return m_file;
    }

private:
    testsupport::TestFolders m_folders;
    std::string m_savedRoot, m_bundleRoot;
    // The single file the fixture owns; open() replaces it and TearDown closes it.
    _tarv_file_t* m_file = nullptr;
};

// Copies 2 * getNumVerts() floats; the count is returned as a float and cast to int.
template <class Shape>
std::vector<float> vertices(const Shape& shape) {
    const int n = static_cast<int>(shape.getNumVerts());
    return shape.getVerts() ? std::vector<float>(shape.getVerts(), shape.getVerts() + 2 * n) : std::vector<float>();
}

// Equal including the sign of zero.
void expectBits(const std::vector<float>& want, const std::vector<float>& got) {
    // Stops on a size mismatch before the loop indexes past the shorter vector.
    ASSERT_EQ(want.size(), got.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(want[i], got[i]) << i;
        EXPECT_EQ(std::signbit(want[i]), std::signbit(got[i])) << i;
    }
}

TEST_F(ShapeTest, CircleRecord) {
    Shape2D shape;
    // The trailing byte 0xAB marks the end of the record.
    _tarv_file_t* file = open(ByteWriter().i32(1).f32(2.5f).f32(10.0f).f32(20.0f).u8(0xAB));
    shape.customLoad(file);
    EXPECT_EQ(1, shape.getGeometry2DType());
    EXPECT_EQ(2.5f, shape.getRadius());
    // A loaded circle reports 0 vertices yet keeps its centre in the vertex array.
    EXPECT_EQ(0.0f, shape.getNumVerts());
    ASSERT_NE(nullptr, shape.getVerts());
    EXPECT_EQ(10.0f, shape.getVerts()[0]);
    EXPECT_EQ(20.0f, shape.getVerts()[1]);
    EXPECT_EQ(0xAB, tarv_file_read_u8(file)) << "one record read, no more";

    // Unlike a loaded circle, the constructed one reports 1 vertex.
    Shape2D built(2.5f, 10, 20);
    EXPECT_EQ(1, built.getGeometry2DType());
    EXPECT_EQ(1.0f, built.getNumVerts());
    EXPECT_EQ(2.5f, built.getRadius());
    expectBits({10, 20}, vertices(built));
}

TEST_F(ShapeTest, PolygonRecords) {
    // Any type other than 1, including 7 and -4, is read as a polygon.
    const struct { ByteWriter bytes; int type; std::vector<float> verts; } cases[] = {
        {ByteWriter().i32(0).i32(3).f32(0).f32(0).f32(1).f32(0).f32(0).f32(1), 0, {0, 0, 1, 0, 0, 1}},
        {ByteWriter().i32(7).i32(0), 7, {}},
        {ByteWriter().i32(-4).i32(1).f32(-1.5f).f32(8), -4, {-1.5f, 8}},
    };
    for (const auto& test : cases) {
        Shape2D shape;
        shape.customLoad(open(test.bytes));
        EXPECT_EQ(test.type, shape.getGeometry2DType());
        // Loaded polygons keep the radius at -1, while the polygon constructor sets it to 0.
        EXPECT_EQ(-1.0f, shape.getRadius());
        EXPECT_EQ(static_cast<float>(test.verts.size() / 2), shape.getNumVerts());
        expectBits(test.verts, vertices(shape));
        // A count of 0 allocates nothing.
        if (test.verts.empty()) EXPECT_EQ(nullptr, shape.getVerts());
    }
}

TEST_F(ShapeTest, DamagedRecordsReadNoFurtherThanTheFile) {
    const ByteWriter triangle = ByteWriter().i32(0).i32(3).f32(1).f32(2).f32(3).f32(4).f32(5).f32(6);
    // "count beyond" has 3 pairs, which need 24 bytes, but only 20 follow, so it is refused.
    // truncated(6) leaves the type and half the count, and truncated(2) half the type, which stays
    // 0. "circle cut short" reads radius 3 and x 4, but y has one byte and reads as 0.
    const struct { const char* what; ByteWriter bytes; int type; float radius; std::vector<float> verts; } cases[] = {
        {"count below 0", ByteWriter().i32(0).i32(-1).f32(1).f32(2), 0, -1, {}},
        {"count beyond the bytes left", ByteWriter().i32(0).i32(3).f32(1).f32(2).f32(3).f32(4).f32(5), 0, -1, {}},
        {"count far beyond", ByteWriter().i32(0).i32(0x7FFFFFFF).f32(1).f32(2), 0, -1, {}},
        {"count cut short", ByteWriter().bytes(triangle.truncated(6)), 0, -1, {}},
        {"type cut short", ByteWriter().bytes(triangle.truncated(2)), 0, -1, {}},
        {"empty file", ByteWriter(), 0, -1, {}},
        {"circle cut short", ByteWriter().i32(1).f32(3).f32(4).u8(0), 1, 3, {4, 0}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        Shape2D shape;
        _tarv_file_t* file = open(test.bytes);
        const long start = tarv_file_tell(file);
        shape.customLoad(file);
        EXPECT_EQ(test.type, shape.getGeometry2DType());
        EXPECT_EQ(test.radius, shape.getRadius());
        // Skipped for circles, whose count is 0 even though a centre is stored.
        if (test.type != 1) EXPECT_EQ(static_cast<float>(test.verts.size() / 2), shape.getNumVerts());
        // Copies only as many floats as expected, since a circle's count does not describe its
        // centre.
        std::vector<float> got = shape.getVerts() ? std::vector<float>(shape.getVerts(), shape.getVerts() + test.verts.size())
                                                  : std::vector<float>();
        expectBits(test.verts, got);
        // Loading never moves the file position backward.
        EXPECT_GE(tarv_file_tell(file), start);
    }
    // A rejected count reads nothing more: the bytes after it are still there.
    Shape2D shape;
    // A count of 2 needs 16 bytes but only 12 follow, so the position stays at 8, just past the
    // type and count.
    _tarv_file_t* file = open(ByteWriter().i32(0).i32(2).f32(9).f32(9).f32(9));
    shape.customLoad(file);
    EXPECT_EQ(8, tarv_file_tell(file));
    EXPECT_EQ(9.0f, tarv_file_read_f32(file));
}

// A count whose 2n coordinates an int cannot index is refused, however many bytes follow it.
TEST_F(ShapeTest, CountBeyondTheVertexArrayIsRefusedWhateverFollows) {
    for (int32_t n : {1 << 30, 0x7FFFFFFF}) {
        SCOPED_TRACE(n);
        Shape2D shape;
        // 1 << 30 pairs give 2^31 coordinates, one beyond INT_MAX. The file is extended so that
        // every byte the count promises is present.
        _tarv_file_t* file = open(ByteWriter().i32(0).i32(n).f32(9), 8 + 8 * static_cast<uintmax_t>(n));
        shape.customLoad(file);
        EXPECT_EQ(0, shape.getGeometry2DType());
        EXPECT_EQ(0.0f, shape.getNumVerts());
        EXPECT_EQ(nullptr, shape.getVerts());
        EXPECT_EQ(8, tarv_file_tell(file)) << "nothing read after the count";
        EXPECT_EQ(9.0f, tarv_file_read_f32(file));
    }
}

TEST_F(ShapeTest, RecordAfterOtherDataAndReload) {
    Shape2D shape;
    _tarv_file_t* file = open(ByteWriter().u32(0xDEADBEEF).i32(0).i32(2).f32(1).f32(2).f32(3).f32(4)
                                  .i32(1).f32(6).f32(7).f32(8));
    // Consumes the leading word, so the record begins at offset 4.
    tarv_file_read_u32(file);
    shape.customLoad(file);  // the count is checked against what follows the current position
    expectBits({1, 2, 3, 4}, vertices(shape));
    shape.customLoad(file);  // the old vertices are released
    EXPECT_EQ(1, shape.getGeometry2DType());
    EXPECT_EQ(6.0f, shape.getRadius());
    EXPECT_EQ(0.0f, shape.getNumVerts());
    EXPECT_EQ(7.0f, shape.getVerts()[0]);

    // Releases the vertices but keeps the type and radius.
    shape.customUnload();
    EXPECT_EQ(nullptr, shape.getVerts());
    EXPECT_EQ(0.0f, shape.getNumVerts());
    EXPECT_EQ(1, shape.getGeometry2DType());
    EXPECT_EQ(6.0f, shape.getRadius());
    // A null file leaves the shape as it was.
    shape.customLoad(nullptr);
    EXPECT_EQ(1, shape.getGeometry2DType());
}

// A shape owns its vertices: a copy would release them twice.
static_assert(!std::is_copy_constructible<Shape2D>::value && !std::is_copy_assignable<Shape2D>::value, "");
static_assert(!std::is_copy_constructible<PrimitiveShape2D>::value && !std::is_copy_assignable<PrimitiveShape2D>::value,
              "");

TEST(Shape2DTest, NamesAndConstruction) {
    Shape2D empty;
    // getTypeString returns the repository name, not RESOURCE_TYPE_STRING.
    EXPECT_STREQ("GeometryData", empty.getTypeString());
    EXPECT_STREQ("Shape2D", Shape2D::RESOURCE_TYPE_STRING);
    EXPECT_STREQ("GeometryData", Shape2D::DEFAULT_REPOSITORY_NAME);
    EXPECT_EQ(-1.0f, empty.getRadius());
    EXPECT_EQ(0, empty.getGeometry2DType());
    EXPECT_EQ(nullptr, empty.getVerts());

    const float square[] = {0, 0, 1, 0, 1, 1, 0, 1};
    Shape2D polygon(square, 4);
    EXPECT_EQ(0.0f, polygon.getRadius());
    EXPECT_EQ(4.0f, polygon.getNumVerts());
    // The constructor allocates its own array instead of keeping the caller's.
    EXPECT_NE(square, polygon.getVerts()) << "a copy";
    // A count of 0 or less, or a null array, leaves the shape empty.
    for (int n : {0, -3}) {
        Shape2D none(square, n);
        EXPECT_EQ(0.0f, none.getNumVerts());
        EXPECT_EQ(nullptr, none.getVerts());
    }
    Shape2D none(nullptr, 4);
    EXPECT_EQ(0.0f, none.getNumVerts());
    EXPECT_EQ(nullptr, none.getVerts());
}

TEST(Shape2DTest, Reflections) {
    const float square[] = {0, 0, 1, 0, 1, 1, 0, 1};
    const float triangle[] = {0, 0, 2, 0, 0, 1};
    // Reflection negates each x and reverses the vertex order. The square (0,0),(1,0),(1,1),(0,1)
    // reversed and mirrored gives (-0,1),(-1,1),(-1,0),(-0,0); negating 0 yields -0, which
    // expectBits checks.
    const struct { const float* verts; int n; std::vector<float> want; } cases[] = {
        {square, 4, {-0.0f, 1, -1, 1, -1, 0, -0.0f, 0}},
        {triangle, 3, {-0.0f, 1, -2, 0, -0.0f, 0}},
        {nullptr, 0, {}},
    };
    for (const auto& test : cases) {
        Shape2D source(test.verts, test.n);
        // The returned shape is owned by the caller and is freed here through unique_ptr.
        std::unique_ptr<Shape2D> reflected(Shape2D::createReflection(&source));
        ASSERT_NE(nullptr, reflected);
        EXPECT_EQ(0, reflected->getGeometry2DType());
        EXPECT_EQ(0.0f, reflected->getRadius());
        expectBits(test.want, vertices(*reflected));
        PrimitiveShape2D primitive(test.verts, test.n);
        std::unique_ptr<PrimitiveShape2D> reflectedPrimitive(PrimitiveShape2D::createReflection(&primitive));
        ASSERT_NE(nullptr, reflectedPrimitive);
        expectBits(test.want, vertices(*reflectedPrimitive));
    }

    // A circle keeps its centre, type and radius when reflected.
    Shape2D circle(2, 5, 5);
    std::unique_ptr<Shape2D> mirrored(Shape2D::createReflection(&circle));
    ASSERT_NE(nullptr, mirrored);
    EXPECT_EQ(1, mirrored->getGeometry2DType());
    EXPECT_EQ(2.0f, mirrored->getRadius());
    expectBits({5, 5}, vertices(*mirrored));

    EXPECT_EQ(nullptr, Shape2D::createReflection(nullptr));
    circle.customUnload();
    // Once its vertices are released, a circle has no centre to copy and reflection returns null.
    EXPECT_EQ(nullptr, Shape2D::createReflection(&circle)) << "a circle without its center";

    PrimitiveShape2D rectangle(1, 2, 3, 4);
    // A rectangle primitive cannot be reflected.
    EXPECT_EQ(nullptr, PrimitiveShape2D::createReflection(&rectangle));
    EXPECT_EQ(nullptr, PrimitiveShape2D::createReflection(nullptr));
    PrimitiveShape2D primitiveCircle(2, 5, 5);
    std::unique_ptr<PrimitiveShape2D> mirroredPrimitive(PrimitiveShape2D::createReflection(&primitiveCircle));
    ASSERT_NE(nullptr, mirroredPrimitive);
    EXPECT_EQ(1, mirroredPrimitive->getGeometry2DType());
    // The reflected primitive circle has a width and height of -1.
    EXPECT_EQ(-1.0f, mirroredPrimitive->getWidth());
    EXPECT_EQ(-1.0f, mirroredPrimitive->getHeight());
    expectBits({5, 5}, vertices(*mirroredPrimitive));
}

TEST(PrimitiveShape2DTest, FieldsOfEachKind) {
    const float verts[] = {1, 2, 3, 4};
    // Default shapes use -1 for an unused radius, width and height. Circles and rectangles report
    // 1 vertex, and polygons report their count, clamped at 0 when negative.
    const struct { PrimitiveShape2D* shape; int type; float radius, width, height, count; } cases[] = {
        {new PrimitiveShape2D(), 0, -1, -1, -1, 0},
        {new PrimitiveShape2D(2, 10, 10), 1, 2, -1, -1, 1},
        {new PrimitiveShape2D(1, 2, 3, 4), 2, -1, 3, 4, 1},
        {new PrimitiveShape2D(verts, 2), 0, 0, -1, -1, 2},
        {new PrimitiveShape2D(verts, -1), 0, 0, -1, -1, 0},
    };
    for (const auto& test : cases) {
        // Takes ownership of each new so every case is freed.
        std::unique_ptr<PrimitiveShape2D> shape(test.shape);
        EXPECT_EQ(test.type, shape->getGeometry2DType());
        EXPECT_EQ(test.radius, shape->getRadius());
        EXPECT_EQ(test.width, shape->getWidth());
        EXPECT_EQ(test.height, shape->getHeight());
        EXPECT_EQ(test.count, shape->getNumVerts());
    }
}

TEST(PrimitiveShape2DTest, BoxesAndPointTests) {
    PrimitiveShape2D rectangle(1, 2, 3, 4);
    // The box is x, y, width, height; the rectangle contains both its corners (1, 2) and (1 + 3, 2
    // + 4).
    EXPECT_TRUE(rectangle.getAABB().equals(1, 2, 3, 4));
    EXPECT_TRUE(rectangle.containsPoint(4, 6));
    EXPECT_TRUE(rectangle.containsPoint(1, 2));
    EXPECT_FALSE(rectangle.containsPoint(4.5f, 6));

    PrimitiveShape2D circle(2, 10, 10);
    // The box spans centre ± radius: (10 - 2, 10 - 2) with size 4 by 4.
    EXPECT_TRUE(circle.getAABB().equals(8, 8, 4, 4));
    EXPECT_TRUE(circle.containsPoint(11, 11));
    EXPECT_FALSE(circle.containsPoint(12, 10)) << "on the circle is outside";
    // (8.2, 8.2) is 1.8 * sqrt(2), about 2.55, from the centre, beyond the radius of 2.
    EXPECT_FALSE(circle.containsPoint(8.2f, 8.2f)) << "inside the box, outside the circle";

    const float verts[] = {3, -1, -2, 5, 0, 0};
    PrimitiveShape2D polygon(verts, 3);
    // The x range is -2 to 3 and the y range -1 to 5, so the box is (-2, -1) with size 5 by 6.
    EXPECT_TRUE(polygon.getAABB().equals(-2, -1, 5, 6));
    EXPECT_TRUE(polygon.containsPoint(3, 5)) << "the box, not the polygon";

    PrimitiveShape2D empty(verts, 0);
    // With no vertices the box is all zeros and still contains the origin.
    EXPECT_TRUE(empty.getAABB().equals(0, 0, 0, 0));
    EXPECT_TRUE(empty.containsPoint(0, 0));
}

}  // namespace
