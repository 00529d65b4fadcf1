/*
 * Binds response code 1208 to Update, which returns true without keeping any skill, so GetZhanLi
 * has nothing to add up and returns 0.
 */
#include "models/SkillMainModel.h"

#include "base/HotFix.h"
#include "models/ResponseRows.h"

namespace Veyrun {

bool SkillMainModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&SkillMainModel::Update, this, json);
  return true;
}

int64_t SkillMainModel::GetZhanLi() {
  VEYRUN_HOTFIX(&SkillMainModel::GetZhanLi, this);
  return 0;
}

const std::vector<ResponseTable::Row> SkillMainModel::responseRows{
    {1208, {MSG(skillMainModel, SkillMainModel, Update)}},  // RESPONSE_ROLE_SKILL
};

}  // namespace Veyrun
