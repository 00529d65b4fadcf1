/*
 * Shows one progress goal as a list row and turns taps on it into tracking. Create copies the goal
 * out of the map record and ShowView paints it; two events and a delayed time-line call repaint
 * the tracked mark from the model's progressTracking flag. BtnClick judges the goal by the
 * background ShowView left active, so Create has to come before a useful tap. It then opens the
 * progress panel or gives the scene a target cell and announces it by event.
 */
#include "exploration/ui/tasks/TanSuoProgressTrackingBar.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "base/EventCenter.h"
#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "exploration/ui/progress/TanSuoProgressPanel.h"
#include "exploration/ui/tasks/TanSuoTaskTool.h"
#include "exploration/world/TanSuo3DScene.h"
#include "exploration/world/TanSuo3DTrackingComponent.h"
#include "exploration/world/cells/TanSuo3DBaseCell.h"
#include "exploration/world/cells/TanSuo3DEnemyCell.h"
#include "exploration/world/cells/TanSuo3DMainCharactorCell.h"
#include "exploration/world/cells/TanSuo3DResourceCell.h"
#include "exploration/world/fog/TanSuo3DFogController.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/exploration/TanSuoMapVo.h"
#include "models/exploration/TanSuoModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/exploration/ExplorationTaskTables.h"
#include "tables/exploration/MapTables.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {
namespace {

using B = TanSuoProgressTrackingBar;
constexpr EventSubscription<B> kSubscriptions[] = {
    {GameEventTypeDefine::TanSuoTrackingTask, &B::OnTanSuoTrackingTask},
    {GameEventTypeDefine::TanSuoAutoRetrackingTask, &B::OnTanSuoTrackingTask},
    {GameEventTypeDefine::ChangeLeftHand, &B::OnChangeLeftHand},
};

constexpr const char* kAtlas = "TanSuoPanel2";
constexpr float kMarkDelay = 0.1f;

bool Contains(const std::vector<int32_t>& ids, int32_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// The count to reach is the number of ids in the goal's param: with three ids and a progress of 2,
// the row shows 2/3 and stays unreached.
int32_t Needed(const TanSuoProgressVo& goal) {
  return goal.staticTanSuoProgressVo ? static_cast<int32_t>(goal.staticTanSuoProgressVo->param.size()) : 0;
}

}  // namespace

Prefab::Node TanSuoProgressTrackingBar::Describe() {
  VEYRUN_HOTFIX(&TanSuoProgressTrackingBar::Describe);
  using namespace Prefab;
  return Node("TanSuoProgressTrackingBar")
      .Add(Widget().Size(250, 90), &EndlessScrollBar::widget)
      .Add(Script<B>())
      .Add(BoxCollider({250, 90, 0}))
      .Children({
          Node("bgUnfinish").Add(Sprite(kAtlas, "progressBarBg").Size(250, 90).Depth(1)).Bind(&B::bgUnfinish),
          Node("bgFinish").Inactive().Add(Sprite(kAtlas, "progressBarFinishBg").Size(250, 90).Depth(1)).Bind(&B::bgFinish),
          Node("objFinishLeftMode").Inactive().At(110, 0).Add(Sprite(kAtlas, "taskFinishLeft").Size(40, 40).Depth(3)).Bind(
              &B::objFinishLeftMode),
          Node("objFinishRightMode").Inactive().At(-110, 0).Add(Sprite(kAtlas, "taskFinishRight").Size(40, 40).Depth(3)).Bind(
              &B::objFinishRightMode),
          Node("objTracking").Inactive().At(-110, 20).Add(Sprite(kAtlas, "taskTracking").Size(30, 30).Depth(3)).Bind(
              &B::objTracking),
          Node("objUnTracking").At(-110, 20).Add(Sprite(kAtlas, "taskUnTracking").Size(30, 30).Depth(3)).Bind(
              &B::objUnTracking),
          Node("txtTitle").At(10, 23).Add(Label().Size(200, 28).FontSize(20).Depth(4), &B::txtTitle),
          Node("txtProgress").At(10, -5).Add(Label().Size(220, 24).FontSize(18).Depth(4), &B::txtProgress),
          Node("tsEft").Bind(&B::tsEft),
      });
}

void TanSuoProgressTrackingBar::Awake() {
  VEYRUN_HOTFIX(&TanSuoProgressTrackingBar::Awake, this);
  Subscribe(true);
}

void TanSuoProgressTrackingBar::OnDestroy() {
  VEYRUN_HOTFIX(&TanSuoProgressTrackingBar::OnDestroy, this);
  Subscribe(false);
  // ShowView registers its delayed mark call against this game object; removing it here keeps the
  // time line from calling into a destroyed row.
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
  Assets::ReleaseAll(assetHandles);
}

void TanSuoProgressTrackingBar::Subscribe(bool on) {
  VEYRUN_HOTFIX(&TanSuoProgressTrackingBar::Subscribe, this, on);
  // Acting only on a change of state keeps a repeated call from registering the handlers twice or
  // removing them twice.
  if (on == subscribed_) return;
  subscribed_ = on;
  SubscribeAll(this, kSubscriptions, on);
}

void TanSuoProgressTrackingBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&TanSuoProgressTrackingBar::Create, this, data);
  EndlessScrollBar::Create(data);
  const auto* record = data.As<std::shared_ptr<TanSuoProgressTrackingBarData>>();
  if (!record || !*record) {
    Engine::Debug::LogError("TanSuoProgressTrackingBar: a row without its goal; it keeps what it shows");
    return;
  }
  tanSuoMapVo = (*record)->map;
  // Cleared before the search, so a row reused for other data does not keep its earlier goal when
  // the new id is not found.
  tanSuoProgressVo = nullptr;
  const int32_t id = (*record)->progressId;
  if (tanSuoMapVo)
    for (const TanSuoProgressVo& goal : tanSuoMapVo->progressVoList)
      if (goal.staticTanSuoProgressVo && goal.staticTanSuoProgressVo->id == id) {
        // Being a copy, the row does not follow later progress in the map's entry; Create has to
        // run again to pick that up.
        tanSuoProgressVo = std::make_shared<TanSuoProgressVo>(goal);
        break;
      }
  // A missing goal does not end the method: ShowView still runs, blanks both labels and shows the
  // unfinished background.
  if (!tanSuoProgressVo)
    TanSuoTaskTool::LogOnce("goal " + std::to_string(id), "TanSuoProgressTrackingBar: the followed progress goal " +
                                                               std::to_string(id) + " is not on the current map");
  ShowView();
  OnChangeLeftHand();
}

void TanSuoProgressTrackingBar::ShowView() {
  VEYRUN_HOTFIX(&TanSuoProgressTrackingBar::ShowView, this);
  const TanSuoProgressVo* goal = tanSuoProgressVo.get();
  const StaticTanSuoProgressVo* row = goal ? goal->staticTanSuoProgressVo.get() : nullptr;
  const bool reached = goal && goal->progress >= Needed(*goal);
  if (Ui::Label* title = txtTitle.Get()) title->text = row ? row->desc : "";
  if (Ui::Label* count = txtProgress.Get()) {
    count->text = goal ? std::to_string(goal->progress) + "/" + std::to_string(Needed(*goal)) : "";
    count->color = reached ? finishColor : unfinishColor;
  }
  ShowObject(bgFinish, reached);
  ShowObject(bgUnfinish, !reached);
  if (TimeLine* timeLine = TimeLine::GetInstance()) {
    const TimeLineCall mark = TimeLineCall::Make(this, &B::OnTanSuoTrackingTask);
    // Dropping the pending call first means that a second ShowView within the delay restarts the
    // wait instead of queuing another repaint.
    timeLine->RemoveTimeEvent(mark);
    timeLine->AddTimeEvent(mark, kMarkDelay, {}, gameObject());
  }
}

// Takes nothing from the payload and rereads the model, so the time line can call it with an empty
// one. The flag says that a progress goal is tracked, not which one; without a model the row shows
// as untracked.
void TanSuoProgressTrackingBar::OnTanSuoTrackingTask(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuoProgressTrackingBar::OnTanSuoTrackingTask, this, obj);
  const TanSuoModel* model = TanSuoTaskTool::Model();
  const bool tracked = model && model->progressTracking;
  ShowObject(objTracking, tracked);
  ShowObject(objUnTracking, !tracked);
}

void TanSuoProgressTrackingBar::OnChangeLeftHand(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuoProgressTrackingBar::OnChangeLeftHand, this, obj);
  const bool left = TanSuoTaskTool::LeftHand();
  ShowObject(objFinishLeftMode, left);
  ShowObject(objFinishRightMode, !left);
}

// Asks the scene for one candidate per id in the goal's param and keeps the lowest score: the
// steps along X plus those along Y from the avatar's node, with kFoggedPenalty added where the fog
// does not let the node open. An open cell 30 steps away scores 30 and a fogged one 5 steps away
// scores 10005, so the open one wins. Ids the map already lists as killed or opened are passed
// over.
TanSuo3DBaseCell* TanSuoProgressTrackingBar::NearestTarget(TanSuo3DScene& scene) const {
  VEYRUN_HOTFIX(&TanSuoProgressTrackingBar::NearestTarget, this, scene);
  const StaticTanSuoProgressVo* row = tanSuoProgressVo ? tanSuoProgressVo->staticTanSuoProgressVo.get() : nullptr;
  TanSuo3DBaseCell* avatar = scene.mainCharactor.Get();
  if (!row || !avatar) return nullptr;
  const AStarSpace::Node from = avatar->GetNowNode();
  TanSuo3DFogController* fog = scene.fog.Get();
  TanSuo3DBaseCell* winner = nullptr;
  // Also an upper bound: a cell that scores 999999 or more is never chosen.
  int64_t best = kNoScore;
  for (int32_t id : row->param) {
    TanSuo3DBaseCell* cell = nullptr;
    // Anything that is not an enemy goal is looked up as a box, so callers must rule out other
    // types first, as BtnClick does.
    if (row->type == kEnemyGoal) {
      if (tanSuoMapVo && Contains(tanSuoMapVo->killEnemys, id)) continue;
      cell = scene.GetNearestEnemyById(id);
    } else {
      if (tanSuoMapVo && Contains(tanSuoMapVo->openBoxes, id)) continue;
      cell = scene.GetNearestResourceById(id);
    }
    if (!cell) continue;
    const AStarSpace::Node at = cell->GetNowNode();
    // Without a fog controller nothing can be opened.
    const bool open = fog && fog->GetNodeCanOpen(at);
    // The casts make the subtraction 64-bit, so 32-bit coordinates far apart cannot overflow it.
    const int64_t score = std::llabs(static_cast<int64_t>(at.X) - from.X) + std::llabs(static_cast<int64_t>(at.Y) - from.Y) +
                          (open ? 0 : kFoggedPenalty);
    // The strict comparison lets the earlier id in param win a tie.
    if (score < best) {
      best = score;
      winner = cell;
    }
  }
  return winner;
}

void TanSuoProgressTrackingBar::BtnClick(Engine::GameObject* goObj) {
  VEYRUN_HOTFIX(&TanSuoProgressTrackingBar::BtnClick, this, goObj);
  if (!goObj || goObj != gameObject()) return;
  EndlessScrollBar::BtnClick(goObj);
  if (!tanSuoProgressVo) return;
  // The background stands for the reached state, so a tap always agrees with what the row
  // displays, even if the map's record has moved on since Create.
  if (bgFinish && bgFinish->activeSelf()) {
    const int32_t mapId = tanSuoMapVo ? tanSuoMapVo->mapId : 0;
    // Capturing the map id by value, and not this row, lets the callback run even if the row is
    // gone by then.
    TanSuoTaskTool::Open(PANEL_ID::TanSuoProgressPanel, [mapId](Engine::GameObject* go) {
      auto* panel = go ? go->GetComponent<TanSuoProgressPanel>() : nullptr;
      if (!panel) return;
      const StaticDataPool* tables = StaticDataPool::instance;
      const StaticTanSuoMapPool* maps = tables ? tables->staticTanSuoMapPool.get() : nullptr;
      panel->Create(maps ? maps->GetStaticDataVo(mapId) : nullptr);
    });
    return;
  }
  TanSuo3DScene* scene = TanSuoTaskTool::OpenScene();
  TanSuoModel* model = TanSuoTaskTool::Model();
  if (!scene || !model) return;
  const StaticTanSuoProgressVo* row = tanSuoProgressVo->staticTanSuoProgressVo.get();
  const int32_t type = row ? row->type : 0;
  // Goals of other types skip the search and take the same fallback as a search that finds
  // nothing.
  TanSuo3DBaseCell* winner = type == kEnemyGoal || type == kBoxGoal ? NearestTarget(*scene) : nullptr;
  TanSuo3DMainCharactorCell* avatar = scene->mainCharactor.Get();
  TanSuo3DTrackingComponent* pointer = avatar ? avatar->trackingComponent.Get() : nullptr;
  if (winner) {
    // Set before TanSuoTrackingTask is raised, because handlers of that event read the flag: this
    // row turns its mark on, and the task rows turn theirs off.
    model->progressTracking = true;
    scene->trackingCell = winner;
    scene->GetTrackingRoute();
    if (pointer) pointer->ShowEft(3, 0, false);
    EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoTrackingTask);
  } else {
    model->progressTracking = false;
    scene->SeekTracking();
    if (pointer) pointer->ShowEft(1, 0, false);
  }
  if (UIManager* ui = UIManager::Instance()) ui->Destroy(PANEL_ID::TanSuoProgressPanel);
  // Checks the scene's cell rather than winner, since SeekTracking may have left a target of its
  // own in the fallback branch.
  if (scene->trackingCell) EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoAutoTracking);
}

}  // namespace Veyrun
