#include "ui/battle/controls/SkillCell.h"

#include <algorithm>
#include <utility>

#include "base/HotFix.h"
#include "battle/core/BattleControl.h"
#include "battle/fighter/BattleSkillVo.h"
#include "framework/prefab/Prefab.h"

namespace Veyrun {

Prefab::Node SkillCell::Describe() {
  VEYRUN_HOTFIX(&SkillCell::Describe);
  using namespace Prefab;
  return Node("SkillCell").Add(Widget().Size(100, 100)).Add(Script<SkillCell>());
}

void SkillCell::Create(BattleControl* batControl, std::shared_ptr<BattleSkillVo> skill, int32_t zhenYing, int32_t idx,
                       int32_t maxNq, bool manual) {
  VEYRUN_HOTFIX(&SkillCell::Create, this, batControl, skill, zhenYing, idx, maxNq, manual);
  battleControl = batControl;
  vo = std::move(skill);
  camp = zhenYing;
  index = idx;
  maxNuQi = maxNq;
  ifcouldShouDong = manual;
  ifWorking = vo != nullptr;
  nowNuQi = -1;
  useNum = -1;
}

void SkillCell::UpdateShowView(int32_t nuQi, int32_t cishu) {
  VEYRUN_HOTFIX(&SkillCell::UpdateShowView, this, nuQi, cishu);
  nowNuQi = nuQi;
  useNum = cishu;
}

void SkillCell::SetGuideState(int32_t state) {
  VEYRUN_HOTFIX(&SkillCell::SetGuideState, this, state);
  guideState = state;
}

void SkillCell::CreateRow(const Row& cells, BattleControl* batControl, const Skills& skills, int32_t zhenYing,
                          int32_t maxNq, bool manual) {
  VEYRUN_HOTFIX(&SkillCell::CreateRow, cells, batControl, skills, zhenYing, maxNq, manual);
  for (size_t i = 0; i < cells.size(); ++i) {
    SkillCell* cell = cells[i].Get();
    if (!cell) continue;
    const int32_t slot = static_cast<int32_t>(i);
    if (i < skills.size() && skills[i])
      cell->Create(batControl, skills[i], zhenYing, slot, maxNq, manual);
    else
      cell->Create(batControl, nullptr, zhenYing, slot, maxNq, true);
  }
}

void SkillCell::UpdateRow(const Row& cells, const Skills& skills, int32_t nuQi) {
  VEYRUN_HOTFIX(&SkillCell::UpdateRow, cells, skills, nuQi);
  const size_t count = std::min(skills.size(), cells.size());
  for (size_t i = 0; i < count; ++i)
    if (SkillCell* cell = cells[i].Get(); cell && skills[i]) cell->UpdateShowView(nuQi, skills[i]->allUseNum);
}

}  // namespace Veyrun
