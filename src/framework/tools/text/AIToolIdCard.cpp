// AITool: citizen identity-card numbers (GB 11643-1999, check character ISO 7064 MOD 11-2).
// The numbers are never logged.

#include <cstdint>
#include <string_view>

#include "base/HotFix.h"
#include "framework/tools/text/AITool.h"

namespace Veyrun {
namespace {

bool AllDigits(std::string_view text) {
  // Without this an empty text would pass, as the loop would find nothing to refuse.
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// Digits of at most 18 characters always fit 64 bits.
int64_t ValueOf(std::string_view digits) {
  // Does not check the characters, so callers must run AllDigits first.
  int64_t value = 0;
  for (char c : digits) value = value * 10 + (c - '0');
  return value;
}

bool IsRegion(std::string_view code) {
  static constexpr std::string_view kRegions[] = {
      "11", "12", "13", "14", "15", "21", "22", "23", "31", "32", "33", "34", "35", "36", "37", "41", "42", "43",
      "44", "45", "46", "50", "51", "52", "53", "54", "61", "62", "63", "64", "65", "71", "81", "82", "91"};
  for (std::string_view region : kRegions)
    if (region == code) return true;
  return false;
}

// Checks against the Gregorian calendar: 29 February passes in 2000 and 2024 but not in 1900 or
// 2023. The month is tested before it is used as an index into kDays.
bool IsDate(int32_t year, int32_t month, int32_t day) {
  static constexpr int32_t kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

// The narrowing is harmless for the two- to four-digit pieces passed here.
int32_t Number(std::string_view digits) { return static_cast<int32_t>(ValueOf(digits)); }

}  // namespace

// The length alone selects the form; any other length is refused.
bool AITool::CheckIDCard(std::string_view idNumber) {
  VEYRUN_HOTFIX(&AITool::CheckIDCard, idNumber);
  if (idNumber.size() == 18) return CheckIDCard18(idNumber);
  if (idNumber.size() == 15) return CheckIDCard15(idNumber);
  return false;
}

bool AITool::CheckIDCard18(std::string_view idNumber) {
  VEYRUN_HOTFIX(&AITool::CheckIDCard18, idNumber);
  if (idNumber.size() != 18) return false;
  std::string_view body = idNumber.substr(0, 17);
  // Must come before the date check, because Number assumes digits. The lower bound is the
  // smallest 17-digit value, so a leading zero is refused.
  if (!AllDigits(body) || ValueOf(body) < 10'000'000'000'000'000) return false;
  const char last = idNumber[17];
  if (!((last >= '0' && last <= '9') || last == 'x' || last == 'X')) return false;
  if (!IsRegion(idNumber.substr(0, 2))) return false;
  // Counting from 0, characters 6 to 9 are the year, 10 and 11 the month, 12 and 13 the day.
  if (!IsDate(Number(idNumber.substr(6, 4)), Number(idNumber.substr(10, 2)), Number(idNumber.substr(12, 2))))
    return false;
  static constexpr int32_t kWeights[17] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
  static constexpr char kCheck[11] = {'1', '0', 'x', '9', '8', '7', '6', '5', '4', '3', '2'};
  int32_t sum = 0;
  // The remainder of the weighted digit sum by 11 selects the expected last character: a sum of
  // 167 leaves 2, and entry 2 is 'x'. The table holds a lower-case x, hence the folding of 'X'
  // below.
  for (size_t i = 0; i < 17; ++i) sum += (body[i] - '0') * kWeights[i];
  const char lower = last == 'X' ? 'x' : last;
  return kCheck[sum % 11] == lower;
}

// This form carries no check character, so digits, region and birth date are all that can be
// tested.
bool AITool::CheckIDCard15(std::string_view idNumber) {
  VEYRUN_HOTFIX(&AITool::CheckIDCard15, idNumber);
  if (idNumber.size() != 15) return false;
  if (!AllDigits(idNumber) || ValueOf(idNumber) < 100'000'000'000'000) return false;
  if (!IsRegion(idNumber.substr(0, 2))) return false;
  // Two-digit years read as 1930–2029, the calendar's usual window.
  int32_t yy = Number(idNumber.substr(6, 2));
  // The century matters for leap days: 00 reads as 2000, so 29 February passes, which it would not
  // in 1900.
  int32_t year = yy <= 29 ? 2000 + yy : 1900 + yy;
  return IsDate(year, Number(idNumber.substr(8, 2)), Number(idNumber.substr(10, 2)));
}

}  // namespace Veyrun
