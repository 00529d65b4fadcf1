// AITool: compact numbers, byte sizes and decimals.

#include <cmath>
#include <limits>
#include <string>

#include "base/HotFix.h"
#include "base/NumberFormat.h"
#include "framework/tools/text/AITool.h"
#include "platform/engine/Debug.h"

namespace Veyrun {
namespace {

// The length of the decimal text picks the unit and the integer division drops the rest: 12345
// stays as it is, 123456 becomes "12万" and 123456789 becomes "1亿".
template <class T>
std::string Zip(T num) {
  std::string text = std::to_string(num);
  if (text.size() < 6) return text;
  if (text.size() < 9) return std::to_string(num / 10000) + "万";
  return std::to_string(num / 100000000) + "亿";
}

}  // namespace

std::string AITool::ZipNumber(int32_t num) {
  // The cast picks one overload, since the bare name ZipNumber is ambiguous; both overloads
  // register under the same name.
  VEYRUN_HOTFIX_AS(static_cast<std::string (*)(int32_t)>(&AITool::ZipNumber), "AITool.ZipNumber", num);
  return Zip(num);
}

std::string AITool::ZipNumber(int64_t num) {
  VEYRUN_HOTFIX_AS(static_cast<std::string (*)(int64_t)>(&AITool::ZipNumber), "AITool.ZipNumber", num);
  return Zip(num);
}

// Uses the same length limits as ZipNumber but divides in floats, so the fraction survives: 125000
// is 12.5 before formatting. Floats carry about seven significant digits.
std::string AITool::ZipNumber2(int64_t num) {
  VEYRUN_HOTFIX(&AITool::ZipNumber2, num);
  std::string text = std::to_string(num);
  if (text.size() < 6) return text;
  if (text.size() < 9) return NumberFormat::Fixed(static_cast<float>(num) / 10000.0f, 2) + "万";
  return NumberFormat::Fixed(static_cast<float>(num) / 100000000.0f, 2) + "亿";
}

std::string AITool::ZipByte(int64_t totalByte) {
  VEYRUN_HOTFIX(&AITool::ZipByte, totalByte);
  return NumberFormat::ZipByte(totalByte);
}

// Fixed is used just to shorten: with `num` 2, 1.234 is cut to two places, while 1.5 keeps its
// general form and is not padded.
std::string AITool::KeepDecimalPlaces(float decimalV, int32_t num) {
  VEYRUN_HOTFIX(&AITool::KeepDecimalPlaces, decimalV, num);
  if (GetNumberOfDecimalPlaces(decimalV) > num) return NumberFormat::Fixed(decimalV, num);
  return NumberFormat::General(decimalV);
}

// Counts on the general text of the number, without trailing zeros: 12.25 gives 2, and a text
// without a point gives 0.
int32_t AITool::GetNumberOfDecimalPlaces(float decimalV) {
  VEYRUN_HOTFIX(&AITool::GetNumberOfDecimalPlaces, decimalV);
  std::string text = NumberFormat::General(decimalV);
  size_t dot = text.find('.');
  if (dot == std::string::npos || text.find('.', dot + 1) != std::string::npos) return 0;
  // Digits of the fraction; an exponent ("1.5E-05") is not part of it.
  size_t end = text.find('E', dot);
  std::string fraction = text.substr(dot + 1, end == std::string::npos ? std::string::npos : end - dot - 1);
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  return static_cast<int32_t>(fraction.size());
}

int32_t AITool::changeNoDecimal(float x) {
  VEYRUN_HOTFIX(&AITool::changeNoDecimal, x);
  // NaN must be caught first: both range comparisons below are false for it, and converting it to
  // an integer is undefined.
  if (std::isnan(x)) {
    Engine::Debug::LogError("AITool.changeNoDecimal: not a number; 0");
    return 0;
  }
  // Rounds toward negative infinity, so -1.5 becomes -2, not -1.
  float floor = std::floor(x);
  if (floor <= static_cast<float>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  // The bound is 2^31 because a float cannot hold 2147483647 exactly. Values from there up,
  // infinity included, are clamped, as the cast would be undefined.
  if (floor >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(floor);
}

// Linear and not clamped: from 0–10 to 100–200, an input of 5 gives 150 and 15 gives 250. inMin
// and inMax must differ, or the division is by zero.
float AITool::Remap(float input, float inMin, float inMax, float outMin, float outMax) {
  VEYRUN_HOTFIX(&AITool::Remap, input, inMin, inMax, outMin, outMax);
  return (input - inMin) / (inMax - inMin) * (outMax - outMin) + outMin;
}

}  // namespace Veyrun
