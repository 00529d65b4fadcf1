/*
 * Turns static table rows and a hero's values into the numbers, texts and badge names shown for an
 * artifact level. The functions keep no state; those that need a table look it up through
 * StaticDataPool::instance on each call and give null or a fallback without it. Row supplies the
 * level rows that ProgressOf, IsBreakthrough and ShownGains take by reference, so a caller must
 * rule out its null result first.
 */
#include "ui/hero/artifact/ShenQiDisplay.h"

#include <algorithm>

#include "framework/tools/text/AITool.h"
#include "models/hero/HeroModel.h"
#include "models/hero/HeroVo.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/SkillTables.h"
#include "tables/hero/EquipTables.h"
#include "tables/hero/HeroShuXingTool.h"
#include "tables/hero/HeroTables.h"

namespace Veyrun::ShenQiDisplay {

namespace {

const StaticDataPool* Tables() { return StaticDataPool::instance; }

bool Shown(int32_t code) { return code == 10 || code == 12 || code == 14 || code == 18; }

}  // namespace

const StaticHeroShenQiUpVo* Row(int32_t level) {
  const StaticDataPool* tables = Tables();
  return tables && tables->staticHeroShenQiUpPool ? tables->staticHeroShenQiUpPool->GetStaticDataVo(level) : nullptr;
}

const StaticShenQiVo* Artifact(int32_t templateId) {
  const StaticDataPool* tables = Tables();
  return tables && tables->staticShenQiPool ? tables->staticShenQiPool->GetStaticDataVo(templateId) : nullptr;
}

bool MeetsOpenRule(const HeroVo& hero) {
  return hero.level >= HeroModel::shenQiOpenLevel && hero.xing >= HeroModel::shenQiOpenXing;
}

// Compares lLevel alone: going from lLevel 2 to 3 is a breakthrough, going from sLevel 3 to 4
// within lLevel 2 is not.
bool IsBreakthrough(const StaticHeroShenQiUpVo& now, const StaticHeroShenQiUpVo& next) {
  return next.lLevel > now.lLevel;
}

Progress ProgressOf(const StaticHeroShenQiUpVo& now) {
  Progress out;
  // Falls back to the row's own sLevel, so without step rows an sLevel of 4 reads "4/4" with a
  // fill of 1.
  int32_t top = now.sLevel;
  const StaticDataPool* tables = Tables();
  if (tables && tables->staticHeroShenQiUpPool) {
    // The last row is taken as the top of the step, which relies on the pool listing the step's
    // rows in ascending sLevel. With sLevel 3 and a last row of 10 the fill is 0.3 and the text
    // "3/10".
    const std::vector<const StaticHeroShenQiUpVo*> step = tables->staticHeroShenQiUpPool->GetStaticDataVoLevel(now.lLevel);
    if (!step.empty() && step.back()) top = step.back()->sLevel;
  }
  out.fill = top != 0 ? static_cast<float>(now.sLevel) / static_cast<float>(top) : 1.0f;
  out.text = std::to_string(now.sLevel) + "/" + std::to_string(top);
  out.weiJie = AITool::GetWeiJie(now.lLevel) + "+" + std::to_string(now.sLevel);
  return out;
}

std::vector<AttributeVo> ShownGains(const HeroVo& hero, const StaticHeroVo* staticHero,
                                    const StaticHeroShenQiUpVo& now, const StaticHeroShenQiUpVo* next) {
  // Gives the reference below something to bind to when the hero has no template; it lives as long
  // as the call, which is as long as it is used.
  const StaticHeroVo none;
  const StaticHeroVo& multipliers = staticHero ? *staticHero : none;
  const std::vector<AttributeVo> nowAtts = HeroShuXingTool::GetShenQiShuXing(multipliers, now.atts);
  // Without a next row both lists are the same, so there is no difference left to show.
  const std::vector<AttributeVo> after = next ? HeroShuXingTool::GetShenQiShuXing(multipliers, next->atts) : nowAtts;
  const std::vector<AttributeVo> gains = HeroShuXingTool::GetDeltaAtts(nowAtts, after);
  std::vector<AttributeVo> out;
  // Walking the hero's attributes rather than the gains fixes the order and number of entries:
  // codes 12, 11, 10 give entries for 12 and 10, even when only 10 grows.
  for (const AttributeVo& att : hero.atts) {
    if (!Shown(att.attLogic)) continue;
    const auto gain = std::find_if(gains.begin(), gains.end(),
                                   [&](const AttributeVo& g) { return g.attLogic == att.attLogic; });
    out.push_back(gain != gains.end() ? *gain : AttributeVo(att.attLogic, 0));
  }
  return out;
}

std::string LevelTip(int32_t openLevel) {
  const StaticDataPool* tables = Tables();
  const StaticHeroWeiJieVo* rank =
      tables && tables->staticHeroWeiJiePool ? tables->staticHeroWeiJiePool->GetStaticDataVo(openLevel) : nullptr;
  // Without a rank row the word stays empty and the sentence is still returned.
  const std::string word = rank ? AITool::GetWeiJie(rank->lLevel) + std::to_string(rank->sLevel) : "";
  return "伙伴位阶达到" + word + "阶才可以继续提升。";
}

// The hero template gives the skill id and lLevel picks the row, so a change of sLevel alone does
// not change the skill.
const StaticSkillVo* Skill(const StaticHeroVo* staticHero, int32_t lLevel) {
  const StaticDataPool* tables = Tables();
  if (!staticHero || !tables || !tables->staticSkillPool) return nullptr;
  return tables->staticSkillPool->GetStaticDataVo(staticHero->skillIdShenQi, lLevel);
}

// Level 1 and values outside 2 to 6 share the default badge.
std::string WeiJieBadge(int32_t lLevel) {
  switch (lLevel) {
    case 2:
      return "HUOBAN_baiyin";
    case 3:
      return "HUOBAN_huangjin";
    case 4:
      return "HUOBAN_shishi";
    case 5:
      return "HUOBAN_chuanshuo";
    case 6:
      return "HUOBAN_banshen";
    default:
      return "HUOBAN_qingtong";
  }
}

}  // namespace Veyrun::ShenQiDisplay
