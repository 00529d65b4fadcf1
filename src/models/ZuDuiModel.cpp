/*
 * Gives codes 1067, 1068 and 1069 a method each: UpdateTask, UpdateJunTuanInfo and UpdateJtList.
 * All three return true without looking at the message, so a successful response does not mean
 * that any group data was stored.
 */
#include "models/ZuDuiModel.h"

#include "base/HotFix.h"
#include "models/ResponseRows.h"

namespace Veyrun {

bool ZuDuiModel::UpdateJtList(const Json& json) {
  VEYRUN_HOTFIX(&ZuDuiModel::UpdateJtList, this, json);
  return true;
}

bool ZuDuiModel::UpdateJunTuanInfo(const Json& json) {
  VEYRUN_HOTFIX(&ZuDuiModel::UpdateJunTuanInfo, this, json);
  return true;
}

bool ZuDuiModel::UpdateTask(const Json& json) {
  VEYRUN_HOTFIX(&ZuDuiModel::UpdateTask, this, json);
  return true;
}

const std::vector<ResponseTable::Row> ZuDuiModel::responseRows{
    {1067, {MSG(zuDuiModel, ZuDuiModel, UpdateTask)}},         // RESPONSE_GROUP_EVERYDAYTASK
    {1068, {MSG(zuDuiModel, ZuDuiModel, UpdateJunTuanInfo)}},  // RESPONSE_GROUP_INFO
    {1069, {MSG(zuDuiModel, ZuDuiModel, UpdateJtList)}},       // RESPONSE_GROUP_LIST_INFO
};

}  // namespace Veyrun
