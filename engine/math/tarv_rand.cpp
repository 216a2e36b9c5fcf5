/*
 * Random draws from the operating system's arc4random or the C library's rand(), and a saturating
 * conversion from seconds to milliseconds.
 */
#include "engine/math/tarv_rand.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace velmar {

void tarv_randWithSeed(unsigned int) {}

unsigned int tarv_rand() { return arc4random(); }

int tarv_rand_in_range(int lo, int hi) {
    if (hi <= lo) return lo;
    // The width and the sum are unsigned so the whole int range works without overflow.
    const uint32_t width = static_cast<uint32_t>(hi) - static_cast<uint32_t>(lo);
    // width is at least 1 here, so the modulus never divides by zero; lo = −2, hi = 3 gives width
    // 5 and −2 plus 0 to 4.
    return static_cast<int>(static_cast<uint32_t>(lo) + arc4random() % width);
}

float tarv_rand_in_range_f(float a, float b) {
    const float lo = b < a ? b : a;
    const float hi = b < a ? a : b;
    const float q = static_cast<float>(std::rand()) * 4.656612873077393e-10f;  // 2^-31
    return lo + (hi - lo) * q;
}

int tarv_asMillis(double seconds) {
    constexpr int MAX = std::numeric_limits<int>::max();
    constexpr int MIN = std::numeric_limits<int>::min();
    if (std::isnan(seconds)) return 0;
    // Any value strictly between the two bounds truncates into the int range, which keeps the cast
    // below defined.
    if (seconds >= 2147483648.0) return MAX;
    if (seconds <= -2147483649.0) return MIN;
    const int whole = static_cast<int>(seconds);
    const float fraction = static_cast<float>(seconds - whole);
    const int millis = static_cast<int>(fraction * 1000.0f);
    // 1.5 gives 1 and 500, so 1500; −1.25 gives −1 and −250, so −1250. The sum is 64-bit because
    // whole × 1000 can pass the int range.
    const int64_t total = static_cast<int64_t>(whole) * 1000 + millis;
    if (total > MAX) return MAX;
    if (total < MIN) return MIN;
    return static_cast<int>(total);
}

}  // namespace velmar
