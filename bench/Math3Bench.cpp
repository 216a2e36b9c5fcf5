// The 3x3 product and the matrix stack's product against glm doing the same work. Our A * B
// applies A first, which is glm's B * A; the stack's multMatrix(M) makes the top top * M in
// glm's terms. Each benchmark walks a ring of varied inputs and hands every result to
// DoNotOptimize.
#include <benchmark/benchmark.h>

#include <glm/glm.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <vector>

#include "engine/math/TarvMatrixStack.h"
#include "engine/math/Transform3.h"

using velmar::MatrixStack;
using velmar::Transform3;
using velmar::Transform4;

namespace {

constexpr int RING = 256;  // inputs per benchmark; a power of two for the index mask

float value(int i, int k) { return static_cast<float>((i * 29 + k * 13) % 89) * 0.0625f - 2.5f; }

std::vector<Transform3> ourMatrices3() {
    std::vector<Transform3> matrices(RING);
    for (int i = 0; i < RING; ++i) {
        for (int k = 0; k < 9; ++k) matrices[i].m[k] = value(i, k);
    }
    return matrices;
}

// Rotations with a translation: products stay bounded however often they are applied.
std::vector<Transform4> ourMatrices4() {
    std::vector<Transform4> matrices(RING);
    for (int i = 0; i < RING; ++i) {
        matrices[i].setToRotateMartix(static_cast<float>(i * 7 % 360), 0.6f, 0.0f, 0.8f);
        matrices[i].setPosition(value(i, 0), value(i, 1), value(i, 2));
    }
    return matrices;
}

void product3Ours(benchmark::State& state) {
    const auto m = ourMatrices3();
    int i = 0;
    for (auto _ : state) {
        Transform3 c = m[i] * m[(i + 1) & (RING - 1)];
        benchmark::DoNotOptimize(c);
        i = (i + 1) & (RING - 1);
    }
}

void product3Glm(benchmark::State& state) {
    std::vector<glm::mat3> m;
    for (const Transform3& t : ourMatrices3()) m.push_back(glm::make_mat3(t.m));
    int i = 0;
    for (auto _ : state) {
        glm::mat3 c = m[(i + 1) & (RING - 1)] * m[i];
        benchmark::DoNotOptimize(c);
        i = (i + 1) & (RING - 1);
    }
}

void stackProductOurs(benchmark::State& state) {
    const auto m = ourMatrices4();
    MatrixStack::loadIdentity();
    int i = 0;
    for (auto _ : state) {
        MatrixStack::multMatrix(m[i]);
        benchmark::DoNotOptimize(*MatrixStack::getMatrix4());
        i = (i + 1) & (RING - 1);
    }
    MatrixStack::loadIdentity();
}

void stackProductGlm(benchmark::State& state) {
    std::vector<glm::mat4> m;
    for (const Transform4& t : ourMatrices4()) m.push_back(glm::make_mat4(t.m));
    glm::mat4 top(1.0f);
    int i = 0;
    for (auto _ : state) {
        top = top * m[i];
        benchmark::DoNotOptimize(top);
        i = (i + 1) & (RING - 1);
    }
}

}  // namespace

BENCHMARK(product3Ours)->Name("mat3 product/korvanta");
BENCHMARK(product3Glm)->Name("mat3 product/glm");
BENCHMARK(stackProductOurs)->Name("matrix stack product/korvanta");
BENCHMARK(stackProductGlm)->Name("matrix stack product/glm");
