/*
 * Accepts response 1102 through the row table below; its Update returns true and leaves both
 * message and model untouched.
 */
#include "models/XueZhanEmailModel.h"

#include "base/HotFix.h"
#include "models/ResponseRows.h"

namespace Veyrun {

bool XueZhanEmailModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&XueZhanEmailModel::Update, this, json);
  return true;
}

const std::vector<ResponseTable::Row> XueZhanEmailModel::responseRows{
    {1102, {MSG(xueZhanEmailModel, XueZhanEmailModel, Update)}},  // RESPONSE_XUEZHAN_EMAIL
};

}  // namespace Veyrun
