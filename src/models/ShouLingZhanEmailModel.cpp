/*
 * Binds response code 1149 to Update, which returns true without reading its JSON, so the message
 * changes nothing in the model.
 */
#include "models/ShouLingZhanEmailModel.h"

#include "base/HotFix.h"
#include "models/ResponseRows.h"

namespace Veyrun {

bool ShouLingZhanEmailModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&ShouLingZhanEmailModel::Update, this, json);
  return true;
}

const std::vector<ResponseTable::Row> ShouLingZhanEmailModel::responseRows{
    {1149, {MSG(shouLingZhanEmailModel, ShouLingZhanEmailModel, Update)}},  // RESPONSE_BOSSRAID_EMAIL
};

}  // namespace Veyrun
