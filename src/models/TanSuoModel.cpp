/*
 * Binds response code 1201 to UpdateMap, and 1202 to UpdateTask plus refreshes of other models.
 * The handlers here return true without reading their JSON, so finishedTaskIds and nowMapId keep
 * their values.
 */
#include "models/TanSuoModel.h"

#include "base/HotFix.h"
#include "models/Active15Model.h"
#include "models/EverydayTaskModel.h"
#include "models/ResponseRows.h"
#include "models/SystemOpenModel.h"

namespace Veyrun {

bool TanSuoModel::UpdateMap(const Json& json) {
  VEYRUN_HOTFIX(&TanSuoModel::UpdateMap, this, json);
  return true;
}

bool TanSuoModel::UpdateTask(const Json& json) {
  VEYRUN_HOTFIX(&TanSuoModel::UpdateTask, this, json);
  return true;
}

void TanSuoModel::UpdateRoleLevel() { VEYRUN_HOTFIX(&TanSuoModel::UpdateRoleLevel, this); }

void TanSuoModel::CheckTaskFinish() { VEYRUN_HOTFIX(&TanSuoModel::CheckTaskFinish, this); }

// The steps of 1202 are listed in running order: the task message first, then the refreshes, with
// this model's own CheckTaskFinish last.
const std::vector<ResponseTable::Row> TanSuoModel::responseRows{
    {1201, {MSG(tanSuoModel, TanSuoModel, UpdateMap)}},  // RESPONSE_WORLD
    {1202,
     {MSG(tanSuoModel, TanSuoModel, UpdateTask), REFRESH(everydayTaskModel, EverydayTaskModel, CheckOpen),
      REFRESH(active15Model, Active15Model, CheckOpen), REFRESH(systemOpenModel, SystemOpenModel, Update),
      REFRESH(tanSuoModel, TanSuoModel, CheckTaskFinish)}},  // RESPONSE_MAINTASK
};

}  // namespace Veyrun
