#include "models/WuXianBossModel.h"

#include "base/HotFix.h"

namespace Veyrun {

bool WuXianBossModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&WuXianBossModel::Update, this, json);
  return true;
}

}  // namespace Veyrun
