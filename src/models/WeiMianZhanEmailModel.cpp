#include "models/WeiMianZhanEmailModel.h"

#include "base/HotFix.h"
#include "models/ResponseRows.h"

namespace Veyrun {

bool WeiMianZhanEmailModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&WeiMianZhanEmailModel::Update, this, json);
  return true;
}

const std::vector<ResponseTable::Row> WeiMianZhanEmailModel::responseRows{
    {1132, {MSG(weiMianZhanEmailModel, WeiMianZhanEmailModel, Update)}},  // RESPONSE_WEIMIANZHAN_EMAIL
};

}  // namespace Veyrun
