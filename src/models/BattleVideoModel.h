#pragma once
// A shell until its feature lands: every operation accepts its message and keeps nothing.

#include <cstdint>

#include "base/Json.h"
#include "core/ModelBase.h"

namespace Veyrun {

class BattleVideoModel : public ModelBase {
 public:
  // 1011: The battle record of a server-resolved battle for replay.
  bool UpdateResult(const Json& json);
  // 1016: The reward part of a battle result into the current record.
  bool UpdateReward(const Json& json);
};

}  // namespace Veyrun
