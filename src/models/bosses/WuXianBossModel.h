#pragma once
// The boss ladder: the level the player is at, the attacks used and allowed, the levels of the
// last response with their best clears, the event's window and what the current boss has lost.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Json.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"
#include "models/bosses/ActBossInfoVo.h"

namespace Veyrun {

class WuXianBossVo {
 public:
  int32_t level = 0;
  std::shared_ptr<ActBossInfoVo> zuiJiaInfoVo;

  // One level object {"a" level, "b" best clear}; false (unchanged) when it is no object or
  // "a" cannot be read; a best clear that cannot be read keeps its record, noted in `reason`.
  bool Update(const Json& json, std::string* reason = nullptr);
};

class WuXianBossModel : public ModelBase {
 public:
  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;
  // 1017: The boss ladder's level, attempts, records and schedule. The level list is rebuilt; a
  // level without a readable "a" is skipped and a key that cannot be read keeps its value, each
  // with a log line.
  bool Update(const Json& json);
  // The record of that level, else null.
  std::shared_ptr<WuXianBossVo> GetWuXianBossVo(int32_t level) const;

  int32_t nowLevel = 0;
  int32_t hadAtkNum = 0;
  int32_t couldAtkMaxNum = 10;
  int32_t needRoleLv = 16;
  int32_t needManHuangLv = 50;
  std::vector<std::shared_ptr<WuXianBossVo>> levels;
  int64_t startTime = 0;  // server epoch milliseconds
  int64_t endTime = 0;
  int64_t hadloseHp = 0;
};

}  // namespace Veyrun
