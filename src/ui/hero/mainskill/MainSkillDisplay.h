#pragma once
// The texts every main-skill screen builds from its table rows: the tier text of a level, the
// energy text, the rank that opens a skill, and an effect stage coloured for a label. A row the
// tables lack is logged with the skill id and the screen that asked.

#include <cstdint>
#include <optional>
#include <string>

namespace Veyrun {

struct StaticMainSkillCostVo;
struct StaticSkillPreviewVo;
struct StaticSkillVo;
struct StaticZhuJueWeiJieVo;

class MainSkillDisplay {
 public:
  static constexpr const char* kOpen = "开启";
  static constexpr const char* kRole = "主角";

  // The cost row of (skill, level); null (logged, naming `who`) when the table has none.
  static const StaticMainSkillCostVo* CostRow(int32_t skillId, int32_t level, const char* who);
  // The main-character rank row of a rank level; null (logged) when absent.
  static const StaticZhuJueWeiJieVo* RankRow(int32_t rankLevel, int32_t skillId, const char* who);
  // Tier name + "级+" + step.
  static std::string TierText(const StaticMainSkillCostVo& cost);
  // The tier text of (skill, level), nothing without a cost row.
  static std::optional<std::string> TierText(int32_t skillId, int32_t level, const char* who);
  // skillNuQi + "能量".
  static std::string EnergyText(const StaticSkillVo& row);
  static std::string IconPath(const StaticSkillVo& row);
  // The rank name that opens the skill + "开启"; nothing without a rank row.
  static std::optional<std::string> OpenText(const StaticSkillVo& row, const char* who);
  // "[" + base + "]" + desc, each "[]" opening the highlight colour.
  static std::string StageText(const StaticSkillPreviewVo& stage, const std::string& base,
                               const std::string& highlight);
};

}  // namespace Veyrun
