/*
 * Builds the battle record of one skill from an empty row, a given table row or a replay object,
 * and finds the rows it needs in the static tables. The constructors that take input share one
 * order: reset the state, settle the row and the judge level, then collect the effect rows. The
 * reset has to come first, because it also empties the effect list and drops the hold on its
 * table. Failed lookups go through a process-wide register of missing ids.
 */
#include "battle/fighter/BattleSkillVo.h"

#include <limits>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "core/LogText.h"
#include "platform/engine/Debug.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/SkillTables.h"

namespace Veyrun {
namespace {

// The comparison is strict: 60000 itself is looked up among the hero skills, 60001 among the main
// skills.
constexpr int32_t kMainSkillIdFloor = 60000;

// A missing row shows up once per id and loaded table in the log, not once per fighter and
// battle. The ids are kept with the table they were missing from: a table loaded anew (a new
// store, a new login) starts with none, so nothing outlives the table it describes.
class MissLog {
 public:
  // True when `id` has not yet been reported for `table`. Tables are compared by shared ownership,
  // not by address: the weak pointer keeps the control block alive, so a new table at a reused
  // address still counts as new.
  bool First(const std::shared_ptr<const void>& table, int32_t id) {
    if (!table) return true;  // no table at all: nothing to dedupe against
    std::lock_guard lock(mutex_);
    if (table_.owner_before(table) || table.owner_before(table_)) {
      table_ = table;
      ids_.clear();
    }
    return ids_.insert(id).second;
  }

 private:
  std::mutex mutex_;
  std::weak_ptr<const void> table_;
  std::set<int32_t> ids_;
};

enum class Missing { SkillRow, MainSkillRow, EffectRow };

// One log per kind of lookup. With a shared log, alternating between two tables would clear the
// ids at each switch and the same message would come back.
MissLog& Misses(Missing what) {
  static MissLog logs[3];
  return logs[static_cast<int>(what)];
}

// The integer under `key`, or false when it is absent or no 32-bit integer.
bool ReadInt32(const Json& obj, const char* key, int32_t& out) {
  auto it = obj.find(key);
  if (it == obj.end() || !it->is_number_integer()) return false;
  // Unsigned values are checked in their own type, since one above the int64 range would turn
  // negative if read as signed. 2147483647 passes, 2147483648 is refused, and `out` is untouched
  // on refusal.
  if (it->is_number_unsigned()) {
    uint64_t v = it->get<uint64_t>();
    if (v > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return false;
    out = static_cast<int32_t>(v);
    return true;
  }
  int64_t v = it->get<int64_t>();
  if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return false;
  out = static_cast<int32_t>(v);
  return true;
}

}  // namespace

BattleSkillVo::BattleSkillVo() : staticSkillVo(std::make_shared<const StaticSkillVo>()) {
  oldUseFrame = -999;
  MakeParmClear();
  battleJudgeLv = 2;
}

BattleSkillVo::BattleSkillVo(std::shared_ptr<const StaticSkillVo> vo) : staticSkillVo(std::move(vo)) {
  oldUseFrame = -999;
  MakeParmClear();
  if (!staticSkillVo) {
    battleJudgeLv = 0;
    return;
  }
  // Integer division drops the last four digits: id 23456 gives judge level 2.
  battleJudgeLv = staticSkillVo->id / 10000;
  FillEffectRows();
}

BattleSkillVo::BattleSkillVo(const Json& obj) {
  oldUseFrame = -999;
  MakeParmClear();
  battleJudgeLv = 0;
  int32_t id = 0;
  int32_t level = 0;
  if (!obj.is_object() || !ReadInt32(obj, "a", id) || !ReadInt32(obj, "b", level)) {
    Engine::Debug::LogError("BattleSkillVo: replay skill without integer \"a\" and \"b\": " + LogExcerpt(obj.dump()));
    return;
  }
  staticSkillVo = GetReplaySkillRow(id, level);
  // The lookup has already logged the miss. Going on would dereference the null row in the next
  // two steps.
  if (!staticSkillVo) return;
  battleJudgeLv = staticSkillVo->id / 10000;
  FillEffectRows();
}

std::shared_ptr<const StaticSkillVo> BattleSkillVo::GetReplaySkillRow(int32_t id, int32_t level) {
  VEYRUN_HOTFIX(&BattleSkillVo::GetReplaySkillRow, id, level);
  StaticDataPool* store = StaticDataPool::instance;
  std::shared_ptr<const StaticSkillVo> row;
  const char* table = "hero-skill";
  // Stays null while the wanted table is not loaded; the miss log then removes no duplicates, so
  // each such lookup is reported.
  std::shared_ptr<const void> pool;
  MissLog* misses = &Misses(Missing::SkillRow);
  if (id > kMainSkillIdFloor) {
    table = "main-skill";
    misses = &Misses(Missing::MainSkillRow);
    if (store && store->staticMainSkillPool) {
      pool = store->staticMainSkillPool;
      row = store->staticMainSkillPool->Hold(store->staticMainSkillPool->GetStaticDataVo(id, level));
    }
  } else if (store && store->staticSkillPool) {
    pool = store->staticSkillPool;
    row = store->staticSkillPool->Hold(store->staticSkillPool->GetStaticDataVo(id, level));
  }
  if (!row && misses->First(pool, id))
    Engine::Debug::LogError("BattleSkillVo: no " + std::string(table) + " row for skill " + std::to_string(id) +
                            " level " + std::to_string(level) + "; the skill has no row");
  return row;
}

void BattleSkillVo::MakeParmClear() {
  VEYRUN_HOTFIX(&BattleSkillVo::MakeParmClear, this);
  BoolHds1013 = false;
  allUseNum = 0;
  tempOldEftDmg = 0;
  tempNowEftDmg = 0;
  oldUseFrame = -9999;
  // The raw pointers go before the hold that keeps their table alive, so the list never points
  // into a released table.
  skiEffectVos.clear();
  effectRowsHold_.reset();
  tempXuLi = 0;
  ifFengNu0 = false;
  ifFengNu1 = false;
  allDmgInThisUnit = 0;
  allDmgInThisGame = 0;
  alltrueShangHai = 0;
  alltrueZhiLiao = 0;
  tempEft_actorCamp = -1;
  tempEft_enemyCamp = -1;
  buLuSiLianXuCiShu = 0;
  luoJieLianXuCiShu = 0;
  quSanBuffNum = 0;
  longWangLianJi = 0;
  nowUnitHadTakeTime = 0;
  ifPuGongQiangHua = false;
  remDmgLongHou.clear();
  longHouXiShouAbsPfb = 0;
  longHouMaxAbsorbDmg = 0;
  longHouNowAbsorbDmg = 0;
  longHouLingYuRadiu = 0;
}

// Needs a non-null staticSkillVo and an empty list. Rows are appended in id order and ids without
// a row leave no gap, so positions can differ from skillEffectIds: with rows for 5 and 7 alone,
// ids 5, 0, 7 put row 7 at index 1.
void BattleSkillVo::FillEffectRows() {
  VEYRUN_HOTFIX(&BattleSkillVo::FillEffectRows, this);
  StaticDataPool* store = StaticDataPool::instance;
  const StaticEffectPool* pool = store ? store->staticEffectPool.get() : nullptr;
  for (int32_t eftId : staticSkillVo->skillEffectIds) {
    const StaticEffectVo* row = pool ? pool->GetStaticDataVo(eftId) : nullptr;
    if (!row) {
      // 0 is how the tables write "no effect".
      if (eftId != 0 && Misses(Missing::EffectRow).First(store ? store->staticEffectPool : nullptr, eftId))
        Engine::Debug::LogError("BattleSkillVo: skill " + std::to_string(staticSkillVo->id) + " names effect " +
                                std::to_string(eftId) + ", which has no row; skipped");
      continue;
    }
    // One hold is enough, as all rows come from the same pool. A skill without any found effect
    // holds nothing.
    if (!effectRowsHold_) effectRowsHold_ = pool->Hold(row);
    skiEffectVos.push_back(row);
  }
}

}  // namespace Veyrun
