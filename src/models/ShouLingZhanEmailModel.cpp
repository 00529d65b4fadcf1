#include "models/ShouLingZhanEmailModel.h"

#include "base/HotFix.h"

namespace Veyrun {

bool ShouLingZhanEmailModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&ShouLingZhanEmailModel::Update, this, json);
  return true;
}

}  // namespace Veyrun
