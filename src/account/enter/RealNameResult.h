#pragma once
// The object the real-name step hands its continuation, in its three forms: the form's
// {"IdCard": the number as typed, "RealName": the name percent-encoded as UTF-8}, the
// games-platform kit's {"Age": n} and the channel SDK's answer with its text "Status". Every
// reader checks the type and falls back, so an odd object from an SDK or a script is no crash.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/Json.h"

namespace Veyrun {

class RealNameResult {
 public:
  static constexpr int32_t kMaxAge = 150;

  static Json FromForm(std::string_view idCard, std::string_view name);
  // "" when absent or not text.
  static std::string IdCard(const Json& result);
  // The name as typed: the form's encoding undone ("%XX" sequences; anything else as it is).
  static std::string RealName(const Json& result);
  // "Age" when it is an integer from 0 to kMaxAge.
  static std::optional<int32_t> Age(const Json& result);
  // "Status" when it is text.
  static std::optional<std::string> Status(const Json& result);

  // "%XX" sequences back to their bytes; a "%" without two hex digits stays as it is.
  static std::string DecodeQueryValue(std::string_view text);
};

}  // namespace Veyrun
