#include "models/WeiMianZhanZhanJiModel.h"

#include "base/HotFix.h"
#include "models/ResponseRows.h"

namespace Veyrun {

bool WeiMianZhanZhanJiModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&WeiMianZhanZhanJiModel::Update, this, json);
  return true;
}

const std::vector<ResponseTable::Row> WeiMianZhanZhanJiModel::responseRows{
    {1143, {MSG(weiMianZhanZhanJiModel, WeiMianZhanZhanJiModel, Update)}},  // RESPONSE_WEIMIANZHAN_ZHANJI
};

}  // namespace Veyrun
