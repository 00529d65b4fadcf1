/*
 * Accepts message 1144 without reading it: Update returns true for any content and stores none of
 * it in the model.
 */
#include "models/WeiMianZhanOtherDataModel.h"

#include "base/HotFix.h"
#include "models/ResponseRows.h"

namespace Veyrun {

bool WeiMianZhanOtherDataModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&WeiMianZhanOtherDataModel::Update, this, json);
  return true;
}

const std::vector<ResponseTable::Row> WeiMianZhanOtherDataModel::responseRows{
    {1144, {MSG(weiMianZhanOtherDataModel, WeiMianZhanOtherDataModel, Update)}},  // RESPONSE_WEIMIANZHAN_OTHER_DATA
};

}  // namespace Veyrun
