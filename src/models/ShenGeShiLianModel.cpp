#include "models/ShenGeShiLianModel.h"

#include "base/HotFix.h"

namespace Veyrun {

bool ShenGeShiLianModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&ShenGeShiLianModel::Update, this, json);
  return true;
}

void ShenGeShiLianModel::InitClickTip() { VEYRUN_HOTFIX(&ShenGeShiLianModel::InitClickTip, this); }

}  // namespace Veyrun
