/*
 * Turns deification table rows into figures for display and attribute bonuses. Lookups go through
 * Pool, so unread tables give null rows and a last stage of 0 instead of a crash. Percent and
 * Progress divide a row's stage by LastStage, while Gains runs Bonus twice and returns the
 * difference.
 */
#include "ui/hero/deify/ShenHuaTool.h"

#include <string>

#include "base/HotFix.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/Debug.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/EquipTables.h"
#include "tables/hero/HeroShuXingTool.h"
#include "tables/hero/HeroTables.h"

namespace Veyrun {

const StaticShenHuaPool* ShenHuaTool::Pool() {
  VEYRUN_HOTFIX(&ShenHuaTool::Pool);
  const StaticDataPool* tables = StaticDataPool::instance;
  return tables ? tables->staticShenHuaPool.get() : nullptr;
}

const StaticShenHuaVo* ShenHuaTool::Row(int32_t level) {
  VEYRUN_HOTFIX(&ShenHuaTool::Row, level);
  const StaticShenHuaPool* pool = Pool();
  return pool ? pool->GetStaticDataVo(level) : nullptr;
}

int32_t ShenHuaTool::LastStage() {
  VEYRUN_HOTFIX(&ShenHuaTool::LastStage);
  const StaticShenHuaPool* pool = Pool();
  // Takes the last row as the highest stage, so the table must be ordered by stage; otherwise
  // Percent could pass 100 and Progress 1.
  return pool && !pool->datapool.empty() ? pool->datapool.back().lLevel : 0;
}

int32_t ShenHuaTool::Percent(const StaticShenHuaVo& row) {
  VEYRUN_HOTFIX(&ShenHuaTool::Percent, row);
  const int32_t last = LastStage();
  if (last == 0) {
    Engine::Debug::LogError("ShenHuaTool: the last deification stage is 0; level " + std::to_string(row.level) +
                            " shows 0%");
    return 0;
  }
  // Widened to 64 bits so that the multiplication by 100 cannot overflow. Stage 3 of 8 gives 300 /
  // 8 = 37, where Progress gives 0.375.
  return static_cast<int32_t>(static_cast<int64_t>(row.lLevel) * 100 / last);
}

float ShenHuaTool::Progress(const StaticShenHuaVo& row) {
  VEYRUN_HOTFIX(&ShenHuaTool::Progress, row);
  const int32_t last = LastStage();
  if (last == 0) {
    Engine::Debug::LogError("ShenHuaTool: the last deification stage is 0; level " + std::to_string(row.level) +
                            " has progress 0");
    return 0;
  }
  return static_cast<float>(row.lLevel) / static_cast<float>(last);
}

ShenHuaTool::Atts ShenHuaTool::Bonus(const HeroVo& hero, const StaticHeroVo& staticHeroVo, const Atts& rowAtts) {
  VEYRUN_HOTFIX(&ShenHuaTool::Bonus, hero, staticHeroVo, rowAtts);
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticHeroWeiJieVo* rank =
      tables && tables->staticHeroWeiJiePool ? tables->staticHeroWeiJiePool->GetStaticDataVo(hero.level) : nullptr;
  // Without a rank row for the hero's level the base is empty, and the row's attributes are
  // combined with nothing.
  const Atts base = rank ? HeroShuXingTool::GetWeiJieShuXing(staticHeroVo, rank->atts) : Atts();
  return HeroShuXingTool::CombinePercentAtts(base, HeroShuXingTool::GetShenHuaShuXing(staticHeroVo, rowAtts));
}

ShenHuaTool::Atts ShenHuaTool::Gains(const HeroVo& hero, const StaticHeroVo& staticHeroVo, const Atts& atts,
                                     const Atts& nextAtts) {
  VEYRUN_HOTFIX(&ShenHuaTool::Gains, hero, staticHeroVo, atts, nextAtts);
  if (nextAtts.empty()) return {};
  // Both bonuses use the same hero level and so the same rank base; the difference comes from the
  // two attribute lists alone.
  return HeroShuXingTool::GetDeltaAtts(Bonus(hero, staticHeroVo, atts), Bonus(hero, staticHeroVo, nextAtts));
}

}  // namespace Veyrun
