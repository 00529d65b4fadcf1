/*
 * Its single handler returns true for any message after the hook.
 */
#include "models/ChenLiePinModel.h"

#include "base/HotFix.h"

namespace Veyrun {

bool ChenLiePinModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&ChenLiePinModel::Update, this, json);
  return true;
}

}  // namespace Veyrun
