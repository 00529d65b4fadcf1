#include "models/WuJinTaskModel.h"

#include "base/HotFix.h"

namespace Veyrun {

bool WuJinTaskModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&WuJinTaskModel::Update, this, json);
  return true;
}

}  // namespace Veyrun
