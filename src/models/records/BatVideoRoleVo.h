#pragma once
// One side of a replay: the role shown for it, its formation cells, its fighters, its
// main-character skills and the assists lent to it. Read from and written to the side record
// {"a" … "m"}; the fighters pass through the replay-fighter factory untouched.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Json.h"
#include "tables/battle/SkillMainLevelVo.h"

namespace Veyrun {

class HeroVo;
class IReplayFighter;

class BatVideoRoleVo {
 public:
  // Templates and places of the two assists written for a side that has none.
  static constexpr int32_t kDefaultAssistTemplate1 = 80000003;
  static constexpr int32_t kDefaultAssistTemplate2 = 80000014;
  static constexpr int32_t kDefaultAssistIndex1 = 1;
  static constexpr int32_t kDefaultAssistIndex2 = 3;

  int32_t templateId = 0;
  std::string roleName;
  int32_t level = 0;
  std::string roleId;
  int32_t zhanli = 0;
  std::vector<int32_t> poses;
  std::vector<std::shared_ptr<IReplayFighter>> heros;
  std::vector<SkillMainLevelVo> skills;
  std::vector<std::shared_ptr<HeroVo>> zhuZhanheros;  // each with camp 1
  std::vector<int32_t> zhuZhanIndexs;
  int32_t jifen = 0;
  int32_t suoTotalBattleTime = 0;
  int32_t chuShiNuQi = 0;

  // Reads a side record. "h" and "i" may be absent (empty lists). A key that cannot be read
  // keeps its field and a fighter, skill or assist that cannot be read is left out, each noted
  // in `reason`; false (the side unchanged) only when the record is no object.
  bool Update(const Json& obj, std::string* reason = nullptr);
  // The side record, keys "a" to "m" in order; "h" always written. A side without assists
  // writes the two default assists at places [1, 3]; the side itself keeps its lists.
  Json GetJsonData() const;
};

}  // namespace Veyrun
