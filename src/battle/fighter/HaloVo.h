#pragma once
// One aura a fighter projects for the whole battle, from a skill effect row or a passive; its
// code is one of PasSkiEftDefine's above 2000.

#include <cstdint>
#include <memory>
#include <vector>

namespace Veyrun {

class BaseActive;
class BattleControl;
class BattleRoleVo;
class BattleSkillVo;
class BeiDongVo;
class PasSkiEftVo;

class HaloVo {
 public:
  // An aura from effect entry `spe` of skill `f_skiVo`; the parameters are the entry's own list.
  HaloVo(std::shared_ptr<BattleRoleVo> roleVo, const PasSkiEftVo& spe, std::shared_ptr<BattleSkillVo> f_skiVo,
         BattleControl* battleControl);
  // An aura from a passive; the parameters are the passive's own list.
  HaloVo(std::shared_ptr<BattleRoleVo> roleVo, const BeiDongVo& bdVo, BattleControl* battleControl);

  // The owner's fighter: the first fighter of the battle with the owner's index, else the main
  // player with it. A found fighter is kept; none is looked up again at the next call.
  BaseActive* ownActor();

  std::shared_ptr<BattleRoleVo> ownVo;
  std::shared_ptr<BattleSkillVo> frmoeSkiVo;
  int32_t eftType = 0;
  // Shared with the source row: never written through.
  std::shared_ptr<const std::vector<double>> eftParms;
  int32_t eftTakeNum = 0;
  BattleControl* battleControl = nullptr;
  BaseActive* _ownActor = nullptr;
};

}  // namespace Veyrun
