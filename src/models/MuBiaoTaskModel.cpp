#include "models/MuBiaoTaskModel.h"

#include "base/HotFix.h"

namespace Veyrun {

bool MuBiaoTaskModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&MuBiaoTaskModel::Update, this, json);
  return true;
}

}  // namespace Veyrun
