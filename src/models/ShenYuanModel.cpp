/*
 * Binds response codes 1209 to 1211 to three handlers that return true without reading their JSON,
 * so they leave shenYuanData as it is. GetHeroData searches that data by hero template.
 */
#include "models/ShenYuanModel.h"

#include "base/HotFix.h"
#include "models/ResponseRows.h"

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

// Scans in list order, so the earlier of two entries with the same templateId wins. The result
// points into heros: do not keep it across a change to that vector, which may move or remove the
// entry.
const HeroBattleDataVo* ShenYuanData::GetHeroData(int32_t id) const {
  VEYRUN_HOTFIX(&ShenYuanData::GetHeroData, this, id);
  for (const HeroBattleDataVo& hero : heros)
    if (hero.templateId == id) return &hero;
  return nullptr;
}

const std::vector<ResponseTable::Row> ShenYuanModel::responseRows{
    {1209, {MSG(shenYuanModel, ShenYuanModel, UpdateData)}},            // RESPONSE_SHENYUAN_MEDATA
    {1210, {MSG(shenYuanModel, ShenYuanModel, UpdateGroup)}},           // RESPONSE_SHENYUAN_GROUPDATA
    {1211, {MSG(shenYuanModel, ShenYuanModel, UpdateMemberFullData)}},  // RESPONSE_SHENYUAN_ROLEDATA
};

}  // namespace Veyrun
