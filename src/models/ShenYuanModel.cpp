#include "models/ShenYuanModel.h"

#include "base/HotFix.h"

namespace Veyrun {

bool ShenYuanModel::UpdateData(const Json& json) {
  VEYRUN_HOTFIX(&ShenYuanModel::UpdateData, this, json);
  return true;
}

bool ShenYuanModel::UpdateGroup(const Json& json) {
  VEYRUN_HOTFIX(&ShenYuanModel::UpdateGroup, this, json);
  return true;
}

bool ShenYuanModel::UpdateMemberFullData(const Json& json) {
  VEYRUN_HOTFIX(&ShenYuanModel::UpdateMemberFullData, this, json);
  return true;
}

void ShenYuanModel::CheckOpen() { VEYRUN_HOTFIX(&ShenYuanModel::CheckOpen, this); }

const HeroBattleDataVo* ShenYuanData::GetHeroData(int32_t id) const {
  VEYRUN_HOTFIX(&ShenYuanData::GetHeroData, this, id);
  for (const HeroBattleDataVo& hero : heros)
    if (hero.templateId == id) return &hero;
  return nullptr;
}

}  // namespace Veyrun
