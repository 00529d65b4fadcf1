/*
 * Shows one equipment part of a hero and holds the rule for when a part opens. Create picks the
 * part's equipment id and level from the hero, finds the table row for them, then runs ShowStatic
 * for visibility and icon and ShowView for the open or locked state. The later steps rely on the
 * row and hero that Create stored, so it has to run before them. The red dot is refreshed
 * separately through UpdateRedpoint, and a tap opens the equipment panel with the cell's hero.
 */
#include "ui/hero/equip/HeroEquipBodyCell.h"

#include <array>

#include "base/HotFix.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/EquipTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/hero/equip/EquipPanel.h"
#include "ui/hero/equip/IHeroEquipRedPoint.h"

namespace Veyrun {
namespace {

using Engine::Debug;

// Part, the hero rank level it opens at (its lock text names that rank row).
constexpr std::array<std::pair<int32_t, int32_t>, 3> kOpenLevels{{{1, 11}, {2, 20}, {3, 30}}};

void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}

}  // namespace

int32_t HeroEquipBodyCell::OpenLevel(int32_t part) {
  VEYRUN_HOTFIX(&HeroEquipBodyCell::OpenLevel, part);
  for (const auto& [p, level] : kOpenLevels)
    if (p == part) return level;
  return 0;
}

// The answer doubles as flag and text: empty means open, anything else is the name to show in the
// lock line. Part 2 at level 19 gives the name of rank row 20, and at level 20 it gives an empty
// string. Part 4 has no entry, so its open level is 0 and it counts as open.
std::string HeroEquipBodyCell::CheckOpen(int32_t part, int32_t level) {
  VEYRUN_HOTFIX(&HeroEquipBodyCell::CheckOpen, part, level);
  const int32_t openLevel = OpenLevel(part);
  if (openLevel == 0 || level >= openLevel) return "";
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticHeroWeiJiePool* ranks = tables ? tables->staticHeroWeiJiePool.get() : nullptr;
  const StaticHeroWeiJieVo* row = ranks ? ranks->GetStaticDataVo(openLevel) : nullptr;
  if (row && !row->name.empty()) return row->name;
  // An empty answer would read as open: the part stays locked under the bare level.
  Debug::LogError("HeroEquipBodyCell.CheckOpen: no rank row name for level " + std::to_string(openLevel) +
                  " (part " + std::to_string(part) + ")");
  return std::to_string(openLevel);
}

std::string HeroEquipBodyCell::GetWeiJieIcon(int32_t lLevel) {
  VEYRUN_HOTFIX(&HeroEquipBodyCell::GetWeiJieIcon, lLevel);
  // Grade 1 and any value outside 2 to 6 share the default icon, so the badge never gets an empty
  // sprite name.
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

// This mapping and the one in PartEquipId must agree on every part, the default included. Create
// looks up a row by id and level together, and a mismatch would pair one piece's id with another
// piece's level.
int32_t HeroEquipBodyCell::PartLevel(const HeroVo& hero, int32_t part) {
  VEYRUN_HOTFIX(&HeroEquipBodyCell::PartLevel, hero, part);
  switch (part) {
    case 2:
      return hero.yifuLevel;
    case 3:
      return hero.shipinLevel;
    default:
      return hero.wuqiLevel;
  }
}

int32_t HeroEquipBodyCell::PartEquipId(const StaticHeroVo* hero, int32_t part) {
  VEYRUN_HOTFIX(&HeroEquipBodyCell::PartEquipId, hero, part);
  if (!hero) return 0;
  switch (part) {
    case 2:
      return hero->yifuId;
    case 3:
      return hero->shipinId;
    default:
      return hero->wuqiId;
  }
}

// The part number is captured by value and set on the cell's component, and Create later uses it
// to choose the id and level. The open and locked groups each have their own icon texture, so
// switching between them needs no new load. The red dot starts inactive and stays so until
// UpdateRedpoint turns it on.
Prefab::Node HeroEquipBodyCell::Describe(const std::string& name, int32_t part) {
  VEYRUN_HOTFIX(&HeroEquipBodyCell::Describe, name, part);
  using namespace Prefab;
  using C = HeroEquipBodyCell;
  return std::move(Node(name)
                       .Add(Prefab::Widget().Size(200, 240), &C::widget)
                       .Add(BoxCollider({200, 240, 0}))
                       .Add(Script<C>([part](C& cell) { cell.part = part; }))
                       .Children({
                           Node("objKaiFang").Bind(&C::objKaiFang).Children({
                               Node("imgIcon1").Add(Prefab::Texture().Size(120, 120), &C::imgIcon1),
                               Node("imgWeiJie").At(-70, 90).Add(Prefab::Sprite().Size(48, 48), &C::imgWeiJie),
                               Node("txtJie").At(0, -90).Add(Prefab::Label().Size(160, 30), &C::txtJie),
                               Node("txtXing").At(70, 90).Add(Prefab::Label().Size(40, 30), &C::txtXing),
                               Node("objWanMei").At(0, 60).Add(Prefab::Sprite().Size(80, 30)).Bind(&C::objWanMei),
                           }),
                           Node("objWeiKaiFang").Bind(&C::objWeiKaiFang).Children({
                               Node("imgIcon2").Add(Prefab::Texture().Size(120, 120), &C::imgIcon2),
                               Node("txtOpen").At(0, -90).Add(Prefab::Label().Size(180, 30), &C::txtOpen),
                           }),
                           Node("redpoint").At(80, 100).Add(Prefab::Sprite().Size(24, 24)).Bind(&C::redpoint).Inactive(),
                       }));
}

void HeroEquipBodyCell::Start() {
  VEYRUN_HOTFIX(&HeroEquipBodyCell::Start, this);
  // The click handler checks a Ref instead of using the bare this pointer, so a click that arrives
  // after the cell is gone does nothing.
  Engine::Ref<HeroEquipBodyCell> self(this);
  BindClick(gameObject(), [self](Engine::GameObject* clicked) {
    if (HeroEquipBodyCell* cell = self.Get()) cell->BtnClick(clicked);
  });
}

void HeroEquipBodyCell::Create(HeroVo* hero) {
  VEYRUN_HOTFIX(&HeroEquipBodyCell::Create, this, hero);
  heroVo = hero;
  // Without a hero both level and id become 0, and id 0 means there is no equipment to look up.
  level = hero ? PartLevel(*hero, part) : 0;
  id = hero ? PartEquipId(hero->staticHeroVo(), part) : 0;
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticEquipPool* equips = tables ? tables->staticEquipPool.get() : nullptr;
  staticEquipVo = equips && id != 0 ? equips->GetStaticDataVo(id, level) : nullptr;
  // Only a real id without a row is reported. Id 0 hides the part silently.
  if (!staticEquipVo && id != 0)
    Debug::LogError("HeroEquipBodyCell: no equipment row for " + std::to_string(id) + " level " +
                    std::to_string(level) + " (hero " + std::to_string(hero ? hero->index : 0) + ", part " +
                    std::to_string(part) + "); the part is hidden");
  ShowStatic();
  ShowView();
}

void HeroEquipBodyCell::ShowStatic() {
  VEYRUN_HOTFIX(&HeroEquipBodyCell::ShowStatic, this);
  // Runs before the row check, so hiding the cell also begins a new display for the loads, not
  // just showing an icon.
  loads_.NewShow();
  if (!staticEquipVo) {
    gameObject()->SetActive(false);
    return;
  }
  // Needed on each pass, since an earlier hero without a row may have left the cell inactive.
  gameObject()->SetActive(true);
  loads_.LoadSizedTexture(ResourcePathStartDefine::GetEquipIcon(staticEquipVo->icon), {imgIcon1, imgIcon2});
}

void HeroEquipBodyCell::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&HeroEquipBodyCell::ShowView, this, unused);
  if (!staticEquipVo || !heroVo) return;
  // The lock depends on the hero's rank level, not on the level of the equipment part.
  const std::string lock = CheckOpen(part, heroVo->level);
  const bool open = lock.empty();
  ShowObject(objKaiFang, open);
  ShowObject(objWeiKaiFang, !open);
  if (!open) {
    // Returns with the grade, step and top mark unchanged; they belong to the open group, which is
    // hidden here.
    SetText(txtOpen, kOpenTextStart + lock + kOpenTextEnd);
    return;
  }
  const StaticEquipVo& row = *staticEquipVo;
  if (Ui::Sprite* badge = imgWeiJie.Get()) badge->spriteName = GetWeiJieIcon(row.lLevel);
  // A row with step 2 shows its grade text followed by "+2" here, and a bare "2" in the next
  // label.
  SetText(txtJie, AITool::GetWeiJie(row.lLevel) + "+" + std::to_string(row.sLevel));
  SetText(txtXing, std::to_string(row.sLevel));
  const StaticEquipPool* equips = StaticDataPool::instance ? StaticDataPool::instance->staticEquipPool.get() : nullptr;
  // The top row is recognised by address, not by value, so staticEquipVo must point at the pool's
  // own row: an equal copy would not match. The empty check comes first because back() on an empty
  // list is undefined.
  const bool top = equips && !equips->GetStaticDataVoList(id).empty() && &equips->GetStaticDataVoList(id).back() == &row;
  ShowObject(objWanMei, top);
}

void HeroEquipBodyCell::UpdateRedpoint() {
  VEYRUN_HOTFIX(&HeroEquipBodyCell::UpdateRedpoint, this);
  // The hero check comes first because the red dot rule takes the hero by reference. Without a
  // hero the dot is turned off.
  ShowObject(redpoint, heroVo && HeroEquipRedPointSeam::Get().HeroEquip(*heroVo, part));
}

void HeroEquipBodyCell::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&HeroEquipBodyCell::BtnClick, this, btn);
  if (!btn || btn != gameObject()) return;
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  // The panel arrives later, when the cell may be gone, so the callback checks both. It reads the
  // hero at that time: if Create has given the cell another hero in between, the panel opens for
  // the newer one.
  Engine::Ref<HeroEquipBodyCell> self(this);
  ui->CreateAsync(PANEL_ID::EquipPanel, [self](Engine::GameObject* panel) {
    HeroEquipBodyCell* cell = self.Get();
    if (!panel || !cell) return;
    if (EquipPanel* equip = panel->GetComponent<EquipPanel>()) equip->Create(cell->heroVo);
  });
}

}  // namespace Veyrun
