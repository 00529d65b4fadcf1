#pragma once
// The target lock of a cast judge or a skill execution.

#include <memory>

#include "battle/space/BattleV2.h"

namespace Veyrun {

class BaseActive;

class SkiLockTargetData {
 public:
  SkiLockTargetData();

  // Copies the five fields of `oldData`; nothing for none.
  void UpdateByData(const SkiLockTargetData* oldData);

  bool ifOK = false;
  bool ifAOE = false;
  BaseActive* keyActor = nullptr;
  // (101, 0) marks an unset position.
  std::shared_ptr<BattleV2> keyTagPos;
  std::shared_ptr<BattleV2> keyTagFow;
};

}  // namespace Veyrun
