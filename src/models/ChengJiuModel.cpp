/*
 * Its single handler returns true for any message after the hook.
 */
#include "models/ChengJiuModel.h"

#include "base/HotFix.h"

namespace Veyrun {

bool ChengJiuModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&ChengJiuModel::Update, this, json);
  return true;
}

}  // namespace Veyrun
