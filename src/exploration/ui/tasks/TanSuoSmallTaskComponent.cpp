/*
 * Keeps the small task list of the exploration screen in step with TanSuoModel. Awake subscribes
 * to the events, Start draws the first state, and from then on messages and game events drive the
 * handlers. ShowView rebuilds the rows and stores their static rows in lastTaskVo;
 * CheckFinishEffect compares that snapshot with the model, so it has to run before the next
 * rebuild. Collect flights and the guide hand find their target through RowOf, which sees only
 * rows that exist at that moment. Delayed steps go through TimeLine, tied to this object.
 */
#include "exploration/ui/tasks/TanSuoSmallTaskComponent.h"

#include <algorithm>
#include <climits>
#include <string>

#include "base/EventCenter.h"
#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "core/DropVo.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/services/GuideCommonManagerBase.h"
#include "exploration/ui/TanSuoItemFlyPanel.h"
#include "exploration/ui/dialog/TanSuoFinishFlyPanel.h"
#include "exploration/ui/tasks/TanSuoProgressTrackingBar.h"
#include "exploration/ui/tasks/TanSuoSmallTaskBar.h"
#include "exploration/ui/tasks/TanSuoTaskTool.h"
#include "exploration/world/TanSuo3DScene.h"
#include "exploration/world/cells/TanSuo3DBaseCell.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/BasePanel.h"
#include "framework/ui/PanelId.h"
#include "models/ModelSet.h"
#include "models/exploration/TanSuoModel.h"
#include "models/exploration/TanSuoTaskVo.h"
#include "models/role/PackageModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/exploration/ExplorationTaskTables.h"
#include "tables/exploration/MapTables.h"
#include "ui/battle/result/BattleResultPanel.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/list/EndlessList.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun {
namespace {

using C = TanSuoSmallTaskComponent;
// The same table serves to subscribe and to unsubscribe, so an entry added here is also released
// in OnDestroy. RESPONSE_MAINTASK alone goes through GetNewList, because that is where handed-in
// tasks are detected before the rows are rebuilt.
constexpr EventSubscription<C> kSubscriptions[] = {
    {Opcodes::RESPONSE_MAINTASK, &C::GetNewList},
    {Opcodes::RESPONSE_WORLD, &C::ShowView},
    {Opcodes::RESPONSE_WUJING, &C::ShowView},
    {GameEventTypeDefine::UpdateTanSuoTaskList, &C::ShowView},
    {GameEventTypeDefine::TanSuoCollectFly, &C::OnTanSuoCollectFly},
    {GameEventTypeDefine::TanSuoChangeTrackingCell, &C::OnTanSuoChangeTrackingCell},
    {GameEventTypeDefine::PnClose, &C::OnPnClose},
    {GameEventTypeDefine::OnGoNextGuide, &C::OnGuide},
    {GameEventTypeDefine::ChangeLeftHand, &C::OnChangeLeftHand},
};

constexpr const char* kAtlas = "TanSuoPanel2";

// Builds the call from the list and the method, so the removal and the adding of a delayed step
// name the same pair.
TimeLineCall Step(C* list, void (C::*step)(const Payload&)) { return TimeLineCall::Make(list, step); }

bool Contains(const std::vector<int32_t>& ids, int32_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// A missing model or an item the bag does not hold counts as 0, so the caller needs no check of
// its own.
int32_t BagCount(int32_t itemId) {
  const PackageModel* bag = ModelOf(&ModelSet::packageModel);
  const PackageModel::Item item = bag ? bag->GetItemByTemplateId(itemId) : nullptr;
  return item ? static_cast<int32_t>(item->num) : 0;
}

// The callback owns the row through its shared pointer and holds a copy of the condition, so both
// stay valid until the panel is open, even if the list or the model changes meanwhile.
void OpenFinishFly(std::shared_ptr<const StaticTanSuoTaskVo> row, StaticTanSuoTaskCondition condition, int32_t progress) {
  TanSuoTaskTool::Open(PANEL_ID::TanSuoFinishFlyPanel, [row = std::move(row), condition, progress](Engine::GameObject* go) {
    if (auto* panel = go ? go->GetComponent<TanSuoFinishFlyPanel>() : nullptr) panel->Create(row, condition, progress);
  });
}

}  // namespace

Engine::Ref<TanSuoSmallTaskComponent> TanSuoSmallTaskComponent::Instance;

// The name passed to BindAt has to match the EndlessListNode child, so rename both together. The
// guide hand sits outside transTask: it does not move with the task group and is placed at a row's
// position by code.
Prefab::Node TanSuoSmallTaskComponent::Describe() {
  VEYRUN_HOTFIX(&TanSuoSmallTaskComponent::Describe);
  using namespace Prefab;
  // The anchors stay put while the task group moves between them.
  return Node("tanSuoSmallTaskComponent")
      .Add(Widget().Size(250, 300))
      .Add(Script<C>())
      .Children({
          Node("trasnLeft").At(-230, 60).Bind(&C::trasnLeft),
          Node("trasnRight").At(230, 60).Bind(&C::trasnRight),
          Node("transTask").At(-230, 60).Bind(&C::transTask).BindAt("taskScrollView", &C::taskScrollView).Children({
              Node("txtMapName").At(0, 180).Add(Label().Size(240, 32).FontSize(22).Depth(4), &C::txtMapName),
              Node("btnTask")
                  .At(100, 180)
                  .Add(Sprite(kAtlas, "btnTaskList").Size(48, 48).Depth(3))
                  .Add(Button())
                  .Bind(&C::btnTask),
              EndlessListNode("taskScrollView", 250, 300, 3).At(0, 150),
          }),
          Node("groupGuideParent").Bind(&C::groupGuideParent).Children({
              Node("groupGuide").Inactive().Bind(&C::groupGuide).Children({
                  Node("groupGuideLeft").Add(Sprite(kAtlas, "guideHandLeft").Size(80, 80).Depth(6)).Bind(&C::groupGuideLeft),
                  Node("groupGuideRight")
                      .Inactive()
                      .Add(Sprite(kAtlas, "guideHandRight").Size(80, 80).Depth(6))
                      .Bind(&C::groupGuideRight),
              }),
          }),
      });
}

// A list that wakes later replaces the earlier one in Instance. The hand is hidden before the
// first event can arrive, since only OnTanSuoChangeTrackingCell decides whether it has a row to
// point at.
void TanSuoSmallTaskComponent::Awake() {
  VEYRUN_HOTFIX(&TanSuoSmallTaskComponent::Awake, this);
  Instance = this;
  ShowObject(groupGuide, false);
  Subscribe(true);
}

void TanSuoSmallTaskComponent::Start() {
  VEYRUN_HOTFIX(&TanSuoSmallTaskComponent::Start, this);
  Engine::Ref<C> self(this);
  // The callback holds a weak reference and looks the list up at each click, so a click that comes
  // after the list is destroyed does nothing.
  BindClick(btnTask.Get(), [self](Engine::GameObject* clicked) {
    if (C* list = self.Get()) list->BtnClick(clicked);
  });
  // Pulls the current state once, as events sent before Awake were not received. The rows come
  // first: the tracking step looks for the tracked task's row and would find none in an empty
  // list.
  ShowView();
  OnTanSuoChangeTrackingCell();
  OnGuide();
  OnChangeLeftHand();
}

void TanSuoSmallTaskComponent::OnDestroy() {
  VEYRUN_HOTFIX(&TanSuoSmallTaskComponent::OnDestroy, this);
  Subscribe(false);
  // Drops the delayed steps that were added with this game object, so none of them runs on a
  // destroyed list.
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
}

void TanSuoSmallTaskComponent::Subscribe(bool on) {
  VEYRUN_HOTFIX(&TanSuoSmallTaskComponent::Subscribe, this, on);
  // Makes repeated calls harmless: a second subscribe adds no second set of handlers, and an
  // unsubscribe without a subscribe does nothing.
  if (on == subscribed_) return;
  subscribed_ = on;
  SubscribeAll(this, kSubscriptions, on);
}

// Until the scene is set, OnTanSuoChangeTrackingCell stops before it records a cell, so the first
// tracking event after this call is still handled as a change.
void TanSuoSmallTaskComponent::Init(TanSuo3DScene* scene) {
  VEYRUN_HOTFIX(&TanSuoSmallTaskComponent::Init, this, scene);
  tanSuo3DScene = scene;
}

void TanSuoSmallTaskComponent::CheckClick(Engine::GameObject* clickBtn) {
  VEYRUN_HOTFIX(&TanSuoSmallTaskComponent::CheckClick, clickBtn);
  if (C* list = Instance.Get()) list->OnCheckClick(clickBtn);
}

// The smaller taskType wins and the id breaks ties: type 1 with id 9 comes before type 2 with id
// 3. Comparing instead of subtracting keeps INT_MAX from overflowing.
int32_t TanSuoSmallTaskComponent::SortTask(TanSuoTaskVo& a, TanSuoTaskVo& b) {
  VEYRUN_HOTFIX(&TanSuoSmallTaskComponent::SortTask, a, b);
  const StaticTanSuoTaskVo* ra = a.staticTanSuoTaskVo();
  const StaticTanSuoTaskVo* rb = b.staticTanSuoTaskVo();
  // A task without its row is not listed; it sorts last so the order stays total.
  const int32_t ta = ra ? ra->taskType : INT_MAX;
  const int32_t tb = rb ? rb->taskType : INT_MAX;
  if (ta != tb) return ta < tb ? -1 : 1;
  if (a.id != b.id) return a.id < b.id ? -1 : 1;
  return 0;
}

// Rebuilds the whole list from the model. Without a model nothing is touched; without a scroll
// view only the map name is updated, and lastTaskVo and init keep their values for a later call.
void TanSuoSmallTaskComponent::ShowView(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuoSmallTaskComponent::ShowView, this, obj);
  TanSuoModel* model = TanSuoTaskTool::Model();
  if (!model) return;
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticTanSuoMapPool* maps = tables ? tables->staticTanSuoMapPool.get() : nullptr;
  const StaticTanSuoMapVo* mapRow = maps ? maps->GetStaticDataVo(model->nowMapId) : nullptr;
  if (Ui::Label* label = txtMapName.Get()) label->text = mapRow ? mapRow->mapName : "";
  EndlessScrollView* list = taskScrollView.Get();
  if (!list) return;
  // Read before Remove and put back after the new rows are in, so a rebuild triggered by a message
  // does not throw the player back to the top.
  const Engine::Vector2 offset = list->panel ? list->panel->clipOffset() : Engine::Vector2();
  list->Remove();
  std::vector<std::shared_ptr<TanSuoTaskVo>> sorted;
  for (const std::shared_ptr<TanSuoTaskVo>& task : model->tasks)
    if (task) sorted.push_back(task);
  std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return SortTask(*a, *b) < 0; });
  // -1 means that no progress goal is followed. Otherwise its bar is added ahead of the task rows.
  if (model->nowTrackingProgressId != -1) {
    auto data = std::make_shared<TanSuoProgressTrackingBarData>();
    data->progressId = model->nowTrackingProgressId;
    data->map = model->nowMap;
    list->AddChild(kProgressBarPath, Payload::Of(data));
  }
  std::vector<std::shared_ptr<const StaticTanSuoTaskVo>> rows;
  for (const std::shared_ptr<TanSuoTaskVo>& task : sorted) {
    std::shared_ptr<const StaticTanSuoTaskVo> row = TanSuoTaskTool::StaticRow(*task);
    if (!row) continue;
    // Rows hidden from the list are recorded too, because lastTaskVo is what CheckFinishEffect
    // uses to notice a hand-in.
    rows.push_back(row);
    if (!row->showInList) continue;
    bool startEft = false;
    const bool wasListed = std::any_of(lastTaskVo.begin(), lastTaskVo.end(), [&](const auto& last) {
      return last && last->id == task->id;
    });
    // The start effect belongs to a chain, not to a task. The first build records its chains
    // silently, as init is still true. If chain 7 is recorded there and chain 9 turns up in a
    // later build, only the row of chain 9 gets the effect, and the build after that gives it to
    // neither. A task that was already in the last snapshot does not trigger it either.
    if (!Contains(playedChainId, row->taskChainId) && !wasListed) {
      playedChainId.push_back(row->taskChainId);
      startEft = !init;
    }
    auto data = std::make_shared<TanSuoSmallTaskBarData>();
    data->task = task;
    data->row = row;
    data->showStartEft = startEft;
    list->AddChild(TanSuoSmallTaskBar::PathFor(row->condition.size()), Payload::Of(data));
  }
  if (Ui::ScrollView* scroll = list->scrollView.Get()) {
    const float height = list->panel ? list->panel->baseClipRegion().height : 0;
    // Scrolling is on only when the rows fill the view: for a view 300 high, rows of 240 leave it
    // off and rows of 300 turn it on.
    scroll->SetEnabled(!list->datas.empty() && list->totalHeight >= height);
  }
  list->MoveToOffset(offset);
  // Replaced only after the loop, which still needs the previous snapshot to tell new tasks from
  // known ones.
  lastTaskVo = std::move(rows);
  init = false;
}

// Treats a task as handed in when its last known row was in state 2 and its id is gone from the
// model. A task that vanishes in another state raises nothing. Returns whether at least one effect
// was raised, which makes GetNewList wait.
bool TanSuoSmallTaskComponent::CheckFinishEffect() {
  VEYRUN_HOTFIX(&TanSuoSmallTaskComponent::CheckFinishEffect, this);
  const TanSuoModel* model = TanSuoTaskTool::Model();
  if (!model) return false;
  bool raised = false;
  for (const std::shared_ptr<const StaticTanSuoTaskVo>& last : lastTaskVo) {
    if (!last || last->taskState != 2) continue;
    const bool still = std::any_of(model->tasks.begin(), model->tasks.end(),
                                   [&](const auto& task) { return task && task->id == last->id; });
    if (still) continue;
    // Forgets the chain so that its next task counts as new: when task 70 of chain 7 is handed in
    // and task 71 of chain 7 follows, the rebuild plays the start effect for 71.
    std::erase(playedChainId, last->taskChainId);
    EventCenter::instance().CallEvent(GameEventTypeDefine::ShowTaskFinishEffect, Payload(last->id));
    raised = true;
  }
  return raised;
}

void TanSuoSmallTaskComponent::GetNewList(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuoSmallTaskComponent::GetNewList, this, obj);
  if (CheckFinishEffect()) {
    if (TimeLine* timeLine = TimeLine::GetInstance()) {
      const TimeLineCall rebuild = Step(this, &C::ShowView);
      // Removing the waiting rebuild before adding it starts the delay again instead of queuing a
      // second one. Without a TimeLine the code falls through and rebuilds at once.
      timeLine->RemoveTimeEvent(rebuild);
      timeLine->AddTimeEvent(rebuild, kFinishRebuildDelay, {}, gameObject());
      return;
    }
  }
  ShowView();
}

// Searches the bars the scroll view currently holds. The cast skips the progress goal's bar, and
// an inactive row counts as absent, so callers have to handle null even for a task that is in the
// model.
Engine::GameObject* TanSuoSmallTaskComponent::RowOf(int32_t taskId) const {
  VEYRUN_HOTFIX(&TanSuoSmallTaskComponent::RowOf, this, taskId);
  const EndlessScrollView* list = taskScrollView.Get();
  if (!list) return nullptr;
  for (const Engine::Ref<EndlessScrollBar>& bar : list->bars) {
    auto* row = dynamic_cast<TanSuoSmallTaskBar*>(bar.Get());
    if (row && row->tanSuoTaskVo && row->tanSuoTaskVo->id == taskId && row->gameObject()->activeInHierarchy())
      return row->gameObject();
  }
  return nullptr;
}

// The payload is a list: the kind, then a DropVo or an enemy id, and for box items optionally a
// start position and a flag that selects CreateScreenPos. A kind that is not an integer reads as
// -1 and matches no branch.
void TanSuoSmallTaskComponent::OnTanSuoCollectFly(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuoSmallTaskComponent::OnTanSuoCollectFly, this, obj);
  const auto* args = obj.As<std::vector<Payload>>();
  TanSuoModel* model = TanSuoTaskTool::Model();
  if (!args || args->size() < 2 || !model) {
    Engine::Debug::LogError("TanSuoSmallTaskComponent: a collect flight without kind and item; nothing flies");
    return;
  }
  const int64_t kind = (*args)[0].AsInt(-1);
  if (kind == kFlyBoxItem || kind == kFlyNpcItem || kind == kFlyEventItem) {
    const DropVo* item = (*args)[1].As<DropVo>();
    if (!item) {
      Engine::Debug::LogError("TanSuoSmallTaskComponent: a collect flight of kind " + std::to_string(kind) +
                              " without its item; nothing flies");
      return;
    }
    std::shared_ptr<TanSuoTaskVo> target;
    std::shared_ptr<const StaticTanSuoTaskVo> targetRow;
    StaticTanSuoTaskCondition matched;
    // Takes the first task in model order, not in display order, that has an item condition for
    // this id with a positive amount. If none needs the item, nothing opens.
    for (const std::shared_ptr<TanSuoTaskVo>& task : model->tasks) {
      std::shared_ptr<const StaticTanSuoTaskVo> row = task ? TanSuoTaskTool::StaticRow(*task) : nullptr;
      if (!row) continue;
      const auto it = std::find_if(row->condition.begin(), row->condition.end(), [&](const StaticTanSuoTaskCondition& c) {
        return c.type == TanSuoSmallTaskBar::kItem && c.id == item->itemId && c.num > 0;
      });
      if (it == row->condition.end()) continue;
      target = task;
      targetRow = row;
      matched = *it;
      break;
    }
    if (!target) return;
    Engine::GameObject* rowObject = RowOf(target->id);
    // Without a visible row the flight ends at the scroll view, or at this component if there is
    // no scroll view either.
    Engine::Transform* to = rowObject ? rowObject->transform() : (taskScrollView ? taskScrollView->transform() : transform());
    if (kind == kFlyBoxItem) {
      const Engine::Vector3* start = args->size() > 2 ? (*args)[2].As<Engine::Vector3>() : nullptr;
      const bool uiStart = args->size() > 3 && (*args)[3].AsBool();
      const Engine::Vector3 from = start ? *start : Engine::Vector3::zero();
      const Engine::Vector3 end = to->position();
      // The drop and both positions are copied into the callback, so it does not depend on the
      // event's payload or on the row still existing when the panel opens.
      const DropVo drop = *item;
      TanSuoTaskTool::Open(PANEL_ID::TanSuoItemFlyPanel, [drop, from, end, uiStart](Engine::GameObject* go) {
        auto* panel = go ? go->GetComponent<TanSuoItemFlyPanel>() : nullptr;
        if (!panel) return;
        if (uiStart)
          panel->CreateScreenPos(drop, from, end);
        else
          panel->Create(drop, from, end);
      });
    }
    // Handed-out items are not in the bag yet.
    const int32_t progress = BagCount(item->itemId) + (kind == kFlyNpcItem ? 1 : 0);
    // With 2 of the item in the bag, an NPC's item shows progress 3, while a box or event item
    // shows 2.
    OpenFinishFly(targetRow, matched, progress);
    return;
  }
  if (kind != kFlyEnemy) return;
  const int64_t enemyId = (*args)[1].AsInt(-1);
  std::shared_ptr<const StaticTanSuoTaskVo> targetRow;
  StaticTanSuoTaskCondition matched;
  int32_t progress = 0;
  for (const std::shared_ptr<TanSuoTaskVo>& task : model->tasks) {
    std::shared_ptr<const StaticTanSuoTaskVo> row = task ? TanSuoTaskTool::StaticRow(*task) : nullptr;
    if (!row) continue;
    for (size_t i = 0; i < row->condition.size(); ++i) {
      const StaticTanSuoTaskCondition& c = row->condition[i];
      if (c.id != enemyId || c.num <= 0) continue;
      targetRow = row;
      matched = c;
      // The task stores its progress in two fields: the condition at index 0 reads progress, a
      // later one reads progress2.
      progress = i == 0 ? task->progress : task->progress2;
      break;
    }
  }
  if (targetRow) OpenFinishFly(targetRow, matched, progress);
}

// Shows the hand only on the guide map and only while neither a goal nor a progress goal is being
// followed; in the other cases it is hidden.
void TanSuoSmallTaskComponent::OnTanSuoChangeTrackingCell(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuoSmallTaskComponent::OnTanSuoChangeTrackingCell, this, obj);
  const TanSuoModel* model = TanSuoTaskTool::Model();
  if (!model || model->nowMapId != kGuideMapId || model->mubiaoTracking || model->progressTracking) {
    ShowObject(groupGuide, false);
    return;
  }
  TanSuo3DScene* scene = tanSuo3DScene.Get();
  if (!scene) return;
  TanSuo3DBaseCell* cell = scene->trackingCell.Get();
  // An unchanged cell leaves the hand as it is, so a repeated event does not bring back a hand
  // that a touch has just hidden. DelayShowGuide clears the remembered cell to get past this
  // check.
  if (cell == lastTrackingCell.Get()) return;
  lastTrackingCell = cell;
  Engine::GameObject* row = model->nowTrackingStaticVo ? RowOf(model->nowTrackingStaticVo->id) : nullptr;
  Engine::GameObject* hand = groupGuide.Get();
  if (!hand) return;
  // Moved before it is activated, so the hand does not appear at its previous place first. Without
  // a row for the tracked task it is switched off.
  if (row) hand->transform()->SetPosition(row->transform()->position());
  hand->SetActive(row != nullptr);
}

void TanSuoSmallTaskComponent::OnCheckClick(Engine::GameObject* btnObj) {
  VEYRUN_HOTFIX(&TanSuoSmallTaskComponent::OnCheckClick, this, btnObj);
  const TanSuoModel* model = TanSuoTaskTool::Model();
  if (!model || model->nowMapId != kGuideMapId) return;
  const bool taskRow = btnObj && btnObj->GetComponent<TanSuoSmallTaskBar>();
  TimeLine* timeLine = TimeLine::GetInstance();
  const TimeLineCall show = Step(this, &C::DelayShowGuide);
  Engine::GameObject* hand = groupGuide.Get();
  // A touch hides a visible hand. If it was not on a task row, the hand is due back after
  // nextShowGuideTime; touching a row cancels a return that is still waiting. Other touches while
  // the hand is hidden do not extend the wait: with a delay of 3, touches at 0 and at 2 still
  // bring it back at 3.
  if (hand && hand->activeSelf()) {
    hand->SetActive(false);
    if (!taskRow && timeLine) {
      timeLine->RemoveTimeEvent(show);
      timeLine->AddTimeEvent(show, nextShowGuideTime, {}, gameObject());
    }
  } else if (taskRow && timeLine) {
    timeLine->RemoveTimeEvent(show);
  }
}

void TanSuoSmallTaskComponent::DelayShowGuide(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuoSmallTaskComponent::DelayShowGuide, this, obj);
  // Forgetting the cell makes the next call treat the current one as new and place the hand again.
  // With no tracking cell, null equals the cleared value and nothing changes.
  lastTrackingCell.Reset();
  OnTanSuoChangeTrackingCell();
}

void TanSuoSmallTaskComponent::OnPnClose(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuoSmallTaskComponent::OnPnClose, this, obj);
  const auto* ref = obj.As<Engine::Ref<BasePanel>>();
  // Only the closing of a battle result re-evaluates the hand, and it does so at once instead of
  // after a delay.
  if (ref && dynamic_cast<const BattleResultPanel*>(ref->Get())) DelayShowGuide();
}

void TanSuoSmallTaskComponent::OnGuide(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuoSmallTaskComponent::OnGuide, this, obj);
  TimeLine* timeLine = TimeLine::GetInstance();
  if (!timeLine) return;
  const TimeLineCall check = Step(this, &C::DelayCheckGuide);
  // Several guide events in quick succession end in one check, kGuideCheckDelay after the last.
  // The check reads the guide step that is current by then.
  timeLine->RemoveTimeEvent(check);
  timeLine->AddTimeEvent(check, kGuideCheckDelay, {}, gameObject());
}

void TanSuoSmallTaskComponent::DelayCheckGuide(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuoSmallTaskComponent::DelayCheckGuide, this, obj);
  // Switches the parent, not groupGuide, so the tracking logic keeps its own on/off state. The
  // parent is shown only while guideOpenId is negative.
  ShowObject(groupGuideParent, GuideSeam::Get().NowGuideStep().guideOpenId < 0);
}

void TanSuoSmallTaskComponent::OnChangeLeftHand(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuoSmallTaskComponent::OnChangeLeftHand, this, obj);
  const bool left = TanSuoTaskTool::LeftHand();
  const Engine::Ref<Engine::Transform>& anchor = left ? trasnLeft : trasnRight;
  // With the authored anchors the group goes to x -230 for the left hand and to 230 otherwise. If
  // the group or the anchor is missing, only the hand pictures switch.
  if (Engine::Transform* group = transTask.Get(); group && anchor) group->SetPosition(anchor->position());
  ShowObject(groupGuideLeft, left);
  ShowObject(groupGuideRight, !left);
}

void TanSuoSmallTaskComponent::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&TanSuoSmallTaskComponent::BtnClick, this, btn);
  if (btn && btn == btnTask.Get()) TanSuoTaskTool::Open(PANEL_ID::TanSuoTaskListPanel);
}

}  // namespace Veyrun
