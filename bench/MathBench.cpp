// Our 4x4 transforms and 3-D points against glm doing the same work. Each benchmark walks a ring
// of varied inputs so no result can be folded at compile time, and hands every result to
// DoNotOptimize so none is dropped.
#include <benchmark/benchmark.h>

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <vector>

#include "engine/math/Transform4.h"

using velmar::Point3;
using velmar::Point4;
using velmar::Transform4;

namespace {

constexpr int RING = 256;  // inputs per benchmark; a power of two for the index mask

// Maps (i, k) to a multiple of 1/16 in [-3, 3]: the remainder runs from 0 to 96, and 96 * 0.0625 -
// 3 = 3. For i = 1, k = 2 the remainder is (31 + 34) % 97 = 65, which gives 4.0625 - 3 = 1.0625.
float value(int i, int k) { return static_cast<float>((i * 31 + k * 17) % 97) * 0.0625f - 3.0f; }

std::vector<Transform4> ourMatrices() {
    std::vector<Transform4> matrices(RING);
    for (int i = 0; i < RING; ++i) {
        for (int k = 0; k < 16; ++k) matrices[i].m[k] = value(i, k);
        // Elements 0, 5, 10 and 15 form the diagonal of a 4x4 array in either storage order, so
        // the diagonal lands in [5, 11] while every other element stays in [-3, 3].
        matrices[i].m[0] += 8.0f;  // keeps every matrix invertible
        matrices[i].m[5] += 8.0f;
        matrices[i].m[10] += 8.0f;
        matrices[i].m[15] += 8.0f;
    }
    return matrices;
}

std::vector<glm::mat4> glmMatrices() {
    std::vector<glm::mat4> matrices;
    // glm::make_mat4 reads the 16 floats in glm's column-major order, so each glm matrix holds our
    // matrix's floats in the same memory order.
    for (const Transform4& t : ourMatrices()) matrices.push_back(glm::make_mat4(t.m));
    return matrices;
}

void productOurs(benchmark::State& state) {
    const auto m = ourMatrices();
    int i = 0;
    for (auto _ : state) {
        // The second index is masked as well, so at i = 255 the product is m[255] * m[0].
        Transform4 c = m[i] * m[(i + 1) & (RING - 1)];
        benchmark::DoNotOptimize(c);
        // Masking with RING - 1 wraps 255 + 1 to 0 without a division; this equals % RING only
        // while RING is a power of two.
        i = (i + 1) & (RING - 1);
    }
}

void productGlm(benchmark::State& state) {
    const auto m = glmMatrices();
    int i = 0;
    for (auto _ : state) {
        // The operands are in the reverse order of productOurs, taking glm's B * A as the
        // counterpart of our A * B.
        glm::mat4 c = m[(i + 1) & (RING - 1)] * m[i];
        benchmark::DoNotOptimize(c);
        i = (i + 1) & (RING - 1);
    }
}

void transposeOurs(benchmark::State& state) {
    auto m = ourMatrices();
    alignas(64) Transform4 t;  // one cache line on both sides, as for the builders below
    int i = 0;
    for (auto _ : state) {
        // Copying first makes each iteration transpose a fresh input; transposing t again and
        // again would only flip between two matrices.
        t = m[i];
        t.transpose();
        benchmark::DoNotOptimize(t);
        i = (i + 1) & (RING - 1);
    }
}

void transposeGlm(benchmark::State& state) {
    const auto m = glmMatrices();
    alignas(64) glm::mat4 t;
    int i = 0;
    for (auto _ : state) {
        t = m[i];  // in place, as ours
        t = glm::transpose(t);
        benchmark::DoNotOptimize(t);
        i = (i + 1) & (RING - 1);
    }
}

void inverseOurs(benchmark::State& state) {
    const auto m = ourMatrices();
    int i = 0;
    for (auto _ : state) {
        Transform4 t = m[i];
        // invert() works in place on the copy. Its return value and the matrix both go to
        // DoNotOptimize, so neither the call nor its result can be dropped.
        benchmark::DoNotOptimize(t.invert());
        benchmark::DoNotOptimize(t);
        i = (i + 1) & (RING - 1);
    }
}

void inverseGlm(benchmark::State& state) {
    const auto m = glmMatrices();
    int i = 0;
    for (auto _ : state) {
        // glm::inverse returns a new matrix, so no copy of the input is made here.
        glm::mat4 t = glm::inverse(m[i]);
        benchmark::DoNotOptimize(t);
        i = (i + 1) & (RING - 1);
    }
}

// Builder arguments vary per iteration: three floats from a ring. Each builder writes into one
// matrix that starts a cache line, on both sides: where the stack happens to put a local matrix
// decides whether one of its stores straddles two lines, which costs more than the builder.
std::vector<float> arguments() {
    // Holds RING + 8 values: the builders read up to a[i + 5], which at i = 255 is index 260,
    // inside the 264 values. Each value is value(i, 3) + 5, so it lies in [2, 8]; for i = 0 it is
    // (51 % 97) * 0.0625 - 3 + 5 = 5.1875.
    std::vector<float> a(RING + 8);
    for (int i = 0; i < RING + 8; ++i) a[i] = value(i, 3) + 5.0f;
    return a;
}

void translationOurs(benchmark::State& state) {
    const auto a = arguments();
    alignas(64) Transform4 t;
    int i = 0;
    for (auto _ : state) {
        t.setToTranslationMartix(a[i], a[i + 1], a[i + 2]);
        benchmark::DoNotOptimize(t);
        i = (i + 1) & (RING - 1);
    }
}

void translationGlm(benchmark::State& state) {
    const auto a = arguments();
    alignas(64) glm::mat4 t;
    int i = 0;
    for (auto _ : state) {
        // glm::translate applied to the identity yields a translation matrix, the counterpart of
        // our builder.
        t = glm::translate(glm::mat4(1.0f), glm::vec3(a[i], a[i + 1], a[i + 2]));
        benchmark::DoNotOptimize(t);
        i = (i + 1) & (RING - 1);
    }
}

void scaleOurs(benchmark::State& state) {
    const auto a = arguments();
    alignas(64) Transform4 t;
    int i = 0;
    for (auto _ : state) {
        t.setToScaleMartix(a[i], a[i + 1], a[i + 2]);
        benchmark::DoNotOptimize(t);
        i = (i + 1) & (RING - 1);
    }
}

void scaleGlm(benchmark::State& state) {
    const auto a = arguments();
    alignas(64) glm::mat4 t;
    int i = 0;
    for (auto _ : state) {
        t = glm::scale(glm::mat4(1.0f), glm::vec3(a[i], a[i + 1], a[i + 2]));
        benchmark::DoNotOptimize(t);
        i = (i + 1) & (RING - 1);
    }
}

void frustumOurs(benchmark::State& state) {
    const auto a = arguments();
    alignas(64) Transform4 t;
    int i = 0;
    for (auto _ : state) {
        // With arguments in [2, 8], left = -a[i] is negative and right is positive, and bottom and
        // top likewise. Near is a[i + 4] in [2, 8] and far is a[i + 5] + 20 in [22, 28], so far
        // always exceeds near by at least 14.
        t.setToFrustumMatrix(-a[i], a[i + 1], -a[i + 2], a[i + 3], a[i + 4], a[i + 5] + 20.0f);
        benchmark::DoNotOptimize(t);
        i = (i + 1) & (RING - 1);
    }
}

void frustumGlm(benchmark::State& state) {
    const auto a = arguments();
    alignas(64) glm::mat4 t;
    int i = 0;
    for (auto _ : state) {
        t = glm::frustum(-a[i], a[i + 1], -a[i + 2], a[i + 3], a[i + 4], a[i + 5] + 20.0f);
        benchmark::DoNotOptimize(t);
        i = (i + 1) & (RING - 1);
    }
}

void orthoOurs(benchmark::State& state) {
    const auto a = arguments();
    alignas(64) Transform4 t;
    int i = 0;
    for (auto _ : state) {
        // The bounds are the same as for the frustum pair, so far - near is at least 14 and no
        // depth range is zero.
        t.setToOrthoMatrix(-a[i], a[i + 1], -a[i + 2], a[i + 3], a[i + 4], a[i + 5] + 20.0f);
        benchmark::DoNotOptimize(t);
        i = (i + 1) & (RING - 1);
    }
}

void orthoGlm(benchmark::State& state) {
    const auto a = arguments();
    alignas(64) glm::mat4 t;
    int i = 0;
    for (auto _ : state) {
        t = glm::ortho(-a[i], a[i + 1], -a[i + 2], a[i + 3], a[i + 4], a[i + 5] + 20.0f);
        benchmark::DoNotOptimize(t);
        i = (i + 1) & (RING - 1);
    }
}

std::vector<Point3> ourPoints() {
    // Holds RING + 1 points, because each iteration also reads p[i + 1], which at i = 255 is index
    // 256.
    std::vector<Point3> points(RING + 1);
    for (int i = 0; i <= RING; ++i) points[i] = Point3(value(i, 0), value(i, 1), value(i, 2));
    return points;
}

std::vector<glm::vec3> glmPoints() {
    std::vector<glm::vec3> points;
    // Each glm point copies x, y and z of the matching Point3, so both sides use the same inputs.
    for (const Point3& p : ourPoints()) points.emplace_back(p.x, p.y, p.z);
    return points;
}

void dotOurs(benchmark::State& state) {
    const auto p = ourPoints();
    int i = 0;
    for (auto _ : state) {
        const Point3& b = p[i + 1];
        // dot takes the three components of b rather than a point.
        benchmark::DoNotOptimize(p[i].dot(b.x, b.y, b.z));
        i = (i + 1) & (RING - 1);
    }
}

void dotGlm(benchmark::State& state) {
    const auto p = glmPoints();
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(glm::dot(p[i], p[i + 1]));
        i = (i + 1) & (RING - 1);
    }
}

void crossOurs(benchmark::State& state) {
    const auto p = ourPoints();
    int i = 0;
    for (auto _ : state) {
        Point3 c = p[i].cross(p[i + 1]);
        benchmark::DoNotOptimize(c);
        i = (i + 1) & (RING - 1);
    }
}

void crossGlm(benchmark::State& state) {
    const auto p = glmPoints();
    int i = 0;
    for (auto _ : state) {
        glm::vec3 c = glm::cross(p[i], p[i + 1]);
        benchmark::DoNotOptimize(c);
        i = (i + 1) & (RING - 1);
    }
}

// Point transforms: (x, y, z, w) without a divide, and (x, y, z, 1) with the divide by w.
void point4Ours(benchmark::State& state) {
    const auto m = ourMatrices();
    const auto p = ourPoints();
    int i = 0;
    for (auto _ : state) {
        // Setting w = 1 gives the same (x, y, z, 1) input that the glm side builds with
        // glm::vec4(p[i], 1.0f).
        const Point4 v(p[i].x, p[i].y, p[i].z, 1.0f);
        Point4 r = m[i].multNoDiv(&v);
        benchmark::DoNotOptimize(r);
        i = (i + 1) & (RING - 1);
    }
}

void point4Glm(benchmark::State& state) {
    const auto m = glmMatrices();
    const auto p = glmPoints();
    int i = 0;
    for (auto _ : state) {
        glm::vec4 r = m[i] * glm::vec4(p[i], 1.0f);
        benchmark::DoNotOptimize(r);
        i = (i + 1) & (RING - 1);
    }
}

void point3DivideOurs(benchmark::State& state) {
    const auto m = ourMatrices();
    const auto p = ourPoints();
    int i = 0;
    for (auto _ : state) {
        Point3 r = m[i].mult(p[i]);
        benchmark::DoNotOptimize(r);
        i = (i + 1) & (RING - 1);
    }
}

void point3DivideGlm(benchmark::State& state) {
    const auto m = glmMatrices();
    const auto p = glmPoints();
    int i = 0;
    for (auto _ : state) {
        const glm::vec4 h = m[i] * glm::vec4(p[i], 1.0f);
        // One division by w, then three multiplications by its reciprocal.
        glm::vec3 r = glm::vec3(h) * (1.0f / h.w);
        benchmark::DoNotOptimize(r);
        i = (i + 1) & (RING - 1);
    }
}

}  // namespace

// The names in each pair share the part before the last slash and end in korvanta or glm. The
// runner splits them there to pair the two sides, and registering them side by side keeps a pair
// back to back within a round.
BENCHMARK(productOurs)->Name("mat4 product/korvanta");
BENCHMARK(productGlm)->Name("mat4 product/glm");
BENCHMARK(transposeOurs)->Name("mat4 transpose/korvanta");
BENCHMARK(transposeGlm)->Name("mat4 transpose/glm");
BENCHMARK(inverseOurs)->Name("mat4 inverse/korvanta");
BENCHMARK(inverseGlm)->Name("mat4 inverse/glm");
BENCHMARK(translationOurs)->Name("translation builder/korvanta");
BENCHMARK(translationGlm)->Name("translation builder/glm");
BENCHMARK(scaleOurs)->Name("scale builder/korvanta");
BENCHMARK(scaleGlm)->Name("scale builder/glm");
BENCHMARK(frustumOurs)->Name("frustum builder/korvanta");
BENCHMARK(frustumGlm)->Name("frustum builder/glm");
BENCHMARK(orthoOurs)->Name("ortho builder/korvanta");
BENCHMARK(orthoGlm)->Name("ortho builder/glm");
BENCHMARK(dotOurs)->Name("point3 dot/korvanta");
BENCHMARK(dotGlm)->Name("point3 dot/glm");
BENCHMARK(crossOurs)->Name("point3 cross/korvanta");
BENCHMARK(crossGlm)->Name("point3 cross/glm");
BENCHMARK(point4Ours)->Name("point4 transform/korvanta");
BENCHMARK(point4Glm)->Name("point4 transform/glm");
BENCHMARK(point3DivideOurs)->Name("point3 transform with divide/korvanta");
BENCHMARK(point3DivideGlm)->Name("point3 transform with divide/glm");
