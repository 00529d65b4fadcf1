#pragma once
// What the guardian-star screens share: the level rows of a hero, the race cost and material,
// what the guardian star adds to a hero at a level, the tier stars, the rank header, the
// attribute pairs of the lists, and opening the upgrade screen.

#include <cstdint>
#include <string>
#include <vector>

#include "core/DropVo.h"
#include "platform/engine/objects/Trackable.h"
#include "tables/hero/AttributeVo.h"

namespace Veyrun::Ui {
class Label;
class Sprite;
}  // namespace Veyrun::Ui

namespace Veyrun {

class EndlessScrollView;
class HeroVo;
struct StaticHeroShouHuXingLevelVo;
struct StaticHeroShouHuXingVo;

class HeroShouHuXingTool {
 public:
  using LevelRows = std::vector<const StaticHeroShouHuXingLevelVo*>;

  static constexpr const char* kSound = "UI/19-jssj";
  static constexpr int32_t kTopTier = 5;
  static constexpr int32_t kTopSLevel = 10;

  // Null (logged with the hero index) when the table has no row for the hero's level.
  static const StaticHeroShouHuXingLevelVo* NowRow(const HeroVo& hero, const char* who);
  static const StaticHeroShouHuXingLevelVo* LevelRow(int32_t level);
  // The rows of one tier, in table order.
  static LevelRows TierRows(int32_t lLevel);
  // The attribute row of the hero's template id; null when there is none (logged).
  static const StaticHeroShouHuXingVo* AttributeRow(const HeroVo& hero);
  // The template's race; -1 without a template.
  static int32_t Race(const HeroVo& hero);
  // The step's cost for the hero; for a race outside 0–3 the common cost alone, logged once per
  // holder of `logged`.
  static std::vector<DropVo> StepCost(const StaticHeroShouHuXingLevelVo& row, const HeroVo& hero, bool& logged);
  // The race's material item; 0 for another race.
  static int32_t MaterialId(int32_t race);
  // What the guardian star at `level` adds to the hero's rank attributes and its own.
  static std::vector<AttributeVo> Result(const HeroVo& hero, const StaticHeroShouHuXingVo* row, int32_t level);
  // "青铜" … "半神" for tiers 0–5.
  static std::string TierName(int32_t lLevel);
  static void ShowStars(const std::vector<Engine::Ref<Ui::Sprite>>& stars, int32_t lLevel);
  static void ShowRank(const HeroVo& hero, Ui::Sprite* icon, Ui::Label* step, Ui::Label* name);
  // Rows of two under the list, keeping its scroll offset.
  static void ShowPairs(EndlessScrollView* list, const std::vector<AttributeVo>& atts);
  // The upgrade screen for the hero and its attribute row.
  static void OpenConfirm(HeroVo* hero, const StaticHeroShouHuXingVo* row);
};

}  // namespace Veyrun
