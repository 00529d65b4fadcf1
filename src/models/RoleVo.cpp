/*
 * Update returns true without reading `json` or changing a field.
 */
#include "models/RoleVo.h"

#include "base/HotFix.h"

namespace Veyrun {

bool RoleVo::Update(const Json& json) {
  VEYRUN_HOTFIX(&RoleVo::Update, this, json);
  return true;
}

}  // namespace Veyrun
