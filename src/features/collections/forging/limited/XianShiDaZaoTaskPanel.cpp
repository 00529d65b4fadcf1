#include "features/collections/forging/limited/XianShiDaZaoTaskPanel.h"

#include <algorithm>
#include <cmath>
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
#include "ui/common/rewards/DropItem.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using P = XianShiDaZaoTaskPanel;
using B = XianShiDaZaoTaskBar;
using X = XianShiDaZaoTaskBox;
using Row = StaticXianShiDaZaoTaskVo;
using Task = XianShiDaZaoModel::Task;

Prefab::Node BoxNode() {
  using namespace Prefab;
  return std::move(Node("box")
                       .Repeat(P::kBoxes)
                       .Add(Widget().Size(120, 140))
                       .Add(BoxCollider({120, 140, 0}))
                       .Add(Button())
                       .Add(Script<X>(), &P::box)
                       .BindAt("groupItems/dropItem", &X::dropItem)
                       .Children({
                           Node("groupItems").Bind(&X::groupItems).Children({DropItem::Describe("dropItem")}),
                           Node("txtTZName").At(0, 60).Add(Label().Size(140, 24).Depth(5), &X::txtTZName),
                           Node("objWeiLingQu").At(0, -60).Add(Sprite().Size(60, 20).Depth(5)).Bind(&X::objWeiLingQu),
                           Node("objKeLingQu").At(0, -60).Add(Sprite().Size(60, 20).Depth(5)).Inactive().Bind(&X::objKeLingQu),
                           Node("objYiLingQu").At(0, -60).Add(Sprite().Size(60, 20).Depth(5)).Inactive().Bind(&X::objYiLingQu),
                       }));
}

}  // namespace

void XianShiDaZaoTaskPanel::SortTasks(XianShiDaZaoModel& model) {
  VEYRUN_HOTFIX(&XianShiDaZaoTaskPanel::SortTasks, model);
  LimitedTaskParts::SortTasks(model.dailyTask,
                              [](XianShiDaZaoTaskVo& task) { return task.staticXianShiDaZaoTaskVo(); });
}

Prefab::Node XianShiDaZaoTaskPanel::Describe() {
  VEYRUN_HOTFIX(&XianShiDaZaoTaskPanel::Describe);
  using namespace Prefab;
  return std::move(Node("XianShiDaZaoTaskPanel")
                       .Add(Panel(0))
                       .Add(Script<P>([](P& panel) {
                         panel.panelIdString = "XianShiDaZaoTaskPanel";
                         panel.intPanelId = PANEL_ID::XianShiDaZaoTaskPanel;
                       }))
                       .BindAt("scrollView", &P::scrollView)
                       .Children({
                           Node("BtnClose")
                               .At(560, 320)
                               .Add(Widget().Size(80, 80))
                               .Add(BoxCollider({80, 80, 0}))
                               .Add(Button())
                               .Bind(&BasePanel::btnCloseBgs),
                           Node("txtCountDown").At(0, 330).Add(Label().Size(200, 30).Depth(3), &P::txtCountDown),
                           Node("imgProgress").At(0, 230).Add(Sprite().Size(640, 20).Depth(2).Fill(0), &P::imgProgress),
                           Node("txtProgress").At(-380, 230).Add(Label().Size(100, 30).FontSize(22).Depth(3), &P::txtProgress),
                           Node("boxes").At(-240, 300).Children({BoxNode()}),
                           Node("topPoint").At(0, 170).Bind(&P::topPoint),
                           Node("bottomPoint").At(0, -330).Bind(&P::bottomPoint),
                           EndlessListNode("scrollView", 700, 420),
                       }));
}

void XianShiDaZaoTaskPanel::Start() {
  VEYRUN_HOTFIX(&XianShiDaZaoTaskPanel::Start, this);
  BasePanel::Start();
  EndlessScrollView* list = scrollView.Get();
  Engine::Transform* top = topPoint.Get();
  Engine::Transform* bottom = bottomPoint.Get();
  if (list && top && bottom)
    if (Ui::Panel* clip = list->panel.Get()) {
      // The list fills the height between the two markers; the width stays.
      const auto yOf = [](Engine::Transform* t) {
        const Engine::Transform* parent = t->parent();
        return t->localPosition().y + (parent ? parent->localPosition().y : 0.0f);
      };
      const float height = yOf(top) - yOf(bottom);
      Ui::ClipRegion region = clip->baseClipRegion();
      region.height = std::fabs(height);
      clip->SetBaseClipRegion(region);
      Engine::Vector3 at = list->transform()->localPosition();
      at.y = height / 2 + bottom->localPosition().y;
      list->transform()->SetLocalPosition(at);
      list->Resize();
    }
  Listen(true);
  ShowList();
  ShowBoxes();
}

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
  SortTasks(*model);
  // A task without its row is left out here; the other event's list shows it blank.
  LimitedTaskParts::Refill(scrollView.Get(), B::kPrefabPath, model->dailyTask, setTop, [](XianShiDaZaoTaskVo& task) {
    if (task.staticXianShiDaZaoTaskVo()) return true;
    Debug::LogError("XianShiDaZaoTaskPanel: task " + std::to_string(task.taskId) +
                    " has no row in Config/XianShiDaZaoTask; not listed");
    return false;
  });
  const Task points = model->jifenTask.empty() ? nullptr : model->jifenTask.back();
  if (!points) return;
  LimitedTaskParts::ShowPoints(imgProgress, txtProgress, points->complateTimes, kFullPoints);
}

void XianShiDaZaoTaskPanel::ShowBoxes(const Payload& unused) {
  VEYRUN_HOTFIX(&XianShiDaZaoTaskPanel::ShowBoxes, this, unused);
  const XianShiDaZaoModel* model = XianShiDaZaoPanel::nowModel.Get();
  if (!model) return;
  for (size_t k = 0; k < box.size() && k < model->jifenTask.size(); ++k)
    if (XianShiDaZaoTaskBox* b = box[k].Get()) b->Create(model->jifenTask[k]);
}

void XianShiDaZaoTaskPanel::OnSuccess(const Payload& unused) {
  VEYRUN_HOTFIX(&XianShiDaZaoTaskPanel::OnSuccess, this, unused);
  const DataPool* pool = DataPool::instance;
  const ResponseSuccessData* tip = pool ? pool->tipData.get() : nullptr;
  if (!tip || tip->successType != 1 || tip->requestId != Opcodes::RESPONSE_XIANSHICLP ||
      tip->param1 != XianShiDaZaoPacket::OPERATE_LINGQU_TASK)
    return;
  const std::vector<DropVo> drops = DropVo::GetList(tip->param2);
  if (drops.size() <= 1) return;
  const StaticXianShiDaZaoVo* period = LimitedForging::Period();
  auto set = period ? LimitedForging::SetRow(period->itemId) : nullptr;
  if (!set)
    Debug::LogError("XianShiDaZaoTaskPanel: the period's featured set has no row; the won set is shown without it");
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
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
  const auto* held = data.As<Task>();
  taskVo = held ? *held : nullptr;
  const Row* row = taskVo ? taskVo->staticXianShiDaZaoTaskVo() : nullptr;
  if (!row)
    Debug::LogError(taskVo ? "XianShiDaZaoTaskBar: task " + std::to_string(taskVo->taskId) +
                                 " has no row in Config/XianShiDaZaoTask; the row is blank"
                           : std::string("XianShiDaZaoTaskBar: row data that is no task; the row is blank"));
  LimitedTaskParts::ShowBar(LimitedTaskParts::PartsOf(*this), row, row ? taskVo->complateTimes : 0,
                            row && taskVo->hadGetReward, kNotDone, kDone);
}

void XianShiDaZaoTaskBar::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&XianShiDaZaoTaskBar::BtnClick, this, clicked);
  EndlessScrollBar::BtnClick(clicked);
  const Row* row = taskVo ? taskVo->staticXianShiDaZaoTaskVo() : nullptr;
  if (!clicked || !row) return;
  if (LimitedTaskParts::Go(clicked, btnGo, objTip, *row)) return;
  if (clicked == btnLingQu.Get()) {
    LimitedForging::Send(XianShiDaZaoPacket::OPERATE_LINGQU_TASK, taskVo->taskId);
  }
}

// ---- A points box.

void XianShiDaZaoTaskBox::Start() {
  VEYRUN_HOTFIX(&XianShiDaZaoTaskBox::Start, this);
  Engine::Ref<X> self(this);
  BindClick(gameObject(), [self](Engine::GameObject* clicked) {
    if (X* b = self.Get()) b->BtnClick(clicked);
  });
}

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
  const Row* row = everyDayTaskVo->staticXianShiDaZaoTaskVo();
  if (row && everyDayTaskVo->complateTimes >= row->param2)
    LimitedForging::Send(XianShiDaZaoPacket::OPERATE_LINGQU_TASK, everyDayTaskVo->taskId);
}

}  // namespace Veyrun
