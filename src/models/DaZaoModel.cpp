#include "models/DaZaoModel.h"

#include "base/HotFix.h"

namespace Veyrun {

bool DaZaoModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&DaZaoModel::Update, this, json);
  return true;
}

}  // namespace Veyrun
