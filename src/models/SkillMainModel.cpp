#include "models/SkillMainModel.h"

#include "base/HotFix.h"

namespace Veyrun {

bool SkillMainModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&SkillMainModel::Update, this, json);
  return true;
}

int64_t SkillMainModel::GetZhanLi() {
  VEYRUN_HOTFIX(&SkillMainModel::GetZhanLi, this);
  return 0;
}

}  // namespace Veyrun
