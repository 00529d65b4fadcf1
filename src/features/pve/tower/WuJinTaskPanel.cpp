/*
 * Draws the tower event's task list and sends claims for finished tasks. The panel sorts the
 * model's tasks in place and refills the scroll list, which hands each shared task to a bar
 * through Create(). A bar keeps that task, paints itself from it and its table row, and on a click
 * either jumps to the activity or sends a claim. A claim changes nothing locally; the list is
 * redrawn when the server's response event calls ShowView() again.
 */
#include "features/pve/tower/WuJinTaskPanel.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/GameMain.h"
#include "core/defines/Opcodes.h"
#include "core/packets/AdventurePackets.h"
#include "features/common/LimitedTaskParts.h"
#include "features/pve/tower/TowerParts.h"
#include "features/pve/tower/TowerScreenParts.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/jump/JumpTool.h"
#include "framework/ui/PanelId.h"
#include "models/ModelSet.h"
#include "models/exploration/WuJinTaskModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/exploration/DailyTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/list/EndlessList.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using P = WuJinTaskPanel;
using B = WuJinTaskBar;
using TowerParts::SetText;

// A task without a table row counts as incomplete, since there is no target to compare with. With
// param2 at 5, 4 completions answer false while 5 or more answer true.
bool Complete(WuJinTaskVo& task) {
  const StaticEverydayTaskVo* row = task.staticWuJinTaskVo();
  return row && task.complateTimes >= row->param2;
}

// Falls back to the task's own id when the row is missing, so sorting still has a key before the
// refill filter drops that task.
int32_t RowId(WuJinTaskVo& task) {
  const StaticEverydayTaskVo* row = task.staticWuJinTaskVo();
  return row ? row->id : task.taskId;
}

}  // namespace

int32_t WuJinTaskPanel::SortTask(WuJinTaskVo& a, WuJinTaskVo& b) {
  VEYRUN_HOTFIX(&WuJinTaskPanel::SortTask, a, b);
  if (a.hadGetReward != b.hadGetReward) return a.hadGetReward ? 1 : -1;
  // Completion is compared only among unclaimed tasks. Claimed ones go straight to the id order,
  // so a claimed task's counter cannot move it.
  if (!a.hadGetReward) {
    const bool ca = Complete(a), cb = Complete(b);
    if (ca != cb) return ca ? -1 : 1;
  }
  // Two tasks with equal ids give 1 whichever way round they are passed, so a caller may swap only
  // on a negative answer.
  return RowId(a) < RowId(b) ? -1 : 1;
}

Prefab::Node WuJinTaskPanel::Describe() {
  VEYRUN_HOTFIX(&WuJinTaskPanel::Describe);
  using namespace Prefab;
  return Node("WuJinTaskPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "WuJinTaskPanel";
        panel.intPanelId = PANEL_ID::WuJinTaskPanel;
      }))
      .BindAt("scrollView", &P::scrollView)
      .Children({
          TowerScreenParts::CloseNode(320, 600),
          Node("txtCountDown").At(0, 520).Add(Label().Size(400, 30).FontSize(22), &P::txtCountDown),
          Node("topPoint").At(0, 450).Bind(&P::topPoint),
          Node("btmPoint").At(0, -450).Bind(&P::btmPoint),
          EndlessListNode("scrollView", 700, 900),
      });
}

void WuJinTaskPanel::Start() {
  VEYRUN_HOTFIX(&WuJinTaskPanel::Start, this);
  BasePanel::Start();
  // The list is fitted between the two anchor points before ShowView() fills it, so the rows are
  // laid out in the final area.
  FitList();
  // The flag pairs registration with removal: OnDestroy() removes the listener only if it was
  // added here, and it builds the callback from the same object and method.
  if (!listening_) {
    listening_ = true;
    EventCenter::instance().AddListener(Opcodes::RESPONSE_ACTIVE_MANHUANG,
                                        CallBackFunctionWithObject::Make(this, &P::ShowView));
  }
  TowerParts::HideHomeCity(hidHomeCity_, true);
  ShowView();
}

void WuJinTaskPanel::OnDestroy() {
  VEYRUN_HOTFIX(&WuJinTaskPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  if (listening_) {
    listening_ = false;
    EventCenter::instance().RemoveListener(Opcodes::RESPONSE_ACTIVE_MANHUANG,
                                           CallBackFunctionWithObject::Make(this, &P::ShowView));
  }
  TowerParts::HideHomeCity(hidHomeCity_, false);
}

void WuJinTaskPanel::FitList() {
  VEYRUN_HOTFIX(&WuJinTaskPanel::FitList, this);
  TowerParts::FitList(topPoint, btmPoint, scrollView);
}

void WuJinTaskPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&WuJinTaskPanel::ShowView, this, unused);
  WuJinTaskModel* model = ModelOf(&ModelSet::wuJinTaskModel);
  EndlessScrollView* list = scrollView.Get();
  if (!model || !list) return;
  // The rule's comparison never answers 0, so an insertion sort keeps it well defined.
  std::vector<WuJinTaskModel::Task>& tasks = model->taskList;
  // This reorders the model's own vector, not a copy. A null entry stops the inner loop, so tasks
  // on either side of it are never compared with each other. Tasks with equal ids keep their
  // present order, because only a negative answer swaps.
  for (size_t i = 1; i < tasks.size(); ++i)
    for (size_t j = i; j > 0 && tasks[j] && tasks[j - 1] && SortTask(*tasks[j], *tasks[j - 1]) < 0; --j)
      std::swap(tasks[j], tasks[j - 1]);
  // The filter returns false for a task without a table row, so the bars normally receive tasks
  // that have texts, a target and a reward to show.
  LimitedTaskParts::Refill(list, B::kPrefabPath, tasks, false, [](WuJinTaskVo& task) {
    if (task.staticWuJinTaskVo()) return true;
    Debug::LogError("WuJinTaskPanel: response 1222 task " + std::to_string(task.taskId) +
                    " has no row in Config/ActiveManHuang; it is not listed");
    return false;
  });
}

void WuJinTaskPanel::Update() {
  VEYRUN_HOTFIX(&WuJinTaskPanel::Update, this);
  const WuJinTaskModel* model = ModelOf(&ModelSet::wuJinTaskModel);
  if (!model) return;
  SetText(txtCountDown, TowerParts::DaysLeftText(TowerParts::MsUntil(model->endTime)));
}

// ---- A task row.

Prefab::Node WuJinTaskBar::Describe() {
  VEYRUN_HOTFIX(&WuJinTaskBar::Describe);
  using namespace Prefab;
  return Node("WuJinTaskBar")
      .Add(Widget().Size(700, 130), &EndlessScrollBar::widget)
      .Add(Script<B>())
      .BindAt("dropItem", &B::dropItem)
      .Children({
          Node("bg").Add(Sprite().Size(700, 120).Depth(2)),
          DropItem::Describe("dropItem").At(-280, 0),
          Node("txtDesc").At(-60, 30).Add(Label().Size(340, 30).FontSize(22).Depth(3), &B::txtDesc),
          Node("txtTime").At(-60, -30).Add(Label().Size(200, 30).FontSize(20).Depth(3), &B::txtTime),
          Node("imgProgress").At(-60, -50).Add(Sprite().Size(300, 16).Depth(3).Fill(0), &B::imgProgress),
          LimitedTaskParts::RowButton<B>("btnGo", &B::btnGo),
          LimitedTaskParts::RowButton<B>("btnLingQu", &B::btnLingQu),
          Node("objYiLingQu").At(250, 0).Add(Sprite().Size(120, 60).Depth(3)).Bind(&B::objYiLingQu),
      });
}

void WuJinTaskBar::Start() {
  VEYRUN_HOTFIX(&WuJinTaskBar::Start, this);
  EndlessScrollBar::Start();
  TowerScreenParts::BindClicks(*this, {btnGo.Get(), btnLingQu.Get()});
}

void WuJinTaskBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&WuJinTaskBar::Create, this, data);
  EndlessScrollBar::Create(data);
  // The payload must hold exactly a shared_ptr to the task. Another type gives a null pointer
  // here, and a null task inside the right type ends in the same blank row. Copying the pointer
  // keeps the task alive while the bar shows it.
  const auto* held = data.As<std::shared_ptr<WuJinTaskVo>>();
  taskVo = held ? *held : nullptr;
  if (!taskVo) Debug::LogError("WuJinTaskBar: row data that is no task; the row is blank");
  Show();
}

void WuJinTaskBar::Show() {
  VEYRUN_HOTFIX(&WuJinTaskBar::Show, this);
  const StaticEverydayTaskVo* row = taskVo ? taskVo->staticWuJinTaskVo() : nullptr;
  // The reward is set before the early return, so a reused bar that gets no row does not keep the
  // previous task's item.
  LimitedTaskParts::ShowReward(dropItem, row ? &row->reward : nullptr);
  if (!row) {
    SetText(txtDesc, "");
    SetText(txtTime, "");
    for (auto* object : {&btnGo, &btnLingQu, &objYiLingQu}) ShowObject(*object, false);
    return;
  }
  SetText(txtDesc, row->desc);
  // With 3 completions and a param2 of 4 the text reads "3/4" and the bar fills to 0.75. The casts
  // to float matter, as integer division would give 0 until the task is done.
  SetText(txtTime, std::to_string(taskVo->complateTimes) + "/" + std::to_string(row->param2));
  if (Ui::Sprite* bar = imgProgress.Get())
    bar->fillAmount = static_cast<float>(taskVo->complateTimes) / static_cast<float>(row->param2);
  const bool complete = taskVo->complateTimes >= row->param2;
  LimitedTaskParts::ShowMarks(btnGo, btnLingQu, objYiLingQu, taskVo->hadGetReward, complete);
}

void WuJinTaskBar::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&WuJinTaskBar::BtnClick, this, clicked);
  EndlessScrollBar::BtnClick(clicked);
  const StaticEverydayTaskVo* row = taskVo ? taskVo->staticWuJinTaskVo() : nullptr;
  // Both buttons need the table row, so a blank bar ignores clicks even if one reaches it.
  if (!clicked || !row) return;
  if (clicked == btnGo.Get()) {
    JumpTool::Jump(row->activeType, 0);
  } else if (clicked == btnLingQu.Get()) {
    WuJinTaskPacket pkt;
    pkt.id = taskVo->taskId;
    if (GameMain* main = GameMain::instance.Get()) main->Send(pkt);
  }
}

}  // namespace Veyrun
