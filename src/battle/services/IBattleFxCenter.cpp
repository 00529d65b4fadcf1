#include "battle/services/IBattleFxCenter.h"

#include "base/SeamStandIn.h"

namespace Veyrun {

namespace StandIns {

// Shows nothing, as a battle without its view: the simulation never reads the presentation back.
class BattleFxCenter final : public IBattleFxCenter {
 public:
  void WhenBattleStartFxStart(int32_t) override {}
  void AddActiveByPfbAndVoToBattleCenter(Engine::GameObject*, std::shared_ptr<BattleRoleVo>) override {}
  void AddNormalActorByVoToBattle(std::shared_ptr<BattleRoleVo>) override {}
  std::shared_ptr<BaseActive> GetNormalActiveByBattleRoleVo(std::shared_ptr<BattleRoleVo>) override { return nullptr; }
  void UpdateTheLogFrame(int64_t) override {}
  void ChangeShowAniAndFxSpeed(float) override {}
  void WhenBattleFxZanTing() override {}
  void WhenBattleFxJixu(float) override {}
  void WantJumpBattle() override {}
  void WhenBattleEndClearActives() override {}
};

}  // namespace StandIns

template class Seam<IBattleFxCenter, StandIns::BattleFxCenter>;

}  // namespace Veyrun
