/*
 * Binds response code 1129 to UpdateBossData and 1130 to UpdateMeData. The two handlers are
 * independent: each returns true without reading its JSON, and no state is shared between them.
 */
#include "models/ShuangMianBossModel.h"

#include "base/HotFix.h"
#include "models/ResponseRows.h"

namespace Veyrun {

bool ShuangMianBossModel::UpdateBossData(const Json& json) {
  VEYRUN_HOTFIX(&ShuangMianBossModel::UpdateBossData, this, json);
  return true;
}

bool ShuangMianBossModel::UpdateMeData(const Json& json) {
  VEYRUN_HOTFIX(&ShuangMianBossModel::UpdateMeData, this, json);
  return true;
}

const std::vector<ResponseTable::Row> ShuangMianBossModel::responseRows{
    {1129, {MSG(shuangMianBossModel, ShuangMianBossModel, UpdateBossData)}},  // RESPONSE_BOSS_HUODONG_DATA2
    {1130, {MSG(shuangMianBossModel, ShuangMianBossModel, UpdateMeData)}},    // RESPONSE_BOSS_HUODONG_ME_INFO2
};

}  // namespace Veyrun
