/*
 * Shows the exploration tasks as a list with a detail view beside it, and a second tab with the
 * review component. ShowTaskList collects and sorts the tasks and builds the rows; ShowTask fills
 * the detail view from nowTaskVo and tells the rows to update their selected look. The rows read
 * the same static nowTaskVo, so it has to be set before ShowTask runs. A tap on a row comes back
 * through OnClickTaskBar, and the target button starts tracking the selected task.
 */
#include "exploration/ui/tasks/TanSuoTaskListPanel.h"

#include <algorithm>
#include <string>

#include "base/EventCenter.h"
#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "core/DropVo.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/defines/ResourceType.h"
#include "exploration/ui/progress/TanSuoTaskHuiGuComponent.h"
#include "exploration/ui/tasks/TanSuoTaskListBar.h"
#include "exploration/ui/tasks/TanSuoTaskTool.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/ui/PanelId.h"
#include "framework/widgets/SelectGroup.h"
#include "models/exploration/TanSuoModel.h"
#include "models/exploration/TanSuoTaskVo.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/exploration/ExplorationTaskTables.h"
#include "tables/hero/EquipTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/list/EndlessList.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun {
namespace {

using P = TanSuoTaskListPanel;
// A tracking change only refreshes the detail view and the selection. The list is not rebuilt for
// it, since the rows listen to that event themselves and renew their tracked mark.
constexpr EventSubscription<P> kSubscriptions[] = {
    {Opcodes::RESPONSE_MAINTASK, &P::ShowTaskList},
    {Opcodes::RESPONSE_WORLD, &P::ShowTaskList},
    {GameEventTypeDefine::TanSuoTrackingTask, &P::ShowTask},
};

constexpr const char* kAtlas = "TanSuoTaskListPanel";

// The rewards a task row shows: neither exploration buffs nor the hidden task items.
std::vector<DropVo> ShownRewards(const StaticTanSuoTaskVo& row) {
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticItemPool* items = tables ? tables->staticItemPool.get() : nullptr;
  std::vector<DropVo> shown;
  for (const DropVo& drop : row.drops) {
    if (drop.itemType == ResourceType::DROP_TANSUOBUFF) continue;
    if (drop.itemType == ResourceType::DROP_COMMONITEM) {
      const StaticItemVo* item = items ? items->GetStaticDataVo(drop.itemId) : nullptr;
      // An item is left out only when its table row is found and has the hidden subtype. If the
      // table or the row is missing, the reward stays visible.
      if (item && item->subType == P::kHiddenItemSubType) continue;
    }
    shown.push_back(drop);
  }
  return shown;
}

Prefab::Node Tab(const char* name, int32_t index, float x, const char* text) {
  using namespace Prefab;
  // The index stored in the button is what OnSelect receives, so it has to agree with the test
  // there: 0 is the task list, another value the review. Each tab is also bound to
  // SelectGroup::selects.
  return Node(name)
      .At(x, 0)
      .Add(Script<SelectBtn>([index](SelectBtn& btn) { btn.index = index; }), &SelectGroup::selects)
      .Add(BoxCollider({160, 60, 0}))
      .Children({
          Node("ns").Add(Sprite(kAtlas, "tabOff").Size(160, 60).Depth(2)).Bind(&SelectBtn::unselected),
          Node("s").Inactive().Add(Sprite(kAtlas, "tabOn").Size(160, 60).Depth(2)).Bind(&SelectBtn::selected),
          Node("txt").Add(Label(text).FontSize(22).Depth(3)),
      });
}

}  // namespace

// Static, so the selection outlives the panel: Start finds the task chosen last time here. It also
// keeps that task object alive in between.
std::shared_ptr<TanSuoTaskVo> TanSuoTaskListPanel::nowTaskVo;

Prefab::Node TanSuoTaskListPanel::Describe() {
  VEYRUN_HOTFIX(&TanSuoTaskListPanel::Describe);
  using namespace Prefab;
  // The reward slots are built ahead of the tree because their number comes from kDropSlots. The
  // same name is used for the node and for its binding, so slot 0 is DropItem0 in both places.
  std::vector<Node> slots;
  Node drops = Node("widgetDrop").At(160, -300);
  drops.Add(Widget().Size(400, 100), &P::widgetDrop);
  for (int i = 0; i < kDropSlots; ++i) {
    const std::string name = "DropItem" + std::to_string(i);
    slots.push_back(DropItem::Describe(name));
    drops.BindAt(name, &P::dropItems);
  }
  drops.Children(std::move(slots));
  return Node("TanSuoTaskListPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "TanSuoTaskListPanel";
        panel.intPanelId = PANEL_ID::TanSuoTaskListPanel;
      }))
      .Children({
          Node("btnCloseBg").Add(Sprite().Size(720, 1280)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("bg").Add(Sprite(kAtlas, "bg").Size(680, 1000).Depth(1)),
          Node("btnClose").At(310, 470).Add(Sprite(kAtlas, "close").Size(60, 60).Depth(3)).Add(Button()).Bind(
              &BasePanel::btnCloseBgs),
          Node("selectGroup")
              .At(0, 440)
              .Add(Script<SelectGroup>(), &P::selectGroup)
              .Children({Tab("tabTask", 0, -90, "任务"), Tab("tabHuiGu", 1, 90, "回顾")}),
          Node("groupTask").Bind(&P::groupTask).BindAt("scrollView", &P::scrollView).Children({
              EndlessListNode("scrollView", 300, 760, 2).At(-170, 380),
              Node("objTask").At(160, 0).Bind(&P::objTask).Children({
                  Node("txtTaskName").At(0, 340).Add(Label().Size(320, 36).FontSize(24).Depth(3), &P::txtTaskName),
                  Node("txtTaskDesc").At(0, 160).Add(Label().Size(320, 300).FontSize(20).Depth(3), &P::txtTaskDesc),
              }),
              std::move(drops),
              Node("btnTarget")
                  .At(160, -420)
                  .Add(Sprite(kAtlas, "btnTarget").Size(200, 70).Depth(3))
                  .Add(Button())
                  .Bind(&P::btnTarget)
                  .Children({Node("txt").Add(Label("追踪").FontSize(24).Depth(4))}),
          }),
          Node("groupHuiGu").Inactive().Bind(&P::groupHuiGu).Children({TanSuoTaskHuiGuComponent::Describe()}),
      });
}

void TanSuoTaskListPanel::Start() {
  VEYRUN_HOTFIX(&TanSuoTaskListPanel::Start, this);
  BasePanel::Start();
  // Both callbacks below hold a weak reference, so a click or tab change that arrives after the
  // panel is gone has no effect.
  Engine::Ref<P> self(this);
  BindClick(btnTarget.Get(), [self](Engine::GameObject* clicked) {
    if (P* panel = self.Get()) panel->BtnClick(clicked);
  });
  if (SelectGroup* tabs = selectGroup.Get()) tabs->callBack = [self](int32_t index) {
      if (P* panel = self.Get()) panel->OnSelect(index);
    };
  Subscribe(true);
  // Fills taskList first, because the choice of the selected task below searches it.
  ShowTaskList();
  const TanSuoModel* model = TanSuoTaskTool::Model();
  const std::shared_ptr<TanSuoTaskVo> tracked = model ? model->nowTrackingVo : nullptr;
  // The tracked task wins if it is listed. Otherwise an earlier selection is kept, and only
  // without one is the first task taken. With tasks A and B, B tracked and A selected last time,
  // the panel opens on B.
  if (tracked && std::find(taskList.begin(), taskList.end(), tracked) != taskList.end())
    nowTaskVo = tracked;
  else if (!nowTaskVo && !taskList.empty())
    nowTaskVo = taskList.front();
  // The rows were built before the selection was settled, so this call also corrects their
  // selected look.
  ShowTask();
  // Sets the two groups directly, so the visible one does not depend on whether SetIndex calls
  // back.
  OnSelect(0);
  if (SelectGroup* tabs = selectGroup.Get()) tabs->SetIndex(0);
}

void TanSuoTaskListPanel::OnDestroy() {
  VEYRUN_HOTFIX(&TanSuoTaskListPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  Subscribe(false);
}

void TanSuoTaskListPanel::Subscribe(bool on) {
  VEYRUN_HOTFIX(&TanSuoTaskListPanel::Subscribe, this, on);
  // Subscribing happens in Start, so OnDestroy may come without it; the flag turns that
  // unsubscribe into a no-op.
  if (on == subscribed_) return;
  subscribed_ = on;
  SubscribeAll(this, kSubscriptions, on);
}

// Puts state 2 first, with finished tasks ahead of unfinished ones, then state 1, then the other
// states; within a group the smaller taskType leads. A finished side task therefore stands above
// an unfinished main task of state 2, and both stand above a main task of state 1.
int32_t TanSuoTaskListPanel::SortTask(TanSuoTaskVo& a, TanSuoTaskVo& b) {
  VEYRUN_HOTFIX(&TanSuoTaskListPanel::SortTask, a, b);
  const StaticTanSuoTaskVo* ra = a.staticTanSuoTaskVo();
  const StaticTanSuoTaskVo* rb = b.staticTanSuoTaskVo();
  if (!ra || !rb) return 0;
  const int32_t sa = ra->taskState;
  const int32_t sb = rb->taskState;
  if (sa == 2 && sb != 2) return -1;
  if (sb == 2 && sa != 2) return 1;
  if (sa == 2 && a.finish != b.finish) return a.finish ? -1 : 1;
  if (sa != 2) {
    if (sa == 1 && sb != 1) return -1;
    if (sb == 1 && sa != 1) return 1;
  }
  if (ra->taskType != rb->taskType) return ra->taskType < rb->taskType ? -1 : 1;
  // Equal tasks keep their order from the model, as the caller uses a stable sort.
  return 0;
}

void TanSuoTaskListPanel::ShowTaskList(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuoTaskListPanel::ShowTaskList, this, obj);
  taskList.clear();
  if (const TanSuoModel* model = TanSuoTaskTool::Model())
    for (const std::shared_ptr<TanSuoTaskVo>& task : model->tasks) {
      if (!task) continue;
      std::shared_ptr<const StaticTanSuoTaskVo> row = TanSuoTaskTool::StaticRow(*task);
      if (!row || !row->showInList) continue;
      // Called before the sort, which compares the finish flags, and before the rows are created,
      // which print them.
      task->CheckFinish();
      taskList.push_back(task);
    }
  std::stable_sort(taskList.begin(), taskList.end(), [](const auto& a, const auto& b) { return SortTask(*a, *b) < 0; });
  EndlessScrollView* list = scrollView.Get();
  // taskList is already filled and sorted at this point, so Start can choose a selection even
  // without a scroll view.
  if (!list) return;
  // Saved before the rows are removed and restored once the new ones are in, so an update from the
  // server keeps the scroll position.
  const Engine::Vector2 offset = list->panel ? list->panel->clipOffset() : Engine::Vector2();
  list->Remove();
  Engine::Ref<P> self(this);
  for (const std::shared_ptr<TanSuoTaskVo>& task : taskList) {
    auto data = std::make_shared<TanSuoTaskListBarData>();
    data->task = task;
    // The rows hold this callback, so it refers to the panel weakly and does not rely on it still
    // being there at the tap.
    data->callback = [self](const std::shared_ptr<TanSuoTaskVo>& clicked) {
      if (P* panel = self.Get()) panel->OnClickTaskBar(clicked);
    };
    list->AddChild(TanSuoTaskListBar::kPrefabPath, Payload::Of(data));
  }
  list->MoveToOffset(offset);
}

// Runs after each change of nowTaskVo and on tracking events. The rows are updated first, so their
// look is right even when the method returns early for want of a selected task.
void TanSuoTaskListPanel::ShowTask(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuoTaskListPanel::ShowTask, this, obj);
  if (EndlessScrollView* list = scrollView.Get())
    for (const Engine::Ref<EndlessScrollBar>& bar : list->bars)
      if (auto* row = dynamic_cast<TanSuoTaskListBar*>(bar.Get())) row->SetSelect();
  const TanSuoModel* model = TanSuoTaskTool::Model();
  const bool trackedByHand = model && !model->mubiaoTracking && !model->progressTracking;
  // Hides the button only when the selected task is the one being tracked and no goal or progress
  // goal has taken over. While one of those is followed the button stays, so the player can switch
  // back to the same task.
  ShowObject(btnTarget, !(model && nowTaskVo == model->nowTrackingVo && trackedByHand));
  std::shared_ptr<const StaticTanSuoTaskVo> row = nowTaskVo ? TanSuoTaskTool::StaticRow(*nowTaskVo) : nullptr;
  if (!nowTaskVo) {
    ShowObject(objTask, false);
    return;
  }
  ShowObject(objTask, true);
  const std::vector<DropVo> rewards = row ? ShownRewards(*row) : std::vector<DropVo>();
  std::vector<IDropItem*> targets;
  // Slots whose object is missing are skipped, so the reward code gets only valid targets.
  for (const Engine::Ref<DropItem>& cell : dropItems)
    if (DropItem* item = cell.Get()) targets.push_back(item);
  const UITool::Widgets shown = DropVo::InitDropItemList(rewards, targets);
  // Centers only the widgets that InitDropItemList returned, not the full set of slots.
  UITool::SetWidgetCenter(widgetDrop.Get(), shown, true, 0);
  // Entry 0 of desc is the name and entry 1 the description. A missing row or entry gives an empty
  // text, which clears what the previous task left: a desc with one entry shows its name above an
  // empty description.
  const auto text = [&](size_t i) { return row && row->desc.size() > i ? row->desc[i] : std::string(); };
  if (Ui::Label* name = txtTaskName.Get()) name->text = text(0);
  if (Ui::Label* desc = txtTaskDesc.Get()) desc->text = text(1);
}

void TanSuoTaskListPanel::OnSelect(int32_t index) {
  VEYRUN_HOTFIX(&TanSuoTaskListPanel::OnSelect, this, index);
  // Exactly one of the two groups is visible, and calling this again with the same index changes
  // nothing.
  ShowObject(groupTask, index == 0);
  ShowObject(groupHuiGu, index != 0);
}

void TanSuoTaskListPanel::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&TanSuoTaskListPanel::BtnClick, this, btn);
  // Reacts to the target button only, and only with a task selected; a task without a static row
  // is dropped just below, as TrackTask is given both.
  if (!btn || btn != btnTarget.Get() || !nowTaskVo) return;
  std::shared_ptr<const StaticTanSuoTaskVo> row = TanSuoTaskTool::StaticRow(*nowTaskVo);
  if (!row) return;
  // The tracked task is set before the event goes out, so its listeners run after TrackTask has
  // done its work.
  TanSuoTaskTool::TrackTask(nowTaskVo, row);
  EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoAutoTracking);
}

void TanSuoTaskListPanel::OnClickTaskBar(const std::shared_ptr<TanSuoTaskVo>& task) {
  VEYRUN_HOTFIX(&TanSuoTaskListPanel::OnClickTaskBar, this, task);
  if (!task) return;
  // Stored before ShowTask, since the rows compare themselves with this value. Tapping the
  // selected row again only refreshes the view; tracking is left to the button.
  nowTaskVo = task;
  ShowTask();
}

}  // namespace Veyrun
