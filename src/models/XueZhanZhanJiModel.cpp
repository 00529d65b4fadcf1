#include "models/XueZhanZhanJiModel.h"

#include "base/HotFix.h"
#include "models/ResponseRows.h"

namespace Veyrun {

bool XueZhanZhanJiModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&XueZhanZhanJiModel::Update, this, json);
  return true;
}

const std::vector<ResponseTable::Row> XueZhanZhanJiModel::responseRows{
    {1103, {MSG(xueZhanZhanJiModel, XueZhanZhanJiModel, Update)}},  // RESPONSE_XUEZHAN_ZHANJI
};

}  // namespace Veyrun
