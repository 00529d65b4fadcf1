/*
 * Turns one source text into a row with a feature name and one of two buttons, and carries out the
 * click. Create splits the text into systemId and param, then ShowView looks the feature up and
 * keeps the result in systemOpenVo, which the click handlers rely on. BtnClick has a lock
 * explained or closes the where-to-get screen and jumps; the exploration feature takes its own
 * path through GoExploration.
 */
#include "features/economy/bag/ItemGetMethodBar.h"

#include <string>
#include <utility>

#include "base/HotFix.h"
#include "exploration/ui/tasks/TanSuoTaskTool.h"
#include "exploration/world/TanSuo3DScene.h"
#include "exploration/world/TanSuo3DTrackingComponent.h"
#include "exploration/world/cells/TanSuo3DMainCharactorCell.h"
#include "exploration/world/cells/TanSuo3DResourceCell.h"
#include "features/economy/bag/ItemGetMethodPanel.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/jump/JumpTool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/systems/SystemOpenTables.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {
namespace {

using B = ItemGetMethodBar;

// The tracking pointer drawn on the avatar for a source on the map.
constexpr int32_t kPointerType = 3;

// Both buttons come out at the same place and size, so ShowView has to keep exactly one of them
// visible.
Prefab::Node RowButton(const char* name, const char* text, Engine::Ref<Engine::GameObject> B::*field) {
  using namespace Prefab;
  return std::move(Node(name)
                       .At(200, 0)
                       .Add(Sprite().Size(140, 60).Depth(3))
                       .Add(BoxCollider({140, 60, 0}))
                       .Add(Button())
                       .Bind(field)
                       .Children({Node("Label").Add(Label(text).FontSize(22).Depth(4))}));
}

}  // namespace

Prefab::Node ItemGetMethodBar::Describe() {
  VEYRUN_HOTFIX(&ItemGetMethodBar::Describe);
  using namespace Prefab;
  return Node("ItemGetMethodBar")
      .Add(Widget().Size(580, 100), &EndlessScrollBar::widget)
      .Add(Script<B>())
      .Children({
          Node("bg").Add(Sprite().Size(580, 90).Depth(2)),
          Node("txtSystemName").At(-100, 0).Add(Label().Size(300, 36).FontSize(24).Depth(3), &B::txtSystemName),
          RowButton("btnGo", "前往", &B::btnGo),
          RowButton("btnWeiKaiFang", "未开放", &B::btnWeiKaiFang),
      });
}

void ItemGetMethodBar::Start() {
  VEYRUN_HOTFIX(&ItemGetMethodBar::Start, this);
  EndlessScrollBar::Start();
  Engine::Ref<ItemGetMethodBar> self(this);
  // One handler serves both buttons; BtnClick tells them apart by comparing the clicked object.
  for (Engine::GameObject* button : {btnGo.Get(), btnWeiKaiFang.Get()})
    BindClick(button, [self](Engine::GameObject* clicked) {
      if (ItemGetMethodBar* bar = self.Get()) bar->BtnClick(clicked);
    });
}

void ItemGetMethodBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&ItemGetMethodBar::Create, this, data);
  EndlessScrollBar::Create(data);
  // Cleared before parsing, so a row that is created again does not keep the ids of its earlier
  // source when the new data cannot be read.
  systemId = 0;
  param = 0;
  const auto* row = data.As<Row>();
  if (!row) {
    Engine::Debug::LogError("ItemGetMethodBar: row data that is no source row; the row is blank");
  } else {
    dropVo = row->dropVo;
    // "4|0" gives systemId 4 and param 0.
    if (auto split = ItemGetMethodPanel::SplitMethod(row->method)) {
      systemId = split->first;
      param = split->second;
    } else {
      Engine::Debug::LogError("ItemGetMethodBar: item " + std::to_string(dropVo.itemId) + " source \"" + row->method +
                              "\" is no two integers joined by \"|\"; the row is blank");
    }
  }
  ShowView();
}

void ItemGetMethodBar::ShowView() {
  VEYRUN_HOTFIX(&ItemGetMethodBar::ShowView, this);
  const StaticDataPool* tables = StaticDataPool::instance;
  // Looked up on every draw, also for the systemId 0 of an unreadable source; a null result is
  // kept and means locked from here on.
  systemOpenVo =
      tables && tables->staticSystemOpenPool ? tables->staticSystemOpenPool->GetStaticDataVo(systemId) : nullptr;
  if (!systemOpenVo)
    Engine::Debug::LogError("ItemGetMethodBar: source feature " + std::to_string(systemId) + " of item " +
                            std::to_string(dropVo.itemId) + " has no row in Config/SystemOpen; shown locked");
  if (Ui::Label* name = txtSystemName.Get()) name->text = systemOpenVo ? systemOpenVo->name : std::string();
  // CheckOpen(false) only asks for the state while drawing; the locked button passes true to have
  // the condition explained.
  const bool open = systemOpenVo && systemOpenVo->CheckOpen(false);
  ShowObject(btnGo, open);
  ShowObject(btnWeiKaiFang, !open);
}

void ItemGetMethodBar::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&ItemGetMethodBar::BtnClick, this, clicked);
  EndlessScrollBar::BtnClick(clicked);
  if (!clicked) return;
  if (clicked == btnWeiKaiFang.Get()) {
    // An unknown feature has no condition to explain.
    if (systemOpenVo) systemOpenVo->CheckOpen(true);
    return;
  }
  if (clicked != btnGo.Get() || !systemOpenVo) return;
  // The collider doubles as a "used" mark: once a click has gone through it is disabled, and
  // another click on this row ends here.
  auto* collider = clicked->GetComponent<Engine::Collider>();
  if (collider && !collider->enabled) return;
  // The row outlives the screen's close until the end of the frame; the unlock row stays in the tables.
  const StaticSystemOpenVo* feature = systemOpenVo;
  if (UIManager* ui = UIManager::Instance()) ui->Destroy(PANEL_ID::ItemGetMethodPanel);
  // The jump target comes from the feature's table row, the parameter from the source text: "1|2"
  // jumps to the jumpId of feature 1 with 2.
  if (systemId == kExplorationSystem)
    GoExploration();
  else
    JumpTool::Jump(feature->jumpId, param);
  // Set last, and still on this row's own button, because the close above does not remove the
  // object at once.
  if (collider) collider->enabled = false;
}

// The cell is looked up before the jump, so a map without the resource gives a tip and no jump. By
// then BtnClick has already closed the screen. BtnClick has also made sure that systemOpenVo is
// not null.
void ItemGetMethodBar::GoExploration() {
  VEYRUN_HOTFIX(&ItemGetMethodBar::GoExploration, this);
  TanSuo3DScene* scene = TanSuoTaskTool::OpenScene();
  TanSuo3DResourceCell* cell =
      scene ? scene->GetNearestResourceByItemId(dropVo.itemId, dropVo.itemType, false, true) : nullptr;
  // A missing scene ends here too, since it leaves the cell null; below this block both scene and
  // cell can be used unchecked.
  if (!cell) {
    if (!scene)
      Engine::Debug::Log("ItemGetMethodBar: no exploration scene open; item " + std::to_string(dropVo.itemId) +
                         " is not tracked");
    if (UIManager* ui = UIManager::Instance()) ui->CreateTipsPanel(kNoResource);
    return;
  }
  JumpTool::Jump(systemOpenVo->jumpId, param);
  // GetTrackingRoute takes no argument, so the target has to be on the scene before the call.
  scene->trackingCell = cell;
  scene->GetTrackingRoute();
  TanSuo3DMainCharactorCell* avatar = scene->mainCharactor.Get();
  // With no avatar or no tracking component only the pointer is left out; the target stays set.
  if (TanSuo3DTrackingComponent* pointer = avatar ? avatar->trackingComponent.Get() : nullptr)
    pointer->ShowEft(kPointerType, 0, false);
}

}  // namespace Veyrun
