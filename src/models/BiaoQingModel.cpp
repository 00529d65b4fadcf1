#include "models/BiaoQingModel.h"

#include "base/HotFix.h"

namespace Veyrun {

bool BiaoQingModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&BiaoQingModel::Update, this, json);
  return true;
}

}  // namespace Veyrun
