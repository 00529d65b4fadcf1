#pragma once
// A shell until its feature lands: every operation accepts its message and keeps nothing.

#include <cstdint>

#include "base/Json.h"
#include "core/ModelBase.h"

namespace Veyrun {

class ChenLiePinJueXingModel : public ModelBase {
 public:
  // 1207: The list of awakened exhibit ids.
  bool UpdateJueXing(const Json& json);
  // 1206: The task list of one exhibit-awakening event.
  bool UpdateTask(const Json& json);
};

}  // namespace Veyrun
