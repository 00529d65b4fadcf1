#pragma once
// A shell until its feature lands: every operation accepts its message and keeps nothing.

#include <cstdint>

#include "base/Json.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"

namespace Veyrun {

class EverydayFuBenModel : public ModelBase {
 public:
  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;
  // 1216: The daily dungeon's progress per dungeon type.
  bool Update(const Json& json);

  // The daily dungeon type of the battle being started; set by the dungeon screens.
  int32_t remberBattleFuBenType = -1;
};

}  // namespace Veyrun
