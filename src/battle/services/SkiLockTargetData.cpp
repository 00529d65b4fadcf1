#include "battle/services/SkiLockTargetData.h"

#include "base/HotFix.h"
#include "battle/fighter/BaseActive.h"
#include "battle/core/BattleControl.h"

namespace Veyrun {

SkiLockTargetData::SkiLockTargetData()
    : keyTagPos(std::make_shared<BattleV2>(101.0f, 0.0f)), keyTagFow(std::make_shared<BattleV2>(0.0f, 0.0f)) {}

void SkiLockTargetData::UpdateByData(const SkiLockTargetData* oldData) {
  VEYRUN_HOTFIX(&SkiLockTargetData::UpdateByData, this, oldData);
  if (!oldData) return;
  ifOK = oldData->ifOK;
  ifAOE = oldData->ifAOE;
  keyActor = oldData->keyActor;
  keyTagPos = oldData->keyTagPos;
  keyTagFow = oldData->keyTagFow;
}

}  // namespace Veyrun
