#include "models/OpenSystemModel.h"

#include "base/HotFix.h"

namespace Veyrun {

bool OpenSystemModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&OpenSystemModel::Update, this, json);
  return true;
}

}  // namespace Veyrun
