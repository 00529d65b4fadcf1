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

const std::vector<std::shared_ptr<BuffVo>>& ActiveBuffComponent::GetBuffVoByType(int32_t type) {
  VEYRUN_HOTFIX(&ActiveBuffComponent::GetBuffVoByType, this, type);
  tmpPutBuffs.clear();
  return tmpPutBuffs;
}

double ActiveBuffComponent::GetBuffEftParmByType(int32_t type) const {
  VEYRUN_HOTFIX(&ActiveBuffComponent::GetBuffEftParmByType, this, type);
  return 0;
}

bool ActiveBuffComponent::GetIfHaveOneBuffID(int32_t buffId) const {
  VEYRUN_HOTFIX(&ActiveBuffComponent::GetIfHaveOneBuffID, this, buffId);
  return false;
}

int32_t ActiveBuffComponent::GetBuffNumByBuffId(int32_t buffId) const {
  VEYRUN_HOTFIX(&ActiveBuffComponent::GetBuffNumByBuffId, this, buffId);
  return 0;
}

int32_t ActiveBuffComponent::GetNumAboutActorBuff(int32_t kind) const {
  VEYRUN_HOTFIX(&ActiveBuffComponent::GetNumAboutActorBuff, this, kind);
  return 0;
}

int64_t ActiveBuffComponent::WhenWhileBeDamage(int64_t dmg, int32_t wlMoFa) {
  VEYRUN_HOTFIX(&ActiveBuffComponent::WhenWhileBeDamage, this, dmg, wlMoFa);
  return dmg;
}

}  // namespace Veyrun
