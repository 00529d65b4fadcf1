#pragma once
// Transcendental functions for battle logic that give the same bits on every machine: built
// only from IEEE-754 double additions, multiplications and divisions, in a fixed order (the
// battle library compiles with -ffp-contract=off, never with fast-math). Battle code uses
// these, never the C library's, whose results differ between implementations.
//
// The arctangent follows the classic argument reduction with a degree-11 odd polynomial
// (error below one unit in the last place).

namespace Veyrun::DetMath {

double Atan(double x);
// The angle of (x, y) in radians, -pi to pi, with the usual signed-zero and infinity cases.
double Atan2(double y, double x);

}  // namespace Veyrun::DetMath
