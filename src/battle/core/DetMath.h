#pragma once
// Transcendental functions for battle logic that give the same bits on every machine: built
// only from IEEE-754 additions, subtractions, multiplications, divisions and integer
// arithmetic, in a fixed order (the battle library compiles with -ffp-contract=off, never with
// fast-math). Battle code uses these, never the C library's, whose results differ between
// implementations.
//
// Precision. The rules take atan2 and cos of single-precision values and use the answers as
// single-precision values, but their runtime evaluates both in double precision and rounds the
// double result to float once. Atan2f and Cosf do the same: widen the float arguments
// (exactly), evaluate in double to within one double ulp, round to float. That is the rules'
// float in all but the rare arguments whose exact result lies within a double ulp of a float
// rounding boundary, and it is always within one float ulp of the exact value.
//
// The arctangent is the classic argument reduction with a degree-11 odd polynomial. The cosine
// reduces a float argument by an exact integer product with 192 bits of 2/π (any finite float,
// however large), then evaluates the degree-14 cosine or degree-13 sine polynomial on the
// reduced argument and its tail.

namespace Veyrun::DetMath {

double Atan(double x);
// The angle of (x, y) in radians, −π to π, with the IEEE signed-zero and infinity cases:
// atan2(+0, −1) = +π, atan2(−0, −1) = −π, atan2(±0, +0) = ±0, atan2(±0, −0) = ±π.
double Atan2(double y, double x);

// Atan2 of the widened arguments, rounded to float.
float Atan2f(float y, float x);
// The cosine of x (radians), evaluated in double and rounded to float. NaN and ±∞ give NaN.
float Cosf(float x);

}  // namespace Veyrun::DetMath
