#include "ui/battle/bars/BattleStateBars.h"

#include <utility>

#include "base/HotFix.h"
#include "battle/core/BattleControl.h"
#include "battle/view/BattleScreenSeams.h"
#include "framework/prefab/Prefab.h"
#include "ui/battle/bars/HeadStateBar.h"

namespace Veyrun {

Prefab::Node BattleStatePVE::Describe() {
  VEYRUN_HOTFIX(&BattleStatePVE::Describe);
  using namespace Prefab;
  return Node("pveZuJian").Add(Widget()).Add(Script<BattleStatePVE>());
}

void BattleStatePVE::Create(std::shared_ptr<BuZhenVo> buZhen, std::shared_ptr<const StaticBattleEnemyVo> enemy,
                            BattleControl* batControl) {
  VEYRUN_HOTFIX(&BattleStatePVE::Create, this, buZhen, enemy, batControl);
  battleControl = batControl;
  buZhenVo = std::move(buZhen);
  enemyVo = std::move(enemy);
  ifWorking = true;
}

void BattleStatePVE::CreateManHuangVideo(std::shared_ptr<BatVideoRoleVo> a, std::shared_ptr<BatVideoRoleVo> b,
                                         BattleControl* batControl) {
  VEYRUN_HOTFIX(&BattleStatePVE::CreateManHuangVideo, this, a, b, batControl);
  battleControl = batControl;
  if (!a || !b) return;
  aroleVo = std::move(a);
  broleVo = std::move(b);
  ifWorking = true;
}

#if VEYRUN_DEV_TOOLS
void BattleStatePVE::CreateCeShi(BattleControl* batControl) {
  VEYRUN_HOTFIX(&BattleStatePVE::CreateCeShi, this, batControl);
  battleControl = batControl;
  ifWorking = true;
}
#endif

void BattleStatePVE::ClosePVEUI() {
  VEYRUN_HOTFIX(&BattleStatePVE::ClosePVEUI, this);
  ifWorking = false;
}

Prefab::Node BattleStatePVP::Describe() {
  VEYRUN_HOTFIX(&BattleStatePVP::Describe);
  using namespace Prefab;
  return Node("pvpZuJian").Add(Widget()).Add(Script<BattleStatePVP>());
}

void BattleStatePVP::Create(std::shared_ptr<BuZhenVo> buZhen, std::shared_ptr<PVPRoleVo> pvpRole,
                            BattleControl* batControl) {
  VEYRUN_HOTFIX(&BattleStatePVP::Create, this, buZhen, pvpRole, batControl);
  battleControl = batControl;
  if (!buZhen || !pvpRole) return;
  buZhenVo = std::move(buZhen);
  pvpRoleVo = std::move(pvpRole);
  ifWorking = true;
}

void BattleStatePVP::CreateBattleVideoPVP(std::shared_ptr<BatVideoRoleVo> a, std::shared_ptr<BatVideoRoleVo> b,
                                          BattleControl* batControl) {
  VEYRUN_HOTFIX(&BattleStatePVP::CreateBattleVideoPVP, this, a, b, batControl);
  battleControl = batControl;
  if (!a || !b) return;
  aroleVo = std::move(a);
  broleVo = std::move(b);
  ifWorking = true;
}

void BattleStatePVP::ClosePVPUI() {
  VEYRUN_HOTFIX(&BattleStatePVP::ClosePVPUI, this);
  ifWorking = false;
}

Prefab::Node BattleStateBoss::Describe() {
  VEYRUN_HOTFIX(&BattleStateBoss::Describe);
  using namespace Prefab;
  // The head bar a secondary boss shares; its fighter shows it when bound.
  return Node("bossZuJian")
      .Add(Widget())
      .Add(Script<BattleStateBoss>())
      .BindAt("headBarObj", &BattleStateBoss::bossFuXueTiao)
      .Children({Node(HeadStateBar::Describe()).At(0, -60).Inactive()});
}

void BattleStateBoss::Create(std::shared_ptr<BuZhenVo> buZhen, std::shared_ptr<const StaticBattleEnemyVo> enemy,
                             BattleControl* batControl) {
  VEYRUN_HOTFIX(&BattleStateBoss::Create, this, buZhen, enemy, batControl);
  battleControl = batControl;
  buZhenVo = std::move(buZhen);
  enemyVo = std::move(enemy);
  ++createCount;
  ifWorking = true;
}

void BattleStateBoss::CloseBOSSUI() {
  VEYRUN_HOTFIX(&BattleStateBoss::CloseBOSSUI, this);
  ifWorking = false;
}

}  // namespace Veyrun
