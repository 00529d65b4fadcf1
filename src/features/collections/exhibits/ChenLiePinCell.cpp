/*
 * Draws an exhibit as a tappable cell and fills list rows with up to two such cells. A row payload
 * goes from ChenLiePinBar::Create to each cell's Create, which stores the static row and calls
 * ShowView. ShowView asks the model for the player's own copy, and the answer decides the tint,
 * the stars, the red dot and what a tap does. A null static row hides the cell, which is how a row
 * with a single exhibit works. BtnClick relies on the copy that ShowView found last, so a cell has
 * to be shown before it can open the detail. The awakening classes at the end supply only nodes
 * and overrides without behaviour.
 */
#include "features/collections/exhibits/ChenLiePinCell.h"

#include <string>
#include <utility>

#include "base/HotFix.h"
#include "features/collections/exhibits/ChenLiePinPanel.h"
#include "features/collections/exhibits/ExhibitParts.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/ui/PanelId.h"
#include "models/collections/ChenLiePinModel.h"
#include "models/collections/ChenLiePinVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Widget.h"
#include "tables/collections/ExhibitTables.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {

// ---- ChenLiePinCell ----

Prefab::Node ChenLiePinCell::Describe(const std::string& name) {
  VEYRUN_HOTFIX(&ChenLiePinCell::Describe, name);
  using namespace Prefab;
  using C = ChenLiePinCell;
  // The collider has the same 150 by 200 area as the widget, so a tap anywhere on the cell counts.
  // The star node is repeated kStars times, and each copy is bound into imgStars.
  return std::move(Node(name)
                       .Add(Widget().Size(150, 200), &C::widget)
                       .Add(BoxCollider({150, 200, 0}))
                       .Children({
                           Node("imgColor").Add(Sprite().Size(150, 200), &C::imgColor),
                           Node("imgIcon").At(0, 20).Add(Texture().Size(120, 120).Depth(2), &C::imgIcon),
                           Node("txtName").At(0, -70).Add(Label().Size(140, 30).Depth(3), &C::txtName),
                           Node("stars").At(0, -40).Children(
                               {Node("star").Repeat(kStars).Add(Sprite().Size(24, 24).Depth(3), &C::imgStars)}),
                           Node("objRedpoint").At(60, 85).Add(Sprite().Size(24, 24).Depth(4)).Bind(&C::objRedpoint),
                       }));
}

std::string ChenLiePinCell::GetColorIcon(int32_t color) {
  VEYRUN_HOTFIX(&ChenLiePinCell::GetColorIcon, color);
  return ExhibitParts::CellFrame(color);
}

void ChenLiePinCell::Start() {
  VEYRUN_HOTFIX(&ChenLiePinCell::Start, this);
  // The listener keeps a tracked reference rather than the bare pointer, so a click that arrives
  // after the cell is gone finds null and does nothing.
  Engine::Ref<ChenLiePinCell> self(this);
  Ui::EventListener::Get(gameObject())->onClick = [self](Engine::GameObject* clicked) {
    if (ChenLiePinCell* cell = self.Get()) cell->BtnClick(clicked);
  };
}

void ChenLiePinCell::Create(std::shared_ptr<const StaticChenLiePinVo> row) {
  VEYRUN_HOTFIX(&ChenLiePinCell::Create, this, row);
  staticChenLiePinVo = std::move(row);
  ShowView();
}

void ChenLiePinCell::ShowView() {
  VEYRUN_HOTFIX(&ChenLiePinCell::ShowView, this);
  if (!staticChenLiePinVo) {
    gameObject()->SetActive(false);
    return;
  }
  // Needed because the same cell may have been hidden by an earlier null row.
  gameObject()->SetActive(true);
  const StaticChenLiePinVo& row = *staticChenLiePinVo;
  const ChenLiePinModel* model = ExhibitParts::Model();
  // Looked up again at each show, so calling ShowView after a change is enough to refresh the
  // cell. Without a model the exhibit counts as not owned.
  chenLiePinVo = model ? model->GetChenLiePin(row.id) : nullptr;
  assetHandles.NewShow();
  assetHandles.LoadSizedTexture(ResourcePathStartDefine::GetChenLiePin(row.icon), {imgIcon});
  ExhibitParts::SetText(txtName, row.name);
  // White leaves the picture and frame in their own colours; black at full alpha turns an exhibit
  // that is not owned into a dark shape.
  const Engine::Color tint = chenLiePinVo ? Engine::Color{1, 1, 1, 1} : Engine::Color{0, 0, 0, 1};
  if (Ui::Texture* icon = imgIcon.Get()) icon->color = tint;
  if (Ui::Sprite* frame = imgColor.Get()) frame->color = tint;
  if (chenLiePinVo) {
    // The stars shown come from lLevel of the matching star row, not from starLevel itself. If no
    // row matches, zero is passed.
    const StaticChenLiePinStarVo* star = ExhibitParts::StarRow(row.id, chenLiePinVo->starLevel);
    ExhibitParts::ShowStars(imgStars, star ? star->lLevel : 0);
    ShowObject(objRedpoint, chenLiePinVo->tip);
  } else {
    ExhibitParts::GreyStars(imgStars);
    ShowObject(objRedpoint, false);
  }
  // A colour outside 1 to 4 is logged but does not stop the drawing: FrameColor supplies the value
  // for the frame below.
  if (row.color < 1 || row.color > 4) ExhibitParts::LogBadColor("ChenLiePinCell", row.id, row.color);
  if (Ui::Sprite* frame = imgColor.Get()) frame->spriteName = GetColorIcon(ExhibitParts::FrameColor(row.color));
}

void ChenLiePinCell::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&ChenLiePinCell::BtnClick, this, clicked);
  if (clicked != gameObject()) return;
  if (!chenLiePinVo) {
    ExhibitParts::Tip(kNotOwned);
    return;
  }
  // The callback holds the exhibit itself, not the cell, so it still opens the tapped exhibit if
  // the cell is given another row or destroyed first.
  std::shared_ptr<ChenLiePinVo> vo = chenLiePinVo;
  ExhibitParts::Open(PANEL_ID::ChenLiePinPanel, [vo](Engine::GameObject& panel) {
    if (auto* detail = panel.GetComponent<ChenLiePinPanel>())
      detail->Create(vo);
    else
      Engine::Debug::LogError("ChenLiePinCell: screen 30 is no exhibit detail; the exhibit is not shown");
  });
}

// ---- ChenLiePinBar ----

Prefab::Node ChenLiePinBar::Describe() {
  VEYRUN_HOTFIX(&ChenLiePinBar::Describe);
  using namespace Prefab;
  using B = ChenLiePinBar;
  // Two cells of 150 fill the 300 of the container exactly. Neither gets a position here; Create
  // places them. Both bind into the same vector, cell0 first, and Create relies on that order.
  return std::move(Node("ChenLiePinBar")
                       .Add(Widget().Size(320, 210), &EndlessScrollBar::widget)
                       .Add(Script<B>())
                       .Children({Node("widgetContainer")
                                      .Add(Widget().Size(300, 200), &B::widgetContainer)
                                      .Children({
                                          ChenLiePinCell::Describe("cell0").Add(Script<ChenLiePinCell>(), &B::cells),
                                          ChenLiePinCell::Describe("cell1").Add(Script<ChenLiePinCell>(), &B::cells),
                                      })}));
}

void ChenLiePinBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&ChenLiePinBar::Create, this, data);
  EndlessScrollBar::Create(data);
  const ChenLiePinBarData* pair = data.As<ChenLiePinBarData>();
  if (!pair) Engine::Debug::LogError("ChenLiePinBar: row data that is no pair of exhibits; the row is empty");
  ChenLiePinCell* first = cells.size() > 0 ? cells[0].Get() : nullptr;
  ChenLiePinCell* second = cells.size() > 1 ? cells[1].Get() : nullptr;
  // Null is passed on purpose when the payload is wrong or a half is missing, since that makes the
  // cell hide itself instead of keeping its previous exhibit.
  if (first) first->Create(pair ? pair->first : nullptr);
  if (second) second->Create(pair ? pair->second : nullptr);
  // Only cells that hold an exhibit take part in the centring, so a lone one sits in the middle
  // rather than on the left with a gap beside it.
  UITool::Widgets shown;
  if (first && first->widget && pair && pair->first) shown.push_back(first->widget.Get());
  if (second && second->widget && pair && pair->second) shown.push_back(second->widget.Get());
  UITool::SetWidgetCenter(widgetContainer.Get(), shown, true, 0);
}

// ---- awakening placeholders ----

Prefab::Node ChenLiePinJueXingTaskPanel::Describe() {
  VEYRUN_HOTFIX(&ChenLiePinJueXingTaskPanel::Describe);
  using namespace Prefab;
  return std::move(Node("ChenLiePinJueXingTaskPanel").Add(Panel(0)).Add(Script<ChenLiePinJueXingTaskPanel>()));
}

// This override replaces BasePanel::Start and does not call it; the body holds nothing but the
// hot-fix entry.
void ChenLiePinJueXingTaskPanel::Start() { VEYRUN_HOTFIX(&ChenLiePinJueXingTaskPanel::Start, this); }

void ChenLiePinJueXingTaskPanel::Update() { VEYRUN_HOTFIX(&ChenLiePinJueXingTaskPanel::Update, this); }

Prefab::Node ChenLiePinJueXingTaskBar::Describe() {
  VEYRUN_HOTFIX(&ChenLiePinJueXingTaskBar::Describe);
  using namespace Prefab;
  return std::move(Node("ChenLiePinJueXingTaskBar")
                       .Add(Widget().Size(600, 100), &EndlessScrollBar::widget)
                       .Add(Script<ChenLiePinJueXingTaskBar>()));
}

void ChenLiePinJueXingTaskBar::Start() { VEYRUN_HOTFIX(&ChenLiePinJueXingTaskBar::Start, this); }

void ChenLiePinJueXingTaskBar::Update() { VEYRUN_HOTFIX(&ChenLiePinJueXingTaskBar::Update, this); }

}  // namespace Veyrun
