#include "foundation/Numbers.h"

#include <wx/time.h>

#include <cmath>
#include <cstdlib>
#include <mutex>

namespace {
constexpr double kPi = 3.141592653589793;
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
    static std::once_flag seeded;
    std::call_once(seeded, [] { std::srand(static_cast<unsigned>(wxGetLocalTimeMillis().GetLo())); });
    return std::rand();
}
