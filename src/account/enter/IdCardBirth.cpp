/*
 * Turns an identity-card number into a birth date and that date into an age. Read slices the
 * digits out once the number has passed CheckIDCard and the date has proved real; AgeAt measures
 * the time since that birth, and AgeNow joins the two on the current clock. A failure at either
 * step comes back as an empty optional.
 */
#include "account/enter/IdCardBirth.h"

#include <chrono>

#include "base/HotFix.h"
#include "core/DataPool.h"
#include "core/MyDateTime.h"
#include "framework/tools/text/AITool.h"
#include "platform/engine/time/WallClock.h"

namespace Veyrun {
namespace {

constexpr int64_t kUtc8Seconds = 8 * 3600;

std::chrono::year_month_day CalendarDate(int32_t y, int32_t m, int32_t d) {
  return std::chrono::year_month_day{std::chrono::year{y}, std::chrono::month{static_cast<unsigned>(m)},
                                     std::chrono::day{static_cast<unsigned>(d)}};
}

// Expects digits and does not check them; Read calls it after CheckIDCard has accepted the number.
// "0612" gives 612.
int32_t Digits(std::string_view text) {
  int32_t value = 0;
  for (char c : text) value = value * 10 + (c - '0');
  return value;
}

}  // namespace

std::optional<IdCardBirth> IdCardBirth::Read(std::string_view number) {
  VEYRUN_HOTFIX(&IdCardBirth::Read, number);
  if (!AITool::CheckIDCard(number)) return std::nullopt;
  IdCardBirth birth;
  if (number.size() == 18) {
    birth.year = Digits(number.substr(6, 4));
    birth.month = Digits(number.substr(10, 2));
    birth.day = Digits(number.substr(12, 2));
  } else {
    birth.year = 1900 + Digits(number.substr(6, 2));
    birth.month = Digits(number.substr(8, 2));
    birth.day = Digits(number.substr(10, 2));
  }
  // CheckIDCard reads short years as 1930–2029, so "000229" passes there yet names no 1900 date.
  if (!CalendarDate(birth.year, birth.month, birth.day).ok()) return std::nullopt;
  return birth;
}

std::optional<int32_t> IdCardBirth::AgeAt(int64_t nowMs) const {
  VEYRUN_HOTFIX(&IdCardBirth::AgeAt, this, nowMs);
  const std::chrono::sys_days birthDay{CalendarDate(year, month, day)};
  // The date counts as midnight UTC, so eight hours come off to reach midnight in UTC+8:
  // 2000-01-01 is day 10957, giving 946684800 - 28800 = 946656000.
  const int64_t birthSeconds = int64_t{birthDay.time_since_epoch().count()} * 86400 - kUtc8Seconds;
  int64_t nowSeconds = nowMs / 1000;
  // Division rounds toward zero, so times before 1970 need one second less: -1 ms becomes second
  // -1, not 0.
  if (nowMs % 1000 < 0) --nowSeconds;
  const int64_t span = nowSeconds - birthSeconds;
  if (span < 0) return std::nullopt;
  return MyDateTime(span, 0)._year - 1970;
}

std::optional<int32_t> IdCardBirth::AgeNow(std::string_view number) {
  VEYRUN_HOTFIX(&IdCardBirth::AgeNow, number);
  std::optional<IdCardBirth> birth = Read(number);
  if (!birth) return std::nullopt;
  DataPool* pool = DataPool::instance;
  // Without a data pool there is no server time yet, and the device clock stands in.
  return birth->AgeAt(pool ? pool->GetServerTime() : Engine::WallClock::NowUnixMs());
}

}  // namespace Veyrun
