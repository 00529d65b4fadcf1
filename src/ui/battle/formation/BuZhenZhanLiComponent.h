#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun {

class HeroVo;
class PVPRoleVo;
struct StaticBattleEnemyVo;

// The power comparison with the enemy or the opponent.
class BuZhenZhanLiComponent : public Engine::Behaviour {
 public:
  int32_t battleType = 0;
  std::shared_ptr<const StaticBattleEnemyVo> enemy;
  std::shared_ptr<PVPRoleVo> opponent;

  void Create(int32_t type, std::shared_ptr<const StaticBattleEnemyVo> enemy,
              const std::vector<std::shared_ptr<HeroVo>>& heroList);
  void Create(std::shared_ptr<PVPRoleVo> opponent);
};

}  // namespace Veyrun
