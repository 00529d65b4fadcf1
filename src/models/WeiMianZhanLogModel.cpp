/*
 * Accepts message 1135 without looking at its content: Update returns true and the model keeps the
 * state it had.
 */
#include "models/WeiMianZhanLogModel.h"

#include "base/HotFix.h"
#include "models/ResponseRows.h"

namespace Veyrun {

bool WeiMianZhanLogModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&WeiMianZhanLogModel::Update, this, json);
  return true;
}

const std::vector<ResponseTable::Row> WeiMianZhanLogModel::responseRows{
    {1135, {MSG(weiMianZhanLogModel, WeiMianZhanLogModel, Update)}},  // RESPONSE_WEIMIANZHAN_LOG
};

}  // namespace Veyrun
