/*
 * Binds response code 1146 to UpdateBossData and 1147 to Update. Both return true without reading
 * their JSON, so the two messages can arrive in either order with the same result.
 */
#include "models/ShouLingZhanModel.h"

#include "base/HotFix.h"
#include "models/ResponseRows.h"

namespace Veyrun {

bool ShouLingZhanModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&ShouLingZhanModel::Update, this, json);
  return true;
}

bool ShouLingZhanModel::UpdateBossData(const Json& json) {
  VEYRUN_HOTFIX(&ShouLingZhanModel::UpdateBossData, this, json);
  return true;
}

const std::vector<ResponseTable::Row> ShouLingZhanModel::responseRows{
    {1146, {MSG(shouLingZhanModel, ShouLingZhanModel, UpdateBossData)}},  // RESPONSE_BOSSRAID_DATA
    {1147, {MSG(shouLingZhanModel, ShouLingZhanModel, Update)}},          // RESPONSE_BOSSRAID_MEDATA
};

}  // namespace Veyrun
