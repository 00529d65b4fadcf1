#pragma once
// Number-to-text formats shared by every display helper.
//
// General: the fewest significant digits that read back to the same value (round trip), laid
// out as the runtime's general format does: fixed point, or "d.dddE+XX" once the decimal
// exponent reaches the larger of the digit count and 15 (7 for single precision), or falls
// below -4 (1E-05). No trailing zeros; zero is "0" whatever its sign.
//
// Fixed: exactly `decimals` digits after the point (formats "0.00" and "F"n). The value is
// rounded half away from zero on its round-trip digits, so 1.005f gives "1.01" and 0.125 gives
// "0.13", as a reader of the tables expects; a result that rounds to zero carries no minus sign.
//
// Single: the runtime's default text of a single-precision value, rounded to seven significant
// digits (so not always round trip), in exponent form from eight integer digits or below -4:
// 12345678 reads "1.234568E+07", 0.1f reads "0.1".
//
// Not-a-number and infinities read "NaN", "Infinity" and "-Infinity".

#include <cstdint>
#include <string>

namespace Veyrun::NumberFormat {

std::string General(double value);
std::string General(float value);

std::string Single(float value);

// `decimals` outside 0–99 is logged and clamped.
std::string Fixed(double value, int decimals);
std::string Fixed(float value, int decimals);

// A byte count in whole units: "512B", "3.00KB", "12.00MB" (the units are truncated, then shown with two
// decimals).
std::string ZipByte(int64_t totalByte);

}  // namespace Veyrun::NumberFormat
