#pragma once
// A generic task-progress record that several feature models keep lists of.

#include <cstdint>

#include "base/Json.h"

namespace Veyrun {

class TaskVo {
 public:
  // "id", "num", "param" and "hadGetReward"; false (nothing changed) when any is missing or
  // malformed.
  bool Update(const Json& data);

  int32_t id = 0;
  int32_t num = 0;    // progress count
  int32_t param = 0;  // extra progress value
  bool hadGetReward = false;
};

}  // namespace Veyrun
