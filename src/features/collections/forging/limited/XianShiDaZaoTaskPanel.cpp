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
#include "framework/prefab/Prefab.h"
#include "framework/tools/jump/JumpTool.h"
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

bool OneTime(const Row& row) { return row.activeType == StaticLimitedEventTaskRow::kObtainHeroTask; }

// A one-time task is done once it counts one; any other at its target count.
bool Done(const XianShiDaZaoTaskVo& task, const Row& row) {
  return OneTime(row) ? task.complateTimes >= 1 : task.complateTimes >= row.param2;
}

void ShowReward(const Engine::Ref<DropItem>& cell, const Row* row) {
  DropItem* item = cell.Get();
  if (!item) return;
  const bool any = row && !row->reward.empty();
  item->gameObject()->SetActive(any);
  if (any) item->Create(&row->reward.front());
}

Prefab::Node RowButton(const char* name, Engine::Ref<Engine::GameObject> B::*field) {
  using namespace Prefab;
  return std::move(Node(name)
                       .At(250, 0)
                       .Add(Sprite().Size(140, 60).Depth(3))
                       .Add(BoxCollider({140, 60, 0}))
                       .Add(Button())
                       .Bind(field));
}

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
  // 0 unclaimed and done, 1 unclaimed, 2 claimed; a task without its row goes last.
  auto group = [](const Task& task) {
    const Row* row = task ? task->staticXianShiDaZaoTaskVo() : nullptr;
    if (!row) return 3;
    if (task->hadGetReward) return 2;
    return Done(*task, *row) ? 0 : 1;
  };
  auto id = [](const Task& task) {
    const Row* row = task ? task->staticXianShiDaZaoTaskVo() : nullptr;
    return row ? row->id : (task ? task->taskId : 0);
  };
  std::stable_sort(model.dailyTask.begin(), model.dailyTask.end(), [&](const Task& a, const Task& b) {
    const int ga = group(a), gb = group(b);
    if (ga != gb) return ga < gb;
    return id(a) < id(b);
  });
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
  if (EndlessScrollView* list = scrollView.Get()) {
    const Ui::Panel* clip = list->panel.Get();
    const Engine::Vector2 offset = clip ? clip->clipOffset() : Engine::Vector2{};
    list->Remove();
    for (const Task& task : model->dailyTask) {
      if (!task) continue;
      if (!task->staticXianShiDaZaoTaskVo()) {
        Debug::LogError("XianShiDaZaoTaskPanel: task " + std::to_string(task->taskId) +
                        " has no row in Config/XianShiDaZaoTask; not listed");
        continue;
      }
      list->AddChild(B::kPrefabPath, Payload::Of(task));
    }
    if (setTop)
      list->MoveToIndex(0);
    else
      list->MoveToOffset(offset);
  }
  const Task points = model->jifenTask.empty() ? nullptr : model->jifenTask.back();
  if (!points) return;
  if (Ui::Sprite* bar = imgProgress.Get())
    bar->fillAmount = std::min(1.0f, static_cast<float>(points->complateTimes) / static_cast<float>(kFullPoints));
  LimitedForging::SetText(txtProgress, std::to_string(points->complateTimes));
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
  return std::move(Node("XianShiDaZaoTaskBar")
                       .Add(Widget().Size(700, 130), &EndlessScrollBar::widget)
                       .Add(Script<B>())
                       .BindAt("dropItem", &B::dropItem)
                       .Children({
                           Node("bg").Add(Sprite().Size(700, 120).Depth(2)),
                           DropItem::Describe("dropItem").At(-280, 0),
                           Node("txtDesc").At(-60, 30).Add(Label().Size(340, 30).FontSize(22).Depth(3), &B::txtDesc),
                           Node("txtJiFen").At(-60, 0).Add(Label().Size(200, 30).FontSize(20).Depth(3), &B::txtJiFen),
                           Node("txtTime").At(-60, -30).Add(Label().Size(200, 30).FontSize(20).Depth(3), &B::txtTime),
                           RowButton("btnGo", &B::btnGo),
                           RowButton("btnLingQu", &B::btnLingQu),
                           Node("objYiLingQu").At(250, 0).Add(Sprite().Size(120, 60).Depth(3)).Bind(&B::objYiLingQu),
                           Node("objTip").At(310, 30).Add(Sprite().Size(24, 24).Depth(4)).Bind(&B::objTip),
                       }));
}

void XianShiDaZaoTaskBar::Start() {
  VEYRUN_HOTFIX(&XianShiDaZaoTaskBar::Start, this);
  EndlessScrollBar::Start();
  Engine::Ref<B> self(this);
  for (Engine::GameObject* button : {btnGo.Get(), btnLingQu.Get()})
    BindClick(button, [self](Engine::GameObject* clicked) {
      if (B* bar = self.Get()) bar->BtnClick(clicked);
    });
}

void XianShiDaZaoTaskBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&XianShiDaZaoTaskBar::Create, this, data);
  EndlessScrollBar::Create(data);
  const auto* held = data.As<Task>();
  taskVo = held ? *held : nullptr;
  const Row* row = taskVo ? taskVo->staticXianShiDaZaoTaskVo() : nullptr;
  ShowObject(objTip, false);
  ShowReward(dropItem, row);
  if (!row) {
    Debug::LogError(taskVo ? "XianShiDaZaoTaskBar: task " + std::to_string(taskVo->taskId) +
                                 " has no row in Config/XianShiDaZaoTask; the row is blank"
                           : std::string("XianShiDaZaoTaskBar: row data that is no task; the row is blank"));
    for (auto* label : {&txtDesc, &txtJiFen, &txtTime}) LimitedForging::SetText(*label, "");
    for (auto* object : {&btnGo, &btnLingQu, &objYiLingQu}) ShowObject(*object, false);
    return;
  }
  LimitedForging::SetText(txtDesc, row->desc);
  LimitedForging::SetText(txtJiFen, std::to_string(row->jifen));
  const bool oneTime = OneTime(*row);
  if (oneTime)
    LimitedForging::SetText(txtTime, taskVo->complateTimes < 1 ? kNotDone : kDone);
  else
    LimitedForging::SetText(txtTime, std::to_string(taskVo->complateTimes) + "/" + std::to_string(row->param2));
  const bool claimed = taskVo->hadGetReward;
  const bool done = Done(*taskVo, *row);
  ShowObject(objYiLingQu, claimed);
  ShowObject(btnLingQu, !claimed && done);
  ShowObject(btnGo, !claimed && !done);
  ShowObject(objTip, !claimed && !done && oneTime);
}

void XianShiDaZaoTaskBar::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&XianShiDaZaoTaskBar::BtnClick, this, clicked);
  EndlessScrollBar::BtnClick(clicked);
  const Row* row = taskVo ? taskVo->staticXianShiDaZaoTaskVo() : nullptr;
  if (!clicked || !row) return;
  if (clicked == btnGo.Get()) {
    JumpTool::Jump(row->activeType, row->param1);
    ShowObject(objTip, false);
  } else if (clicked == btnLingQu.Get()) {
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
    ShowObject(objYiLingQu, true);
    ShowObject(objKeLingQu, false);
    ShowObject(objWeiLingQu, false);
    ShowObject(groupItems, false);
    return;
  }
  const Row* row = everyDayTaskVo->staticXianShiDaZaoTaskVo();
  ShowObject(groupItems, true);
  ShowReward(dropItem, row);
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
  if (everyDayTaskVo->hadGetReward) {
    ShowObject(objYiLingQu, true);
    ShowObject(objKeLingQu, false);
    ShowObject(objWeiLingQu, false);
    AITool::SetImgGrey(groupItems.Get(), true);
    return;
  }
  AITool::SetImgGrey(groupItems.Get(), false);
  ShowObject(objYiLingQu, false);
  const bool ahead = !row || everyDayTaskVo->complateTimes < row->param2;
  ShowObject(objWeiLingQu, ahead);
  ShowObject(objKeLingQu, !ahead);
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
