/*
 * Answers response 1224 through its row table with a handler that returns true for any message.
 */
#include "models/DaTieModel.h"

#include "base/HotFix.h"
#include "models/ResponseRows.h"

namespace Veyrun {

bool DaTieModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&DaTieModel::Update, this, json);
  return true;
}

const std::vector<ResponseTable::Row> DaTieModel::responseRows{
    {1224, {MSG(daTieModel, DaTieModel, Update)}},  // RESPONSE_DATIE
};

}  // namespace Veyrun
