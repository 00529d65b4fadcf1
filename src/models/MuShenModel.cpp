#include "models/MuShenModel.h"

#include "base/HotFix.h"

namespace Veyrun {

bool MuShenModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&MuShenModel::Update, this, json);
  return true;
}

}  // namespace Veyrun
