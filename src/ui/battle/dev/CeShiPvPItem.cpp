/*
 * Drives one cell of the battle grid, which is either empty, a hero or a table enemy. Create gives
 * the cell its place, camp and empty slot record, after which ShowView and ShowViewPVE switch what
 * it shows. The ifPVE flag they set decides whether input counts, and the slot record decides
 * whether a click means an empty cell or a hero. Clicks and presses are handed to the bench found
 * through CeShiPVPPanel::instance, and are dropped while no bench is open.
 */
#include "ui/battle/dev/CeShiPvPItem.h"

#if VEYRUN_DEV_TOOLS

#include <utility>

#include "base/HotFix.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/prefab/Prefab.h"
#include "models/formation/BattleCeShiModel.h"
#include "platform/engine/Input.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Widget.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/battle/dev/CeShiPVPPanel.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {

namespace {

void SetText(const Engine::Ref<Ui::Label>& label, const std::string& text) {
  if (Ui::Label* l = label.Get()) l->text = text;
}

}  // namespace

Prefab::Node CeShiPvPItem::Describe() {
  VEYRUN_HOTFIX(&CeShiPvPItem::Describe);
  using namespace Prefab;
  using C = CeShiPvPItem;
  return std::move(Node("item")
                       .Add(Sprite().Size(90, 90))
                       .Add(BoxCollider({90, 90, 0}))
                       .Add(Script<C>())
                       .Children({
                           Node("imgIcon").Add(Texture().Size(80, 80), &C::imgIcon),
                           Node("objShowSel").Add(Sprite().Size(96, 96)).Bind(&C::objShowSel),
                           Node("txtHeroName").At(0, -36).Add(Label().Size(96, 24), &C::txtHeroName),
                           Node("txtAttack").At(0, 20).Add(Label().Size(96, 20), &C::txtAttack),
                           Node("txtHp").At(0, 0).Add(Label().Size(96, 20), &C::txtHp),
                       }));
}

void CeShiPvPItem::Awake() {
  VEYRUN_HOTFIX(&CeShiPvPItem::Awake, this);
  // The handlers hold a tracked reference and test it on each call, so an event that arrives after
  // the cell is gone does nothing.
  Engine::Ref<CeShiPvPItem> self(this);
  BindClick(gameObject(), [self](Engine::GameObject*) {
    if (CeShiPvPItem* cell = self.Get()) cell->OnClick();
  });
  // Pressed and released alike: a drag starts only from a hero and only while none runs.
  Ui::EventListener::Get(gameObject())->onPress = [self](Engine::GameObject*, bool) {
    if (CeShiPvPItem* cell = self.Get()) cell->OnPress();
  };
}

void CeShiPvPItem::Create(int32_t cell) {
  VEYRUN_HOTFIX(&CeShiPvPItem::Create, this, cell);
  posId = cell;
  // The remainder gives the column and the integer division the row, counted upwards from the
  // bottom left. Cell 27 is column 2, row 5, so it lands at x = 2 * 100 - 200 = 0 and y = 5 * 100
  // - 300 = 200.
  transform()->SetLocalPosition(
      {static_cast<float>(cell % kColumns) * kCellSize + kLeft, static_cast<float>(cell / kColumns) * kCellSize + kBottom, 0});
  nowHeroId = -1;
  ifPVE = false;
  if (Ui::Texture* icon = imgIcon.Get()) icon->gameObject()->SetActive(false);
  ShowObject(objShowSel, false);
  for (const Engine::Ref<Ui::Label>* label : {&txtHeroName, &txtHp, &txtAttack}) SetText(*label, "");
  // Cell 19 is the last of camp 1 and cell 20 the first of camp 2.
  initCamp = cell < kCamp1Cells ? 1 : 2;
  ceShiHeroVo = std::make_shared<CeShiHeroVo>(cell, initCamp, nullptr, false);
}

void CeShiPvPItem::ShowIcon(const std::string& iconName) {
  VEYRUN_HOTFIX(&CeShiPvPItem::ShowIcon, this, iconName);
  Ui::Texture* icon = imgIcon.Get();
  if (!icon) return;
  icon->gameObject()->SetActive(true);
  assets_.NewShow();
  assets_.LoadTexture(ResourcePathStartDefine::GetHeroIcon(iconName), imgIcon);
}

void CeShiPvPItem::ShowView(std::shared_ptr<const StaticHeroVo> row) {
  VEYRUN_HOTFIX(&CeShiPvPItem::ShowView, this, row);
  if (row) {
    // The icon name is cut at its first underscore, so "abc_01" loads "abc"; with no underscore
    // find returns npos and substr keeps the whole name.
    nowHeroId = row->id;
    SetText(txtHeroName, row->name);
    // The head icon is named by the model name's first part.
    ShowIcon(row->icon.substr(0, row->icon.find('_')));
  } else {
    nowHeroId = -1;
    SetText(txtHeroName, "");
    assets_.NewShow();
    if (Ui::Texture* icon = imgIcon.Get()) icon->gameObject()->SetActive(false);
  }
  // Covers a cell shown before Create has made its record.
  if (!ceShiHeroVo) ceShiHeroVo = std::make_shared<CeShiHeroVo>(posId, initCamp, nullptr, false);
  // The row is moved away here, so every read of it has to stay above this line. A null row
  // empties the record.
  ceShiHeroVo->UpdateByStaticVo(std::move(row));
  ifPVE = false;
  ShowObject(objShowSel, false);
}

void CeShiPvPItem::ShowViewPVE(const StaticEnemyShuXingVo* row) {
  VEYRUN_HOTFIX(&CeShiPvPItem::ShowViewPVE, this, row);
  // Set for a null row too, so a cell emptied through here ignores clicks and presses until
  // ShowView or Create clears the flag.
  ifPVE = true;
  if (row) {
    nowHeroId = row->id;
    SetText(txtHeroName, row->name);
    ShowIcon(row->icon);
  } else {
    nowHeroId = -1;
    SetText(txtHeroName, "");
    assets_.NewShow();
    if (Ui::Texture* icon = imgIcon.Get()) icon->gameObject()->SetActive(false);
  }
  // With the record emptied HasHero is false, although nowHeroId may hold an enemy id.
  if (ceShiHeroVo) ceShiHeroVo->UpdateByStaticVo(nullptr);
  // Hidden directly, because ChangeShowSelOrNot does nothing once ifPVE is set.
  ShowObject(objShowSel, false);
}

void CeShiPvPItem::ChangeShowSelOrNot(bool show) {
  VEYRUN_HOTFIX(&CeShiPvPItem::ChangeShowSelOrNot, this, show);
  if (!ifPVE) ShowObject(objShowSel, show);
}

bool CeShiPvPItem::HasHero() const {
  VEYRUN_HOTFIX(&CeShiPvPItem::HasHero, this);
  return ceShiHeroVo && ceShiHeroVo->staticHeroVo;
}

void CeShiPvPItem::OnClick() {
  VEYRUN_HOTFIX(&CeShiPvPItem::OnClick, this);
  CeShiPVPPanel* bench = CeShiPVPPanel::instance.Get();
  if (ifPVE || !bench) return;
  if (!HasHero()) {
    bench->ChangeNowSelectItem(this);
    return;
  }
  // Only the right button opens a hero; a left click on it does nothing.
  if (Engine::Input::GetKeyUp(Engine::KeyCode::Mouse1)) bench->OpenShuXing(ceShiHeroVo);
}

void CeShiPvPItem::OnPress() {
  VEYRUN_HOTFIX(&CeShiPvPItem::OnPress, this);
  CeShiPVPPanel* bench = CeShiPVPPanel::instance.Get();
  // A release arrives here as well as a press; while a drag runs it is dropped, so it cannot start
  // a second one.
  if (ifPVE || !bench || bench->ifInBuildMoveState) return;
  bench->StartSelectLineItem(this);
}

}  // namespace Veyrun

#endif
