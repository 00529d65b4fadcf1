#include "models/XueZhanBiWuModel.h"

#include "base/HotFix.h"
#include "models/ResponseRows.h"

namespace Veyrun {

bool XueZhanBiWuModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&XueZhanBiWuModel::Update, this, json);
  return true;
}

const std::vector<ResponseTable::Row> XueZhanBiWuModel::responseRows{
    {1101, {MSG(xueZhanBiWuModel, XueZhanBiWuModel, Update)}},  // RESPONSE_XUEZHAN_BIWU
};

}  // namespace Veyrun
