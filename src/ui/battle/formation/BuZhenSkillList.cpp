#include "ui/battle/formation/BuZhenSkillList.h"

#include <algorithm>
#include <utility>

#include "base/HotFix.h"
#include "models/ModelSet.h"
#include "models/formation/BuZhenModel.h"

namespace Veyrun {

void BuZhenSkillList::Refresh(std::function<void()> onTap) {
  VEYRUN_HOTFIX(&BuZhenSkillList::Refresh, this, onTap);
  onCellTap = std::move(onTap);
  cells.assign(3, std::nullopt);
  BuZhenModel* model = ModelOf(&ModelSet::buZhenModel);
  if (!model || !model->nowTempBuZhenVo) return;
  const std::vector<int32_t>& ids = model->nowTempBuZhenVo->skills;
  for (size_t slot = 0; slot < ids.size() && slot < cells.size(); ++slot) {
    if (ids[slot] <= 0) continue;
    auto held = std::find_if(skillList.begin(), skillList.end(),
                             [&](const SkillMainLevelVo& s) { return s.templateId == ids[slot]; });
    if (held != skillList.end()) {
      cells[slot] = *held;
    } else {
      SkillMainLevelVo unknown;
      unknown.templateId = ids[slot];
      cells[slot] = unknown;
    }
  }
}

}  // namespace Veyrun
