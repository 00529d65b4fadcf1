#pragma once
// What the artifact page and the artifact panel compute alike from the artifact level table: the
// current and next rows, the progress within the major step, the four attribute gains shown, the
// open rule, the hero-level tip and the artifact skill of a major step.

#include <cstdint>
#include <string>
#include <vector>

#include "tables/hero/AttributeVo.h"

namespace Veyrun {

class HeroVo;
struct StaticHeroShenQiUpVo;
struct StaticHeroVo;
struct StaticShenQiVo;
struct StaticSkillVo;

namespace ShenQiDisplay {

struct Progress {
  float fill = 0;
  std::string text;    // "sLevel/top sLevel"
  std::string weiJie;  // rank word + "+" + sLevel
};

// The level row; null without a table or a row.
const StaticHeroShenQiUpVo* Row(int32_t level);
// The hero's artifact record; null without one.
const StaticShenQiVo* Artifact(int32_t templateId);
// Rank level and star value reach the open levels.
bool MeetsOpenRule(const HeroVo& hero);
// Going from `now` to `next` enters a new major step.
bool IsBreakthrough(const StaticHeroShenQiUpVo& now, const StaticHeroShenQiUpVo& next);
// The fill against the last row of the row's major step (a step whose top is 0 reads as full).
Progress ProgressOf(const StaticHeroShenQiUpVo& now);
// For each of the hero's attributes of codes 10, 12, 14 and 18, in the hero's order, the gain of
// the next row over the current one (a zero gain of that code when none).
std::vector<AttributeVo> ShownGains(const HeroVo& hero, const StaticHeroVo* staticHero,
                                    const StaticHeroShenQiUpVo& now, const StaticHeroShenQiUpVo* next);
// "伙伴位阶达到" + rank word + step + "阶才可以继续提升。"; the rank row of `openLevel` gives both.
std::string LevelTip(int32_t openLevel);
// The artifact skill at that major step; null without a template skill or row.
const StaticSkillVo* Skill(const StaticHeroVo* staticHero, int32_t lLevel);
// The HUOBAN badge of a major step.
std::string WeiJieBadge(int32_t lLevel);

}  // namespace ShenQiDisplay
}  // namespace Veyrun
