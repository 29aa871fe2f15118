// Arithmetic on money amounts and weights, which the price list keeps in
// signed 32 bits. Products are formed in 64 bits; what does not fit in 32
// bits is reported, never wrapped.
#pragma once

#include <cstdint>

// True when value fits a signed 32-bit amount.
bool FitsAmount(int64_t value);
// lround(base × rate / 10000): a percentage given in hundredths of a percent.
// A result beyond the 32-bit range is held at the nearest end of it.
int PercentOf(int base, int rate);
// a + b and a × b in 64 bits; false (result unspecified) when the exact
// result leaves 64 bits.
bool CheckedAdd(int64_t a, int64_t b, int64_t& result);
bool CheckedMultiply(int64_t a, int64_t b, int64_t& result);
// A number read from a file as a 32-bit amount; 0 when it does not fit.
int32_t AmountFromLong(long long value);
