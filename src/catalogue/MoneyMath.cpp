/*
 * Checks and combines 32-bit money amounts in 64-bit or double arithmetic, so results that leave
 * the range are caught or clamped.
 */
#include "catalogue/MoneyMath.h"

#include "foundation/Numbers.h"

#include <limits>

bool FitsAmount(int64_t value)
{
    return value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max();
}

int PercentOf(int base, int rate)
{
    // The exact product in double decides the clamping: base 2000000000 at rate 20000 gives
    // 4000000000, above the 32-bit maximum, so the maximum is returned.
    const double exact = static_cast<double>(base) * rate / 10000.0;
    if (exact >= std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (exact <= std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int>(MulDivRound(base, rate, 10000));
}

bool CheckedAdd(int64_t a, int64_t b, int64_t& result)
{
    return !__builtin_add_overflow(a, b, &result);
}

bool CheckedMultiply(int64_t a, int64_t b, int64_t& result)
{
    return !__builtin_mul_overflow(a, b, &result);
}

int32_t AmountFromLong(long long value)
{
    return FitsAmount(value) ? static_cast<int32_t>(value) : 0;
}
