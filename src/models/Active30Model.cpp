#include "models/Active30Model.h"

#include "base/HotFix.h"

namespace Veyrun {

bool Active30Model::Update(const Json& json) {
  VEYRUN_HOTFIX(&Active30Model::Update, this, json);
  return true;
}

}  // namespace Veyrun
