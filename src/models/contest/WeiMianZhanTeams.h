#pragma once
// The three contest teams of one player as the server recorded them: the heroes they use and,
// per team, its power, formation cells (hero index per cell, 0 empty) and main skills. Read from
// "e" (hero objects), "z1".."z3", "b1".."b3" and "s1".."s3" (main-skill objects).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"
#include "tables/battle/SkillMainLevelVo.h"

namespace Veyrun {

class HeroVo;

class WeiMianZhanTeams {
 public:
  std::vector<std::shared_ptr<HeroVo>> heros;
  int32_t zhanli1 = 0;
  int32_t zhanli2 = 0;
  int32_t zhanli3 = 0;
  std::vector<int32_t> pos1;
  std::vector<int32_t> pos2;
  std::vector<int32_t> pos3;
  std::vector<SkillMainLevelVo> skill1;
  std::vector<SkillMainLevelVo> skill2;
  std::vector<SkillMainLevelVo> skill3;

  // Replaces every team field the message gives; a key that cannot be read keeps its field, and
  // a hero or main skill that cannot be read is skipped, each noted in `reason` (a list's
  // elements in one note). False (nothing changed) only when `json` is no object.
  bool ReadTeams(const Json& json, std::string* reason);
};

}  // namespace Veyrun
