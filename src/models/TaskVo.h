#pragma once
// A generic task-progress record that several feature models keep lists of.

#include <cstdint>
#include <string>

#include "base/Json.h"
#include "base/JsonView.h"

namespace Veyrun {

class TaskVo {
 public:
  // "id", "num", "param" and "hadGetReward"; false (nothing changed) when `data` is no object or
  // its "id" cannot be read. Another key that cannot be read keeps its value; `notes` says which.
  bool Update(const JsonView& data, std::string* notes = nullptr);

  int32_t id = 0;
  int32_t num = 0;    // progress count
  int32_t param = 0;  // extra progress value
  bool hadGetReward = false;
};

}  // namespace Veyrun
