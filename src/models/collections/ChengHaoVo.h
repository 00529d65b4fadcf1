#pragma once
// One owned title: also the title shown on other players' cards and ranking entries.

#include <cstdint>
#include <string>

#include "base/Json.h"

namespace Veyrun {

class ChengHaoVo {
 public:
  // "a" id (required), "b" level, "c" time limit; false (nothing changed) when "a" is missing
  // or any key present is malformed.
  bool Update(const Json& json, std::string* reason = nullptr);

  int32_t id = 0;
  int32_t level = 0;
  int64_t limitTime = 0;  // server milliseconds
  // Set by the reward display for a title just obtained at level 1; cleared once shown.
  bool newChengHao = false;
};

}  // namespace Veyrun
