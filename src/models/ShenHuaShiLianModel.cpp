#include "models/ShenHuaShiLianModel.h"

#include "base/HotFix.h"
#include "models/ResponseRows.h"

namespace Veyrun {

bool ShenHuaShiLianModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&ShenHuaShiLianModel::Update, this, json);
  return true;
}

const std::vector<ResponseTable::Row> ShenHuaShiLianModel::responseRows{
    {1221, {MSG(shenHuaShiLianModel, ShenHuaShiLianModel, Update)}},  // RESPONSE_ShenHuaBoss
};

}  // namespace Veyrun
