#pragma once
// Another player with a team: an arena opponent, or a duel opponent of the friend list.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Json.h"
#include "models/hero/HeroVo.h"
#include "tables/battle/SkillMainLevelVo.h"

namespace Veyrun {

class PVPRoleVo {
 public:
  int32_t jifen = 0;  // arena points
  std::string roleName;
  int32_t level = 0;
  std::string roleId;
  int32_t zhanli = 0;
  int32_t templateId = 0;                      // portrait
  std::vector<int32_t> poses;                  // element i: hero index on cell i (x = i mod 5, y = i div 5)
  std::vector<std::shared_ptr<HeroVo>> heros;  // `camp` 1: another player's heroes
  std::vector<SkillMainLevelVo> skills;

  // {"a".."f", "g": cells, "h": heroes, "i": skills}; the three lists become new lists. False
  // (record unchanged, `reason` set) when it is no object; a key that cannot be read keeps its
  // field (noted in `reason`; a missing or malformed "h" or "i" is logged under `where`), and a
  // hero or skill element that cannot be read is skipped with a log line starting with `where`.
  bool Update(const Json& obj, std::string* reason = nullptr, const std::string& where = "PVPRoleVo.Update");
};

}  // namespace Veyrun
