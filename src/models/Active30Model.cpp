/*
 * Routes response 1140 to an Update that returns true and reads nothing from the message.
 */
#include "models/Active30Model.h"

#include "base/HotFix.h"
#include "models/ResponseRows.h"

namespace Veyrun {

bool Active30Model::Update(const Json& json) {
  VEYRUN_HOTFIX(&Active30Model::Update, this, json);
  return true;
}

const std::vector<ResponseTable::Row> Active30Model::responseRows{
    {1140, {MSG(active30Model, Active30Model, Update)}},  // RESPONSE_ACTIVE30
};

}  // namespace Veyrun
