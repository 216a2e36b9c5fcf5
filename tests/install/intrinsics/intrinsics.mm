// Foundation, the engine's math and the compiler's vector intrinsics in one file.
#import <Foundation/Foundation.h>
#include "engine/math/Point3.h"
#include <immintrin.h>
#include <cstdio>

int main() {
    const velmar::Point3 p(1.0f, 2.0f, 3.0f);
    const __m128 v = _mm_add_ps(_mm_set_ps(0.0f, p.z, p.y, p.x), _mm_set1_ps(1.0f));
    const BOOL positive = _mm_cvtss_f32(v) > 0.0f ? YES : NO;
    std::printf("%.1f %d\n", _mm_cvtss_f32(v), positive);
    return 0;
}
