/*
 * Accepts message 1133 without reading it: Update returns true whatever the content, and the
 * model's state stays as it was.
 */
#include "models/WeiMianZhanBiWuModel.h"

#include "base/HotFix.h"
#include "models/ResponseRows.h"

namespace Veyrun {

bool WeiMianZhanBiWuModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&WeiMianZhanBiWuModel::Update, this, json);
  return true;
}

const std::vector<ResponseTable::Row> WeiMianZhanBiWuModel::responseRows{
    {1133, {MSG(weiMianZhanBiWuModel, WeiMianZhanBiWuModel, Update)}},  // RESPONSE_WEIMIANZHAN_BIWU
};

}  // namespace Veyrun
