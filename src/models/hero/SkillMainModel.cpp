/*
 * Merges main skill records from response 1208 by skill id and answers for one skill, the learned
 * ones or their summed power. A level above 0 counts as learned in both the filter and the sum.
 * The power is worked out from the table rows on every call and not stored, so it follows level
 * changes without a refresh step.
 */
#include "models/hero/SkillMainModel.h"

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "models/KeyedMerge.h"
#include "models/MessageReads.h"
#include "models/ResponseRows.h"
#include "tables/battle/SkillTables.h"
#include "tables/hero/HeroShuXingTool.h"

namespace Veyrun {

bool SkillMainModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&SkillMainModel::Update, this, json);
  constexpr const char* where = "SkillMainModel.Update";
  if (!Models::IsMessage(json, where, 1208)) return false;
  if (const Json* list = Models::FindArray(json, "a", where, 1208)) {
    KeyedMerge::MergeEach(
        skills, *list, [](const SkillMainLevelVo& skill) { return skill.templateId; }, KeyedMerge::IdKey<int32_t>{"a"},
        [](SkillMainLevelVo& skill, const Json& element, std::string* notes) { return skill.Update(element, notes); },
        {where, 1208, "skill"});
  }
  return true;
}

SkillMainModel::Skill SkillMainModel::GetSkillVo(int32_t skillId) const {
  VEYRUN_HOTFIX(&SkillMainModel::GetSkillVo, this, skillId);
  for (const Skill& skill : skills)
    if (skill->templateId == skillId) return skill;
  return nullptr;
}

std::vector<SkillMainModel::Skill> SkillMainModel::GetOpenSkillVos() const {
  VEYRUN_HOTFIX(&SkillMainModel::GetOpenSkillVos, this);
  // The result holds handles to the stored records, but its membership is fixed at the time of the
  // call.
  std::vector<Skill> open;
  for (const Skill& skill : skills)
    if (skill->level > 0) open.push_back(skill);
  return open;
}

int64_t SkillMainModel::GetZhanLi() {
  VEYRUN_HOTFIX(&SkillMainModel::GetZhanLi, this);
  double total = 0;
  for (const Skill& skill : skills) {
    // Skipped before the row lookup, so an unlearned skill is not reported as lacking a row.
    if (skill->level <= 0) continue;
    const StaticSkillVo* row = skill->GetStaticSkillVo();
    if (!row) {
      // insert().second is true only for an id not yet in the set, which keeps repeated power
      // queries from logging the same skill again, even at another level.
      if (loggedWithoutRow_.insert(skill->templateId).second)
        Models::LogMessageProblem("SkillMainModel.GetZhanLi", 0,
                                  "main skill " + std::to_string(skill->templateId) + " level " +
                                      std::to_string(skill->level) + " has no row; it adds no power");
      continue;
    }
    total += static_cast<double>(HeroShuXingTool::GetZhanLi(row->atbVos));
  }
  return static_cast<int64_t>(total);
}

const std::vector<ResponseTable::Row> SkillMainModel::responseRows{
    {1208, {MSG(skillMainModel, SkillMainModel, Update)}},  // RESPONSE_ROLE_SKILL
};

}  // namespace Veyrun
