/*
 * Turns message 1018 into a displayable boss by following a chain of static tables. The message
 * gives the level and the hit points lost; the level's row names an enemy battle, the battle's
 * first cell names an enemy, and the enemy names a hero. Total hit points and the percentage lost
 * are worked out from that chain, and the skip level is refreshed last. A broken link ends the
 * derivation with a log line, yet the message still counts as handled because its counters were
 * already stored.
 */
#include "models/bosses/ZJWXBossModel.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "core/DataPool.h"
#include "models/KeyedMerge.h"
#include "models/MessageReads.h"
#include "models/ModelSet.h"
#include "models/ResponseRows.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/exploration/TowerTables.h"
#include "tables/hero/HeroTables.h"

namespace Veyrun {
namespace {

constexpr int32_t kCode = 1018;
constexpr const char* kWhere = "ZJWXBossModel.Update";

// Truncation toward zero; NaN gives 0 and a value past a limit that limit.
template <class I>
I Truncate(float value) {
  if (std::isnan(value)) return 0;
  // As a float the int32_t maximum rounds up to 2147483648, so comparing with >= catches that
  // value too and whatever reaches the final cast fits the type. The int64_t maximum behaves the
  // same way.
  if (value >= static_cast<float>(std::numeric_limits<I>::max())) return std::numeric_limits<I>::max();
  if (value <= static_cast<float>(std::numeric_limits<I>::min())) return std::numeric_limits<I>::min();
  return static_cast<I>(value);
}

void LogBrokenTable(const std::string& what) {
  Engine::Debug::LogError("ZJWXBossModel.Update: " + what + "; the boss stays as it was");
}

}  // namespace

// Both clears exist from the start because Update assigns through these pointers without testing
// them.
ZJWXBossModel::ZJWXBossModel()
    : fastInfoVo(std::make_shared<ActBossInfoVo>()), zhanLiInfoVo(std::make_shared<ActBossInfoVo>()) {}

bool ZJWXBossModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&ZJWXBossModel::Update, this, json);
  using M = ZJWXBossModel;
  static const JsonLayout<M> layout = JsonLayout<M>()
                                          .Int32("a", &M::nowLevel)
                                          .Int32("b", &M::hadGetPfbRewardNum)
                                          .Int64("d", &M::startTime)
                                          .Int64("e", &M::endTime)
                                          .Int64("f", &M::previewTime)
                                          .Int64("g", &M::hadloseHp)
                                          .Bool("h", &M::dailyReward)
                                          .Int32("i", &M::lastOpenLevel)
                                          .Int32("j", &M::todayBattleTime)
                                          .Int32("k", &M::zjwxmodelDodyNum)
                                          .Int32("l", &M::zjwxmodelNowBuffL);
  // Runs first because the code below relies on the new nowLevel and hadloseHp.
  if (!Models::ReadWhole(layout, *this, json, kWhere, kCode)) return false;
  // The level's best clears come from the first record, when it is of this level.
  if (const Json* records = Models::FindArray(json, "c", kWhere, kCode)) {
    // Both clears start out as defaults and are moved over the old ones whenever "c" is an array.
    // An empty array, or a first record of another level, therefore resets them, so clears of a
    // previous level do not linger.
    ActBossInfoVo fast;
    ActBossInfoVo lowPower;
    if (!records->empty()) {
      const Json& first = records->front();
      int32_t level = 0;
      std::string notes;
      // The record's level is read by itself first, since its clears mean nothing until it is
      // known to match nowLevel.
      if (!KeyedMerge::IdKey<int32_t>{"a"}(first, level, &notes)) {
        Models::LogMessageProblem(kWhere, kCode, "record 0 skipped: " + notes);
      } else if (level == nowLevel) {
        Models::ReadNested(first, "b", JsonPresence::Required, &notes,
                           [&](const Json& v, std::string* why) { return fast.Update(v, why); });
        Models::ReadNested(first, "c", JsonPresence::Required, &notes,
                           [&](const Json& v, std::string* why) { return lowPower.Update(v, why); });
        // The prefix is added only to a note that has text, so a record read without trouble hands
        // over an empty string.
        Models::LogKept(kWhere, kCode, notes.empty() ? notes : "record 0: " + notes);
      }
    }
    *fastInfoVo = std::move(fast);
    *zhanLiInfoVo = std::move(lowPower);
  }

  StaticDataPool* store = StaticDataPool::instance;
  const StaticZJWXBossPool* bosses = store ? store->staticZJWXBossPool.get() : nullptr;
  if (!bosses) {
    LogBrokenTable("no ultimate boss table");
    return true;
  }
  // A missing row is taken to mean that the player is past the table, and the last row stands in.
  // With rows 1 to 50 and nowLevel 51, the boss of level 50 is used.
  const StaticZJWXBossVo* row = bosses->GetStaticDataVo(nowLevel);
  const bool pastTable = !row;
  if (pastTable) row = bosses->GetMaxStaDataVo();
  if (!row) {
    LogBrokenTable("the ultimate boss table has no rows");
    return true;
  }
  staticZJWXBossVo = bosses->Hold(row);
  // A player past the table with no boss derived so far stops here, without reaching UpdateJumpLv.
  // If a boss is already held, the derivation goes on with the last row, which also refreshes the
  // percentage lost.
  if (pastTable && !staticbossHeroVo) return true;

  const StaticBattleEnemyPool* battles = store->staticBattleZJWXBossPool.get();
  const StaticBattleEnemyVo* battle = battles ? battles->GetStaticDataVoById(row->battleId) : nullptr;
  if (!battle) {
    LogBrokenTable("level " + std::to_string(row->level) + " names enemy battle " + std::to_string(row->battleId) +
                   ", which the ultimate boss battle table lacks");
    return true;
  }
  // front() on an empty vector is undefined behaviour, so this test has to come before the cell is
  // taken.
  if (battle->buZhenVos.empty()) {
    LogBrokenTable("enemy battle " + std::to_string(row->battleId) + " has no enemy cell");
    return true;
  }
  const EnemyBuZhenVo& cell = battle->buZhenVos.front();
  const StaticEnemyShuXingPool* enemies = store->staticEnemyShuXingPool.get();
  const StaticEnemyShuXingVo* enemy = enemies ? enemies->GetStaticDataVo(cell.enemyHeroId) : nullptr;
  if (!enemy) {
    LogBrokenTable("enemy " + std::to_string(cell.enemyHeroId) + " has no attribute row");
    return true;
  }
  const StaticHeroPool* heroes = store->staticHeroPool.get();
  const StaticHeroVo* hero = heroes ? heroes->GetStaticDataVo(enemy->heroId) : nullptr;
  if (!hero) {
    LogBrokenTable("enemy " + std::to_string(enemy->id) + " names hero " + std::to_string(enemy->heroId) +
                   ", which the hero table lacks");
    return true;
  }
  // These fields are written together once every lookup has succeeded, so battle, enemy and hero
  // always belong to the same boss.
  showZJWXBattle = battles->Hold(battle);
  staticEnemyVo = enemies->Hold(enemy);
  enemyBossId = cell.enemyHeroId;
  nowBossWeiJie = cell.weijie;
  // Single precision, as the screens have always shown it.
  nowBossAllHp = Truncate<int64_t>(cell.QiangHuaXiShu * static_cast<float>(enemy->initHp));
  staticbossHeroVo = heroes->Hold(hero);
  // The zero test avoids a division by zero. 250 lost of 1000 gives 25, 999 of 1000 gives 99
  // because the fraction is dropped, and 1200 of 1000 is held at 100.
  dmgToBossPfb =
      nowBossAllHp == 0
          ? 0
          : std::clamp(Truncate<int32_t>(static_cast<float>(hadloseHp) * 100.0f / static_cast<float>(nowBossAllHp)), 0,
                       100);
  UpdateJumpLv();
  return true;
}

void ZJWXBossModel::UpdateJumpLv() {
  VEYRUN_HOTFIX(&ZJWXBossModel::UpdateJumpLv, this);
  StaticDataPool* store = StaticDataPool::instance;
  const StaticZJWXBossPool* bosses = store ? store->staticZJWXBossPool.get() : nullptr;
  DataPool* root = DataPool::instance;
  // The role is reached through three pointers, each tested before the next is followed.
  const RoleVo* role = root && root->models ? root->models->roleVo.get() : nullptr;
  if (!bosses || !role) {
    Engine::Debug::LogError("ZJWXBossModel.UpdateJumpLv: no boss table or role; the skip level stays " +
                            std::to_string(canJumpLv));
    return;
  }
  // The result depends on the player's level as well as the table, so it goes stale when the level
  // changes until this method runs again.
  canJumpLv = bosses->GetCanJumpLv(role->level);
}

const std::vector<ResponseTable::Row> ZJWXBossModel::responseRows{
    {1018, {MSG(zJWXBossModel, ZJWXBossModel, Update)}},  // RESPONSE_ZHONGJIBOSS
};

}  // namespace Veyrun
