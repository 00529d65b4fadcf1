/*
 * Accepts response 1100 and does nothing with it, so zhuzhans keeps whatever value it already had.
 */
#include "models/XueZhanModel.h"

#include "base/HotFix.h"
#include "models/ResponseRows.h"

namespace Veyrun {

bool XueZhanModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&XueZhanModel::Update, this, json);
  return true;
}

const std::vector<ResponseTable::Row> XueZhanModel::responseRows{
    {1100, {MSG(xueZhanModel, XueZhanModel, Update)}},  // RESPONSE_XUEZHAN
};

}  // namespace Veyrun
