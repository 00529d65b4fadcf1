#include "ui/battle/formation/BuZhenZhanLiComponent.h"

#include <utility>

#include "base/HotFix.h"

namespace Veyrun {

void BuZhenZhanLiComponent::Create(int32_t type, std::shared_ptr<const StaticBattleEnemyVo> enemyRow,
                                   const std::vector<std::shared_ptr<HeroVo>>& heroList) {
  VEYRUN_HOTFIX_AS(static_cast<void (BuZhenZhanLiComponent::*)(int32_t, std::shared_ptr<const StaticBattleEnemyVo>,
                                                               const std::vector<std::shared_ptr<HeroVo>>&)>(
                       &BuZhenZhanLiComponent::Create),
                   "BuZhenZhanLiComponent.Create", this, type, enemyRow, heroList);
  battleType = type;
  enemy = std::move(enemyRow);
  opponent.reset();
}

void BuZhenZhanLiComponent::Create(std::shared_ptr<PVPRoleVo> role) {
  VEYRUN_HOTFIX_AS(
      static_cast<void (BuZhenZhanLiComponent::*)(std::shared_ptr<PVPRoleVo>)>(&BuZhenZhanLiComponent::Create),
      "BuZhenZhanLiComponent.Create", this, role);
  opponent = std::move(role);
  enemy.reset();
}

}  // namespace Veyrun
