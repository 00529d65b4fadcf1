#pragma once
// The team another player shows (an arena opponent, a ranking entry): its heroes and its
// main-character skills, each list read from one array of the message.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Json.h"
#include "models/hero/HeroVo.h"
#include "tables/battle/SkillMainLevelVo.h"

namespace Veyrun {

class TeamLists {
 public:
  using Heroes = std::vector<std::shared_ptr<HeroVo>>;
  using Skills = std::vector<SkillMainLevelVo>;

  // A new record per element of `list`, its `camp` set before it reads; an element that cannot
  // be read (no object, no readable id) is skipped, and the fields an element kept are noted,
  // each with a log line that starts with `where` and names `key`.
  static Heroes ReadHeroes(const Json& list, int32_t camp, const std::string& where, const char* key);
  // A new record per element; elements skipped and kept fields logged likewise.
  static Skills ReadSkills(const Json& list, const std::string& where, const char* key);
};

}  // namespace Veyrun
