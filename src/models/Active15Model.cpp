/*
 * Routes response 1082 to an Update that reports success without reading the message; CheckOpen
 * likewise changes no state of its own.
 */
#include "models/Active15Model.h"

#include "base/HotFix.h"
#include "models/ResponseRows.h"

namespace Veyrun {

bool Active15Model::Update(const Json& json) {
  VEYRUN_HOTFIX(&Active15Model::Update, this, json);
  return true;
}

void Active15Model::CheckOpen() { VEYRUN_HOTFIX(&Active15Model::CheckOpen, this); }

const std::vector<ResponseTable::Row> Active15Model::responseRows{
    {1082, {MSG(active15Model, Active15Model, Update)}},  // RESPONSE_ACTIVE15
};

}  // namespace Veyrun
