/*
 * Binds response code 1095 to Update and 1096 to UpdateTask. Both return true without reading
 * their JSON, so neither message changes the model.
 */
#include "models/ShenQiModel.h"

#include "base/HotFix.h"
#include "models/ResponseRows.h"

namespace Veyrun {

bool ShenQiModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&ShenQiModel::Update, this, json);
  return true;
}

bool ShenQiModel::UpdateTask(const Json& json) {
  VEYRUN_HOTFIX(&ShenQiModel::UpdateTask, this, json);
  return true;
}

const std::vector<ResponseTable::Row> ShenQiModel::responseRows{
    {1095, {MSG(shenQiModel, ShenQiModel, Update)}},      // RESPONSE_SHENQI
    {1096, {MSG(shenQiModel, ShenQiModel, UpdateTask)}},  // RESPONSE_SHENQITASK
};

}  // namespace Veyrun
