#include "models/TuJianModel.h"

#include "base/HotFix.h"

namespace Veyrun {

bool TuJianModel::UpdateHero(const Json& json) {
  VEYRUN_HOTFIX(&TuJianModel::UpdateHero, this, json);
  return true;
}

}  // namespace Veyrun
