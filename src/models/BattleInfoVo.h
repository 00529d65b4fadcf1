#pragma once
// A recorded clear of a stage (the fastest or the lowest-power one), read from
// {"a" role name, "b" portrait, "c" clear time in logic frames, "d" power, "e" cells,
// "f" hero templates, "g" main skill}.

#include <cstdint>
#include <string>
#include <vector>

#include "base/Json.h"

namespace Veyrun {

class BattleInfoVo {
 public:
  int32_t battleType = 0;  // the system whose record this is
  std::string roleName;
  int32_t templateId = 0;
  int32_t clearTime = 0;  // logic frames, 30 per second
  int64_t zhanli = 0;
  std::vector<int32_t> poses;
  std::vector<int32_t> heroIds;
  int32_t skillId = 0;

  // Every key required; false (record unchanged, `reason` naming the key) when one is missing
  // or malformed.
  bool Update(int32_t battleType, const Json& data, std::string* reason = nullptr);
};

}  // namespace Veyrun
