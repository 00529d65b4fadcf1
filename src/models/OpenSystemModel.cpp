/*
 * Ties response 1081 to Update; past the VEYRUN_HOTFIX line, that method reports success and
 * leaves the message unread.
 */
#include "models/OpenSystemModel.h"

#include "base/HotFix.h"
#include "models/ResponseRows.h"

namespace Veyrun {

bool OpenSystemModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&OpenSystemModel::Update, this, json);
  return true;
}

const std::vector<ResponseTable::Row> OpenSystemModel::responseRows{
    {1081, {MSG(openSystemModel, OpenSystemModel, Update)}},  // RESPONSE_OPENSYSTEM
};

}  // namespace Veyrun
