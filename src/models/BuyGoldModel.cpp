#include "models/BuyGoldModel.h"

#include "base/HotFix.h"

namespace Veyrun {

bool BuyGoldModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&BuyGoldModel::Update, this, json);
  return true;
}

}  // namespace Veyrun
