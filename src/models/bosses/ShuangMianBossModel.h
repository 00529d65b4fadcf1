#pragma once
// The two-faced boss event: six days from its start, the first face on days 1 to 3 and the
// second from day 4, with the player's daily attacks, damage and claimed damage rewards.

#include <cstdint>
#include <vector>

#include "base/Json.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"

namespace Veyrun {

class ShuangMianBossModel : public ModelBase {
 public:
  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;
  static constexpr int64_t kEventLength = 518400000;  // six days, ms

  // 1129: The two-faced boss event's schedule and boss state; the end is always six days after
  // the start and the boss's hit points have no bound. A missing or malformed key rejects the
  // message and changes nothing.
  bool UpdateBossData(const Json& json);
  // 1130: The player's two-faced boss data; the three lists are replaced. A missing or malformed
  // key rejects the message and changes nothing.
  bool UpdateMeData(const Json& json);
  // endTime := startTime + six days.
  void WhenThreeDayShuangMianBoss();

  int64_t nowHp = 0;
  int64_t initHp = 0;
  int64_t preTime = 0;  // server ms from which the event is announced
  int64_t startTime = 0;
  int64_t endTime = 0;
  int32_t day = 0;  // 1 to 3: first face; 4 on: second face
  int32_t canAttackTime = -1;
  int32_t buyTimes = 0;
  bool todayReward = false;
  int64_t totalDamage = 0;
  int64_t todayDamage = 0;
  int32_t todayAttackTimes = 0;
  int64_t nowBossDamage = 0;
  int64_t nowBossDamage2 = 0;
  std::vector<int32_t> rewardIds;
  // Sent as 64-bit values: a 32-bit read would lose the larger ones.
  std::vector<int64_t> damages;
  std::vector<int64_t> recovers;
};

}  // namespace Veyrun
