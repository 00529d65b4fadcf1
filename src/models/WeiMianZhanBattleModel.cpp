#include "models/WeiMianZhanBattleModel.h"

#include "base/HotFix.h"

namespace Veyrun {

bool WeiMianZhanBattleModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&WeiMianZhanBattleModel::Update, this, json);
  return true;
}

}  // namespace Veyrun
