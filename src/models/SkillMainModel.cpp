#include "models/SkillMainModel.h"

#include "base/HotFix.h"

namespace Veyrun {

bool SkillMainModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&SkillMainModel::Update, this, json);
  return true;
}

}  // namespace Veyrun
