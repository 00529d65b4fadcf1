/*
 * Shows one exploration task as a list row and answers taps on it. Create stores the task with its
 * static row, ShowView writes one label per condition and picks the finished or unfinished
 * background, and a delayed call then paints the tracked mark. BtnClick branches on that
 * background and on the first unmet condition, and ends in a guide, a jump panel or GoToOtherMap.
 * Effects load asynchronously, and their handles gather in assetHandles until OnDestroy releases
 * them.
 */
#include "exploration/ui/tasks/TanSuoSmallTaskBar.h"

#include <string>

#include "base/EventCenter.h"
#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "exploration/ui/tasks/TanSuoSmallTaskComponent.h"
#include "exploration/ui/tasks/TanSuoTaskTool.h"
#include "exploration/world/TanSuo3DScene.h"
#include "framework/assets/PackageDownloader.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/Tools.h"
#include "framework/ui/PanelId.h"
#include "models/ModelSet.h"
#include "models/exploration/TanSuoMapVo.h"
#include "models/exploration/TanSuoModel.h"
#include "models/exploration/TanSuoTaskVo.h"
#include "models/exploration/WuJinModel.h"
#include "models/role/PackageModel.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "tables/exploration/ExplorationTaskTables.h"
#include "tables/exploration/MapCellTables.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {
namespace {

using B = TanSuoSmallTaskBar;
constexpr EventSubscription<B> kSubscriptions[] = {
    {GameEventTypeDefine::TanSuoTrackingTask, &B::OnTanSuoTrackingTask},
    {GameEventTypeDefine::TanSuoAutoRetrackingTask, &B::OnTanSuoTrackingTask},
    {GameEventTypeDefine::ShowTaskFinishEffect, &B::OnShowTaskFinishEffect},
    {GameEventTypeDefine::ChangeLeftHand, &B::OnChangeLeftHand},
};

constexpr const char* kAtlas = "TanSuoPanel2";
constexpr int kRowHeight = 90;
constexpr int kLabelStep = 26;

// Without a role record the level reads 0, so a condition that asks for level 1 or more stays
// unmet.
int32_t RoleLevel() {
  const RoleVo* role = ModelOf(&ModelSet::roleVo);
  return role ? role->level : 0;
}

bool Shown(const Engine::Ref<Engine::GameObject>& object) { return object && object->activeSelf(); }

}  // namespace

Prefab::Node TanSuoSmallTaskBar::Describe(const char* name, int labels) {
  VEYRUN_HOTFIX(&TanSuoSmallTaskBar::Describe, name, labels);
  using namespace Prefab;
  // The first label fits the base height and each further one adds a step: one label gives 90, two
  // give 116 and three give 142.
  const int height = kRowHeight + kLabelStep * (labels - 1);
  std::vector<Node> children = {
      Node("bgUnfinish").Add(Sprite(kAtlas, "taskBarBg").Size(250, height).Depth(1)).Bind(&B::bgUnfinish),
      Node("bgFinish").Inactive().Add(Sprite(kAtlas, "taskBarFinishBg").Size(250, height).Depth(1)).Bind(&B::bgFinish),
      Node("objFinishLeftMode").Inactive().At(110, 0).Add(Sprite(kAtlas, "taskFinishLeft").Size(40, 40).Depth(3)).Bind(
          &B::objFinishLeftMode),
      Node("objFinishRightMode").Inactive().At(-110, 0).Add(Sprite(kAtlas, "taskFinishRight").Size(40, 40).Depth(3)).Bind(
          &B::objFinishRightMode),
      Node("objTracking").Inactive().At(-110, 20).Add(Sprite(kAtlas, "taskTracking").Size(30, 30).Depth(3)).Bind(
          &B::objTracking),
      Node("objUnTracking").At(-110, 20).Add(Sprite(kAtlas, "taskUnTracking").Size(30, 30).Depth(3)).Bind(
          &B::objUnTracking),
      Node("txtTitle").At(10, height / 2 - 22).Add(Label().Size(200, 28).FontSize(20).Depth(4), &B::txtTitle),
      Node("tsEft").Bind(&B::tsEft),
  };
  // ShowView matches labels to conditions by index, so they are added from top to bottom in
  // condition order. With three labels the height is 142 and they sit at y 21, -5 and -31.
  for (int i = 0; i < labels; ++i)
    children.push_back(Node("txtProgress" + std::to_string(i))
                           .At(10, height / 2 - 50 - kLabelStep * i)
                           .Add(Label().Size(220, 24).FontSize(18).Depth(4), &B::txtProgress));
  return Node(name)
      .Add(Widget().Size(250, height), &EndlessScrollBar::widget)
      .Add(Script<B>())
      .Add(BoxCollider({250, static_cast<float>(height), 0}))
      .Children(std::move(children));
}

// Any count other than 1 or 2, zero included, gets the third template. ShowView hides the labels a
// task does not need and logs the task once when its conditions outnumber them.
const char* TanSuoSmallTaskBar::PathFor(size_t conditions) {
  VEYRUN_HOTFIX(&TanSuoSmallTaskBar::PathFor, conditions);
  if (conditions == 1) return TanSuoSmallTaskComponent::kBarPath;
  if (conditions == 2) return TanSuoSmallTaskComponent::kBarPath2;
  return TanSuoSmallTaskComponent::kBarPath3;
}

void TanSuoSmallTaskBar::Awake() {
  VEYRUN_HOTFIX(&TanSuoSmallTaskBar::Awake, this);
  Subscribe(true);
}

void TanSuoSmallTaskBar::OnDestroy() {
  VEYRUN_HOTFIX(&TanSuoSmallTaskBar::OnDestroy, this);
  Subscribe(false);
  // The mark call that ShowView delays must not outlive the row it points to.
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
  Assets::ReleaseAll(assetHandles);
}

void TanSuoSmallTaskBar::Subscribe(bool on) {
  VEYRUN_HOTFIX(&TanSuoSmallTaskBar::Subscribe, this, on);
  if (on == subscribed_) return;
  subscribed_ = on;
  SubscribeAll(this, kSubscriptions, on);
}

void TanSuoSmallTaskBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&TanSuoSmallTaskBar::Create, this, data);
  EndlessScrollBar::Create(data);
  const auto* record = data.As<std::shared_ptr<TanSuoSmallTaskBarData>>();
  if (!record || !*record || !(*record)->task || !(*record)->row) {
    Engine::Debug::LogError("TanSuoSmallTaskBar: a row without its task; it keeps what it shows");
    return;
  }
  tanSuoTaskVo = (*record)->task;
  staticTanSuoTaskVo = (*record)->row;
  blShowStartEft = (*record)->showStartEft;
  (*record)->showStartEft = false;
  ShowView();
  OnChangeLeftHand();
}

// Gives the left number of the "(3/5)" text. A missing model or an unknown type counts as 0
// instead of failing, so the condition simply looks not started.
int32_t TanSuoSmallTaskBar::ProgressOf(const TanSuoTaskVo& task, int32_t type, int32_t id, size_t index) {
  VEYRUN_HOTFIX(&TanSuoSmallTaskBar::ProgressOf, task, type, id, index);
  switch (type) {
    case kItem: {
      const PackageModel* bag = ModelOf(&ModelSet::packageModel);
      const PackageModel::Item item = bag ? bag->GetItemByTemplateId(id) : nullptr;
      return item ? static_cast<int32_t>(item->num) : 0;
    }
    // The task holds two counters: the condition at index 0 reads progress, and any later one
    // reads progress2.
    case kCounter: return index == 0 ? task.progress : task.progress2;
    case kRoleLevel: return RoleLevel();
    case kTowerLevel: {
      const WuJinModel* tower = ModelOf(&ModelSet::wujinModel);
      // The current level itself does not count: with nowLevel at 8 the progress is 7.
      return tower ? tower->nowLevel - 1 : 0;
    }
    case kTeleport: {
      const TanSuoModel* model = TanSuoTaskTool::Model();
      if (!model || !model->nowMap) return 0;
      // Only the current map's open ids are searched. The answer is 1 or 0, so a condition with
      // num 1 shows 0/1 or 1/1.
      const std::vector<int32_t>& open = model->nowMap->openChuanSongId;
      return std::find(open.begin(), open.end(), id) != open.end() ? 1 : 0;
    }
    default: return 0;
  }
}

void TanSuoSmallTaskBar::ShowView() {
  VEYRUN_HOTFIX(&TanSuoSmallTaskBar::ShowView, this);
  const StaticTanSuoTaskVo* row = staticTanSuoTaskVo.get();
  if (!row || !tanSuoTaskVo) return;
  if (blShowStartEft) LoadEffect(kStartEffect);
  // Used up here, so a later ShowView on the same data does not start the effect again.
  blShowStartEft = false;
  if (Ui::Label* title = txtTitle.Get()) {
    // The third text is used only while taskState is 0 and the row has at least three; a row with
    // two texts shows the first in any state, and one with none shows a blank title.
    const bool toAccept = row->taskState == 0 && row->desc.size() >= 3;
    title->text = toAccept ? row->desc[2] : (row->desc.empty() ? std::string() : row->desc.front());
  }
  bool allMet = true;
  for (size_t i = 0; i < row->condition.size(); ++i) {
    const StaticTanSuoTaskCondition& c = row->condition[i];
    bool met = false;
    std::string text;
    // This condition is not evaluated at all: met stays false, so a row with it shows the
    // unfinished background whatever the task's progress.
    if (i == 0 && c.type == kChecksOnce && row->finishType == kFinishTypeOnce) {
      text = c.desc + kNotReached;
    } else if (c.type == kRoleLevel) {
      met = RoleLevel() >= c.num;
      text = c.desc + (met ? kReached : kNotReached);
    } else {
      // The field is overwritten by each condition that takes this branch and ends up with the
      // last one's value.
      progressNum = ProgressOf(*tanSuoTaskVo, c.type, c.id, i);
      met = progressNum >= c.num;
      // A num of 0 leaves the label empty, and a progress of 0 already meets it. With num 5,
      // progress 3 and no desc, the text is kNowProgress followed by (3/5).
      if (c.num >= 1)
        text = (c.desc.empty() ? std::string(kNowProgress) : c.desc) + " (" + std::to_string(progressNum) + "/" +
               std::to_string(c.num) + ")";
    }
    // Counted before the label check, and that check continues rather than breaks, so a condition
    // without a label still holds back the finished background.
    if (!met) allMet = false;
    if (i >= txtProgress.size()) {
      TanSuoTaskTool::LogOnce("labels " + std::to_string(row->id),
                              "TanSuoSmallTaskBar: task " + std::to_string(row->id) + " has " +
                                  std::to_string(row->condition.size()) + " conditions for " +
                                  std::to_string(txtProgress.size()) + " labels; the others are not shown");
      continue;
    }
    if (Ui::Label* label = txtProgress[i].Get()) {
      label->text = text;
      label->color = met ? finishColor : unfinishColor;
      label->gameObject()->SetActive(true);
    }
  }
  // A reused row may still show labels from a task with more conditions; the loop above switches
  // them on again when they are needed.
  for (size_t i = row->condition.size(); i < txtProgress.size(); ++i)
    if (Ui::Label* label = txtProgress[i].Get()) label->gameObject()->SetActive(false);
  // A task with no conditions never clears allMet and so shows as finished.
  ShowObject(bgFinish, allMet);
  ShowObject(bgUnfinish, !allMet);
  if (TimeLine* timeLine = TimeLine::GetInstance()) {
    const TimeLineCall mark = TimeLineCall::Make(this, &B::OnTanSuoTrackingTask);
    // Keeps a single repaint pending when ShowView runs again before the delay is over.
    timeLine->RemoveTimeEvent(mark);
    timeLine->AddTimeEvent(mark, kMarkDelay, {}, gameObject());
  }
}

void TanSuoSmallTaskBar::OnTanSuoTrackingTask(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuoSmallTaskBar::OnTanSuoTrackingTask, this, obj);
  const TanSuoModel* model = TanSuoTaskTool::Model();
  // Goal and progress tracking take precedence: while either flag is set, no task row is marked,
  // even the one whose id matches. Ids are compared rather than pointers, so two records of the
  // same task still match.
  const bool tracked = model && staticTanSuoTaskVo && !model->mubiaoTracking && !model->progressTracking &&
                       model->nowTrackingStaticVo && model->nowTrackingStaticVo->id == staticTanSuoTaskVo->id;
  ShowObject(objTracking, tracked);
  ShowObject(objUnTracking, !tracked);
}

void TanSuoSmallTaskBar::OnShowTaskFinishEffect(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuoSmallTaskBar::OnShowTaskFinishEffect, this, obj);
  // The event reaches every subscribed row, and the task id in its payload picks the one that
  // plays the effect.
  if (tanSuoTaskVo && obj.AsInt(-1) == tanSuoTaskVo->id) LoadEffect(kFinishEffect);
}

void TanSuoSmallTaskBar::OnChangeLeftHand(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuoSmallTaskBar::OnChangeLeftHand, this, obj);
  const bool left = TanSuoTaskTool::LeftHand();
  ShowObject(objFinishLeftMode, left);
  ShowObject(objFinishRightMode, !left);
}

void TanSuoSmallTaskBar::LoadEffect(const char* path) {
  VEYRUN_HOTFIX(&TanSuoSmallTaskBar::LoadEffect, this, path);
  // The load may finish after the row is destroyed. The reference then yields null and the
  // callback releases the handle itself, because OnDestroy has already gone through assetHandles
  // and would not see a late entry.
  Engine::Ref<B> self(this);
  Tools::CreateGameObjectAsync2(path, tsEft.Get(), Engine::Vector3::zero(), Engine::Vector3::one(),
                                [self](Engine::GameObject*, Assets::AssetHandlePtr handle) {
                                  if (B* bar = self.Get())
                                    bar->assetHandles.push_back(std::move(handle));
                                  else if (handle)
                                    handle->Release();
                                });
}

void TanSuoSmallTaskBar::BtnClick(Engine::GameObject* goObj) {
  VEYRUN_HOTFIX(&TanSuoSmallTaskBar::BtnClick, this, goObj);
  if (!goObj || goObj != gameObject() || !tanSuoTaskVo || !staticTanSuoTaskVo) return;
  // When the downloader's check returns true the tap ends here, before the base class handles it
  // and before any tracking changes.
  if (PackageDownloader* downloader = PackageDownloader::_instance.Get(); downloader && downloader->CheckChangeStatusTip())
    return;
  EndlessScrollBar::BtnClick(goObj);
  if (Shown(bgFinish)) {
    // GoToOtherMap decides by the scene's trackingCell, so the task has to be tracked before it is
    // called.
    TanSuoTaskTool::TrackTask(tanSuoTaskVo, staticTanSuoTaskVo);
    GoToOtherMap();
    return;
  }
  TanSuoTaskVo& task = *tanSuoTaskVo;
  task.CheckFinish();
  const TanSuoConditionVo* unmet = nullptr;
  for (size_t i = 0; i < task.conditionResults.size(); ++i) {
    // The results are refreshed before each read, and the index is tested again because the
    // refresh may change the list's length. No refresh follows once unmet is set, so the pointer
    // holds for the reads below.
    task.CheckFinish();
    if (i < task.conditionResults.size() && !task.conditionResults[i].finish) {
      unmet = &task.conditionResults[i];
      break;
    }
  }
  // With every result finished, or with no results, the tap changes no tracking and opens nothing.
  if (!unmet) return;
  // Both values are copied out before TrackTask, since unmet points into the task's own list and
  // would dangle if that list were rebuilt.
  const int32_t type = unmet->condition.type;
  const int64_t num = unmet->condition.num;
  // Returns ahead of TrackTask, so a tap on such a task opens the guide and leaves the current
  // tracking as it was.
  if (type == kTowerLevel) {
    TanSuoTaskTool::OpenGuide(TanSuoSmallTaskComponent::kTowerGuide, 0, 0);
    return;
  }
  TanSuoTaskTool::TrackTask(tanSuoTaskVo, staticTanSuoTaskVo);
  // At level 28 with num 30 the jump panel opens; once the level is high enough, the tap goes on
  // to GoToOtherMap like the other types.
  if (type == kRoleLevel && RoleLevel() < num) {
    TanSuoTaskTool::Open(PANEL_ID::TanSuoWeiJieJumpPanel);
    return;
  }
  GoToOtherMap();
}

void TanSuoSmallTaskBar::GoToOtherMap() {
  VEYRUN_HOTFIX(&TanSuoSmallTaskBar::GoToOtherMap, this);
  TanSuo3DScene* scene = TanSuoTaskTool::OpenScene();
  if (!scene || !tanSuoTaskVo) return;
  // A cell already tracked in the open scene settles the matter: the event goes out and the
  // other-map guide is not considered.
  if (scene->trackingCell) {
    EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoAutoTracking);
    return;
  }
  const std::shared_ptr<const StaticTanSuoItemVo> target = scene->GetTanSuoTrackingTaskVo(*tanSuoTaskVo);
  if (!target)
    TanSuoTaskTool::LogOnce("target " + std::to_string(tanSuoTaskVo->id),
                            "TanSuoSmallTaskBar: task " + std::to_string(tanSuoTaskVo->id) +
                                " has no target row; a tap on it walks nowhere");
  const TanSuoModel* model = TanSuoTaskTool::Model();
  // The guide opens only for a target on another map: with the target on map 3 and the player on
  // map 2 it is given 3, while a target on the current map opens nothing.
  if (target && model && target->mapId != model->nowMapId)
    TanSuoTaskTool::OpenGuide(TanSuoSmallTaskComponent::kOtherMapGuide, target->mapId, 0);
}

}  // namespace Veyrun
