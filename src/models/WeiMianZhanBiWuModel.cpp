#include "models/WeiMianZhanBiWuModel.h"

#include "base/HotFix.h"

namespace Veyrun {

bool WeiMianZhanBiWuModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&WeiMianZhanBiWuModel::Update, this, json);
  return true;
}

}  // namespace Veyrun
