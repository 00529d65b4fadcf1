/*
 * Past the VEYRUN_HOTFIX line, Update returns true without reading its message.
 */
#include "models/QunXingZanGeModel.h"

#include "base/HotFix.h"

namespace Veyrun {

bool QunXingZanGeModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&QunXingZanGeModel::Update, this, json);
  return true;
}

}  // namespace Veyrun
