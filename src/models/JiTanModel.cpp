#include "models/JiTanModel.h"

#include "base/HotFix.h"

namespace Veyrun {

bool JiTanModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&JiTanModel::Update, this, json);
  return true;
}

}  // namespace Veyrun
