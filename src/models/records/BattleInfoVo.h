#pragma once
// Recorded clears of a stage (the fastest or the lowest-power one), read from
// {"a" role name, "b" portrait, "c" clear time in logic frames, "d" power, "e" cells,
// "f" hero templates, "g" main skills}. The tower's and the boss ladder's records add their own
// name rule; the best-record screen shows a BattleInfoVo made from any of them.

#include <cstdint>
#include <string>
#include <vector>

#include "base/Json.h"
#include "base/JsonView.h"

namespace Veyrun {

class ActBossInfoVo;
class WuJinBattleInfoVo;

// The fields every recorded clear shares.
class BattleClearVo {
 public:
  std::string roleName;
  int32_t templateId = 0;
  int32_t clearTime = 0;  // logic frames, 30 per second
  int64_t zhanli = 0;
  std::vector<int32_t> poses;
  std::vector<int32_t> heroIds;
  std::vector<int32_t> skillId;

  // Keys "a" to "g", each kept when it cannot be read (noted in `reason`); false (record
  // unchanged) only when the record is no object.
  bool ReadClear(const JsonView& data, std::string* reason);
  // The name, or `replacement` when it is longer than 9 UTF-16 units.
  static std::string ShortName(const std::string& name, const char* replacement);
};

class BattleInfoVo : public BattleClearVo {
 public:
  int32_t battleType = 0;  // the system whose record this is

  // The name kept whatever its length; a key that cannot be read keeps its field (noted in
  // `reason`); false (record unchanged) only when the record is no object.
  bool Update(int32_t battleType, const Json& data, std::string* reason = nullptr);
  // A tower clear as a record of battle type 3; the lists are copies.
  void UpdateWuJin(const WuJinBattleInfoVo& vo);
  // A boss-ladder clear as a record of battle type 23; the lists are copies.
  void UpdateWuXianBoss(const ActBossInfoVo& vo);
};

}  // namespace Veyrun
