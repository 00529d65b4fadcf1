#pragma once
// A shell until its feature lands: every operation accepts its message and keeps nothing.

#include <cstdint>

#include "base/Json.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"

namespace Veyrun {

class ZuDuiModel : public ModelBase {
 public:
  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;
  // 1069: The list of player groups.
  bool UpdateJtList(const Json& json);
  // 1068: The player's own group information.
  bool UpdateJunTuanInfo(const Json& json);
  // 1067: The player group's daily tasks, map and damage totals.
  bool UpdateTask(const Json& json);
};

}  // namespace Veyrun
