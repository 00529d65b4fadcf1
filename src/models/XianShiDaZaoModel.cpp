#include "models/XianShiDaZaoModel.h"

#include "base/HotFix.h"

namespace Veyrun {

bool XianShiDaZaoModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&XianShiDaZaoModel::Update, this, json);
  return true;
}

}  // namespace Veyrun
