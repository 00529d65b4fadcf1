/*
 * Polls the running battle for the conditions that start a guide. Each Update reads the current
 * state through Centre and, when its condition holds, reports the guide row through Fire. No
 * trigger here remembers that it fired: while the condition lasts, every further Update calls the
 * callback again.
 */
#include "ui/battle/guide/BattleGuideTriggers.h"

#include <memory>
#include <utility>

#include "base/HotFix.h"
#include "battle/core/BattleCenter.h"
#include "battle/core/BattleControl.h"
#include "battle/fighter/BaseActive.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/fighter/BattleSkillVo.h"
#include "battle/fighter/StateVo.h"
#include "battle/services/BaseJudgerSkillCast.h"

namespace Veyrun {

BattleGuideTrigger::BattleGuideTrigger(const StaticBattleGuideVo& row, Callback callback, BattleControl* control)
    : staticGuideVo(row), GuideTriggerCallBack(std::move(callback)), battleControl(control) {}

// Tells how many parameters a row of this type must carry; -1 marks an unknown type, unlike 0,
// which means none are needed.
int32_t BattleGuideTrigger::ParamsNeeded(int32_t triggerType) {
  VEYRUN_HOTFIX(&BattleGuideTrigger::ParamsNeeded, triggerType);
  switch (triggerType) {
    case 1:
    case 4:
    case 5: return 0;
    case 2:
    case 3: return 2;
    case 6:
    case 7: return 1;
    default: return -1;
  }
}

BattleCenter* BattleGuideTrigger::Centre() const {
  VEYRUN_HOTFIX(&BattleGuideTrigger::Centre, this);
  BattleControl* control = battleControl.Get();
  return control ? control->battleCenter.get() : nullptr;
}

// Returns the condition itself, so the result is true even when no callback is set.
bool BattleGuideTrigger::Fire(bool holds) {
  VEYRUN_HOTFIX(&BattleGuideTrigger::Fire, this, holds);
  if (holds && GuideTriggerCallBack) GuideTriggerCallBack(staticGuideVo);
  return holds;
}

bool BattleGuideNuQiTrigger::Update() {
  VEYRUN_HOTFIX(&BattleGuideNuQiTrigger::Update, this);
  BattleCenter* centre = Centre();
  if (!centre) return false;
  const int32_t templateId = Param(0);
  const int32_t above = Param(1);
  for (const std::shared_ptr<BaseActive>& fighter : centre->GetAllActiveList()) {
    const BattleRoleVo* vo = fighter ? fighter->battleRoleVo.get() : nullptr;
    // Strictly above: with a limit of 50, 50 is not enough and 51 is. Returning at the first match
    // keeps it to one callback per Update.
    if (vo && vo->templateId == templateId && vo->nuqi > above) return Fire(true);
  }
  return false;
}

bool BattleGuideDeadTrigger::Update() {
  VEYRUN_HOTFIX(&BattleGuideDeadTrigger::Update, this);
  BattleCenter* centre = Centre();
  if (!centre) return false;
  const int32_t templateId = Param(0);
  const int32_t camp = Param(1);
  for (const std::shared_ptr<BaseActive>& fighter : centre->GetAllActiveList()) {
    const BattleRoleVo* vo = fighter ? fighter->battleRoleVo.get() : nullptr;
    // Compares initCamp, so both the template and that camp must match; any hp below 1 counts as
    // dead.
    if (vo && vo->templateId == templateId && vo->initCamp == camp && vo->hp < 1) return Fire(true);
  }
  return false;
}

bool BattleGuideMainSkillTrigger::Update() {
  VEYRUN_HOTFIX(&BattleGuideMainSkillTrigger::Update, this);
  BattleCenter* centre = Centre();
  const BattleRoleVo* vo = centre && centre->campActor1 ? centre->campActor1->battleRoleVo.get() : nullptr;
  // The check on nuqiMax keeps a maximum of 0 from passing as full, since 0 >= 0 would hold.
  return Fire(vo && vo->nuqiMax >= 1 && vo->nuqi >= vo->nuqiMax);
}

bool BattleGuideSkillTrigger::Update() {
  VEYRUN_HOTFIX(&BattleGuideSkillTrigger::Update, this);
  BattleCenter* centre = Centre();
  if (!centre) return false;
  const int32_t templateId = Param(0);
  for (const std::shared_ptr<BaseActive>& fighter : centre->GetAllActiveList()) {
    const BattleRoleVo* vo = fighter ? fighter->battleRoleVo.get() : nullptr;
    const StateVo* state = fighter ? fighter->stateVo.get() : nullptr;
    // Only a fighter found casting at the moment of the poll counts; its skill is then checked by
    // judge level.
    if (!vo || !state || vo->templateId != templateId || state->state != kCasting) continue;
    const BattleSkillVo* skill = state->useJudege ? state->useJudege->boundSkiVo.get() : nullptr;
    if (skill && skill->battleJudgeLv == kJudgeLv) return Fire(true);
  }
  return false;
}

bool BattleGuideTimeTrigger::Update() {
  VEYRUN_HOTFIX(&BattleGuideTimeTrigger::Update, this);
  BattleCenter* centre = Centre();
  // A parameter of 100 first holds at frame 101.
  return Fire(centre && centre->nowFrame > Param(0));
}

}  // namespace Veyrun
