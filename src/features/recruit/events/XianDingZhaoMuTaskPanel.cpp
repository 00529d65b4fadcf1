/*
 * Shows the limited recruitment tasks as a sorted list, a points bar and a row of reward boxes,
 * and sends claims for them. ShowView is the one redraw path: it sorts the model's daily tasks,
 * refills the list, then sets the bar and boxes from the points tasks. Rows and boxes hold shared
 * pointers to the model's own task objects and claim through the same Send helper. A click changes
 * no task state here; the screen catches up when one of the two recruitment responses triggers
 * ShowView again.
 */
#include "features/recruit/events/XianDingZhaoMuTaskPanel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/GameMain.h"
#include "core/defines/Opcodes.h"
#include "core/packets/EconomyPackets.h"
#include "features/common/LimitedTaskParts.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/events/XianDingZhaoMuModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "tables/economy/RecruitTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/list/EndlessList.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using P = XianDingZhaoMuTaskPanel;
using B = XianDingZhaoMuTaskBar;
using X = XianDingZhaoMuTaskBox;
using Row = StaticXianDingZhaoMuTaskVo;

// Ordinary tasks and points boxes share this claim, told apart by the task id alone. The model is
// fetched at the click, so the packet carries the id of the event open at that moment; with no
// event or no entry object nothing is sent.
void Send(int32_t taskId) {
  const XianDingZhaoMuModel* model = XianDingZhaoMuPanelBase::nowModel.Get();
  GameMain* main = GameMain::instance.Get();
  if (!model || !main) return;
  XianDingZhaoMuPacket pkt(model->modelId);
  pkt.operate = XianDingZhaoMuPacket::OPERATE_LINGQU_TASK;
  pkt.id = taskId;
  main->Send(pkt);
}

Prefab::Node BoxNode(int i) {
  using namespace Prefab;
  // Boxes stand 160 apart and centred on 0: with four of them x is -240, -80, 80 and 240. Changing
  // the number of boxes means changing the start value too, or the row sits off centre.
  const float x = -240.0f + 160.0f * static_cast<float>(i);
  std::vector<Node> children;
  children.push_back(DropItem::Describe("dropItem"));
  return LimitedTaskParts::BoxNode<P, X>(std::move(Node("box" + std::to_string(i)).At(x, 300)), 120, "dropItem",
                                         std::move(children), -50);
}

}  // namespace

// Reorders the model's own dailyTask list in place, so other readers of that list see the new
// order as well.
void XianDingZhaoMuTaskPanel::SortTasks(XianDingZhaoMuModel& model) {
  VEYRUN_HOTFIX(&XianDingZhaoMuTaskPanel::SortTasks, model);
  LimitedTaskParts::SortTasks(model.dailyTask,
                              [](XianDingZhaoMuTaskVo& task) { return task.staticXianDingZhaoMuTaskVo(); });
}

Prefab::Node XianDingZhaoMuTaskPanel::Describe() {
  VEYRUN_HOTFIX(&XianDingZhaoMuTaskPanel::Describe);
  using namespace Prefab;
  std::vector<Node> boxes;
  for (int i = 0; i < kBoxes; ++i) boxes.push_back(BoxNode(i));
  std::vector<Node> children;
  children.push_back(LimitedTaskParts::CloseNode());
  for (Node& node : LimitedTaskParts::PointsNodes<P>()) children.push_back(std::move(node));
  children.push_back(Node("boxes").Children(std::move(boxes)));
  // This name has to match the BindAt below, which is how the script finds its list.
  children.push_back(EndlessListNode("scroller", 700, 420));
  return Node("XianDingZhaoMuTaskPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "XianDingZhaoMuTaskPanel";
        panel.intPanelId = PANEL_ID::XianDingZhaoMuTaskPanel;
      }))
      .BindAt("scroller", &P::scroller)
      .Children(std::move(children));
}

void XianDingZhaoMuTaskPanel::Start() {
  VEYRUN_HOTFIX(&XianDingZhaoMuTaskPanel::Start, this);
  BasePanel::Start();
  Listen(true);
  ShowView();
}

void XianDingZhaoMuTaskPanel::OnDestroy() {
  VEYRUN_HOTFIX(&XianDingZhaoMuTaskPanel::OnDestroy, this);
  Listen(false);
  BasePanel::OnDestroy();
}

void XianDingZhaoMuTaskPanel::Listen(bool on) {
  VEYRUN_HOTFIX(&XianDingZhaoMuTaskPanel::Listen, this, on);
  // Calls that change nothing return here, so a listener is never added twice and is removed only
  // if it was added.
  if (on == listening_) return;
  listening_ = on;
  EventCenter& events = EventCenter::instance();
  // Adding and removing each build the callback from the same object and method, so nothing has to
  // be stored between the two calls.
  const auto show = CallBackFunctionWithObject::Make(this, &P::ShowView);
  for (int32_t code : {Opcodes::RESPONSE_XIANDINGZHAOMU, Opcodes::RESPONSE_XIANDINGZHAOMU2}) {
    if (on)
      events.AddListener(code, show);
    else
      events.RemoveListener(code, show);
  }
}

// Runs on opening and again on each response. Without a model it returns before touching anything,
// so what was drawn before stays on screen.
void XianDingZhaoMuTaskPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&XianDingZhaoMuTaskPanel::ShowView, this, unused);
  XianDingZhaoMuModel* model = nowModel.Get();
  if (!model) {
    Debug::LogError("XianDingZhaoMuTaskPanel: no limited recruitment event is open; the tasks stay empty");
    return;
  }
  // Sorting has to come before Refill, which is handed the same list and would otherwise show the
  // rows in their old order.
  SortTasks(*model);
  LimitedTaskParts::Refill(scroller.Get(), B::kPrefabPath, model->dailyTask, setTop,
                           [](XianDingZhaoMuTaskVo&) { return true; });
  // The points bar: 100 points fill it.
  const XianDingZhaoMuModel::Task points = model->jifenTask.empty() ? nullptr : model->jifenTask.back();
  if (points) {
    // The last points task speaks for the whole event: its complateTimes of 60, for example, is
    // shown against kFullPoints, 60 of 100. The bar relies on that last entry carrying the event's
    // points.
    LimitedTaskParts::ShowPoints(imgProgress, txtProgress, points->complateTimes, kFullPoints);
  } else if (!warnedNoPoints_) {
    // ShowView runs on every response, so the flag keeps this message to one per panel; it is not
    // reset.
    warnedNoPoints_ = true;
    Debug::LogError("XianDingZhaoMuTaskPanel: the event has no points task; the points bar stays empty");
  }
  // Boxes and points tasks are paired by position, up to the shorter of the two. With four boxes
  // and three tasks the fourth box is not configured, keeps a null task and answers clicks as
  // claimed.
  for (size_t i = 0; i < box.size() && i < model->jifenTask.size(); ++i)
    if (XianDingZhaoMuTaskBox* b = box[i].Get()) b->Create(model->jifenTask[i]);
}

// ---- A task row.

Prefab::Node XianDingZhaoMuTaskBar::Describe() {
  VEYRUN_HOTFIX(&XianDingZhaoMuTaskBar::Describe);
  using namespace Prefab;
  return LimitedTaskParts::BarNode<B>("XianDingZhaoMuTaskBar");
}

void XianDingZhaoMuTaskBar::Start() {
  VEYRUN_HOTFIX(&XianDingZhaoMuTaskBar::Start, this);
  EndlessScrollBar::Start();
  LimitedTaskParts::WireBar(this);
}

void XianDingZhaoMuTaskBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&XianDingZhaoMuTaskBar::Create, this, data);
  EndlessScrollBar::Create(data);
  LimitedTaskParts::CreateBar(
      *this, data, task, [](XianDingZhaoMuTaskVo& vo) { return vo.staticXianDingZhaoMuTaskVo(); },
      "XianDingZhaoMuTaskBar", "the event's task table");
}

// The lambda reads `task` without a test, so ClickBar may run it only when the row passed in is
// not null; a null task gives a null row here.
void XianDingZhaoMuTaskBar::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&XianDingZhaoMuTaskBar::BtnClick, this, clicked);
  EndlessScrollBar::BtnClick(clicked);
  const Row* row = task ? task->staticXianDingZhaoMuTaskVo() : nullptr;
  LimitedTaskParts::ClickBar(*this, clicked, row, [this] { Send(task->taskId); });
}

// ---- A points box.

void XianDingZhaoMuTaskBox::Start() {
  VEYRUN_HOTFIX(&XianDingZhaoMuTaskBox::Start, this);
  // The box has no separate button: its own object takes the click.
  LimitedTaskParts::WireButtons(this, {gameObject()});
}

// Draws one box from its task. A null task is drawn as claimed with the reward hidden, matching
// the tip BtnClick gives for it. A task without a table row still shows its claimed mark, but can
// never count as reached.
void XianDingZhaoMuTaskBox::Create(std::shared_ptr<XianDingZhaoMuTaskVo> vo) {
  VEYRUN_HOTFIX(&XianDingZhaoMuTaskBox::Create, this, vo);
  task = std::move(vo);
  const Row* row = task ? task->staticXianDingZhaoMuTaskVo() : nullptr;
  if (!task) {
    LimitedTaskParts::ShowMarks(objWeiLingQu, objKeLingQu, objYiLingQu, true, false);
    if (DropItem* item = dropItem.Get()) item->gameObject()->SetActive(false);
    return;
  }
  LimitedTaskParts::ShowReward(dropItem, row);
  if (!row)
    Debug::LogError("XianDingZhaoMuTaskBox: points task " + std::to_string(task->taskId) +
                    " has no row in the event's task table; the box shows no reward");
  Engine::GameObject* reward = dropItem ? dropItem.Get()->gameObject() : nullptr;
  const bool claimed = task->hadGetReward;
  // The grey state is set on each draw, both ways, so it follows the task when the box is
  // configured again.
  AITool::SetImgGrey(reward, claimed);
  // The threshold itself counts: with param2 at 40, 39 points are not enough and 40 are. BtnClick
  // tests the same limit, so the mark and the click agree.
  const bool reached = row && task->complateTimes >= row->param2;
  LimitedTaskParts::ShowMarks(objWeiLingQu, objKeLingQu, objYiLingQu, claimed, reached);
}

// Answers by state: no task gives the claimed tip, a task without a row gives nothing, one below
// its threshold opens the reward's information, and one at or above it sends the claim.
void XianDingZhaoMuTaskBox::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&XianDingZhaoMuTaskBox::BtnClick, this, clicked);
  if (!task) {
    if (UIManager* ui = UIManager::Instance()) ui->CreateTipsPanel(kClaimedTip);
    return;
  }
  const Row* row = task->staticXianDingZhaoMuTaskVo();
  if (!row) return;
  if (task->complateTimes < row->param2) {
    // Below its threshold the box answers as its reward does: the item's information.
    if (DropItem* item = dropItem.Get()) item->BtnClick(item->gameObject());
    return;
  }
  Send(task->taskId);  // claimed or not: the server answers a repeat
}

}  // namespace Veyrun
