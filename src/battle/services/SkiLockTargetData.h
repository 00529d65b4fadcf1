#pragma once
// The target lock of a cast judge or a skill execution.

#include <memory>

#include "battle/space/BattleV2.h"

namespace Veyrun {

class BaseActive;

class SkiLockTargetData {
 public:
  SkiLockTargetData();
  // A new shared lock. Every cast and execution makes one, so their memory is kept for reuse
  // instead of going back to the heap.
  static std::shared_ptr<SkiLockTargetData> New();

  // Back to the new-lock state, with new vector objects.
  void OnClear();
  // Copies the flags, the actor and the vector values of `oldData` into this lock's own
  // vectors; nothing for none.
  void UpdateByData(const SkiLockTargetData* oldData);

  bool ifOK = false;
  bool ifAOE = false;
  BaseActive* keyActor = nullptr;
  // (101, 0) marks an unset position.
  std::shared_ptr<BattleV2> keyTagPos;
  std::shared_ptr<BattleV2> keyTagFow;
};

}  // namespace Veyrun
