#include "models/Active15Model.h"

#include "base/HotFix.h"

namespace Veyrun {

bool Active15Model::Update(const Json& json) {
  VEYRUN_HOTFIX(&Active15Model::Update, this, json);
  return true;
}

void Active15Model::CheckOpen() { VEYRUN_HOTFIX(&Active15Model::CheckOpen, this); }

}  // namespace Veyrun
