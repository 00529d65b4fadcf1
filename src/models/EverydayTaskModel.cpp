/*
 * Accepts message 1217 by returning true without reading it; CheckOpen likewise changes no state
 * here, and the table ties the code to Update.
 */
#include "models/EverydayTaskModel.h"

#include "base/HotFix.h"
#include "models/ResponseRows.h"

namespace Veyrun {

bool EverydayTaskModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&EverydayTaskModel::Update, this, json);
  return true;
}

void EverydayTaskModel::CheckOpen() { VEYRUN_HOTFIX(&EverydayTaskModel::CheckOpen, this); }

const std::vector<ResponseTable::Row> EverydayTaskModel::responseRows{
    {1217, {MSG(everydayTaskModel, EverydayTaskModel, Update)}},  // RESPONSE_EVERYDAYTASK
};

}  // namespace Veyrun
