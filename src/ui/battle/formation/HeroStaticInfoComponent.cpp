/*
 * Shows a hero's name and its three badges from static table data. Both Create overloads, one for
 * hero rows and one for enemy rows, pass the same four values to Show, which alone touches the
 * widgets.
 */
#include "ui/battle/formation/HeroStaticInfoComponent.h"

#include "base/HotFix.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/text/AITool.h"
#include "platform/ui/Widget.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/battle/BattlePanel.h"

namespace Veyrun {

// The three badges draw from the battle panel's atlas, so the sprite names built in Show have to
// exist there.
Prefab::Node HeroStaticInfoComponent::Describe() {
  VEYRUN_HOTFIX(&HeroStaticInfoComponent::Describe);
  using namespace Prefab;
  using H = HeroStaticInfoComponent;
  return Node("HeroStaticInfoComponent")
      .Add(Script<H>())
      .Children({
          Node("txtName").Add(Label().Size(200, 30), &H::txtName),
          Node("imgPinZhi").At(-130, 0).Add(Sprite(BattlePanel::kAtlas).Size(40, 40), &H::imgPinZhi),
          Node("imgZhiYe").At(130, 0).Add(Sprite(BattlePanel::kAtlas).Size(36, 36), &H::imgZhiYe),
          Node("imgZhongZu").At(175, 0).Add(Sprite(BattlePanel::kAtlas).Size(36, 36), &H::imgZhongZu),
      });
}

// A null row changes nothing, so whatever was shown before stays.
void HeroStaticInfoComponent::Create(const StaticHeroVo* staticHeroVo) {
  VEYRUN_HOTFIX_AS(static_cast<void (HeroStaticInfoComponent::*)(const StaticHeroVo*)>(&HeroStaticInfoComponent::Create),
                   "HeroStaticInfoComponent.Create", this, staticHeroVo);
  if (staticHeroVo) Show(staticHeroVo->name, staticHeroVo->color, staticHeroVo->duty, staticHeroVo->zhongzu);
}

// Enemy rows are a separate type with their own spelling of the race field, hence the second
// overload.
void HeroStaticInfoComponent::Create(const StaticEnemyShuXingVo* staticEnemyShuXingVo) {
  VEYRUN_HOTFIX_AS(
      static_cast<void (HeroStaticInfoComponent::*)(const StaticEnemyShuXingVo*)>(&HeroStaticInfoComponent::Create),
      "HeroStaticInfoComponent.Create", this, staticEnemyShuXingVo);
  if (staticEnemyShuXingVo)
    Show(staticEnemyShuXingVo->name, staticEnemyShuXingVo->color, staticEnemyShuXingVo->duty,
         staticEnemyShuXingVo->ZhongZu);
}

void HeroStaticInfoComponent::Show(const std::string& name, int32_t color, int32_t duty, int32_t race) {
  VEYRUN_HOTFIX(&HeroStaticInfoComponent::Show, this, name, color, duty, race);
  if (Ui::Label* label = txtName.Get()) {
    label->text = name;
    // The name takes its tint from the same `color` value that picks the quality badge, so the two
    // agree.
    label->color = AITool::GetRareColor(color);
  }
  // Sprite names are a fixed prefix plus the table number: a colour of 4 gives the prefix followed
  // by 4.
  if (Ui::Sprite* badge = imgPinZhi.Get()) badge->spriteName = kPinZhiSprite + std::to_string(color);
  if (Ui::Sprite* badge = imgZhiYe.Get()) badge->spriteName = kZhiYeSprite + std::to_string(duty);
  if (Ui::Sprite* badge = imgZhongZu.Get()) badge->spriteName = kZhongZuSprite + std::to_string(race);
}

}  // namespace Veyrun
