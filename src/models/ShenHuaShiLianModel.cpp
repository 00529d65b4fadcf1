#include "models/ShenHuaShiLianModel.h"

#include "base/HotFix.h"

namespace Veyrun {

bool ShenHuaShiLianModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&ShenHuaShiLianModel::Update, this, json);
  return true;
}

}  // namespace Veyrun
