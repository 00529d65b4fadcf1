#pragma once
// One main-character skill a player holds (the own role's, an opponent's, a replay side's, a
// table's fake opponent's): the skill id and its level, read from {"a": id, "b": level}.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Json.h"

namespace Veyrun {

struct StaticSkillVo;

class SkillMainLevelVo {
 public:
  int32_t templateId = 0;
  int32_t level = 0;
  bool open = false;  // set once read

  // False (the record unchanged) when it is no object or "a" is missing or no 32-bit integer; a
  // "b" that cannot be read keeps the level, noted in `reason`.
  bool Update(const Json& data, std::string* reason = nullptr);
  // {"a": templateId, "b": level}.
  Json GetJsonData() const;

  // The row of the skill at its level (level 0 reads as 1; a level the table lacks gives the
  // skill's last row); null without the main-skill table or for a skill it does not hold.
  const StaticSkillVo* GetStaticSkillVo();
  // Every level row of the skill, looked up on first use; empty without a table row.
  const std::vector<StaticSkillVo>& staticSkillVoList();

 private:
  std::shared_ptr<const std::vector<StaticSkillVo>> _staticSkillVoList;
  int32_t listId_ = 0;
};

}  // namespace Veyrun
