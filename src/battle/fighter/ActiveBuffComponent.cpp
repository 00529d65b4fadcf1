#include "battle/fighter/ActiveBuffComponent.h"

#include "base/HotFix.h"
#include "battle/core/BattleControl.h"
#include "battle/fighter/BaseActive.h"
#include "battle/fighter/BuffVo.h"

namespace Veyrun {

void ActiveBuffComponent::Create(BaseActive* active, BattleControl* batControl) {
  VEYRUN_HOTFIX(&ActiveBuffComponent::Create, this, active, batControl);
  ownActive = active;
  battleControl = batControl;
  buffList.clear();
}

void ActiveBuffComponent::UpdateBuffsLogic(int64_t nowFrame) {
  VEYRUN_HOTFIX(&ActiveBuffComponent::UpdateBuffsLogic, this, nowFrame);
}

void ActiveBuffComponent::ClearAllBuff() {
  VEYRUN_HOTFIX(&ActiveBuffComponent::ClearAllBuff, this);
  buffList.clear();
}

std::shared_ptr<BuffVo> ActiveBuffComponent::GetOnlyBuffVoByType(int32_t type) const {
  VEYRUN_HOTFIX(&ActiveBuffComponent::GetOnlyBuffVoByType, this, type);
  return nullptr;
}

bool ActiveBuffComponent::GetIfHaveByBuffType(int32_t type) const {
  VEYRUN_HOTFIX(&ActiveBuffComponent::GetIfHaveByBuffType, this, type);
  return false;
}

bool ActiveBuffComponent::GetIfHaveOneBuffIDFromOneHero(int32_t buffId, int32_t onlyIndex) const {
  VEYRUN_HOTFIX(&ActiveBuffComponent::GetIfHaveOneBuffIDFromOneHero, this, buffId, onlyIndex);
  return false;
}

}  // namespace Veyrun
