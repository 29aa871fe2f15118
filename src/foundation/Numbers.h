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

// The C library's rand(), seeded once from the local time in milliseconds.
int RandomNumber();
