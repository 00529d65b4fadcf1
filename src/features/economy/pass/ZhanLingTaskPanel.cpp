/*
 * Draws the task list under the shared pass header and sends the request that claims all finished
 * tasks at once. Start paints header, list and countdown first and subscribes last; afterwards
 * each pass event repaints the header and rebuilds the list from the model. Before each rebuild
 * the model's own task vector is sorted, so tasks move between groups as they are finished and
 * claimed. The same grouping decides whether claiming all has anything to claim.
 */
#include "features/economy/pass/ZhanLingTaskPanel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/defines/Opcodes.h"
#include "core/packets/EconomyPackets.h"
#include "features/economy/pass/ZhanLingHeader.h"
#include "features/economy/pass/ZhanLingTaskBar.h"
#include "features/economy/shop/SingleShopRows.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/events/ZhanLingModel.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "tables/exploration/DailyTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/list/EndlessList.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun {
namespace {

using P = ZhanLingTaskPanel;

// 0 claimable, 1 unfinished, 2 claimed; a task without its row goes last.
int Group(const ZhanLingTaskVo& task) {
  const StaticEverydayTaskVo* row = task.staticEverydayTaskVo();
  if (!row) return 3;
  // Tested before progress, because a claimed task can still have its count at the target and
  // would otherwise sort as claimable.
  if (task.hadGetReward) return 2;
  // With a target of 10, a count of 10 or more gives 0 and a count of 9 gives 1. The task row uses
  // the same comparison for its claim button, so keep the two in step.
  return task.num >= row->param2 ? 0 : 1;
}

// Sprite and collider share one size, so the picture and the clickable area match.
Prefab::Node ScreenButton(const char* name, float x, float y, Engine::Ref<Engine::GameObject> P::*field) {
  using namespace Prefab;
  return std::move(Node(name)
                       .At(x, y)
                       .Add(Sprite().Size(160, 60).Depth(3))
                       .Add(BoxCollider({160, 60, 0}))
                       .Add(Button())
                       .Bind(field));
}

}  // namespace

Prefab::Node ZhanLingTaskPanel::Describe() {
  VEYRUN_HOTFIX(&ZhanLingTaskPanel::Describe);
  using namespace Prefab;
  // The fields bound here are the ones ShowHeader passes to the shared Draw and ShowList fills, so
  // a node left unbound simply stays undrawn.
  return Node("ZhanLingTaskPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "ZhanLingTaskPanel";
        panel.intPanelId = PANEL_ID::ZhanLingTaskPanel;
      }))
      .BindAt("scrollView", &P::scrollView)
      .Children({
          Node("BtnClose").At(320, 600).Add(Sprite().Size(60, 60)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("txtNowLevel").At(-260, 500).Add(Label().Size(80, 40).FontSize(30).Depth(3), &P::txtNowLevel),
          Node("txtExp").At(0, 520).Add(Label().Size(240, 30).FontSize(22).Depth(3), &P::txtExp),
          Node("imgExp").At(0, 490).Add(Sprite().Size(300, 16).Depth(2).Fill(0), &P::imgExp),
          Node("txtCountDown").At(0, 560).Add(Label().Size(240, 30).FontSize(22).Depth(3), &P::txtCountDown),
          ScreenButton("btnBuyLevel", 240, 500, &P::btnBuyLevel),
          Node("topPoint").At(0, 420).Bind(&P::topPoint),
          Node("btmPoint").At(0, -480).Bind(&P::btmPoint),
          EndlessListNode("scrollView", 700, 900),
          ScreenButton("btnYiJianLingQu", 0, -540, &P::btnYiJianLingQu),
      });
}

// Reorders the model's vector in place, so other readers of the tasks see the new order too and no
// index into it should be kept across a call.
void ZhanLingTaskPanel::SortTasks(ZhanLingModel& model) {
  VEYRUN_HOTFIX(&ZhanLingTaskPanel::SortTasks, model);
  std::stable_sort(model.tasks.begin(), model.tasks.end(),
                   [](const std::shared_ptr<ZhanLingTaskVo>& a, const std::shared_ptr<ZhanLingTaskVo>& b) {
                     // Group first, then id: claimed 5, unfinished 3, claimable 8 and unfinished 2
                     // come out as 8, 2, 3, 5. Null entries get group 4 and id 0, which puts them
                     // behind all others and keeps the comparison consistent without dereferencing
                     // them.
                     const int ga = a ? Group(*a) : 4, gb = b ? Group(*b) : 4;
                     if (ga != gb) return ga < gb;
                     return (a ? a->id : 0) < (b ? b->id : 0);
                   });
}

void ZhanLingTaskPanel::Start() {
  VEYRUN_HOTFIX(&ZhanLingTaskPanel::Start, this);
  BasePanel::Start();
  ShopGoodLook::FitList(scrollView.Get(), topPoint.Get(), btmPoint.Get(), 0);
  Engine::Ref<ZhanLingTaskPanel> self(this);
  for (Engine::GameObject* button : {btnBuyLevel.Get(), btnYiJianLingQu.Get()})
    BindClick(button, [self](Engine::GameObject* clicked) {
      // A click that outlives the panel finds an empty Ref and does nothing.
      if (ZhanLingTaskPanel* panel = self.Get()) panel->BtnClick(clicked);
    });
  ShowHeader();
  ShowList();
  // Set before the direct Update call, so the label shows the right countdown at once instead of
  // waiting for the next frame.
  targetTime = ZhanLingHeader::GetTargetTime(ZhanLingHeader::Now());
  Update();
  Listen(true);
}

void ZhanLingTaskPanel::OnDestroy() {
  VEYRUN_HOTFIX(&ZhanLingTaskPanel::OnDestroy, this);
  // The subscriptions are taken back before the base class tears down, so no later pass event
  // calls into this panel.
  Listen(false);
  BasePanel::OnDestroy();
}

void ZhanLingTaskPanel::Listen(bool on) {
  VEYRUN_HOTFIX(&ZhanLingTaskPanel::Listen, this, on);
  // Repeating the current state does nothing, so listeners cannot be added twice and OnDestroy may
  // call this even if Start never subscribed.
  if (on == listening_) return;
  listening_ = on;
  EventCenter& events = EventCenter::instance();
  // Both callbacks are built once, ahead of the branch, so adding and removing use the same object
  // and method pairs.
  const auto header = CallBackFunctionWithObject::Make(this, &P::ShowHeader);
  const auto list = CallBackFunctionWithObject::Make(this, &P::ShowList);
  if (on) {
    events.AddListener(Opcodes::RESPONSE_ZHANLING, header);
    events.AddListener(Opcodes::RESPONSE_ZHANLING, list);
  } else {
    events.RemoveListener(Opcodes::RESPONSE_ZHANLING, header);
    events.RemoveListener(Opcodes::RESPONSE_ZHANLING, list);
  }
}

void ZhanLingTaskPanel::Update() {
  VEYRUN_HOTFIX(&ZhanLingTaskPanel::Update, this);
  // Also true on the frame the season ends, when the date is already in the new month and the
  // target moves on to the month after.
  if (targetTime <= ZhanLingHeader::Now()) targetTime = ZhanLingHeader::GetTargetTime(ZhanLingHeader::Now());
  if (Ui::Label* label = txtCountDown.Get()) label->text = AITool::GetCountDownString5(targetTime);
}

void ZhanLingTaskPanel::ShowHeader(const Payload& unused) {
  VEYRUN_HOTFIX(&ZhanLingTaskPanel::ShowHeader, this, unused);
  ZhanLingHeader::Rows rows = ZhanLingHeader::Draw(
      {.txtNowLevel = txtNowLevel, .txtExp = txtExp, .imgExp = imgExp, .btnBuyLevel = btnBuyLevel});
  // The rows replace those of the previous draw; nextVo becomes empty once the top level is
  // reached.
  nowVo = std::move(rows.nowVo);
  nextVo = std::move(rows.nextVo);
}

void ZhanLingTaskPanel::ShowList(const Payload& unused) {
  VEYRUN_HOTFIX(&ZhanLingTaskPanel::ShowList, this, unused);
  EndlessScrollView* list = scrollView.Get();
  ZhanLingModel* model = ZhanLingHeader::Model();
  if (!list) return;
  const Ui::Panel* clip = list->panel.Get();
  // Taken before the rows are removed and restored after the rebuild, so claiming a task does not
  // throw the player back to the top.
  const Engine::Vector2 offset = clip ? clip->clipOffset() : Engine::Vector2{};
  list->Remove();
  if (model) {
    // Needed on every rebuild: a task just claimed moves from group 0 to group 2, and one just
    // finished moves up to group 0.
    SortTasks(*model);
    // Null entries stay in the model but get no row. Without a model the list is left empty.
    for (const std::shared_ptr<ZhanLingTaskVo>& task : model->tasks)
      if (task) list->AddChild(ZhanLingTaskBar::kPrefabPath, Payload::Of(task));
  }
  list->MoveToOffset(offset);
}

void ZhanLingTaskPanel::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&ZhanLingTaskPanel::BtnClick, this, clicked);
  if (!clicked) return;
  if (clicked == btnBuyLevel.Get()) {
    // No check of nextVo is made here; the shared Draw hides this button when there is no next
    // level.
    if (UIManager* ui = UIManager::Instance()) ui->CreateAsync(PANEL_ID::ZhanLingBuyLevelPanel);
  } else if (clicked == btnYiJianLingQu.Get()) {
    const ZhanLingModel* model = ZhanLingHeader::Model();
    // Group 0 excludes tasks without a table row as well as claimed ones, so a request goes out
    // only if at least one row offers a claim. Otherwise the player gets a tip and nothing is
    // sent.
    const bool any = model && std::any_of(model->tasks.begin(), model->tasks.end(),
                                          [](const auto& task) { return task && Group(*task) == 0; });
    if (any)
      ZhanLingHeader::Send(ZhanLingPacket::YIJIAN_TASK, 0, "ZhanLingTaskPanel");
    else if (UIManager* ui = UIManager::Instance())
      ui->CreateTipsPanel(kNoneClaimable);
  }
}

}  // namespace Veyrun
