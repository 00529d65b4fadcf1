/*
 * Shows one fragment reward. Create stores the entry and calls ShowView, which looks up two rows
 * by the same item id, the fragment's item and the hero it belongs to, and fills the widgets that
 * Describe bound to the panel's fields. The hero row decides the look: without it the frame and
 * quality are fixed and the badges are hidden.
 */
#include "features/recruit/HeroSuiPianGetPanel.h"

#include <string>

#include "base/HotFix.h"
#include "features/recruit/HeroGetPanel.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/EquipTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {
namespace {

using P = HeroSuiPianGetPanel;

// Colours count from 1 and the array from 0, so colour 2 gives names[1]; 0, 4 or a negative colour
// gives "" instead of reading outside the array. The reference to an array of three makes a list
// of any other length a compile error.
std::string ByColor(int32_t color, const char* const (&names)[3]) {
  return color >= 1 && color <= 3 ? names[color - 1] : "";
}

}  // namespace

std::string HeroSuiPianGetPanel::GetColorIcon(int32_t color) {
  VEYRUN_HOTFIX(&HeroSuiPianGetPanel::GetColorIcon, color);
  static constexpr const char* kNames[] = {"VEYM_18", "VEYM_19", "VEYM_20"};
  return ByColor(color, kNames);
}

// Same colour rule as GetColorIcon with the names for imgColor2: colour 1 gives "VEYM_37" and
// colour 3 gives "VEYM_39".
std::string HeroSuiPianGetPanel::GetColorIcon3(int32_t color) {
  VEYRUN_HOTFIX(&HeroSuiPianGetPanel::GetColorIcon3, color);
  static constexpr const char* kNames[] = {"VEYM_37", "VEYM_38", "VEYM_39"};
  return ByColor(color, kNames);
}

// The two badges sit under objHero, so ShowView can hide both by switching that one object.
Prefab::Node HeroSuiPianGetPanel::Describe() {
  VEYRUN_HOTFIX(&HeroSuiPianGetPanel::Describe);
  using namespace Prefab;
  return Node("HeroSuiPianGetPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "HeroSuiPianGetPanel";
        panel.intPanelId = PANEL_ID::HeroSuiPianGetPanel;
      }))
      .Children({
          Node("BtnCloseBg")
              .Add(Widget().Size(720, 1280))
              .Add(BoxCollider({720, 1280, 0}))
              .Add(Button())
              .Bind(&P::btnCloseBgs),
          Node("imgIcon").Add(Texture().Size(300, 420), &P::imgIcon),
          Node("imgIconSuiPian").Add(Texture().Size(200, 200), &P::imgIconSuiPian),
          Node("imgColor").Add(Sprite().Size(320, 440), &P::imgColor),
          Node("imgColor2").At(0, -180).Add(Sprite().Size(300, 60), &P::imgColor2),
          Node("txtName").At(0, -260).Add(Label().Size(300, 40), &P::txtName),
          Node("txtNum").At(0, -300).Add(Label().Size(200, 30), &P::txtNum),
          Node("objHero")
              .At(-120, 180)
              .Bind(&P::objHero)
              .Children({
                  Node("imgZhongZu").Add(Sprite().Size(50, 50), &P::imgZhongZu),
                  Node("imgZhiYe").At(0, -60).Add(Sprite().Size(50, 50), &P::imgZhiYe),
              }),
      });
}

// The entry is stored first because ShowView reads only the field, not the argument.
void HeroSuiPianGetPanel::Create(const DropVo& entry) {
  VEYRUN_HOTFIX(&HeroSuiPianGetPanel::Create, this, entry);
  dropVo = entry;
  ShowView();
}

void HeroSuiPianGetPanel::ShowView() {
  VEYRUN_HOTFIX(&HeroSuiPianGetPanel::ShowView, this);
  loads.NewShow();
  const StaticDataPool* tables = StaticDataPool::instance;
  staticItemVo = tables && tables->staticItemPool ? tables->staticItemPool->GetStaticDataVo(dropVo.itemId) : nullptr;
  // Searches by fragment id, not hero id; null here selects the look for a fragment of no hero.
  staticHeroVo =
      tables && tables->staticHeroPool ? tables->staticHeroPool->GetStaticDataVoBySuiPianId(dropVo.itemId) : nullptr;
  // A missing item row is logged but does not stop the show: the count still appears, the name is
  // empty and the colour falls back to 0.
  if (!staticItemVo)
    Engine::Debug::LogError("HeroSuiPianGetPanel: fragment " + std::to_string(dropVo.itemId) +
                            " is not in the item table; no picture or name");
  // The old texture is cleared and the card picture hidden before any load, so a second show does
  // not leave the previous hero's picture up. The fragment picture is cleared too but stays
  // active.
  if (Ui::Texture* icon = imgIcon.Get()) {
    icon->mainTexture.clear();
    icon->gameObject()->SetActive(false);
  }
  if (Ui::Texture* icon = imgIconSuiPian.Get()) {
    icon->mainTexture.clear();
    icon->gameObject()->SetActive(true);
  }
  if (staticHeroVo) loads.LoadTexture(ResourcePathStartDefine::GetHeroKaPaiIcon(staticHeroVo->icon), imgIcon);
  if (staticItemVo)
    loads.LoadSizedTexture(ResourcePathStartDefine::GetPicRes("herosuipian/" + staticItemVo->icon), {imgIconSuiPian});
  if (Ui::Label* num = txtNum.Get()) num->text = "x" + std::to_string(dropVo.itemNum);
  if (Ui::Label* name = txtName.Get()) name->text = staticItemVo ? staticItemVo->name : "";
  const int32_t itemColor = staticItemVo ? staticItemVo->color : 0;
  int32_t quality = itemColor;
  // With a hero, item colour 2 gives the frame "VEYM_19" and, through quality, "VEYM_38" below it.
  // Without one the item colour is ignored: the frame is kNoHeroFrame and quality 3 gives
  // "VEYM_39".
  if (Ui::Sprite* frame = imgColor.Get()) {
    if (staticHeroVo) {
      frame->spriteName = GetColorIcon(itemColor);
    } else {
      frame->spriteName = kNoHeroFrame;
    }
  }
  if (!staticHeroVo) quality = kNoHeroQuality;
  if (Ui::Sprite* frame = imgColor2.Get()) frame->spriteName = GetColorIcon3(quality);
  // Hiding the group also covers badge names left from an earlier show, since they are rewritten
  // only when there is a hero.
  ShowObject(objHero, staticHeroVo != nullptr);
  if (staticHeroVo) {
    if (Ui::Sprite* badge = imgZhongZu.Get()) badge->spriteName = HeroGetPanel::GetZhenYingIcon(staticHeroVo->zhongzu);
    if (Ui::Sprite* badge = imgZhiYe.Get()) badge->spriteName = HeroGetPanel::GetZhiYeIcon(staticHeroVo->duty);
  }
}

}  // namespace Veyrun
