/*
 * Fills a small panel with one goal and closes it on a timer. Create stores the goal and its map,
 * then ShowView writes the widgets, starts the icon load and sets the timer that ends in
 * AutoClose. A click on the claim button closes the panel early and hands the stored goal, map and
 * map row to TanSuoProgressTool::ClaimGoal. The timer entry is identified by this object and
 * AutoClose, which is how ShowView and OnDestroy take it back.
 */
#include "exploration/ui/progress/TanSuoProgressTipPanel.h"

#include <string>

#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "exploration/ui/progress/TanSuoProgressTool.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/assets/YooAssetManager.h"
#include "framework/tools/UITool.h"
#include "framework/ui/PanelId.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Widget.h"
#include "tables/exploration/ExplorationTaskTables.h"
#include "tables/exploration/MapTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun {
namespace {

using T = TanSuoProgressTipPanel;
using Engine::Debug;

}  // namespace

Prefab::Node TanSuoProgressTipPanel::Describe() {
  VEYRUN_HOTFIX(&TanSuoProgressTipPanel::Describe);
  using namespace Prefab;
  Node rewards("rewards");
  rewards.At(120, 0);
  std::vector<Node> slots;
  // The cells stand 90 apart, at x 0, 90 and 180. The same name goes to the cell and to BindAt,
  // which ties that cell to dropItems.
  for (int32_t i = 0; i < kRewardSlots; ++i) {
    const std::string name = "DropItem" + std::to_string(i);
    Node cell = DropItem::Describe(name);
    cell.At(90.0f * static_cast<float>(i), 0);
    slots.push_back(std::move(cell));
    rewards.BindAt(name, &T::dropItems);
  }
  rewards.Children(std::move(slots));
  return Node("TanSuoProgressTipPanel")
      .Add(Panel(0))
      .Add(Script<T>([](T& panel) {
        panel.panelIdString = "TanSuoProgressTipPanel";
        panel.intPanelId = PANEL_ID::TanSuoProgressTipPanel;
        panel.useDestroyTween = false;
      }))
      .Children({
          Node("bg").Add(Sprite().Size(600, 140)),
          Node("imgIcon").At(-240, 0).Add(Texture().Size(100, 100), &T::imgIcon),
          Node("txtMapName").At(-60, 40).Add(Label().Size(240, 30), &T::txtMapName),
          Node("widgetProgress")
              .At(-160, 0)
              .Add(Widget().Size(240, 30), &T::widgetProgress)
              .Children({
                  Node("txtDesc").Add(Label().Size(160, 30), &T::txtDesc),
                  Node("txtProgress").Add(Label().Size(60, 30), &T::txtProgress),
              }),
          Node("imgProgress").At(-60, -40).Add(Sprite().Size(240, 16), &T::imgProgress),
          std::move(rewards),
          Node("objRenWuZhong").At(240, 40).Add(Label("进行中").Size(100, 30)).Bind(&T::objRenWuZhong),
          Node("objLingQu").At(240, 0).Bind(&T::objLingQu).Children({
              Node("btnLingQu").Add(Sprite().Size(100, 50)).Add(Button()).Bind(&T::btnLingQu),
          }),
      });
}

void TanSuoProgressTipPanel::Start() {
  VEYRUN_HOTFIX(&TanSuoProgressTipPanel::Start, this);
  BasePanel::Start();
  // The handler holds a Ref instead of this, so a click that arrives after the panel is gone finds
  // null and does nothing.
  Engine::Ref<T> self(this);
  BindClick(btnLingQu.Get(), [self](Engine::GameObject* clicked) {
    if (T* panel = self.Get()) panel->BtnClick(clicked);
  });
}

void TanSuoProgressTipPanel::OnDestroy() {
  VEYRUN_HOTFIX(&TanSuoProgressTipPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  // A countdown still pending must not reach AutoClose on a destroyed panel.
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEvent(TimeLineCall::Make(this, &T::AutoClose));
}

void TanSuoProgressTipPanel::Create(const TanSuoProgressVo& vo, std::shared_ptr<TanSuoMapVo> map) {
  VEYRUN_HOTFIX(&TanSuoProgressTipPanel::Create, this, vo, map);
  tanSuoProgressVo = vo;
  tanSuoMapVo = std::move(map);
  ShowView();
}

void TanSuoProgressTipPanel::ShowView() {
  VEYRUN_HOTFIX(&TanSuoProgressTipPanel::ShowView, this);
  TimeLine* timeLine = TimeLine::GetInstance();
  // A second Create on the same panel would otherwise inherit the earlier countdown and close too
  // soon. This stands before the row check, so the early return leaves no timer behind either.
  if (timeLine) timeLine->RemoveTimeEvent(TimeLineCall::Make(this, &T::AutoClose));
  const StaticTanSuoProgressVo* goal = tanSuoProgressVo.staticTanSuoProgressVo.get();
  if (!goal) {
    Debug::LogError("TanSuoProgressTipPanel: a goal without its row; the tip closes");
    ClosePanel(this);
    return;
  }
  std::vector<IDropItem*> slots;
  for (const Engine::Ref<DropItem>& slot : dropItems)
    if (DropItem* item = slot.Get()) slots.push_back(item);
  DropVo::InitDropItemList(goal->reward, slots);
  if (YooAssetManager* assets = YooAssetManager::Instance.Get(); assets && !goal->icon.empty()) {
    const std::string path = ResourcePathStartDefine::GetPicRes("TanSuoProgress/" + goal->icon);
    // The load can end after the panel is gone; the handle is then released here, since no panel
    // is left to keep it. Otherwise it goes into assetHandles, even when the asset is null and the
    // icon stays as it was.
    Engine::Ref<T> self(this);
    assets->LoadAsync(path, Assets::AssetKind::Texture,
                      YooAssetManager::OnAssetHandle(
                          [self, path](const Assets::Asset* asset, YooAssetManager::HandlePtr handle) {
                            T* panel = self.Get();
                            if (!panel) {
                              if (handle) handle->Release();
                              return;
                            }
                            if (handle) panel->assetHandles.push_back(handle);
                            if (asset)
                              if (Ui::Texture* icon = panel->imgIcon.Get()) icon->mainTexture = path;
                          }));
  }
  const int32_t needed = TanSuoProgressTool::Needed(tanSuoProgressVo);
  if (Ui::Label* l = txtDesc.Get()) l->text = goal->desc;
  if (Ui::Label* l = txtProgress.Get())
    l->text = std::to_string(tanSuoProgressVo.progress) + "/" + std::to_string(needed);
  // Kept as a member because BtnClick passes it to ClaimGoal later. Null leaves the name blank and
  // makes ClaimGoal skip the completion panel.
  staticTanSuoMapVo = TanSuoProgressTool::HoldMapRow(TanSuoProgressTool::MapRow(goal->mapId));
  if (Ui::Label* l = txtMapName.Get()) l->text = staticTanSuoMapVo ? staticTanSuoMapVo->mapName : std::string();
  UITool::SetWidgetLeft(widgetProgress.Get(), {txtDesc.Get(), txtProgress.Get()}, 0);
  // At 3 of 4 the label reads 3/4 and the bar fills to 0.75. A goal without parameters needs 0:
  // the check avoids dividing by zero and leaves the bar empty, while IsComplete still counts the
  // goal as complete.
  if (Ui::Sprite* s = imgProgress.Get())
    s->fillAmount = needed > 0 ? static_cast<float>(tanSuoProgressVo.progress) / static_cast<float>(needed) : 0.0f;
  const bool complete = TanSuoProgressTool::IsComplete(tanSuoProgressVo);
  ShowObject(objRenWuZhong, !complete);
  ShowObject(objLingQu, complete);
  if (timeLine)
    timeLine->AddTimeEvent(TimeLineCall::Make(this, &T::AutoClose), complete ? autoDestroyTime2 : autoDestroyTime1,
                           {}, gameObject());
}

void TanSuoProgressTipPanel::AutoClose(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuoProgressTipPanel::AutoClose, this, obj);
  ClosePanel(this);
}

void TanSuoProgressTipPanel::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&TanSuoProgressTipPanel::BtnClick, this, clicked);
  // The claim needs the goal's row for its id and the map for its claimed list; without either the
  // click has no effect.
  if (!clicked || clicked != btnLingQu.Get() || !tanSuoProgressVo.staticTanSuoProgressVo || !tanSuoMapVo) return;
  // Hidden before the claim is made, so a second click on it cannot claim the same goal again.
  clicked->SetActive(false);
  ClosePanel(this);
  TanSuoProgressTool::ClaimGoal(tanSuoProgressVo, *tanSuoMapVo, staticTanSuoMapVo);
}

}  // namespace Veyrun
