#pragma once
// The tier text of a main-skill level: the tier name (named like the main character's ranks), a
// joiner and the step. The lists, the upgrade screen, the info screen and the result screen join
// with "级+"; the breakthrough confirm joins with "+" alone.

#include <cstdint>
#include <string>

#include "framework/tools/text/AITool.h"

namespace Veyrun::MainSkillTierText {

inline constexpr const char* kJoin = "级+";
inline constexpr const char* kConfirmJoin = "+";

inline std::string Text(int32_t lLevel, int32_t sLevel, const char* join = kJoin) {
  return AITool::GetWeiJie(lLevel) + join + std::to_string(sLevel);
}

// The energy text of a skill: its energy cost and "能量".
inline std::string EnergyText(int32_t skillNuQi) { return std::to_string(skillNuQi) + "能量"; }

}  // namespace Veyrun::MainSkillTierText
