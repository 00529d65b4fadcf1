#pragma once
// What the skill strip, the skill list and the skill popups look up alike: a skill's row at a
// level, the hero's level record of a skill, the star count a star level stands for, and the
// level-row description in two colours.

#include <cstdint>
#include <optional>
#include <string>

namespace Veyrun {

class HeroVo;
class SkillLevelVo;
struct StaticSkillVo;

namespace SkillDisplay {

// Skill kinds as the skill views pass them.
constexpr int32_t kZhuDong = 0, kBeiDong = 1, kShenQi = 2, kPuGong = 3, kShenQi2 = 4;

const StaticSkillVo* Row(int32_t skillId, int32_t level);
// The hero's record of the skill; none without one.
std::optional<SkillLevelVo> Record(const HeroVo* hero, int32_t skillId);
// The star count (tier) of a star level; none without that star row.
std::optional<int32_t> Stars(int32_t starLevel);
// "(伙伴" + stars + "星解锁)"; a star level without a row is logged under `who` and shows no number.
std::string UnlockText(int32_t starLevel, const std::string& who);
// Level 1: the table description; above: `nextDesc` with its values in `c2`, all in `c1`.
std::string LevelDesc(const StaticSkillVo& row, const std::string& c1, const std::string& c2);
// "消耗:" + rage from 1 on, else "".
std::string NuQiText(const StaticSkillVo& row);

}  // namespace SkillDisplay

}  // namespace Veyrun
