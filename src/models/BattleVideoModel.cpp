/*
 * Two handlers that answer true for any JSON once past the hot-fix hook, without looking at its
 * content.
 */
#include "models/BattleVideoModel.h"

#include "base/HotFix.h"

namespace Veyrun {

bool BattleVideoModel::UpdateResult(const Json& json) {
  VEYRUN_HOTFIX(&BattleVideoModel::UpdateResult, this, json);
  return true;
}

bool BattleVideoModel::UpdateReward(const Json& json) {
  VEYRUN_HOTFIX(&BattleVideoModel::UpdateReward, this, json);
  return true;
}

}  // namespace Veyrun
