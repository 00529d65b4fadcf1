/*
 * Lists daily and weekly tasks on two tabs, with a points bar and a row of points boxes above, and
 * sends the player's reward claims. The records live in EverydayTaskModel; the panel reads them,
 * and rows and boxes hold shared pointers to them. A claim only sends a request and changes
 * nothing locally. When the task response arrives, ShowView rebuilds the rows and ShowBox refills
 * the boxes, which is how a claimed state reaches the screen. Start registers the listeners before
 * the first fill, and OnDestroy undoes that.
 */
#include "features/pve/daily_tasks/EverydayTaskPanel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/packets/AdventurePackets.h"
#include "features/common/LimitedTaskParts.h"
#include "features/pve/daily_dungeon/FuBenSteps.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/jump/JumpTool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "framework/widgets/SelectGroup.h"
#include "models/ModelSet.h"
#include "models/events/EverydayTaskModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "tables/exploration/DailyTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/list/EndlessList.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/list/ListFit.h"
#include "ui/common/rewards/DropItem.h"
#include "ui/main/reddot/RedPointManager.h"

namespace Veyrun {
namespace {

using P = EverydayTaskPanel;
using B = EverydayTaskBar;
using X = EverydayTaskBox;
using Engine::Debug;
using namespace FuBenSteps;

EverydayTaskModel* Model() { return ModelOf(&ModelSet::everydayTaskModel); }

// A task whose table row is missing counts as unfinished, so it raises no red dot. `param2` is the
// number of completions needed: 3 of 3 is finished, 2 of 3 is not. Whether the reward was taken is
// a separate flag that callers must test themselves.
bool Finished(EverydayTaskVo& task) {
  const StaticEverydayTaskVo* row = task.staticEverydayTaskVo();
  return row && task.complateTimes >= row->param2;
}

// Shared by task rows and points boxes, which are told apart by the task id alone. The button
// stays as it is until the response triggers a refresh.
void Claim(int32_t taskId) {
  EveryDayTaskPacket pkt;
  pkt.id = taskId;
  Send(pkt);
}

// The box's three marks use the same spot and depth and would cover each other, so visibility has
// to be switched between them. `field` selects which member of the box receives the node.
Prefab::Node Mark(const char* name, Engine::Ref<Engine::GameObject> X::*field) {
  using namespace Prefab;
  return std::move(Node(name).At(0, -70).Add(Sprite().Size(60, 30).Depth(5)).Bind(field));
}

using LimitedTaskParts::RowButton;

// Index 0 lands at x = -100 and index 1 at x = 100. The index must keep the meaning that ShowView
// gives it: 0 is the daily list, anything else the weekly one.
Prefab::Node Tab(int32_t index) {
  using namespace Prefab;
  return std::move(Node("tab" + std::to_string(index))
                       .At(-100 + 200 * static_cast<float>(index), 0)
                       .Add(Sprite().Size(180, 60))
                       .Add(BoxCollider({180, 60, 0}))
                       .Add(Button())
                       .Add(Script<SelectBtn>([index](SelectBtn& b) { b.index = index; }), &SelectGroup::selects));
}

}  // namespace

// ---- The panel.

bool EverydayTaskPanel::SortTask(EverydayTaskVo& a, EverydayTaskVo& b) {
  VEYRUN_HOTFIX(&EverydayTaskPanel::SortTask, a, b);
  // Finished but unclaimed tasks come first (0), then unfinished ones (1), then claimed ones (2),
  // with ties broken by task id. Claimed is tested first because a claimed task normally also
  // passes Finished and would otherwise rise to the top. Claimed task 5, finished task 7 and
  // unfinished task 3 are ordered 7, 3, 5.
  auto rank = [](EverydayTaskVo& t) { return t.hadGetReward ? 2 : Finished(t) ? 0 : 1; };
  const int ra = rank(a);
  const int rb = rank(b);
  if (ra != rb) return ra < rb;
  return a.taskId < b.taskId;
}

Prefab::Node EverydayTaskPanel::Describe() {
  VEYRUN_HOTFIX(&EverydayTaskPanel::Describe);
  using namespace Prefab;
  Node boxes = Node("boxes").At(0, 380);
  std::vector<Node> slots;
  // Boxes are bound in index order, and ShowBox pairs slot i with points record i, so this order
  // decides which record a box shows. Positions step by 120: index 0 is at -240, index 1 at -120.
  for (int i = 0; i < kBoxes; ++i) {
    const std::string name = "box" + std::to_string(i);
    slots.push_back(X::Describe(name, -240.0f + 120.0f * static_cast<float>(i)));
    boxes.BindAt(name, &P::box);
  }
  boxes.Children(std::move(slots));
  // "scrollView" is bound by name, so the name here and the one passed to EndlessListNode below
  // must stay the same.
  return Node("EverydayTaskPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "EverydayTaskPanel";
        panel.intPanelId = PANEL_ID::EverydayTaskPanel;
      }))
      .BindAt("scrollView", &P::scrollView)
      .Children({
          Node("BtnClose")
              .At(300, 580)
              .Add(Widget().Size(80, 80))
              .Add(BoxCollider({80, 80, 0}))
              .Add(Button())
              .Bind(&BasePanel::btnCloseBgs),
          Node("selectGroup").At(0, 520).Add(Script<SelectGroup>(), &P::selectGroup).Children({Tab(0), Tab(1)}),
          Node("ptDaily").At(-20, 540).Add(Sprite().Size(20, 20).Depth(5)).Bind(&P::ptDaily),
          Node("ptWeekly").At(180, 540).Add(Sprite().Size(20, 20).Depth(5)).Bind(&P::ptWeekly),
          Node("imgProgress").At(0, 460).Add(Sprite().Size(600, 20).Depth(2), &P::imgProgress),
          Node("txtProgress").At(-330, 460).Add(Label().Size(80, 30).FontSize(24).Depth(3), &P::txtProgress),
          std::move(boxes),
          Node("topPoint").At(0, 450).Bind(&P::topPoint),
          Node("btmPoint").At(0, -450).Bind(&P::btmPoint),
          EndlessListNode("scrollView", 700, 700),
          Node("btnChengJiuZongLan")
              .At(-280, 580)
              .Add(Sprite().Size(100, 60).Depth(3))
              .Add(BoxCollider({100, 60, 0}))
              .Add(Button())
              .Bind(&P::btnChengJiuZongLan)
              .Children({Node("ptChengJiu").At(40, 20).Add(Sprite().Size(20, 20).Depth(5)).Bind(&P::ptChengJiu)}),
      });
}

void EverydayTaskPanel::Start() {
  VEYRUN_HOTFIX(&EverydayTaskPanel::Start, this);
  BasePanel::Start();
  // The callbacks hold a tracked reference instead of `this`, so a click or tab change that
  // arrives after the panel is gone does nothing.
  Engine::Ref<P> self(this);
  if (SelectGroup* group = selectGroup.Get())
    group->callBack = [self](int32_t index) {
      if (P* p = self.Get()) p->OnSelect(index);
    };
  BindClick(btnChengJiuZongLan.Get(), [self](Engine::GameObject* clicked) {
    if (P* p = self.Get()) p->BtnClick(clicked);
  });
  // The list is fitted between its two anchors before OnSelect fills it with rows.
  ListFit::BetweenAnchors(scrollView.Get(), topPoint.Get(), btmPoint.Get());
  Listen(true);
  if (SelectGroup* group = selectGroup.Get()) group->SetIndex(nowSelectIndex);
  // Called directly, so the first fill happens even without a select group or if SetIndex doesn't
  // run the callback. A second run only rebuilds the same list.
  OnSelect(nowSelectIndex);
  ShowBox();
  OnChengJiu();
  EventCenter::instance().CallEvent(GameEventTypeDefine::OnHomecityHide, Payload(true));
}

void EverydayTaskPanel::OnDestroy() {
  VEYRUN_HOTFIX(&EverydayTaskPanel::OnDestroy, this);
  // `listening_` doubles as the sign that Start ran, so the "shown again" event goes out only if
  // the hide event was sent. It has to be read before Listen(false), which clears it.
  if (listening_) EventCenter::instance().CallEvent(GameEventTypeDefine::OnHomecityHide, Payload(false));
  Listen(false);
  BasePanel::OnDestroy();
}

void EverydayTaskPanel::Listen(bool on) {
  VEYRUN_HOTFIX(&EverydayTaskPanel::Listen, this, on);
  // A repeated call with the same value does nothing, so no listener is registered twice.
  if (on == listening_) return;
  listening_ = on;
  EventCenter& events = EventCenter::instance();
  // These are built anew on each call, so the object made for removal is not the one that was
  // added; removal depends on the two matching by target and method.
  const auto show = CallBackFunctionWithObject::Make(this, &P::ShowView);
  const auto boxes = CallBackFunctionWithObject::Make(this, &P::ShowBox);
  const auto chengJiu = CallBackFunctionWithObject::Make(this, &P::OnChengJiu);
  if (on) {
    events.AddListener(Opcodes::RESPONSE_EVERYDAYTASK, show);
    events.AddListener(Opcodes::RESPONSE_EVERYDAYTASK, boxes);
    events.AddListener(Opcodes::RESPONSE_CHENGJIU, chengJiu);
  } else {
    events.RemoveListener(Opcodes::RESPONSE_EVERYDAYTASK, show);
    events.RemoveListener(Opcodes::RESPONSE_EVERYDAYTASK, boxes);
    events.RemoveListener(Opcodes::RESPONSE_CHENGJIU, chengJiu);
  }
}

void EverydayTaskPanel::OnSelect(int32_t index) {
  VEYRUN_HOTFIX(&EverydayTaskPanel::OnSelect, this, index);
  nowSelectIndex = index;
  // Set only for the duration of this call. A tab change therefore starts at the top, while a
  // refresh from a server response keeps the player's scroll position.
  setTop = true;
  ShowView();
  setTop = false;
}

void EverydayTaskPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&EverydayTaskPanel::ShowView, this, unused);
  EverydayTaskModel* model = Model();
  if (!model) return;
  // A reference, so the sort below reorders the model's own list and not a copy.
  std::vector<EverydayTaskModel::Task>& tasks = nowSelectIndex == 0 ? model->dailyTask : model->weeklyTask;
  // Null entries sort to the end. Two nulls compare as false both ways, which keeps the ordering
  // valid for the sort.
  std::stable_sort(tasks.begin(), tasks.end(),
                   [](const auto& a, const auto& b) { return a && b ? SortTask(*a, *b) : static_cast<bool>(a); });
  if (EndlessScrollView* list = scrollView.Get()) {
    // The scroll offset must be read before Remove clears the rows; it is put back once the new
    // rows are in.
    const Ui::Panel* clip = list->panel.Get();
    const Engine::Vector2 offset = clip ? clip->clipOffset() : Engine::Vector2{};
    list->Remove();
    for (const auto& task : tasks) {
      // Tasks that are not open are skipped silently, whereas an open task without a table row is
      // logged, since that points to a data mismatch.
      if (!task || !task->open) continue;
      if (!task->staticEverydayTaskVo()) {
        Debug::LogError("EverydayTaskPanel: task " + std::to_string(task->taskId) +
                        " has no row in Config/DayWeekTask; it is not listed");
        continue;
      }
      // The payload carries the shared pointer itself. EverydayTaskBar::Create asks for exactly
      // that type, so changing what is passed here leaves the rows without a task.
      list->AddChild(nowSelectIndex == 0 ? kDailyBar : kWeeklyBar, Payload::Of(task));
    }
    if (setTop)
      list->MoveToIndex(0);
    else
      list->MoveToOffset(offset);
  }
  // The points bar: the last points record holds the points and the top threshold.
  int32_t points = 0;
  // Stays 0 if there is no points record or its table row is missing; the bar then shows empty
  // instead of dividing by zero. With 60 points and a top of 100 the fill is 0.6.
  int32_t top = 0;
  if (!model->jifenTask.empty() && model->jifenTask.back()) {
    EverydayTaskVo& last = *model->jifenTask.back();
    points = last.complateTimes;
    if (const StaticEverydayTaskVo* row = last.staticEverydayTaskVo()) top = row->param2;
  }
  if (Ui::Sprite* bar = imgProgress.Get())
    bar->fillAmount = top > 0 ? static_cast<float>(points) / static_cast<float>(top) : 0.0f;
  SetText(txtProgress, std::to_string(points));
  // Done here so that the tab dots follow each list refresh, including the one after a claim.
  UpdateRedpoint();
}

void EverydayTaskPanel::UpdateRedpoint() {
  VEYRUN_HOTFIX(&EverydayTaskPanel::UpdateRedpoint, this);
  EverydayTaskModel* model = Model();
  // Both lists are checked whichever tab is selected, so the dot on the other tab stays current. A
  // task counts only if it is open, finished and not yet claimed; without a model both dots are
  // hidden.
  auto waiting = [](std::vector<EverydayTaskModel::Task>& tasks) {
    return std::any_of(tasks.begin(), tasks.end(),
                       [](const auto& t) { return t && t->open && !t->hadGetReward && Finished(*t); });
  };
  ShowObject(ptDaily, model && waiting(model->dailyTask));
  ShowObject(ptWeekly, model && waiting(model->weeklyTask));
}

void EverydayTaskPanel::ShowBox(const Payload& unused) {
  VEYRUN_HOTFIX(&EverydayTaskPanel::ShowBox, this, unused);
  EverydayTaskModel* model = Model();
  if (!model) return;
  // Stops at the shorter of the two lists: surplus records have no box, and surplus boxes keep
  // what they showed before.
  for (size_t i = 0; i < box.size() && i < model->jifenTask.size(); ++i)
    if (EverydayTaskBox* slot = box[i].Get()) slot->Create(model->jifenTask[i]);
}

void EverydayTaskPanel::OnChengJiu(const Payload& unused) {
  VEYRUN_HOTFIX(&EverydayTaskPanel::OnChengJiu, this, unused);
  // The state comes from the red-point manager's flag and not from the event's payload, which is
  // why Start can call this with no response at hand.
  ShowObject(ptChengJiu, RedPointManager::Instance().Value(RedPointManager::Flag::blChengJiu));
}

void EverydayTaskPanel::BtnClick(Engine::GameObject* button) {
  VEYRUN_HOTFIX(&EverydayTaskPanel::BtnClick, this, button);
  // The null test matters: an unbound button reference is also null and would otherwise match a
  // null argument.
  if (button && button == btnChengJiuZongLan.Get())
    if (UIManager* ui = UIManager::Instance()) ui->CreateAsync(PANEL_ID::ChengJiuZongLanPanel);
}

// ---- A task row.

Prefab::Node EverydayTaskBar::Describe(const char* name) {
  VEYRUN_HOTFIX(&EverydayTaskBar::Describe, name);
  using namespace Prefab;
  return Node(name)
      .Add(Widget().Size(700, 150), &EndlessScrollBar::widget)
      .Add(Script<B>())
      .BindAt("dropItem", &B::dropItem)
      .Children({
          Node("bg").Add(Sprite().Size(700, 140).Depth(2)),
          DropItem::Describe("dropItem").At(-270, 0),
          Node("txtDesc").At(-60, 40).Add(Label().Size(300, 30).FontSize(22).Depth(3), &B::txtDesc),
          Node("txtJiFen").At(-60, 0).Add(Label().Size(200, 30).FontSize(20).Depth(3), &B::txtJiFen),
          Node("txtTime").At(-60, -40).Add(Label().Size(120, 30).FontSize(20).Depth(3), &B::txtTime),
          Node("imgProgress").At(-60, -60).Add(Sprite().Size(300, 12).Depth(3), &B::imgProgress),
          RowButton("btnGo", &B::btnGo),
          RowButton("btnShare", &B::btnShare),
          RowButton("btnLingQu", &B::btnLingQu),
          Node("objYiLingQu").At(250, 0).Add(Sprite().Size(120, 60).Depth(3)).Bind(&B::objYiLingQu),
      });
}

void EverydayTaskBar::Start() {
  VEYRUN_HOTFIX(&EverydayTaskBar::Start, this);
  EndlessScrollBar::Start();
  Engine::Ref<B> self(this);
  // All three buttons lead to one handler, which tells them apart by comparing the clicked object
  // with the bound references.
  for (Engine::GameObject* button : {btnGo.Get(), btnLingQu.Get(), btnShare.Get()})
    BindClick(button, [self](Engine::GameObject* clicked) {
      if (B* bar = self.Get()) bar->BtnClick(clicked);
    });
}

void EverydayTaskBar::Create(const Payload& task) {
  VEYRUN_HOTFIX(&EverydayTaskBar::Create, this, task);
  EndlessScrollBar::Create(task);
  // `As` gives null when the payload holds another type. The task is then cleared, and Show leaves
  // the row without buttons instead of keeping the previous task's.
  const auto* held = task.As<std::shared_ptr<EverydayTaskVo>>();
  taskVo = held ? *held : nullptr;
  Show();
}

void EverydayTaskBar::Show() {
  VEYRUN_HOTFIX(&EverydayTaskBar::Show, this);
  // Everything is hidden first, so nothing from an earlier state lingers; after that at most one
  // of the four is shown. Without a table row the method stops there, and the texts keep their old
  // content.
  for (auto* button : {&btnGo, &btnShare, &btnLingQu, &objYiLingQu}) ShowObject(*button, false);
  const StaticEverydayTaskVo* row = taskVo ? taskVo->staticEverydayTaskVo() : nullptr;
  if (!row) return;
  // Only the first reward is displayed; an empty reward list passes null to the item.
  if (DropItem* cell = dropItem.Get()) cell->Create(row->reward.empty() ? nullptr : &row->reward.front());
  SetText(txtDesc, row->desc);
  SetText(txtJiFen, std::to_string(row->jifen) + "活跃度");
  SetText(txtTime, std::to_string(taskVo->complateTimes) + "/" + std::to_string(row->param2));
  if (Ui::Sprite* bar = imgProgress.Get())
    bar->fillAmount = row->param2 > 0 ? static_cast<float>(taskVo->complateTimes) / static_cast<float>(row->param2) : 0;
  // Claimed is tested before the count, because a claimed task has normally reached its count and
  // would offer the claim button again. For a task needing 3, a count of 2 shows the go or share
  // button and a count of 3 shows the claim button.
  if (taskVo->hadGetReward)
    ShowObject(objYiLingQu, true);
  else if (taskVo->complateTimes < row->param2)
    ShowObject(row->activeType == StaticEverydayTaskVo::kShareTask ? btnShare : btnGo, true);
  else
    ShowObject(btnLingQu, true);
}

void EverydayTaskBar::BtnClick(Engine::GameObject* button) {
  VEYRUN_HOTFIX(&EverydayTaskBar::BtnClick, this, button);
  EndlessScrollBar::BtnClick(button);
  const StaticEverydayTaskVo* row = taskVo ? taskVo->staticEverydayTaskVo() : nullptr;
  // Rejecting a null button here keeps it from matching a button reference that is itself null in
  // the comparisons below.
  if (!button || !row) return;
  if (button == btnGo.Get()) {
    JumpTool::Jump(row->activeType, 0);
  } else if (button == btnLingQu.Get()) {
    Claim(taskVo->taskId);
  } else if (button == btnShare.Get()) {
    if (UIManager* ui = UIManager::Instance()) ui->CreateAsync(PANEL_ID::SharePanel);
  }
}

// ---- A points box.

Prefab::Node EverydayTaskBox::Describe(const std::string& name, float x) {
  VEYRUN_HOTFIX(&EverydayTaskBox::Describe, name, x);
  using namespace Prefab;
  return Node(name)
      .At(x, 0)
      .Add(Widget().Size(110, 140))
      .Add(BoxCollider({110, 140, 0}))
      .Add(Script<X>())
      .BindAt("dropItem", &X::dropItem)
      .Children({
          DropItem::Describe("dropItem"),
          Mark("objWeiLingQu", &X::objWeiLingQu),
          Mark("objKeLingQu", &X::objKeLingQu),
          Mark("objYiLingQu", &X::objYiLingQu),
      });
}

void EverydayTaskBox::Start() {
  VEYRUN_HOTFIX(&EverydayTaskBox::Start, this);
  // The whole box is the click target, so its own object is wired instead of a child button; this
  // is what the collider in Describe is for.
  LimitedTaskParts::WireButtons(this, {gameObject()});
}

// Called again for each task response, so it must cope with a box that is already filled. A null
// record is allowed and handled in ShowView.
void EverydayTaskBox::Create(std::shared_ptr<EverydayTaskVo> vo) {
  VEYRUN_HOTFIX(&EverydayTaskBox::Create, this, vo);
  everyDayTaskVo = std::move(vo);
  ShowView();
}

void EverydayTaskBox::ShowView() {
  VEYRUN_HOTFIX(&EverydayTaskBox::ShowView, this);
  const StaticEverydayTaskVo* row = everyDayTaskVo ? everyDayTaskVo->staticEverydayTaskVo() : nullptr;
  DropItem* cell = dropItem.Get();
  if (!row) {
    // With no table row the marks get fixed flags, in the places where the normal path passes
    // "claimed" and "threshold reached", and the item is hidden.
    LimitedTaskParts::ShowMarks(objWeiLingQu, objKeLingQu, objYiLingQu, true, false);
    if (cell) cell->gameObject()->SetActive(false);
    return;
  }
  if (cell) {
    // Needed because an earlier call without a table row may have switched the item off.
    cell->gameObject()->SetActive(true);
    cell->Create(row->reward.empty() ? nullptr : &row->reward.front());
  }
  LimitedTaskParts::ShowMarks(objWeiLingQu, objKeLingQu, objYiLingQu, everyDayTaskVo->hadGetReward,
                              everyDayTaskVo->complateTimes >= row->param2);
}

void EverydayTaskBox::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&EverydayTaskBox::BtnClick, this, clicked);
  const StaticEverydayTaskVo* row = everyDayTaskVo ? everyDayTaskVo->staticEverydayTaskVo() : nullptr;
  if (!row) return;
  // Claimed is tested first so that a box already taken shows a message instead of sending another
  // request. Below the threshold the click is passed on to the reward item as if it had been
  // clicked itself; only a reached, unclaimed box sends a claim.
  if (everyDayTaskVo->hadGetReward) {
    Tip("已领取。");
  } else if (everyDayTaskVo->complateTimes < row->param2) {
    if (DropItem* cell = dropItem.Get()) cell->BtnClick(cell->gameObject());
  } else {
    Claim(everyDayTaskVo->taskId);
  }
}

}  // namespace Veyrun
