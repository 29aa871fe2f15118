// Scaled integer arithmetic, angle conversion and the program's random
// numbers. All scaling of coordinates, sizes, percentages and prices goes
// through MulDivRound.
#pragma once

// a × b / c in doubles, rounded half away from zero.
long MulDivRound(double a, double b, double c);
// a × b / c in doubles, truncated toward zero.
int MulDiv(double a, double b, double c);
// a × b / c in doubles, rounded up.
int MulDivCeil(double a, double b, double c);

double DegreesToRadians(double x);
double RadiansToDegrees(double x);

// The C library's rand(), 0 to 2147483647, seeded once from the local time
// in milliseconds on its first use.
int RandomNumber();
// Seeds RandomNumber with seed, before or after its first use, so that a
// test can repeat a sequence. The program itself never calls it.
void SeedRandomNumber(unsigned seed);
