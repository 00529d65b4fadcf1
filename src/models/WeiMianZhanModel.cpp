/*
 * Answers message 1134 with true without reading it. SetTargetTime holds nothing beyond its hotfix
 * line, so neither method's own code changes any state.
 */
#include "models/WeiMianZhanModel.h"

#include "base/HotFix.h"
#include "models/ResponseRows.h"

namespace Veyrun {

bool WeiMianZhanModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&WeiMianZhanModel::Update, this, json);
  return true;
}

void WeiMianZhanModel::SetTargetTime() { VEYRUN_HOTFIX(&WeiMianZhanModel::SetTargetTime, this); }

const std::vector<ResponseTable::Row> WeiMianZhanModel::responseRows{
    {1134, {MSG(weiMianZhanModel, WeiMianZhanModel, Update)}},  // RESPONSE_WEIMIANZHAN_DATA
};

}  // namespace Veyrun
