/*
 * Turns main-skill table rows into display strings and keeps no state of its own. Lookups go
 * through CostRow and RankRow, which log a missing row and return null; TierText by level and
 * OpenText pass that on as an empty optional, so a caller can tell a missing row from a text.
 * StageText works only on its arguments and puts colour tags into an effect's description.
 */
#include "ui/hero/mainskill/MainSkillDisplay.h"

#include "base/HotFix.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "platform/engine/Debug.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/SkillTables.h"
#include "tables/hero/RankTables.h"
#include "ui/hero/mainskill/MainSkillTierText.h"

namespace Veyrun {
namespace {

// For skill 7 at level 3 asked by MainSkillCell this logs "MainSkillCell: main skill 7 at level 3
// has no Config/SkillCost row".
void LogMissing(const char* who, const char* table, int32_t skillId, const std::string& what) {
  Engine::Debug::LogError(std::string(who ? who : "MainSkill") + ": main skill " + std::to_string(skillId) + " " +
                          what + " has no " + table + " row");
}

}  // namespace

// A missing table pool, a missing cost pool and a missing row all end the same way: one log entry
// and null.
const StaticMainSkillCostVo* MainSkillDisplay::CostRow(int32_t skillId, int32_t level, const char* who) {
  VEYRUN_HOTFIX(&MainSkillDisplay::CostRow, skillId, level, who);
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticMainSkillCostVo* row =
      tables && tables->staticMainSkillCostPool ? tables->staticMainSkillCostPool->GetStaticDataVoByLevel(skillId, level)
                                                : nullptr;
  if (!row) LogMissing(who, "Config/SkillCost", skillId, "at level " + std::to_string(level));
  return row;
}

// skillId takes no part in the lookup; it only tells the log which skill named the rank.
const StaticZhuJueWeiJieVo* MainSkillDisplay::RankRow(int32_t rankLevel, int32_t skillId, const char* who) {
  VEYRUN_HOTFIX(&MainSkillDisplay::RankRow, rankLevel, skillId, who);
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticZhuJueWeiJieVo* row =
      tables && tables->staticZhuJueWeiJiePool ? tables->staticZhuJueWeiJiePool->GetStaticDataVo(rankLevel) : nullptr;
  if (!row) LogMissing(who, "main-character rank", skillId, "naming rank " + std::to_string(rankLevel));
  return row;
}

std::string MainSkillDisplay::TierText(const StaticMainSkillCostVo& cost) {
  VEYRUN_HOTFIX_AS(static_cast<std::string (*)(const StaticMainSkillCostVo&)>(&MainSkillDisplay::TierText),
                   "MainSkillDisplay.TierText", cost);
  return MainSkillTierText::Text(cost.lLevel, cost.sLevel);
}

// Does the lookup, then leaves the wording to the overload that takes a row, so both give the same
// text for the same row.
std::optional<std::string> MainSkillDisplay::TierText(int32_t skillId, int32_t level, const char* who) {
  using Sig = std::optional<std::string> (*)(int32_t, int32_t, const char*);
  VEYRUN_HOTFIX_AS(static_cast<Sig>(&MainSkillDisplay::TierText), "MainSkillDisplay.TierTextOfLevel", skillId, level,
                   who);
  const StaticMainSkillCostVo* cost = CostRow(skillId, level, who);
  if (!cost) return std::nullopt;
  return TierText(*cost);
}

std::string MainSkillDisplay::EnergyText(const StaticSkillVo& row) {
  VEYRUN_HOTFIX(&MainSkillDisplay::EnergyText, row);
  return MainSkillTierText::EnergyText(row.skillNuQi);
}

std::string MainSkillDisplay::IconPath(const StaticSkillVo& row) {
  VEYRUN_HOTFIX(&MainSkillDisplay::IconPath, row);
  return ResourcePathStartDefine::GetSkillIcon(row.icon);
}

std::optional<std::string> MainSkillDisplay::OpenText(const StaticSkillVo& row, const char* who) {
  VEYRUN_HOTFIX(&MainSkillDisplay::OpenText, row, who);
  const StaticZhuJueWeiJieVo* rank = RankRow(row.openLevel, row.id, who);
  if (!rank) return std::nullopt;
  return rank->weiJieName + kOpen;
}

// With base "aaaaaa", highlight "33cc33" and desc "Deals []50 damage" the result is "[aaaaaa]Deals
// [33cc33]50 damage". A desc without "[]" just gets the base colour in front.
std::string MainSkillDisplay::StageText(const StaticSkillPreviewVo& stage, const std::string& base,
                                        const std::string& highlight) {
  VEYRUN_HOTFIX(&MainSkillDisplay::StageText, stage, base, highlight);
  static constexpr std::string_view kMark = "[]";
  const std::string open = "[" + highlight + "]";
  std::string text = stage.desc;
  // The search resumes behind the inserted tag. Resuming at the same place would never end if
  // highlight were empty, as the tag would then be "[]" itself.
  for (size_t at = text.find(kMark); at != std::string::npos; at = text.find(kMark, at + open.size()))
    text.replace(at, kMark.size(), open);
  return "[" + base + "]" + text;
}

}  // namespace Veyrun
