#include "models/DaTieModel.h"

#include "base/HotFix.h"

namespace Veyrun {

bool DaTieModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&DaTieModel::Update, this, json);
  return true;
}

}  // namespace Veyrun
