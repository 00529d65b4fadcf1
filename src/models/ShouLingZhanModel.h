#pragma once
// A shell until its feature lands: every operation accepts its message and keeps nothing.

#include <cstdint>

#include "base/Json.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"

namespace Veyrun {

class ShouLingZhanModel : public ModelBase {
 public:
  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;
  // 1147: The player's boss-raid data.
  bool Update(const Json& json);
  // 1146: The boss raid's bosses, merged by index, and the current boss.
  bool UpdateBossData(const Json& json);
};

}  // namespace Veyrun
