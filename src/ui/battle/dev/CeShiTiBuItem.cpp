/*
 * Shows one substitute slot and switches it between empty and holding a hero. Create has to come
 * first: it derives position and camp from the slot number and makes the hero record that ShowView
 * later updates. A click empties a filled slot through ShowView, or hands an empty one to the
 * bench panel, which can mark it with ChangeShowSelOrNot.
 */
#include "ui/battle/dev/CeShiTiBuItem.h"

#if VEYRUN_DEV_TOOLS

#include <string>
#include <utility>

#include "base/HotFix.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/prefab/Prefab.h"
#include "models/formation/BattleCeShiModel.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "tables/hero/HeroTables.h"
#include "ui/battle/dev/CeShiPVPPanel.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {

Prefab::Node CeShiTiBuItem::Describe(const std::string& name) {
  VEYRUN_HOTFIX(&CeShiTiBuItem::Describe, name);
  using namespace Prefab;
  using C = CeShiTiBuItem;
  // Icon and mark start inactive, the look of an empty slot that Create sets up again.
  return std::move(
      Node(name)
          .Add(Sprite().Size(90, 90))
          .Add(Script<C>())
          .Children({
              Node("imgIcon").Inactive().Add(Texture().Size(80, 80), &C::imgIcon),
              Node("objShowSel").Inactive().Bind(&C::objShowSel).Children({Node("mark").Add(Sprite().Size(90, 90))}),
              Node("txtHeroName").At(0, -55).Add(Label(), &C::txtHeroName),
          }));
}

void CeShiTiBuItem::Awake() {
  VEYRUN_HOTFIX(&CeShiTiBuItem::Awake, this);
  BindClick(gameObject(), [this](Engine::GameObject*) { BtnClick(); });
}

void CeShiTiBuItem::Create(int32_t slot) {
  VEYRUN_HOTFIX(&CeShiTiBuItem::Create, this, slot);
  tiBuId = slot;
  const bool first = slot >= 0 && slot <= 4;
  // Five slots to a row, 100 apart, with the first camp's row at the bottom. Slot 3 lands at x =
  // 100, y = -400 for camp 1; slot 7 has 7 % 5 = 2 and lands at x = 0, y = 500 for camp 2.
  transform()->SetLocalPosition({static_cast<float>((slot % 5) * 100 - 200), first ? -400.0f : 500.0f, 0});
  initCamp = first ? 1 : 2;
  nowHeroId = -1;
  if (Ui::Texture* icon = imgIcon.Get()) icon->gameObject()->SetActive(false);
  ShowObject(objShowSel, false);
  if (Ui::Label* name = txtHeroName.Get()) name->text.clear();
  // Needs initCamp from above. Each call makes a new record, so a pointer taken from an earlier
  // one no longer follows this slot.
  ceShiHeroVo = std::make_shared<CeShiHeroVo>(slot, initCamp, nullptr, true);
}

void CeShiTiBuItem::ShowView(std::shared_ptr<const StaticHeroVo> row) {
  VEYRUN_HOTFIX(&CeShiTiBuItem::ShowView, this, row);
  Ui::Texture* icon = imgIcon.Get();
  Ui::Label* name = txtHeroName.Get();
  if (row) {
    nowHeroId = row->id;
    if (name) name->text = row->name;
    if (icon) icon->gameObject()->SetActive(true);
    onlyIconAss.Show(ResourcePathStartDefine::GetHeroIcon(row->icon), imgIcon);
  } else {
    nowHeroId = -1;
    if (name) name->text.clear();
    if (icon) icon->gameObject()->SetActive(false);
    onlyIconAss.Release();
  }
  // The record gets the null row too, so emptying the view also reaches the hero data. Before
  // Create there is no record and only the view changes.
  if (ceShiHeroVo) ceShiHeroVo->UpdateByStaticVo(row);
  ShowObject(objShowSel, false);
}

void CeShiTiBuItem::BtnClick() {
  VEYRUN_HOTFIX(&CeShiTiBuItem::BtnClick, this);
  // nowHeroId is the test for empty, with -1 for no hero; ShowView sets it in both of its
  // branches.
  if (nowHeroId != -1) {
    ShowView(nullptr);
    return;
  }
  if (CeShiPVPPanel* bench = CeShiPVPPanel::instance.Get()) bench->ChangeNowSelectTiBu(this);
}

void CeShiTiBuItem::ChangeShowSelOrNot(bool show) {
  VEYRUN_HOTFIX(&CeShiTiBuItem::ChangeShowSelOrNot, this, show);
  ShowObject(objShowSel, show);
}

}  // namespace Veyrun

#endif
