/*
 * Fills a hero header from a table row, for heroes and for battle enemies. Each Create keeps its
 * row, clears the pointer of the other kind and passes the common values to Show, which writes
 * them into whichever widgets the layout has. Numbers for colour, class and race become sprite
 * names and texts through small tables read by Lookup. The static getters expose the same tables
 * to other screens.
 */
#include "ui/hero/HeroStaticInfoComponent.h"

#include <array>

#include "base/HotFix.h"
#include "core/defines/GameDefine.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/prefab/Prefab.h"
#include "platform/ui/Atlases.h"
#include "platform/ui/Widget.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/hero/HeroTables.h"

namespace Veyrun {

namespace {

// `first` is the value that belongs to entry 0. With first = 1, value 3 reads index 2, while value
// 0 gives -1 and so "". The subtraction is done in 64 bits because the smallest int32_t minus 1
// would overflow, and the range is checked before the index is cast to size_t.
template <size_t N>
std::string Lookup(const std::array<const char*, N>& names, int32_t value, int32_t first) {
  const int64_t i = static_cast<int64_t>(value) - first;
  return i >= 0 && i < static_cast<int64_t>(N) ? names[static_cast<size_t>(i)] : "";
}

// Read with colours 1 to 4. Colours 3 and 4 share a frame here and differ only in the plate of the
// next table.
constexpr std::array<const char*, 4> kColorIcons = {"HUOBAN_lan", "HUOBAN_zi", "HUOBAN_CHENG", "HUOBAN_CHENG"};
constexpr std::array<const char*, 4> kNameColorIcons = {"HB_lanse", "HBzise", "HB_chengse", "VEYM_74"};
// Classes 1 to 7 by position. The icons and the names below must keep the same order, or a class
// would show another one's name: 3 gives "TY_cike" and "突袭".
constexpr std::array<const char*, 7> kZhiYeIcons = {"TY_TANKE", "TY_zhanshi 1", "TY_cike",   "TY_fashi",
                                                    "TY_SHESHOU", "TY_FUZHU",   "TY_ZHILIAO"};
constexpr std::array<const char*, 7> kZhiYeNames = {"坦克", "战士", "突袭", "法师", "射手", "辅助", "治疗"};
// Unlike the tables above, this one starts at 0: race 0 is "TY_renzu", 3 is "TY_shenyuan" and 4 is
// already outside.
constexpr std::array<const char*, 4> kZhenYingIcons = {"TY_renzu", "TY_shouzu", "TY_wangling", "TY_shenyuan"};

}  // namespace

Prefab::Node HeroStaticInfoComponent::Describe() {
  VEYRUN_HOTFIX(&HeroStaticInfoComponent::Describe);
  using namespace Prefab;
  using H = HeroStaticInfoComponent;
  // Screens of several layers embed the header, so its atlas is known before any of them registers.
  if (!Ui::Atlases::Known(kAtlas)) Ui::Atlases::Declare(kAtlas);
  // Each widget is bound to a member that Show or Create tests before writing, so another layout
  // may leave widgets out without any change to the code.
  return Node("HeroStaticInfoComponent")
      .Add(Script<H>())
      .Children({
          Node("imgColor").At(-150, 0).Add(Sprite(kAtlas).Size(60, 60), &H::imgColor),
          Node("imgColor2").At(-150, -40).Add(Sprite(kAtlas).Size(80, 24), &H::imgColor2),
          Node("txtName").Add(Label().Size(200, 30), &H::txtName),
          Node("imgName").At(0, 40).Add(Texture().Size(200, 50), &H::imgName),
          Node("imgZhiYe").At(130, 0).Add(Sprite(kAtlas).Size(36, 36), &H::imgZhiYe),
          Node("txtZhiYe").At(130, -30).Add(Label().Size(60, 24), &H::txtZhiYe),
          Node("imgZhenYing").At(190, 0).Add(Sprite(kAtlas).Size(36, 36), &H::imgZhenYing),
          Node("txtZhenYing").At(190, -30).Add(Label().Size(100, 24), &H::txtZhenYing),
          Node("txtDingWei").At(0, -40).Add(Label().Size(300, 24), &H::txtDingWei),
      });
}

std::string HeroStaticInfoComponent::GetColorIcon(int32_t color) {
  VEYRUN_HOTFIX(&HeroStaticInfoComponent::GetColorIcon, color);
  return Lookup(kColorIcons, color, 1);
}

std::string HeroStaticInfoComponent::GetNameColorIcon(int32_t color) {
  VEYRUN_HOTFIX(&HeroStaticInfoComponent::GetNameColorIcon, color);
  return Lookup(kNameColorIcons, color, 1);
}

std::string HeroStaticInfoComponent::GetZhiYeIcon(int32_t zhiye) {
  VEYRUN_HOTFIX(&HeroStaticInfoComponent::GetZhiYeIcon, zhiye);
  return Lookup(kZhiYeIcons, zhiye, 1);
}

std::string HeroStaticInfoComponent::GetZhiYeName(int32_t zhiye) {
  VEYRUN_HOTFIX(&HeroStaticInfoComponent::GetZhiYeName, zhiye);
  return Lookup(kZhiYeNames, zhiye, 1);
}

std::string HeroStaticInfoComponent::GetZhenYingIcon(int32_t zhenYing) {
  VEYRUN_HOTFIX(&HeroStaticInfoComponent::GetZhenYingIcon, zhenYing);
  return Lookup(kZhenYingIcons, zhenYing, 0);
}

// The row is kept as a plain pointer and not copied, so it must outlive any use of staticHeroVo.
void HeroStaticInfoComponent::Create(const StaticHeroVo* row) {
  VEYRUN_HOTFIX_AS(static_cast<void (HeroStaticInfoComponent::*)(const StaticHeroVo*)>(&HeroStaticInfoComponent::Create),
                   "HeroStaticInfoComponent.Create", this, row);
  if (!row) return;
  staticHeroVo = row;
  // At most one of the two row pointers is set, which tells a reader of the header what kind of
  // row it shows.
  staticEnemyShuXingVo = nullptr;
  Show(row->name, row->icon, row->color, row->duty, row->zhongzu);
  if (Ui::Label* desc = txtDingWei.Get()) desc->text = row->desc;
}

void HeroStaticInfoComponent::Create(const StaticEnemyShuXingVo* row) {
  VEYRUN_HOTFIX_AS(
      static_cast<void (HeroStaticInfoComponent::*)(const StaticEnemyShuXingVo*)>(&HeroStaticInfoComponent::Create),
      "HeroStaticInfoComponent.Create", this, row);
  if (!row) return;
  staticEnemyShuXingVo = row;
  staticHeroVo = nullptr;
  // An enemy row takes the name picture from icon2, where a hero row uses icon.
  Show(row->name, row->icon2, row->color, row->duty, row->ZhongZu);
}

void HeroStaticInfoComponent::Show(const std::string& name, const std::string& namePicture, int32_t color,
                                   int32_t duty, int32_t race) {
  VEYRUN_HOTFIX(&HeroStaticInfoComponent::Show, this, name, namePicture, color, duty, race);
  if (Ui::Label* label = txtName.Get()) label->text = name;
  // The template names the picture; it is only ever looked up as a key of the asset manifest.
  if (imgName.Get()) assetHandles.LoadTexture(ResourcePathStartDefine::GetHeroName(namePicture), imgName);
  // A value outside its table writes "" and so replaces the previous row's sprite name instead of
  // leaving it standing.
  if (Ui::Sprite* frame = imgColor.Get()) frame->spriteName = GetColorIcon(color);
  if (Ui::Sprite* plate = imgColor2.Get()) plate->spriteName = GetNameColorIcon(color);
  if (Ui::Sprite* icon = imgZhiYe.Get()) icon->spriteName = GetZhiYeIcon(duty);
  if (Ui::Label* label = txtZhiYe.Get()) label->text = GetZhiYeName(duty);
  if (Ui::Sprite* icon = imgZhenYing.Get()) icon->spriteName = GetZhenYingIcon(race);
  // The race name comes from ZhenYingDefine and not from a table in this file, so a new race needs
  // an entry there as well as in kZhenYingIcons.
  if (Ui::Label* label = txtZhenYing.Get()) label->text = ZhenYingDefine::GetZhongZuName(race);
}

}  // namespace Veyrun
