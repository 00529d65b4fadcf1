#pragma once
// A shell until its feature lands: every operation accepts its message and keeps nothing.

#include <cstdint>

#include "base/Json.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"

namespace Veyrun {

class ShuangMianBossModel : public ModelBase {
 public:
  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;
  // 1129: The two-faced boss event's schedule and boss state.
  bool UpdateBossData(const Json& json);
  // 1130: The player's two-faced boss data.
  bool UpdateMeData(const Json& json);
};

}  // namespace Veyrun
