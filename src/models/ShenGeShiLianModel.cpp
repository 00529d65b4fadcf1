/*
 * Binds response code 1214 to Update, which returns true without reading its JSON. InitClickTip
 * has no step of its own besides the hook.
 */
#include "models/ShenGeShiLianModel.h"

#include "base/HotFix.h"
#include "models/ResponseRows.h"

namespace Veyrun {

bool ShenGeShiLianModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&ShenGeShiLianModel::Update, this, json);
  return true;
}

void ShenGeShiLianModel::InitClickTip() { VEYRUN_HOTFIX(&ShenGeShiLianModel::InitClickTip, this); }

const std::vector<ResponseTable::Row> ShenGeShiLianModel::responseRows{
    {1214, {MSG(shenGeShiLianModel, ShenGeShiLianModel, Update)}},  // RESPONSE_ShenGeShiLian
};

}  // namespace Veyrun
