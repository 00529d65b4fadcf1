/*
 * Shows camp 2's main skills as a row of three cells and keeps them in step with the battle
 * through two event listeners. Create stores the battle and subscribes; the create event fills the
 * row from camp 2's main character, and the update event passes that character's anger and its
 * skills' use counts down to the cells. maxNq2 joins the two handlers: while it is below 1,
 * updates are ignored.
 */
#include "ui/battle/controls/BattlePVPSkiCells.h"

#include <algorithm>
#include <string>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "battle/core/BattleCenter.h"
#include "battle/core/BattleControl.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/fighter/BattleSkillVo.h"
#include "battle/view/BattleFxCenter.h"
#include "core/defines/GameEventTypeDefine.h"
#include "framework/prefab/Prefab.h"
#include "models/ModelSet.h"
#include "models/formation/BattleCeShiModel.h"
#include "tables/battle/SkillTables.h"
#include "ui/battle/controls/SkillCell.h"

namespace Veyrun {

Prefab::Node BattlePVPSkiCells::Describe() {
  VEYRUN_HOTFIX(&BattlePVPSkiCells::Describe);
  using namespace Prefab;
  Node cells = Node("cells2").Add(Grid(120, 120, 3)).Children({SkillCell::Describe().Repeat(3)});
  // CreateRow pairs cell i with skill i, so the place of SkillCell0, SkillCell1 and SkillCell2 in
  // cells2 decides which skill a button shows.
  for (int i = 0; i < 3; ++i) cells.BindAt("SkillCell" + std::to_string(i), &BattlePVPSkiCells::cells2);
  return Node("pvpSkiCells").At(-150, 480).Add(Widget()).Add(Script<BattlePVPSkiCells>()).Children({std::move(cells)});
}

void BattlePVPSkiCells::OnDestroy() {
  VEYRUN_HOTFIX(&BattlePVPSkiCells::OnDestroy, this);
  ClosePVPSKillUI();
}

void BattlePVPSkiCells::Create(BattleControl* controller) {
  VEYRUN_HOTFIX(&BattlePVPSkiCells::Create, this, controller);
  battleControl = controller;
  // Removal comes first so that a repeated Create replaces the pair of listeners instead of adding
  // to it.
  ClosePVPSKillUI();
  EventCenter& events = EventCenter::instance();
  events.AddListener(GameEventTypeDefine::BattleCreateBattleUI,
                     CallBackFunctionWithObject::Make(this, &BattlePVPSkiCells::InitShowView));
  events.AddListener(GameEventTypeDefine::BattleUpdateBattleUI,
                     CallBackFunctionWithObject::Make(this, &BattlePVPSkiCells::UpdateSkiView));
}

void BattlePVPSkiCells::ClosePVPSKillUI() {
  VEYRUN_HOTFIX(&BattlePVPSkiCells::ClosePVPSKillUI, this);
  EventCenter& events = EventCenter::instance();
  // No handle is kept from Create: each callback is rebuilt from the same object and method, so
  // both places must name the same pairs.
  events.RemoveListener(GameEventTypeDefine::BattleCreateBattleUI,
                        CallBackFunctionWithObject::Make(this, &BattlePVPSkiCells::InitShowView));
  events.RemoveListener(GameEventTypeDefine::BattleUpdateBattleUI,
                        CallBackFunctionWithObject::Make(this, &BattlePVPSkiCells::UpdateSkiView));
}

void BattlePVPSkiCells::InitShowView(const Payload& payload) {
  VEYRUN_HOTFIX(&BattlePVPSkiCells::InitShowView, this, payload);
  BattleControl* control = battleControl.Get();
  if (!control || !control->battleCenter) return;
  std::shared_ptr<BattleRoleVo> main = control->battleCenter->GetZhuJueRoleVoByCamp(2);
  if (!main) return;
  // Set only once the main character is found; after an early return above, it keeps its old
  // value, at first 0, which holds updates back.
  maxNq2 = main->nuqiMax;
  // The final false makes a tap on a filled cell end in the no-hand-cast tip.
  SkillCell::CreateRow(cells2, control, main->battleSkillVos, 2, maxNq2, false);
}

void BattlePVPSkiCells::UpdateSkiView(const Payload& payload) {
  VEYRUN_HOTFIX(&BattlePVPSkiCells::UpdateSkiView, this, payload);
  BattleControl* control = battleControl.Get();
  BattleFxCenter* fx = BattleFxCenter::instance;
  if (!fx || !fx->ifUseModel || maxNq2 < 1 || !control || !control->battleCenter) return;
  std::shared_ptr<BattleRoleVo> main = control->battleCenter->GetZhuJueRoleVoByCamp(2);
  if (!main) return;
  SkillCell::UpdateRow(cells2, main->battleSkillVos, main->nuqi);
}

#if VEYRUN_DEV_TOOLS
void BattlePVPSkiCells::CreateCeShi() {
  VEYRUN_HOTFIX(&BattlePVPSkiCells::CreateCeShi, this);
  maxNq2 = 0;
  std::vector<std::shared_ptr<BattleSkillVo>> skills;
  ModelSet* models = ModelSet::Current();
  if (models && models->battleCeShiModel) {
    for (const std::shared_ptr<const StaticSkillVo>& row : models->battleCeShiModel->GetMainSkillVoListByCamp(2)) {
      // The maximum here is the highest cost in the list: costs of 40, 100 and 60 give 100, and no
      // skills give 0.
      maxNq2 = std::max(maxNq2, row->skillNuQi);
      skills.push_back(std::make_shared<BattleSkillVo>(row));
    }
  }
  SkillCell::CreateRow(cells2, battleControl.Get(), skills, 2, maxNq2, false);
}
#endif

}  // namespace Veyrun
