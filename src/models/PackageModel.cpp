#include "models/PackageModel.h"

#include "base/HotFix.h"

namespace Veyrun {

bool PackageModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&PackageModel::Update, this, json);
  return true;
}

}  // namespace Veyrun
