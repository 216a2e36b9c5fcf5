// Random numbers for play and the seconds-to-milliseconds conversion.
#pragma once

namespace velmar {

// Kept for the game's start-up code: seeds nothing (the operating system seeds tarv_rand).
void tarv_randWithSeed(unsigned int seed);
// The next 32 random bits of the operating system's generator.
unsigned int tarv_rand();
// An integer in [lo, hi) from tarv_rand; lo when hi <= lo (then nothing is drawn).
int tarv_rand_in_range(int lo, int hi);
// A float from the smaller to the larger of a and b (the larger included), from the C library's
// rand().
float tarv_rand_in_range_f(float a, float b);
// Whole milliseconds of the seconds, truncated toward zero; saturates at the 32-bit limits,
// NaN gives 0.
int tarv_asMillis(double seconds);

}  // namespace velmar
