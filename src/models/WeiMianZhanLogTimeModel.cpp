#include "models/WeiMianZhanLogTimeModel.h"

#include "base/HotFix.h"
#include "models/ResponseRows.h"

namespace Veyrun {

bool WeiMianZhanLogTimeModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&WeiMianZhanLogTimeModel::Update, this, json);
  return true;
}

const std::vector<ResponseTable::Row> WeiMianZhanLogTimeModel::responseRows{
    {1137, {MSG(weiMianZhanLogTimeModel, WeiMianZhanLogTimeModel, Update)}},  // RESPONSE_WEIMIANZHAN_LOG_TIME
};

}  // namespace Veyrun
