#include "models/ShopModel.h"

#include "base/HotFix.h"

namespace Veyrun {

bool ShopModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&ShopModel::Update, this, json);
  return true;
}

}  // namespace Veyrun
