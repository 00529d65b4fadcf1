#pragma once
// The birth date a resident identity-card number carries, and the age it gives on a day.
//
// Only numbers that AITool::CheckIDCard accepts are read. 18 characters hold YYYYMMDD at
// characters 7 to 14; the older 15-character form holds YYMMDD at 7 to 12, all of the 1900s.
// The birth is taken at 00:00 UTC+8 and the age counted on the server clock, so every phone,
// whatever its zone, gives one answer.

#include <cstdint>
#include <optional>
#include <string_view>

namespace Veyrun {

struct IdCardBirth {
  int32_t year = 0;
  int32_t month = 0;
  int32_t day = 0;

  // None for a number CheckIDCard rejects, or whose short form names no date.
  static std::optional<IdCardBirth> Read(std::string_view number);
  // Whole years from the birth to `nowMs` (epoch milliseconds): the span laid from 1970-01-01,
  // its year less 1970 (leap days aside). None when the birth lies after `nowMs`.
  std::optional<int32_t> AgeAt(int64_t nowMs) const;
  // The age the number gives on the server clock; none as for Read and AgeAt.
  static std::optional<int32_t> AgeNow(std::string_view number);
};

}  // namespace Veyrun
