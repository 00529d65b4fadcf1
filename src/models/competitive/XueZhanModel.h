#pragma once
// The weekly arena, the player's own side (1100): points, wins and losses, fights left today,
// streak, assist heroes and the season reward; with the weekly calendar and the formation lock.

#include <cstdint>
#include <string>
#include <vector>

#include "base/Json.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"

namespace Veyrun {

class XueZhanModel : public ModelBase {
 public:
  // The server must have been open this long before the formation lock applies.
  static constexpr int64_t kLockAfterOpeningMs = 1'209'600'000;

  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;
  // 1100: every key required; a message with one missing or malformed changes nothing.
  bool Update(const Json& json);
  // A point of the current arena week (Monday to Sunday at UTC+8), epoch ms; 0 for a point not
  // in the calendar.
  int64_t GetTargetTime(int32_t index, int32_t type);
  // Whether the arena formation is locked now: the server open 14 days, both set-up counts
  // positive, and strictly between Thursday 00:00 and Friday 18:30.
  bool CheckLockBuZhen();

  int32_t index = 0;
  int32_t jifen = 0;
  int32_t winTime = 0;
  int32_t loseTime = 0;
  int32_t battleTime = 10;
  int32_t linkWinTime = 0;
  bool todayReward = false;
  int32_t todayAttackTimes = 0;
  int32_t saijiBattle = 0;
  int32_t totalBattleTime = 0;
  int32_t zhanli = 0;
  int32_t zzzhanli = 0;
  int32_t zzTime = 0;
  int32_t bzTime = 0;
  // The assist heroes by slot: each hero's index, 0 for an empty slot.
  std::vector<int32_t> zhuzhans;
  std::string saijiReward;  // reward string; "" when none waits
  int32_t lastJiFen = 0;    // set by the screens
  bool ifLianXu = false;    // set by the screens
};

}  // namespace Veyrun
