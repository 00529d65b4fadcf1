/*
 * Looks up skill and star data and builds the texts that the skill views share. The functions keep
 * no state of their own; a missing table, row or record comes back as null or none, and the caller
 * decides what to show. UnlockText builds on Stars in this way.
 */
#include "ui/hero/skills/SkillDisplay.h"

#include "base/HotFix.h"
#include "core/defines/SkillDefine.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/Debug.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/SkillTables.h"
#include "tables/hero/HeroTables.h"

namespace Veyrun::SkillDisplay {

const StaticSkillVo* Row(int32_t skillId, int32_t level) {
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticSkillPool* pool = tables ? tables->staticSkillPool.get() : nullptr;
  return pool ? pool->GetStaticDataVo(skillId, level) : nullptr;
}

// Returns a copy of the first matching record, so later changes to the hero do not reach it.
std::optional<SkillLevelVo> Record(const HeroVo* hero, int32_t skillId) {
  if (!hero) return std::nullopt;
  for (const SkillLevelVo& record : hero->skills)
    if (record.templateId == skillId) return record;
  return std::nullopt;
}

std::optional<int32_t> Stars(int32_t starLevel) {
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticHeroShengXingPool* pool = tables ? tables->staticHeroShengXingPool.get() : nullptr;
  const StaticHeroShengXingVo* row = pool ? pool->GetStaticDataVo(starLevel) : nullptr;
  if (!row) return std::nullopt;
  return row->lLevel;
}

std::string UnlockText(int32_t starLevel, const std::string& who) {
  const std::optional<int32_t> stars = Stars(starLevel);
  if (!stars)
    Engine::Debug::LogError(who + ": no star row " + std::to_string(starLevel) + " for the unlock text");
  // The number is the star row's lLevel, not `starLevel` itself.
  return "(伙伴" + (stars ? std::to_string(*stars) : std::string()) + "星解锁)";
}

std::string LevelDesc(const StaticSkillVo& row, const std::string& c1, const std::string& c2) {
  if (row.level <= 1) return SkillDefine::GetSkillDesc(row, false, c1, c2);
  std::string text = row.nextDesc;
  const std::string open = "[" + c2 + "]";
  // With c1 "FFCC66" and c2 "33CC33", "+[]20[-]" becomes "[FFCC66]+[33CC33]20[-][-]". The search
  // resumes behind the inserted tag: with an empty c2 that tag is itself "[]", and searching from
  // `at` again would never end.
  for (size_t at = text.find("[]"); at != std::string::npos; at = text.find("[]", at + open.size()))
    text.replace(at, 2, open);
  return "[" + c1 + "]" + text + "[-]";
}

std::string NuQiText(const StaticSkillVo& row) {
  return row.skillNuQi >= 1 ? "消耗:" + std::to_string(row.skillNuQi) : std::string();
}

}  // namespace Veyrun::SkillDisplay
