#include "models/BaoShiModel.h"

#include "base/HotFix.h"

namespace Veyrun {

bool BaoShiModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&BaoShiModel::Update, this, json);
  return true;
}

}  // namespace Veyrun
