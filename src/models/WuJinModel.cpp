#include "models/WuJinModel.h"

#include "base/HotFix.h"

namespace Veyrun {

bool WuJinModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&WuJinModel::Update, this, json);
  return true;
}

}  // namespace Veyrun
