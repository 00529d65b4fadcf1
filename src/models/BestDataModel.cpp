#include "models/BestDataModel.h"

#include "base/HotFix.h"

namespace Veyrun {

bool BestDataModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&BestDataModel::Update, this, json);
  return true;
}

}  // namespace Veyrun
