#pragma once
// The presentation laid over a visual battle. The simulation tells it what happened and never
// reads it back, so a battle comes out the same with or without it.

#include <cstdint>
#include <memory>

#include "base/Seam.h"

namespace Veyrun {

namespace Engine {
class GameObject;
}

class BaseActive;
class BattleRoleVo;

class IBattleFxCenter {
 public:
  virtual ~IBattleFxCenter() = default;

  virtual void WhenBattleStartFxStart(int32_t batType) = 0;
  // Both create a presented fighter and add it to the battle centre's active list.
  virtual void AddActiveByPfbAndVoToBattleCenter(Engine::GameObject* model, std::shared_ptr<BattleRoleVo> tempVo) = 0;
  virtual void AddNormalActorByVoToBattle(std::shared_ptr<BattleRoleVo> tempVo) = 0;
  // A summon's fighter; added to no list.
  virtual std::shared_ptr<BaseActive> GetNormalActiveByBattleRoleVo(std::shared_ptr<BattleRoleVo> tempVo) = 0;
  virtual void UpdateTheLogFrame(int64_t nowframe) = 0;
  virtual void ChangeShowAniAndFxSpeed(float speed) = 0;
  virtual void WhenBattleFxZanTing() = 0;
  virtual void WhenBattleFxJixu(float speed) = 0;
  virtual void WantJumpBattle() = 0;
  virtual void WhenBattleEndClearActives() = 0;
};

// The presentation centre of the running visual battle. While none runs, a stand-in that shows
// nothing and makes no fighters answers.
namespace StandIns {
class BattleFxCenter;
}
using BattleFxCenterSeam = Seam<IBattleFxCenter, StandIns::BattleFxCenter>;
extern template class Seam<IBattleFxCenter, StandIns::BattleFxCenter>;

}  // namespace Veyrun
