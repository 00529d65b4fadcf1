#include "models/WeiMianZhanBattleModel.h"

#include "base/HotFix.h"
#include "models/ResponseRows.h"

namespace Veyrun {

bool WeiMianZhanBattleModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&WeiMianZhanBattleModel::Update, this, json);
  return true;
}

const std::vector<ResponseTable::Row> WeiMianZhanBattleModel::responseRows{
    {1131, {MSG(weiMianZhanBattleModel, WeiMianZhanBattleModel, Update)}},      // RESPONSE_WEIMIANZHAN_BATTLE
    {1145, {MSG(weiMianZhanBiWuBattleModel, WeiMianZhanBattleModel, Update)}},  // RESPONSE_WEIMIANZHAN_LUXIANG
};

}  // namespace Veyrun
