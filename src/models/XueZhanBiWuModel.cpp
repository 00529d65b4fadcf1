#include "models/XueZhanBiWuModel.h"

#include "base/HotFix.h"

namespace Veyrun {

bool XueZhanBiWuModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&XueZhanBiWuModel::Update, this, json);
  return true;
}

}  // namespace Veyrun
