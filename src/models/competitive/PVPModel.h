#pragma once
// The player's arena: the opponents offered, the counters, the daily box, the season-end
// reward and the opponent being fought.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Json.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"
#include "models/competitive/PVPRoleVo.h"

namespace Veyrun {

class PVPModel : public ModelBase {
 public:
  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;
  std::vector<std::shared_ptr<PVPRoleVo>> roleList;  // in the server's order
  int32_t winTime = 0;
  std::string jjcReward;  // last season's reward string; not empty: show the season result
  bool todayReward = false;
  int32_t todayAttackTimes = 0;     // the daily box opens at 3
  std::vector<std::string> winIds;  // offered opponents already beaten
  int64_t lastFlashTime = 0;        // ms; a free refresh is offered 10 minutes later
  int32_t loseTime = 0;
  int32_t linkWinTime = 0;
  int32_t lastJiFen = 0;
  // Set by the challenge screen, not by messages.
  int32_t lastPVPJifen = 0;
  std::shared_ptr<PVPRoleVo> nowPVPRoleVo;

  // 1012: the whole arena state; `roleList` and `winIds` become new lists. False (nothing
  // changed) when a key is missing or malformed; a malformed opponent is skipped and logged.
  bool Update(const Json& json);
  // The arena is open at any time.
  bool CheckTime() const;
};

}  // namespace Veyrun
