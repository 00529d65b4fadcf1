#include "models/ZhanLingModel.h"

#include "base/HotFix.h"

namespace Veyrun {

bool ZhanLingModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&ZhanLingModel::Update, this, json);
  return true;
}

void ZhanLingModel::CheckClickTip() { VEYRUN_HOTFIX(&ZhanLingModel::CheckClickTip, this); }

}  // namespace Veyrun
