/*
 * Three entry points with no work of their own beyond the hot-fix hook; Update returns true for
 * any message.
 */
#include "models/BuZhenModel.h"

#include "base/HotFix.h"

namespace Veyrun {

bool BuZhenModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&BuZhenModel::Update, this, json);
  return true;
}

void BuZhenModel::UpdateZhenNum() { VEYRUN_HOTFIX(&BuZhenModel::UpdateZhenNum, this); }

void BuZhenModel::GetDefaultMainIndex() { VEYRUN_HOTFIX(&BuZhenModel::GetDefaultMainIndex, this); }

}  // namespace Veyrun
