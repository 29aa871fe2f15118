#include "foundation/Numbers.h"

#include <wx/time.h>

#include <cmath>
#include <cstdlib>
#include <mutex>

namespace {
constexpr double kPi = 3.141592653589793;
// Set once the generator has its seed, the clock's or a test's.
std::once_flag g_seeded;
}

long MulDivRound(double a, double b, double c)
{
    return std::lround(a * b / c);
}

int MulDiv(double a, double b, double c)
{
    return static_cast<int>(a * b / c);
}

int MulDivCeil(double a, double b, double c)
{
    return static_cast<int>(std::ceil(a * b / c));
}

double DegreesToRadians(double x)
{
    return x * kPi / 180.0;
}

double RadiansToDegrees(double x)
{
    return x * 180.0 / kPi;
}

int RandomNumber()
{
    std::call_once(g_seeded, [] { std::srand(static_cast<unsigned>(wxGetLocalTimeMillis().GetLo())); });
    return std::rand();
}

void SeedRandomNumber(unsigned seed)
{
    // Taking the flag first keeps the clock's seed from replacing this one.
    std::call_once(g_seeded, [] {});
    std::srand(seed);
}
