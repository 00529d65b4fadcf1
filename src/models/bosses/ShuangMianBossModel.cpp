/*
 * Takes in the schedule and the player's progress of a boss event from two separate server
 * messages. Message 1129 fills the event times and then overwrites what the server did not decide:
 * the end is computed from the start, and the hit points are set to a sentinel maximum. Message
 * 1130 fills only the player's counters and lists. The two handlers write different fields, so
 * neither depends on the other having run first.
 */
#include "models/bosses/ShuangMianBossModel.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/IntMath.h"
#include "base/JsonLayout.h"
#include "models/MessageReads.h"
#include "models/ResponseRows.h"

namespace Veyrun {

bool ShuangMianBossModel::UpdateBossData(const Json& json) {
  VEYRUN_HOTFIX(&ShuangMianBossModel::UpdateBossData, this, json);
  using M = ShuangMianBossModel;
  // preTime is the one optional key here; a message without it is still accepted, while the other
  // three must be present and readable.
  static const JsonLayout<M> layout = JsonLayout<M>()
                                          .Int64("a", &M::preTime, JsonPresence::Optional)
                                          .Int64("startTime", &M::startTime)
                                          .Int64("endTime", &M::endTime)
                                          .Int32("day", &M::day);
  // Leaves before the derived values below are written, so a rejected message cannot pair a new
  // end time with an old start.
  if (!Models::ReadWhole(layout, *this, json, "ShuangMianBossModel.UpdateBossData", 1129)) return false;
  WhenThreeDayShuangMianBoss();
  // No hit points are read from the message. Both fields get the same value, so current and
  // initial hit points start equal.
  nowHp = initHp = std::numeric_limits<int64_t>::max();
  return true;
}

bool ShuangMianBossModel::UpdateMeData(const Json& json) {
  VEYRUN_HOTFIX(&ShuangMianBossModel::UpdateMeData, this, json);
  using M = ShuangMianBossModel;
  static const JsonLayout<M> layout = JsonLayout<M>()
                                          .Int32("canAttackTime", &M::canAttackTime)
                                          .Int32("buyTimes", &M::buyTimes)
                                          .Bool("todayReward", &M::todayReward)
                                          .Int64("totalDamage", &M::totalDamage)
                                          .Int64("todayDamage", &M::todayDamage)
                                          .Int32("todayAttackTimes", &M::todayAttackTimes)
                                          .Int64("nowBossDamage", &M::nowBossDamage)
                                          .Int64("nowBossDamage2", &M::nowBossDamage2)
                                          .Int32List("heroIds", &M::rewardIds)
                                          .Int64List("damages", &M::damages)
                                          .Int64List("recovers", &M::recovers);
  return Models::ReadWhole(layout, *this, json, "ShuangMianBossModel.UpdateMeData", 1130);
}

// Must run after startTime has been read: it replaces the endTime the message carried. A start of
// 1000 gives an end of 518401000.
void ShuangMianBossModel::WhenThreeDayShuangMianBoss() {
  VEYRUN_HOTFIX(&ShuangMianBossModel::WhenThreeDayShuangMianBoss, this);
  // Wraps rather than overflows on a start near the end of time.
  endTime = IntMath::WrappingAdd(startTime, kEventLength);
}

const std::vector<ResponseTable::Row> ShuangMianBossModel::responseRows{
    {1129, {MSG(shuangMianBossModel, ShuangMianBossModel, UpdateBossData)}},  // RESPONSE_BOSS_HUODONG_DATA2
    {1130, {MSG(shuangMianBossModel, ShuangMianBossModel, UpdateMeData)}},    // RESPONSE_BOSS_HUODONG_ME_INFO2
};

}  // namespace Veyrun
