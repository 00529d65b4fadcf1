#include "models/PVPModel.h"

#include "base/HotFix.h"

namespace Veyrun {

bool PVPModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&PVPModel::Update, this, json);
  return true;
}

}  // namespace Veyrun
