/*
 * Gathers the table lookups, attribute sums and widget updates that the guardian-star screens have
 * in common. It keeps no state of its own: each call starts from the loaded tables and the hero
 * passed in. A screen usually gets its level row from NowRow, uses that row's tier for stars and
 * tier rows, and feeds Result into ShowPairs. Lookups answer a missing table or row with null or
 * an empty list, so callers test before they use a result.
 */
#include "ui/hero/guardian/HeroShouHuXingTool.h"

#include "base/HotFix.h"
#include "base/Payload.h"
#include "core/defines/GameDefine.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Atlases.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/HeroShuXingTool.h"
#include "tables/hero/HeroTables.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/widgets/CommonShuXingCell.h"
#include "ui/hero/guardian/HeroShouHuXingConfirmPanel.h"

namespace Veyrun {
namespace {

using Engine::Debug;

// Null as long as no table pool exists; each caller also checks the single pool it needs.
const StaticDataPool* LoadedTables() { return StaticDataPool::instance; }

}  // namespace

// A missing row is silent here; NowRow adds the log.
const StaticHeroShouHuXingLevelVo* HeroShouHuXingTool::LevelRow(int32_t level) {
  VEYRUN_HOTFIX(&HeroShouHuXingTool::LevelRow, level);
  const StaticDataPool* t = LoadedTables();
  return t && t->staticHeroShouHuXingLevelPool ? t->staticHeroShouHuXingLevelPool->GetStaticDataVo(level) : nullptr;
}

const StaticHeroShouHuXingLevelVo* HeroShouHuXingTool::NowRow(const HeroVo& hero, const char* who) {
  VEYRUN_HOTFIX(&HeroShouHuXingTool::NowRow, hero, who);
  const StaticHeroShouHuXingLevelVo* row = LevelRow(hero.shouhuxing);
  if (!row)
    Debug::LogError(std::string(who) + ": no guardian-star level row for level " + std::to_string(hero.shouhuxing) +
                    " of hero " + std::to_string(hero.index) + "; shown as the top");
  return row;
}

// Returns an empty list when the tables are not there, so test it before taking the last row.
HeroShouHuXingTool::LevelRows HeroShouHuXingTool::TierRows(int32_t lLevel) {
  VEYRUN_HOTFIX(&HeroShouHuXingTool::TierRows, lLevel);
  const StaticDataPool* t = LoadedTables();
  return t && t->staticHeroShouHuXingLevelPool ? t->staticHeroShouHuXingLevelPool->GetStaticDataVoList(lLevel)
                                               : LevelRows{};
}

// The row depends on the template alone; the guardian level comes in later, in Result, which takes
// a null row as no attributes.
const StaticHeroShouHuXingVo* HeroShouHuXingTool::AttributeRow(const HeroVo& hero) {
  VEYRUN_HOTFIX(&HeroShouHuXingTool::AttributeRow, hero);
  const StaticDataPool* t = LoadedTables();
  const StaticHeroShouHuXingVo* row =
      t && t->staticHeroShouHuXingPool ? t->staticHeroShouHuXingPool->GetStaticDataVo(hero.templateId) : nullptr;
  if (!row)
    Debug::LogError("HeroShouHuXingTool: no guardian-star attribute row " + std::to_string(hero.templateId) +
                    "; no guardian attributes");
  return row;
}

// The -1 lies outside the range StepCost and MaterialId accept, so a hero without a template
// follows their path for unknown races.
int32_t HeroShouHuXingTool::Race(const HeroVo& hero) {
  VEYRUN_HOTFIX(&HeroShouHuXingTool::Race, hero);
  const StaticHeroVo* t = hero.staticHeroVo();
  return t ? t->zhongzu : -1;
}

std::vector<DropVo> HeroShouHuXingTool::StepCost(const StaticHeroShouHuXingLevelVo& row, const HeroVo& hero,
                                                 bool& logged) {
  VEYRUN_HOTFIX(&HeroShouHuXingTool::StepCost, row, hero, logged);
  const int32_t race = Race(hero);
  // The caller owns `logged`, so a screen that asks for the cost on every refresh warns once and
  // not each time.
  if ((race < HeroZhongZu::RenZu || race > HeroZhongZu::FeiLun) && !logged) {
    logged = true;
    Debug::LogWarning("HeroShouHuXingTool: hero template " + std::to_string(hero.templateId) + " has race " +
                      std::to_string(race) + "; a guardian-star step costs the common items alone");
  }
  return row.GetNeedResource(race);
}

int32_t HeroShouHuXingTool::MaterialId(int32_t race) {
  VEYRUN_HOTFIX(&HeroShouHuXingTool::MaterialId, race);
  static constexpr int32_t kMaterials[] = {10024, 10025, 10026, 10027};
  // The range test guards the array index: race 2 gives 10026, while -1 or 4 gives 0.
  return race >= 0 && race < 4 ? kMaterials[race] : 0;
}

// Merges the star's own and extra attributes at `level`, then combines them with the hero's rank
// attributes as the base. `level` is separate from the hero's own guardian level, so another level
// can be worked out for the same hero.
std::vector<AttributeVo> HeroShouHuXingTool::Result(const HeroVo& hero, const StaticHeroShouHuXingVo* row,
                                                    int32_t level) {
  VEYRUN_HOTFIX(&HeroShouHuXingTool::Result, hero, row, level);
  if (!row) return {};
  std::vector<AttributeVo> own = HeroShuXingTool::GetShouHuXingShuXing(*row, level);
  const std::vector<AttributeVo> extra = HeroShuXingTool::GetShouHuXingExtraShuXing(*row, level);
  own.insert(own.end(), extra.begin(), extra.end());
  std::vector<AttributeVo> base;
  const StaticDataPool* t = LoadedTables();
  const StaticHeroVo* tmpl = hero.staticHeroVo();
  // The rank row is keyed by the hero's level, not by the guardian level. Without it or the
  // template the base stays empty and the star's attributes are combined with nothing.
  const StaticHeroWeiJieVo* rank =
      t && t->staticHeroWeiJiePool ? t->staticHeroWeiJiePool->GetStaticDataVo(hero.level) : nullptr;
  if (tmpl && rank) base = HeroShuXingTool::GetWeiJieShuXing(*tmpl, rank->atts);
  return HeroShuXingTool::CombinePercentAtts(base, HeroShuXingTool::CombineAtts(own));
}

std::string HeroShouHuXingTool::TierName(int32_t lLevel) {
  VEYRUN_HOTFIX(&HeroShouHuXingTool::TierName, lLevel);
  // Tiers count from 0 but GetWeiJie is asked from 1, so tier 0 asks for 1 and tier 5 for 6.
  return AITool::GetWeiJie(lLevel + 1);
}

// The first `lLevel` stars get TY_xinghong and the rest TY_xingjin: with five stars, tier 2 marks
// indexes 0 and 1, tier 0 none, and tier 5 or higher all five.
void HeroShouHuXingTool::ShowStars(const std::vector<Engine::Ref<Ui::Sprite>>& stars, int32_t lLevel) {
  VEYRUN_HOTFIX(&HeroShouHuXingTool::ShowStars, stars, lLevel);
  for (size_t i = 0; i < stars.size(); ++i)
    if (Ui::Sprite* s = stars[i].Get()) s->spriteName = static_cast<int32_t>(i) < lLevel ? "TY_xinghong" : "TY_xingjin";
}

void HeroShouHuXingTool::ShowRank(const HeroVo& hero, Ui::Sprite* icon, Ui::Label* step, Ui::Label* name) {
  VEYRUN_HOTFIX(&HeroShouHuXingTool::ShowRank, hero, icon, step, name);
  const StaticDataPool* t = LoadedTables();
  const StaticHeroWeiJieVo* rank =
      t && t->staticHeroWeiJiePool ? t->staticHeroWeiJiePool->GetStaticDataVo(hero.level) : nullptr;
  // Leaving before the first widget is touched keeps icon, step and name from mixing two ranks.
  if (!rank) {
    Debug::LogError("HeroShouHuXingTool: no rank row for level " + std::to_string(hero.level) + " of hero " +
                    std::to_string(hero.index) + "; rank header left as it is");
    return;
  }
  if (icon) {
    icon->spriteName = AITool::GetWeiJieIcon(rank->lLevel);
    // Sizing follows the sprite name, since the size has to fit the newly chosen icon.
    Ui::Atlases::MakePixelPerfect(*icon);
  }
  if (step) step->text = std::to_string(rank->sLevel);
  if (name) name->text = rank->name;
}

void HeroShouHuXingTool::ShowPairs(EndlessScrollView* list, const std::vector<AttributeVo>& atts) {
  VEYRUN_HOTFIX(&HeroShouHuXingTool::ShowPairs, list, atts);
  if (!list) return;
  const Ui::Panel* clip = list->panel.Get();
  // Read before the list is emptied and put back after the last row is added, so a refresh does
  // not throw the player back to the start.
  const Engine::Vector2 offset = clip ? clip->clipOffset() : Engine::Vector2{};
  list->Remove();
  // Five attributes make three rows: 0 and 1, 2 and 3, then 4 with an empty second half. No
  // attributes leave the list empty.
  for (size_t i = 0; i < atts.size(); i += 2) {
    ShuXingPair pair{atts[i], std::nullopt};
    if (i + 1 < atts.size()) pair[1] = atts[i + 1];
    list->AddChild(CommonShuXingBar::kPrefabPath, Payload::Of(pair));
  }
  list->MoveToOffset(offset);
}

void HeroShouHuXingTool::OpenConfirm(HeroVo* hero, const StaticHeroShouHuXingVo* row) {
  VEYRUN_HOTFIX(&HeroShouHuXingTool::OpenConfirm, hero, row);
  UIManager* ui = UIManager::Instance();
  if (!ui || !hero) return;
  // The panel is created asynchronously and the hero may be gone by then, so it is tracked and
  // looked up again on arrival. `row` is captured as a plain pointer and must stay valid until
  // that moment.
  Engine::Ref<HeroVo> heroRef(hero);
  ui->CreateAsync(PANEL_ID::HeroShouHuXingConfirmPanel, [heroRef, row](Engine::GameObject* panel) {
    HeroVo* h = heroRef.Get();
    auto* confirm = panel ? panel->GetComponent<HeroShouHuXingConfirmPanel>() : nullptr;
    if (confirm && h) confirm->Create(h, row);
  });
}

}  // namespace Veyrun
