/*
 * Shows the limited forging tasks as a scrolling list under a strip of points boxes and lets the
 * player claim their rewards. The list and the boxes are drawn from XianShiDaZaoPanel::nowModel,
 * so the forging screen has to publish its model before this panel can show anything. A click on a
 * row or a box sends the claim with the task's id, and RESPONSE_XIANSHICLP redraws both views from
 * the model. A claim that yields several drops also opens the forging result screen, through the
 * general success response.
 */
#include "features/collections/forging/limited/XianShiDaZaoTaskPanel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/DataPool.h"
#include "core/DropVo.h"
#include "core/ResponseSuccessData.h"
#include "core/defines/Opcodes.h"
#include "core/packets/EconomyPackets.h"
#include "features/collections/forging/limited/XianShiDaZaoPanel.h"
#include "features/collections/forging/limited/XianShiDaZaoResultPanels.h"
#include "features/collections/forging/limited/XianShiDaZaoShared.h"
#include "features/common/LimitedTaskParts.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/events/XianShiDaZaoModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "tables/collections/ExhibitTables.h"
#include "tables/economy/RecruitTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/list/EndlessList.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/list/ListFit.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using P = XianShiDaZaoTaskPanel;
using B = XianShiDaZaoTaskBar;
using X = XianShiDaZaoTaskBox;
using Row = StaticXianShiDaZaoTaskVo;
using Task = XianShiDaZaoModel::Task;

// The path "groupItems/dropItem" names the two nodes built just above, so renaming either one
// means changing the string as well.
Prefab::Node BoxNode() {
  using namespace Prefab;
  std::vector<Node> children;
  children.push_back(Node("groupItems").Bind(&X::groupItems).Children({DropItem::Describe("dropItem")}));
  children.push_back(Node("txtTZName").At(0, 60).Add(Label().Size(140, 24).Depth(5), &X::txtTZName));
  return LimitedTaskParts::BoxNode<P, X>(std::move(Node("box").Repeat(P::kBoxes)), 140, "groupItems/dropItem",
                                         std::move(children), -60);
}

}  // namespace

// ShowList sorts before it drops tasks without a row, so the getter can hand the sorter a null
// row.
void XianShiDaZaoTaskPanel::SortTasks(XianShiDaZaoModel& model) {
  VEYRUN_HOTFIX(&XianShiDaZaoTaskPanel::SortTasks, model);
  LimitedTaskParts::SortTasks(model.dailyTask,
                              [](XianShiDaZaoTaskVo& task) { return task.staticXianShiDaZaoTaskVo(); });
}

Prefab::Node XianShiDaZaoTaskPanel::Describe() {
  VEYRUN_HOTFIX(&XianShiDaZaoTaskPanel::Describe);
  using namespace Prefab;
  std::vector<Node> children;
  children.push_back(LimitedTaskParts::CloseNode());
  children.push_back(Node("txtCountDown").At(0, 330).Add(Label().Size(200, 30).Depth(3), &P::txtCountDown));
  for (Node& node : LimitedTaskParts::PointsNodes<P>()) children.push_back(std::move(node));
  children.push_back(Node("boxes").At(-240, 300).Children({BoxNode()}));
  // The two empty nodes mark the band for the list, from 170 down to -330, and Start fits the
  // scroll view between them. Moving an anchor therefore moves the edge of the list.
  children.push_back(Node("topPoint").At(0, 170).Bind(&P::topPoint));
  children.push_back(Node("bottomPoint").At(0, -330).Bind(&P::bottomPoint));
  children.push_back(EndlessListNode("scrollView", 700, 420));
  return std::move(Node("XianShiDaZaoTaskPanel")
                       .Add(Panel(0))
                       .Add(Script<P>([](P& panel) {
                         panel.panelIdString = "XianShiDaZaoTaskPanel";
                         panel.intPanelId = PANEL_ID::XianShiDaZaoTaskPanel;
                       }))
                       .BindAt("scrollView", &P::scrollView)
                       .Children(std::move(children)));
}

// The list is fitted before it is first filled. Both views are then drawn directly, because the
// model may already be complete and no further event need arrive after opening.
void XianShiDaZaoTaskPanel::Start() {
  VEYRUN_HOTFIX(&XianShiDaZaoTaskPanel::Start, this);
  BasePanel::Start();
  ListFit::BetweenAnchors(scrollView.Get(), topPoint.Get(), bottomPoint.Get());
  Listen(true);
  ShowList();
  ShowBoxes();
}

// The countdown reads its model from ModelSet, not from nowModel, so it runs even when the forging
// screen has published nothing. Without a model the end time is 0.
void XianShiDaZaoTaskPanel::Update() {
  VEYRUN_HOTFIX(&XianShiDaZaoTaskPanel::Update, this);
  const XianShiDaZaoModel* model = ModelOf(&ModelSet::xianShiDaZaoModel);
  LimitedForging::SetText(txtCountDown, AITool::GetCountDownString5(model ? model->endTime : 0));
}

void XianShiDaZaoTaskPanel::OnDestroy() {
  VEYRUN_HOTFIX(&XianShiDaZaoTaskPanel::OnDestroy, this);
  Listen(false);
  BasePanel::OnDestroy();
}

// The flag makes a repeated call with the same value do nothing, so a listener is not registered
// twice. Adding and removing walk the same table, which keeps them paired; the callbacks hold this
// panel, so OnDestroy has to take them out.
void XianShiDaZaoTaskPanel::Listen(bool on) {
  VEYRUN_HOTFIX(&XianShiDaZaoTaskPanel::Listen, this, on);
  if (on == listening_) return;
  listening_ = on;
  EventCenter& events = EventCenter::instance();
  const std::pair<int32_t, CallBackFunctionWithObject> rows[] = {
      {Opcodes::RESPONSE_XIANSHICLP, CallBackFunctionWithObject::Make(this, &P::ShowList)},
      {Opcodes::RESPONSE_XIANSHICLP, CallBackFunctionWithObject::Make(this, &P::ShowBoxes)},
      {Opcodes::RESPONSE_SUCCESS_PACKAGE, CallBackFunctionWithObject::Make(this, &P::OnSuccess)},
  };
  for (const auto& [code, listener] : rows) {
    if (on)
      events.AddListener(code, listener);
    else
      events.RemoveListener(code, listener);
  }
}

void XianShiDaZaoTaskPanel::ShowList(const Payload& unused) {
  VEYRUN_HOTFIX(&XianShiDaZaoTaskPanel::ShowList, this, unused);
  XianShiDaZaoModel* model = XianShiDaZaoPanel::nowModel.Get();
  if (!model) {
    Debug::LogError("XianShiDaZaoTaskPanel: the forging screen has not published its event; the tasks stay empty");
    return;
  }
  // Sorting comes first because Refill takes the tasks from dailyTask as they stand.
  SortTasks(*model);
  // A task without its row is left out here; the other event's list shows it blank.
  LimitedTaskParts::Refill(scrollView.Get(), B::kPrefabPath, model->dailyTask, setTop, [](XianShiDaZaoTaskVo& task) {
    if (task.staticXianShiDaZaoTaskVo()) return true;
    Debug::LogError("XianShiDaZaoTaskPanel: task " + std::to_string(task.taskId) +
                    " has no row in Config/XianShiDaZaoTask; not listed");
    return false;
  });
  // The last points task supplies the progress for the whole bar, measured against kFullPoints.
  // With no points task the bar keeps what it showed before.
  const Task points = model->jifenTask.empty() ? nullptr : model->jifenTask.back();
  if (!points) return;
  LimitedTaskParts::ShowPoints(imgProgress, txtProgress, points->complateTimes, kFullPoints);
}

// Boxes and points tasks are paired by index up to the shorter list: with five boxes and three
// tasks, boxes 3 and 4 are left untouched. A missing model is passed over quietly, since ShowList
// logs it.
void XianShiDaZaoTaskPanel::ShowBoxes(const Payload& unused) {
  VEYRUN_HOTFIX(&XianShiDaZaoTaskPanel::ShowBoxes, this, unused);
  const XianShiDaZaoModel* model = XianShiDaZaoPanel::nowModel.Get();
  if (!model) return;
  for (size_t k = 0; k < box.size() && k < model->jifenTask.size(); ++k)
    if (XianShiDaZaoTaskBox* b = box[k].Get()) b->Create(model->jifenTask[k]);
}

// The success response is shared by many requests, so the success type, request id and operate
// code must all match a task claim before the drops are read.
void XianShiDaZaoTaskPanel::OnSuccess(const Payload& unused) {
  VEYRUN_HOTFIX(&XianShiDaZaoTaskPanel::OnSuccess, this, unused);
  const DataPool* pool = DataPool::instance;
  const ResponseSuccessData* tip = pool ? pool->tipData.get() : nullptr;
  if (!tip || tip->successType != 1 || tip->requestId != Opcodes::RESPONSE_XIANSHICLP ||
      tip->param1 != XianShiDaZaoPacket::OPERATE_LINGQU_TASK)
    return;
  const std::vector<DropVo> drops = DropVo::GetList(tip->param2);
  // One drop or none opens no result screen; two or more do.
  if (drops.size() <= 1) return;
  const StaticXianShiDaZaoVo* period = LimitedForging::Period();
  // A missing set is logged but does not stop the screen: the drops are still shown, with a null
  // set passed to Create.
  auto set = period ? LimitedForging::SetRow(period->itemId) : nullptr;
  if (!set)
    Debug::LogError("XianShiDaZaoTaskPanel: the period's featured set has no row; the won set is shown without it");
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  // The screen is created asynchronously, so the callback takes copies of the drops and the set,
  // which outlive this call. It does not capture the panel, which may be closed by then.
  ui->CreateAsync(PANEL_ID::XianShiDaZaoTaskRewardPanel, [drops, set](Engine::GameObject* go) {
    auto* result = go ? go->GetComponent<XianShiDaZaoResultPanel>() : nullptr;
    if (result)
      result->Create(drops, set);
    else
      Debug::LogError("XianShiDaZaoTaskPanel: screen 449 did not open as the won set");
  });
}

// ---- A task row.

Prefab::Node XianShiDaZaoTaskBar::Describe() {
  VEYRUN_HOTFIX(&XianShiDaZaoTaskBar::Describe);
  using namespace Prefab;
  return LimitedTaskParts::BarNode<B>("XianShiDaZaoTaskBar");
}

void XianShiDaZaoTaskBar::Start() {
  VEYRUN_HOTFIX(&XianShiDaZaoTaskBar::Start, this);
  EndlessScrollBar::Start();
  LimitedTaskParts::WireBar(this);
}

void XianShiDaZaoTaskBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&XianShiDaZaoTaskBar::Create, this, data);
  EndlessScrollBar::Create(data);
  LimitedTaskParts::CreateBar(
      *this, data, taskVo, [](XianShiDaZaoTaskVo& task) { return task.staticXianShiDaZaoTaskVo(); },
      "XianShiDaZaoTaskBar", "Config/XianShiDaZaoTask");
}

// Without a task the row is null, and that is passed on to ClickBar. The claim itself is handed
// over as a callback, so ClickBar decides whether this click sends it.
void XianShiDaZaoTaskBar::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&XianShiDaZaoTaskBar::BtnClick, this, clicked);
  EndlessScrollBar::BtnClick(clicked);
  const Row* row = taskVo ? taskVo->staticXianShiDaZaoTaskVo() : nullptr;
  LimitedTaskParts::ClickBar(*this, clicked, row, [this] {
    LimitedForging::Send(XianShiDaZaoPacket::OPERATE_LINGQU_TASK, taskVo->taskId);
  });
}

// ---- A points box.

void XianShiDaZaoTaskBox::Start() {
  // The box's own object is the button, so a click anywhere on it arrives in BtnClick.
  VEYRUN_HOTFIX(&XianShiDaZaoTaskBox::Start, this);
  LimitedTaskParts::WireButtons(this, {gameObject()});
}

// A null task puts the box in the claimed state with its reward hidden, which agrees with
// BtnClick, where a box without a task answers like a claimed one.
void XianShiDaZaoTaskBox::Create(std::shared_ptr<XianShiDaZaoTaskVo> vo) {
  VEYRUN_HOTFIX(&XianShiDaZaoTaskBox::Create, this, vo);
  everyDayTaskVo = std::move(vo);
  if (!everyDayTaskVo) {
    LimitedTaskParts::ShowMarks(objWeiLingQu, objKeLingQu, objYiLingQu, true, false);
    ShowObject(groupItems, false);
    return;
  }
  const Row* row = everyDayTaskVo->staticXianShiDaZaoTaskVo();
  ShowObject(groupItems, true);
  LimitedTaskParts::ShowReward(dropItem, row);
  // The name is found in steps: the first reward's item id gives the exhibit, and the exhibit's
  // set id gives the set. If a step fails the name stays empty, and writing it clears the text of
  // an earlier task.
  std::string setName;
  if (!row) {
    Debug::LogError("XianShiDaZaoTaskBox: points task " + std::to_string(everyDayTaskVo->taskId) +
                    " has no row in Config/XianShiDaZaoTask; the box shows no reward");
  } else if (!row->reward.empty()) {
    auto exhibit = LimitedForging::ExhibitRow(row->reward.front().itemId);
    auto set = exhibit ? LimitedForging::SetRow(exhibit->taozhuangId) : nullptr;
    if (set) setName = set->name;
  }
  LimitedForging::SetText(txtTZName, setName);
  const bool claimed = everyDayTaskVo->hadGetReward;
  AITool::SetImgGrey(groupItems.Get(), claimed);
  // The threshold counts as reached: with param2 at 60, 60 points open the box and 59 do not. A
  // task without its row is never reached.
  const bool reached = row && everyDayTaskVo->complateTimes >= row->param2;
  LimitedTaskParts::ShowMarks(objWeiLingQu, objKeLingQu, objYiLingQu, claimed, reached);
}

void XianShiDaZaoTaskBox::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&XianShiDaZaoTaskBox::BtnClick, this, clicked);
  // A claimed box answers as a box without a task: the claim is not sent twice.
  if (!everyDayTaskVo || everyDayTaskVo->hadGetReward) {
    LimitedForging::Tip(kClaimedTip);
    return;
  }
  // This repeats the test from Create, so only a box marked as reached sends a claim; a click
  // below the threshold does nothing.
  const Row* row = everyDayTaskVo->staticXianShiDaZaoTaskVo();
  if (row && everyDayTaskVo->complateTimes >= row->param2)
    LimitedForging::Send(XianShiDaZaoPacket::OPERATE_LINGQU_TASK, everyDayTaskVo->taskId);
}

}  // namespace Veyrun
