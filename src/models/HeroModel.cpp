#include "models/HeroModel.h"

#include "base/HotFix.h"

namespace Veyrun {

bool HeroModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&HeroModel::Update, this, json);
  return true;
}

}  // namespace Veyrun
