/*
 * Draws one progress goal as a list row and acts on its two buttons. Create stores the goal and
 * its map state, and ShowView derives from them whether the goal is unfinished, claimable or
 * claimed. BtnClick either passes the claim to TanSuoProgressTool or calls Go, which picks the
 * best remaining target in the 3D scene, records the tracking state in the model and the scene,
 * and closes the progress panel. Go relies on the checks made in BtnClick and is not meant to be
 * called without them.
 */
#include "exploration/ui/progress/TanSuoProgressBar.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/defines/GameEventTypeDefine.h"
#include "exploration/ui/progress/TanSuoProgressTool.h"
#include "exploration/world/TanSuo3DScene.h"
#include "exploration/world/TanSuo3DTrackingComponent.h"
#include "exploration/world/cells/TanSuo3DEnemyCell.h"
#include "exploration/world/cells/TanSuo3DMainCharactorCell.h"
#include "exploration/world/cells/TanSuo3DResourceCell.h"
#include "exploration/world/fog/TanSuo3DFogController.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/_3DSceneManager.h"
#include "models/exploration/TanSuoModel.h"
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

using B = TanSuoProgressBar;
using Engine::Debug;

bool Contains(const std::vector<int32_t>& list, int32_t id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

// Null when there is no scene manager, no such scene, or a scene object of another type, so
// callers need just one check.
TanSuo3DScene* ExplorationScene() {
  _3DSceneManager* scenes = _3DSceneManager::Instance.Get();
  return scenes ? dynamic_cast<TanSuo3DScene*>(scenes->Get3DScene(Scenes::TanSuo3DScene)) : nullptr;
}

// Does nothing without an avatar or its tracking component. Go passes type 3 when it has chosen a
// target itself and type 1 when it leaves the choice to SeekTracking.
void ShowTrackingEft(TanSuo3DScene& scene, int32_t type) {
  TanSuo3DMainCharactorCell* avatar = scene.mainCharactor.Get();
  if (TanSuo3DTrackingComponent* tracking = avatar ? avatar->trackingComponent.Get() : nullptr)
    tracking->ShowEft(type, 0, false);
}

}  // namespace

Prefab::Node TanSuoProgressBar::Describe() {
  VEYRUN_HOTFIX(&TanSuoProgressBar::Describe);
  using namespace Prefab;
  auto button = [](const char* name, float x, Engine::Ref<Engine::GameObject> B::*field) {
    return std::move(Node(name).At(x, 0).Add(Sprite().Size(120, 50)).Add(Button()).Bind(field));
  };
  Node rewards("rewards");
  rewards.At(40, 0);
  std::vector<Node> slots;
  for (int32_t i = 0; i < kRewardSlots; ++i) {
    // The same name goes to DropItem::Describe and to BindAt, which ties the slot to dropItems;
    // the two must stay equal. Slots sit 90 apart, at 0, 90 and 180.
    const std::string name = "DropItem" + std::to_string(i);
    Node cell = DropItem::Describe(name);
    cell.At(90.0f * static_cast<float>(i), 0);
    slots.push_back(std::move(cell));
    rewards.BindAt(name, &B::dropItems);
  }
  rewards.Children(std::move(slots));
  // btnGo, objWeiKaiFang, objLingQu and objYiLingQu share the spot (260, 0); ShowView keeps
  // exactly one of them visible. objRenWuZhong sits 40 higher because it appears together with one
  // of the first two.
  return Node("TanSuoProgressBar")
      .Add(Widget().Size(660, 120), &EndlessScrollBar::widget)
      .Add(Script<B>())
      .Children({
          Node("txtDesc").At(-200, 20).Add(Label().Size(240, 40), &B::txtDesc),
          Node("txtTanSuoLv").At(-200, -30).Add(Label().Size(120, 30), &B::txtTanSuoLv),
          Node("txtProgress").At(-80, -30).Add(Label().Size(120, 30), &B::txtProgress),
          std::move(rewards),
          button("btnGo", 260, &B::btnGo),
          Node("objWeiKaiFang").At(260, 0).Add(Label("未开放").Size(120, 50)).Bind(&B::objWeiKaiFang),
          Node("objLingQu").At(260, 0).Bind(&B::objLingQu).Children({button("btnLingQu", 0, &B::btnLingQu)}),
          Node("objYiLingQu").At(260, 0).Add(Label("已领取").Size(120, 50)).Bind(&B::objYiLingQu),
          Node("objRenWuZhong").At(260, 40).Add(Label("进行中").Size(120, 30)).Bind(&B::objRenWuZhong),
      });
}

void TanSuoProgressBar::Start() {
  VEYRUN_HOTFIX(&TanSuoProgressBar::Start, this);
  EndlessScrollBar::Start();
  Engine::Ref<B> self(this);
  // Both buttons lead to the same handler, which tells them apart by comparing the clicked object.
  for (Engine::GameObject* btn : {btnGo.Get(), btnLingQu.Get()})
    BindClick(btn, [self](Engine::GameObject* clicked) {
      if (B* bar = self.Get()) bar->BtnClick(clicked);
    });
}

void TanSuoProgressBar::OnDestroy() {
  VEYRUN_HOTFIX(&TanSuoProgressBar::OnDestroy, this);
  EndlessScrollBar::OnDestroy();
}

void TanSuoProgressBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&TanSuoProgressBar::Create, this, data);
  EndlessScrollBar::Create(data);
  const auto* row = data.As<TanSuoProgressBarData>();
  if (!row || !row->tanSuoMapVo) {
    Debug::LogError("TanSuoProgressBar: row data that is no progress goal; the row is left as it was");
    return;
  }
  tanSuoProgressVo = row->tanSuoProgressVo;
  tanSuoMapVo = row->tanSuoMapVo;
  staticTanSuoMapVo = row->staticTanSuoMapVo;
  ShowView();
}

void TanSuoProgressBar::ShowView() {
  VEYRUN_HOTFIX(&TanSuoProgressBar::ShowView, this);
  const StaticTanSuoProgressVo* goal = tanSuoProgressVo.staticTanSuoProgressVo.get();
  if (!goal || !tanSuoMapVo) return;
  std::vector<IDropItem*> slots;
  for (const Engine::Ref<DropItem>& slot : dropItems)
    if (DropItem* item = slot.Get()) slots.push_back(item);
  DropVo::InitDropItemList(goal->reward, slots);
  if (Ui::Label* l = txtDesc.Get()) l->text = goal->desc;
  if (Ui::Label* l = txtTanSuoLv.Get()) l->text = std::to_string(goal->jifen);
  // The total is the number of ids in param, not a value stored in it: one done out of three ids
  // reads 1/3.
  if (Ui::Label* l = txtProgress.Get())
    l->text = std::to_string(tanSuoProgressVo.progress) + "/" + std::to_string(goal->param.size());
  const bool complete = TanSuoProgressTool::IsComplete(tanSuoProgressVo);
  const bool claimed = TanSuoProgressTool::IsClaimed(*tanSuoMapVo, goal->id);
  auto grey = [&](bool on) {
    for (const Engine::Ref<DropItem>& slot : dropItems)
      if (DropItem* item = slot.Get()) AITool::SetImgGrey(item->gameObject(), on);
  };
  // Each branch sets all five state objects and the grey tint, since a row can be drawn again with
  // another goal and would otherwise keep leftovers. Completion is tested first, so a claimed mark
  // counts only for a complete goal.
  if (!complete) {
    ShowObject(objRenWuZhong, true);
    ShowObject(objYiLingQu, false);
    ShowObject(objLingQu, false);
    grey(false);
    // One opened fog area out of the goal's list is enough. A goal with an empty list counts as
    // not open, because any_of over nothing is false.
    const bool open = std::any_of(goal->fogIds.begin(), goal->fogIds.end(),
                                  [&](int32_t fog) { return Contains(tanSuoMapVo->openFogIds, fog); });
    ShowObject(btnGo, open);
    ShowObject(objWeiKaiFang, !open);
  } else if (claimed) {
    ShowObject(objRenWuZhong, false);
    ShowObject(objYiLingQu, true);
    ShowObject(objLingQu, false);
    ShowObject(btnGo, false);
    ShowObject(objWeiKaiFang, false);
    grey(true);
  } else {
    ShowObject(objRenWuZhong, false);
    ShowObject(objYiLingQu, false);
    ShowObject(objLingQu, true);
    ShowObject(btnGo, false);
    ShowObject(objWeiKaiFang, false);
    grey(false);
  }
}

void TanSuoProgressBar::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&TanSuoProgressBar::BtnClick, this, clicked);
  EndlessScrollBar::BtnClick(clicked);
  // ClaimGoal and Go get dereferenced pointers below, so the goal row and the map state must both
  // exist by here.
  if (!tanSuoProgressVo.staticTanSuoProgressVo || !tanSuoMapVo || !clicked) return;
  if (clicked == btnLingQu.Get())
    TanSuoProgressTool::ClaimGoal(tanSuoProgressVo, *tanSuoMapVo, staticTanSuoMapVo);
  else if (clicked == btnGo.Get())
    Go();
}

void TanSuoProgressBar::Go() {
  VEYRUN_HOTFIX(&TanSuoProgressBar::Go, this);
  const StaticTanSuoProgressVo& goal = *tanSuoProgressVo.staticTanSuoProgressVo;
  TanSuoModel* model = TanSuoProgressTool::Model();
  TanSuo3DScene* scene = ExplorationScene();
  // Leaves before anything is changed: without a scene or model the tracking state stays as it was
  // and the panel stays open.
  if (!scene || !model) {
    Debug::LogWarning("TanSuoProgressBar: no exploration scene to walk in; goal " + std::to_string(goal.id));
    return;
  }
  // Type 2 looks for enemies and skips those in killEnemys; type 3 looks for resources and skips
  // those in openBoxes. Other types have no target to search for and drop to the last branch.
  if (goal.type == 2 || goal.type == 3) {
    model->nowTrackingProgressId = goal.id;
    TanSuo3DMainCharactorCell* avatar = scene->mainCharactor.Get();
    const AStarSpace::Node at = avatar ? avatar->GetNowNode() : AStarSpace::Node{};
    TanSuo3DFogController* fog = scene->fog.Get();
    TanSuo3DBaseCell* best = nullptr;
    float bestScore = kScoreCap;
    const std::vector<int32_t>& done = goal.type == 2 ? tanSuoMapVo->killEnemys : tanSuoMapVo->openBoxes;
    for (int32_t id : goal.param) {
      if (Contains(done, id)) continue;
      TanSuo3DBaseCell* cell = goal.type == 2 ? static_cast<TanSuo3DBaseCell*>(scene->GetNearestEnemyById(id))
                                              : static_cast<TanSuo3DBaseCell*>(scene->GetNearestResourceById(id));
      if (!cell) continue;
      const AStarSpace::Node node = cell->GetNowNode();
      // Distance in grid steps along X plus Y. With the avatar at (10, 10), a target at (40, 50)
      // scores 30 + 40 = 70.
      float score = static_cast<float>(std::abs(node.X - at.X) + std::abs(node.Y - at.Y));
      // The penalty pushes targets in closed fog behind open ones: a closed target 3 steps away
      // scores 10003 and loses to an open one at 70, yet can still win when nothing open remains.
      if (fog && !fog->GetNodeCanOpen(node)) score += kClosedFogPenalty;
      // Strictly less, so on a tie the id listed earlier in param wins, and a score of kScoreCap
      // or more is not taken.
      if (score < bestScore) {
        bestScore = score;
        best = cell;
      }
    }
    if (best) {
      model->progressTracking = true;
      // GetTrackingRoute takes no argument, so the chosen cell is put into the scene before it is
      // called.
      scene->trackingCell = best;
      scene->GetTrackingRoute();
      ShowTrackingEft(*scene, 3);
      EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoTrackingTask);
    } else {
      // No target is left or found. The goal's id stays in nowTrackingProgressId, unlike in the
      // branch for other goal types, which resets it to -1.
      model->progressTracking = false;
      scene->SeekTracking();
      ShowTrackingEft(*scene, 1);
    }
  } else {
    model->nowTrackingProgressId = -1;
    model->progressTracking = false;
    scene->SeekTracking();
    ShowTrackingEft(*scene, 1);
  }
  // Sent after all branches have finished writing the model, so listeners read the final tracking
  // state.
  EventCenter::instance().CallEvent(GameEventTypeDefine::UpdateTanSuoTaskList);
  // This destroys the panel that shows this row; what follows uses the local scene pointer and no
  // member of the row.
  if (UIManager* ui = UIManager::Instance()) ui->Destroy(PANEL_ID::TanSuoProgressPanel);
  // Read again here because SeekTracking may have settled on a cell of its own; without one there
  // is nothing to walk to.
  if (scene->trackingCell.Get()) EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoAutoTracking);
}

}  // namespace Veyrun
