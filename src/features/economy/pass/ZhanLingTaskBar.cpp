/*
 * Shows one pass task as a list row and handles its two buttons. Create takes the task from the
 * payload and hands over to ShowView, which derives text, bar and button state from the task's
 * progress and its table row. Clicks either jump to the activity or send a claim. The row never
 * marks itself claimed; it relies on being drawn again from the updated model.
 */
#include "features/economy/pass/ZhanLingTaskBar.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/HotFix.h"
#include "core/packets/EconomyPackets.h"
#include "features/economy/pass/ZhanLingHeader.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/jump/JumpTool.h"
#include "models/events/ZhanLingModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/exploration/DailyTables.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {
namespace {

using B = ZhanLingTaskBar;

void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}

// Both buttons sit at the same spot, as does the claimed mark, so ShowView has to leave just one
// of the three visible.
Prefab::Node RowButton(const char* name, const char* text, Engine::Ref<Engine::GameObject> B::*field) {
  using namespace Prefab;
  return std::move(Node(name)
                       .At(240, 0)
                       .Add(Sprite().Size(140, 60).Depth(3))
                       .Add(BoxCollider({140, 60, 0}))
                       .Add(Button())
                       .Bind(field)
                       .Children({Node("Label").Add(Label(text).FontSize(22).Depth(4))}));
}

}  // namespace

Prefab::Node ZhanLingTaskBar::Describe() {
  VEYRUN_HOTFIX(&ZhanLingTaskBar::Describe);
  using namespace Prefab;
  return Node("ZhanLingTaskBar")
      .Add(Widget().Size(700, 130), &EndlessScrollBar::widget)
      .Add(Script<B>())
      .Children({
          Node("bg").Add(Sprite().Size(700, 120).Depth(2)),
          Node("txtDesc").At(-120, 30).Add(Label().Size(360, 30).FontSize(22).Depth(3), &B::txtDesc),
          Node("txtJiFen").At(-120, 0).Add(Label().Size(200, 30).FontSize(20).Depth(3), &B::txtJiFen),
          Node("imgProgress").At(-120, -30).Add(Sprite().Size(300, 16).Depth(3).Fill(0), &B::imgProgress),
          Node("txtProgress").At(60, -30).Add(Label().Size(120, 30).FontSize(20).Depth(4), &B::txtProgress),
          RowButton("btnGo", "前往", &B::btnGo),
          RowButton("btnLingQu", "领取", &B::btnLingQu),
          Node("objYiLingQu").At(240, 0).Add(Sprite().Size(120, 60).Depth(3)).Bind(&B::objYiLingQu),
      });
}

void ZhanLingTaskBar::Start() {
  VEYRUN_HOTFIX(&ZhanLingTaskBar::Start, this);
  EndlessScrollBar::Start();
  Engine::Ref<ZhanLingTaskBar> self(this);
  for (Engine::GameObject* button : {btnGo.Get(), btnLingQu.Get()})
    BindClick(button, [self](Engine::GameObject* clicked) {
      // The Ref is tested on each click, so a click on a row that has since been destroyed is
      // dropped.
      if (ZhanLingTaskBar* bar = self.Get()) bar->BtnClick(clicked);
    });
}

void ZhanLingTaskBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&ZhanLingTaskBar::Create, this, data);
  EndlessScrollBar::Create(data);
  const auto* task = data.As<std::shared_ptr<ZhanLingTaskVo>>();
  // The row shares the task object with whoever supplied it rather than copying its values. A
  // payload of another type gives null here.
  zhanLingTaskVo = task ? *task : nullptr;
  if (!zhanLingTaskVo) Engine::Debug::LogError("ZhanLingTaskBar: row data that is no pass task; the row is blank");
  ShowView();
}

void ZhanLingTaskBar::ShowView() {
  VEYRUN_HOTFIX(&ZhanLingTaskBar::ShowView, this);
  const StaticEverydayTaskVo* row = zhanLingTaskVo ? zhanLingTaskVo->staticEverydayTaskVo() : nullptr;
  if (!row) {
    // Only a task without its table row is logged here; a missing task was already logged by
    // Create.
    if (zhanLingTaskVo)
      Engine::Debug::LogError("ZhanLingTaskBar: task " + std::to_string(zhanLingTaskVo->id) +
                              " has no row in Config/ZhanLingTask; the row is blank");
    // Every widget is emptied by hand, so neither authored defaults nor an earlier draw show
    // through on a blank row.
    SetText(txtDesc, "");
    SetText(txtJiFen, "");
    SetText(txtProgress, "");
    if (Ui::Sprite* bar = imgProgress.Get()) bar->fillAmount = 0;
    ShowObject(btnGo, false);
    ShowObject(btnLingQu, false);
    ShowObject(objYiLingQu, false);
    return;
  }
  const ZhanLingTaskVo& task = *zhanLingTaskVo;
  SetText(txtDesc, row->desc);
  SetText(txtJiFen, std::to_string(row->jifen) + "战令经验");
  // The text gives the raw count while the bar is capped: 15 of 10 reads (15/10) with a fill of
  // 1.0, and 3 of 10 fills 0.3.
  SetText(txtProgress,
          "[FFE8A1]([-][90FF7F]" + std::to_string(task.num) + "[-][FFE8A1]/" + std::to_string(row->param2) + ")[-]");
  // Progress past the target draws a full bar; a target of 0 counts as reached.
  if (Ui::Sprite* bar = imgProgress.Get())
    bar->fillAmount =
        row->param2 > 0 ? std::min(1.0f, static_cast<float>(static_cast<double>(task.num) / row->param2)) : 1.0f;
  const bool claimed = task.hadGetReward;
  // Exactly one of the three states holds. With a target of 10, progress 9 shows go, 10 shows
  // claim, and a claimed task shows only the mark whatever its progress.
  const bool claimable = !claimed && task.num >= row->param2;
  ShowObject(objYiLingQu, claimed);
  ShowObject(btnGo, !claimed && !claimable);
  ShowObject(btnLingQu, claimable);
}

void ZhanLingTaskBar::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&ZhanLingTaskBar::BtnClick, this, clicked);
  // The base class gets every click, even one on a blank row; the handling below needs a task.
  EndlessScrollBar::BtnClick(clicked);
  if (!clicked || !zhanLingTaskVo) return;
  if (clicked == btnGo.Get()) {
    // The destination comes from the table row, so a task without one goes nowhere.
    if (const StaticEverydayTaskVo* row = zhanLingTaskVo->staticEverydayTaskVo()) JumpTool::Jump(row->activeType, 0);
  } else if (clicked == btnLingQu.Get()) {
    // Nothing is changed locally. The button stays until the task panel rebuilds its list on the
    // next pass event, so a request that gets no answer leaves the task claimable on screen.
    ZhanLingHeader::Send(ZhanLingPacket::FINISH_TASK, zhanLingTaskVo->id, "ZhanLingTaskBar");
  }
}

}  // namespace Veyrun
