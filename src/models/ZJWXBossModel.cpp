#include "models/ZJWXBossModel.h"

#include "base/HotFix.h"

namespace Veyrun {

bool ZJWXBossModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&ZJWXBossModel::Update, this, json);
  return true;
}

}  // namespace Veyrun
