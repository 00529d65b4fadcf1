#include "battle/services/SkiLockTargetData.h"

#include "base/HotFix.h"
#include "battle/core/BattleControl.h"
#include "battle/fighter/BaseActive.h"
#include "battle/services/BlockPool.h"

namespace Veyrun {

SkiLockTargetData::SkiLockTargetData() : keyTagPos(BattleV2::New(101.0f, 0.0f)), keyTagFow(BattleV2::New(0.0f, 0.0f)) {}

std::shared_ptr<SkiLockTargetData> SkiLockTargetData::New() { return MakeRecycled<SkiLockTargetData>(); }

void SkiLockTargetData::OnClear() {
  VEYRUN_HOTFIX(&SkiLockTargetData::OnClear, this);
  ifOK = false;
  ifAOE = false;
  keyActor = nullptr;
  // New vectors, so a holder of the old ones keeps its values; a vector only this lock holds
  // is the same as a new one once its values are reset.
  const auto renew = [](std::shared_ptr<BattleV2>& v, float x, float y) {
    if (v && v.use_count() == 1) {
      v->x = x;
      v->y = y;
    } else {
      v = BattleV2::New(x, y);
    }
  };
  renew(keyTagPos, 101.0f, 0.0f);
  renew(keyTagFow, 0.0f, 0.0f);
}

void SkiLockTargetData::UpdateByData(const SkiLockTargetData* oldData) {
  VEYRUN_HOTFIX(&SkiLockTargetData::UpdateByData, this, oldData);
  if (!oldData) return;
  ifOK = oldData->ifOK;
  ifAOE = oldData->ifAOE;
  keyActor = oldData->keyActor;
  keyTagPos->x = oldData->keyTagPos->x;
  keyTagPos->y = oldData->keyTagPos->y;
  keyTagFow->x = oldData->keyTagFow->x;
  keyTagFow->y = oldData->keyTagFow->y;
}

}  // namespace Veyrun
