#pragma once
// The main character's main skills with their levels, merged by skill id; battles take the main
// skills from here and the player's power counts the learned ones.

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "base/Json.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"
#include "tables/battle/SkillMainLevelVo.h"

namespace Veyrun {

class SkillMainModel : public ModelBase {
 public:
  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;
  using Skill = std::shared_ptr<SkillMainLevelVo>;

  // 1208: The main character's main skills and their levels; a malformed skill is skipped with a
  // log line, skills the message leaves out stay as they were.
  bool Update(const Json& json);
  // The first record of that skill, else null.
  Skill GetSkillVo(int32_t skillId) const;
  // The learned skills (level above 0), in list order.
  std::vector<Skill> GetOpenSkillVos() const;
  // The combat power of the learned skills' current level rows, summed as doubles and cut to an
  // integer. A learned skill without a row adds 0 (logged once per skill).
  int64_t GetZhanLi();

  std::vector<Skill> skills;

 private:
  std::set<int32_t> loggedWithoutRow_;
};

}  // namespace Veyrun
