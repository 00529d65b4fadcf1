/*
 * Builds a tier map as a chain of cells, one for a sub-level, and marks them as reached, current
 * or still ahead. The page's Create gives cell i the i-th row of the tier; the cell compares that
 * row's level with the hero's and switches its objects to match. A click on the current cell opens
 * the upgrade screen. SetPos is a separate layout step that moves connector lines from one cell to
 * the next.
 */
#include "ui/hero/guardian/HeroShouHuXingPageComponent.h"

#include <algorithm>

#include "base/HotFix.h"
#include "framework/prefab/Prefab.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "tables/hero/HeroTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/hero/guardian/HeroShouHuXingTool.h"

namespace Veyrun {
namespace {

using C = HeroShouHuXingCell;
using M = HeroShouHuXingPageComponent;

Prefab::Node CellNode(int32_t i) {
  using namespace Prefab;
  // Nodes snake over rows of four.
  const int32_t row = i / 4, column = i % 4;
  // Odd rows run right to left, so the path turns without a jump: cell 3 is at (225, 240) and cell
  // 4 right below it at (225, 80). Cell 5 has row 1 and column 1, so x is (3 - 1) * 150 - 225 =
  // 75.
  const float x = static_cast<float>((row % 2 == 0 ? column : 3 - column) * 150 - 225);
  const float y = static_cast<float>(240 - row * 160);
  // Must stay the first child of objEnable and objDisable, since SetPos finds the lines through
  // FirstChild.
  auto connector = [] { return Node("line").Add(Prefab::Widget().Size(150, 12)); };
  return std::move(Node("cell" + std::to_string(i))
                       .At(x, y)
                       .Add(Prefab::Widget().Size(100, 100))
                       .Add(BoxCollider({100, 100, 0}))
                       .Add(Button())
                       .Add(Script<C>(), &M::cells)
                       .Children({
                           Node("objEnable").Bind(&C::objEnable).Children({connector()}),
                           Node("objDisable").Bind(&C::objDisable).Children({connector()}),
                           Node("objNow").Add(Prefab::Widget().Size(120, 120)).Bind(&C::objNow),
                           Node("txtJie").At(0, -70).Add(Prefab::Label().Size(80, 30), &C::txtJie),
                           Node("objLine").Bind(&C::objLine),
                       }));
}

// Gives null for a missing object and for one without children; `take` and `put` in SetPos accept
// both.
Engine::GameObject* FirstChild(const Engine::Ref<Engine::GameObject>& object) {
  Engine::GameObject* o = object.Get();
  if (!o || o->transform()->childCount() == 0) return nullptr;
  return o->transform()->GetChild(0)->gameObject();
}

}  // namespace

void HeroShouHuXingCell::Start() {
  VEYRUN_HOTFIX(&HeroShouHuXingCell::Start, this);
  Engine::Ref<C> self(this);
  BindClick(gameObject(), [self](Engine::GameObject* clicked) {
    if (C* cell = self.Get()) cell->BtnClick(clicked);
  });
}

void HeroShouHuXingCell::Create(HeroVo* hero, const StaticHeroShouHuXingVo* row, const StaticHeroShouHuXingLevelVo* now,
                                const StaticHeroShouHuXingLevelVo* cell) {
  VEYRUN_HOTFIX(&HeroShouHuXingCell::Create, this, hero, row, now, cell);
  heroVo = hero;
  staticHeroShouHuXingVo = row;
  nowLevelVo = now;
  cellLevelVo = cell;
  ShowView();
}

void HeroShouHuXingCell::ShowView() {
  VEYRUN_HOTFIX(&HeroShouHuXingCell::ShowView, this);
  if (!cellLevelVo) return;
  // Sub-levels count from 0 in the table and from 1 on screen, so sub-level 0 reads 1阶.
  if (Ui::Label* label = txtJie.Get()) label->text = std::to_string(cellLevelVo->sLevel + 1) + "阶";
  // Without a row for the hero, -1 puts cells from level 0 upwards in the disabled state.
  const int32_t now = nowLevelVo ? nowLevelVo->level : -1;
  if (now < cellLevelVo->level) {
    ShowObject(objNow, false);
    ShowObject(objEnable, false);
    ShowObject(objDisable, true);
    return;
  }
  // With the hero at level 12, cells 11 and 12 are enabled, 12 also shows objNow, and 13 has
  // already returned above as disabled.
  ShowObject(objEnable, true);
  ShowObject(objDisable, false);
  ShowObject(objNow, now == cellLevelVo->level);
}

void HeroShouHuXingCell::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&HeroShouHuXingCell::BtnClick, this, btn);
  // Cells other than the hero's present one ignore clicks, as does a cell that has not been filled
  // yet.
  if (btn != gameObject() || !nowLevelVo || !cellLevelVo || nowLevelVo->level != cellLevelVo->level) return;
  HeroShouHuXingTool::OpenConfirm(heroVo, staticHeroShouHuXingVo);
}

// An out-of-range tier still gives a valid map: a negative one takes the first and one too high
// takes the last.
std::string HeroShouHuXingPageComponent::PrefabPath(int32_t lLevel) {
  VEYRUN_HOTFIX(&HeroShouHuXingPageComponent::PrefabPath, lLevel);
  return std::string(kPrefabPrefix) + std::to_string(std::clamp(lLevel, 0, kMapCount - 1));
}

int32_t HeroShouHuXingPageComponent::NodesOf(int32_t lLevel) {
  VEYRUN_HOTFIX(&HeroShouHuXingPageComponent::NodesOf, lLevel);
  // Sub-levels 0–9 in a tier; the last tier runs to sub-level 10.
  return lLevel >= kMapCount - 1 ? 11 : 10;
}

Prefab::Node HeroShouHuXingPageComponent::Describe(int32_t nodes) {
  VEYRUN_HOTFIX(&HeroShouHuXingPageComponent::Describe, nodes);
  using namespace Prefab;
  std::vector<Node> children;
  // Cells are added in index order, and both Create and SetPos rely on `cells` keeping that order.
  for (int32_t i = 0; i < nodes; ++i) children.push_back(CellNode(i));
  return std::move(Node("ShouHuXingPageComponent").Add(Script<M>()).Children(std::move(children)));
}

void HeroShouHuXingPageComponent::Create(HeroVo* hero, const StaticHeroShouHuXingVo* row,
                                         const StaticHeroShouHuXingLevelVo* now,
                                         const std::vector<const StaticHeroShouHuXingLevelVo*>& levelList) {
  VEYRUN_HOTFIX(&HeroShouHuXingPageComponent::Create, this, hero, row, now, levelList);
  staticHeroShouHuXingVo = row;
  staticHeroShouHuXingLevelVo = now;
  // The shorter list sets the count: 10 cells with 11 rows fill 10 cells, and cells beyond the
  // rows keep the look they had.
  const size_t n = std::min(cells.size(), levelList.size());
  for (size_t i = 0; i < n; ++i)
    if (HeroShouHuXingCell* cell = cells[i].Get()) cell->Create(hero, row, now, levelList[i]);
}

// Works in two passes, reading all places before writing any. Lines at A, B, C become A, A, B; in
// a single pass cell 2 would read the place just written to cell 1, and A would run down the whole
// chain.
void HeroShouHuXingPageComponent::SetPos() {
  VEYRUN_HOTFIX(&HeroShouHuXingPageComponent::SetPos, this);
  struct Place {
    Engine::Vector3 position;
    Engine::Quaternion rotation;
    int width = 0;
  };
  auto take = [](Engine::GameObject* line) {
    // A missing line still yields an entry, with width 0, so the lists keep the same indexes as
    // `cells`.
    Place p;
    if (!line) return p;
    // World position and rotation, because the lines hang under different cells and the same local
    // values would land elsewhere.
    p.position = line->transform()->position();
    p.rotation = line->transform()->rotation();
    if (const auto* w = line->GetComponent<Ui::Widget>()) p.width = w->width;
    return p;
  };
  auto put = [](Engine::GameObject* line, const Place& p) {
    if (!line) return;
    line->transform()->SetPosition(p.position);
    line->transform()->SetRotation(p.rotation);
    if (auto* w = line->GetComponent<Ui::Widget>()) w->width = p.width;
  };
  std::vector<Place> enabled, disabled;
  for (const auto& ref : cells) {
    HeroShouHuXingCell* cell = ref.Get();
    enabled.push_back(take(cell ? FirstChild(cell->objEnable) : nullptr));
    disabled.push_back(take(cell ? FirstChild(cell->objDisable) : nullptr));
  }
  // Starts at 1 because the first cell has no predecessor, so its lines stay where they are.
  for (size_t i = 1; i < cells.size(); ++i) {
    HeroShouHuXingCell* cell = cells[i].Get();
    if (!cell) continue;
    put(FirstChild(cell->objEnable), enabled[i - 1]);
    put(FirstChild(cell->objDisable), disabled[i - 1]);
  }
}

}  // namespace Veyrun
