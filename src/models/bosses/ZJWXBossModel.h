#pragma once
// The ultimate boss trial (1018): the boss level the player is at with the boss it names in the
// static tables, the share of the boss's hit points already lost, the level's best clears, the
// event's window and the highest level the player may skip to.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Json.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"
#include "models/bosses/ActBossInfoVo.h"

namespace Veyrun {

struct StaticBattleEnemyVo;
struct StaticEnemyShuXingVo;
struct StaticHeroVo;
struct StaticZJWXBossVo;

class ZJWXBossModel : public ModelBase {
 public:
  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;

  ZJWXBossModel();

  // 1018: the counters, clears and window, then the boss of nowLevel (the last table row past
  // the table; none derived while no boss was yet), then canJumpLv. A key that cannot be read
  // keeps its field (logged); without "c" the clears stay as they were. Tables that name no boss (no rows, no enemy
  // battle, cell, attribute row or hero row) are logged and leave the boss fields as they were.
  bool Update(const Json& json);
  // canJumpLv from the boss table and the player's level.
  void UpdateJumpLv();

  int32_t nowLevel = 0;
  int32_t hadGetPfbRewardNum = 0;
  std::shared_ptr<ActBossInfoVo> fastInfoVo;
  std::shared_ptr<ActBossInfoVo> zhanLiInfoVo;
  int64_t startTime = 0;  // server epoch milliseconds
  int64_t endTime = 0;
  int64_t previewTime = 0;
  int64_t hadloseHp = 0;
  bool dailyReward = true;
  int32_t lastOpenLevel = 0;
  int32_t todayBattleTime = 0;
  int32_t couldAtkMaxNum = 1000;
  int32_t needRoleLv = 16;
  int32_t zjwxmodelDodyNum = 0;
  int32_t zjwxmodelNowBuffL = 0;
  std::shared_ptr<const StaticZJWXBossVo> staticZJWXBossVo;
  std::shared_ptr<const StaticBattleEnemyVo> showZJWXBattle;
  std::shared_ptr<const StaticEnemyShuXingVo> staticEnemyVo;
  std::shared_ptr<const StaticHeroVo> staticbossHeroVo;
  int32_t enemyBossId = 0;
  int32_t nowBossWeiJie = 0;
  int64_t nowBossAllHp = 0;
  int32_t dmgToBossPfb = 0;  // 0 to 100
  int32_t canJumpLv = 0;
};

}  // namespace Veyrun
