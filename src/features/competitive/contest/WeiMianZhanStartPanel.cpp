/*
 * Builds the notice's widgets, settles phase and deadline in Start, and after that only redraws
 * the countdown each frame. GetTargetTime leaves the deadline in targetTime and sets which phase
 * group is visible; Update reads that one field. The go button asks for the hub and closes the
 * notice.
 */
#include "features/competitive/contest/WeiMianZhanStartPanel.h"

#include <string>
#include <utility>

#include "base/HotFix.h"
#include "core/DataPool.h"
#include "features/competitive/contest/WeiMianZhanPhase.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/contest/WeiMianZhanModel.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {
namespace {

using P = WeiMianZhanStartPanel;
using WeiMianZhanPhase::Phase;

// Without a data pool the clock reads 0, which lies before any positive schedule point, so Choose
// answers with the rest phase whenever the sign-up opening has a time.
int64_t Now() { return DataPool::instance ? DataPool::instance->GetServerTime() : 0; }

// The three phase groups share one position and size, so at most one of them may be visible at a
// time.
Prefab::Node Group(const char* name, Engine::Ref<Engine::GameObject> P::*field) {
  using namespace Prefab;
  return std::move(Node(name).At(0, 120).Add(Sprite().Size(400, 80)).Bind(field));
}

}  // namespace

Prefab::Node WeiMianZhanStartPanel::Describe() {
  VEYRUN_HOTFIX(&WeiMianZhanStartPanel::Describe);
  using namespace Prefab;
  return Node("WeiMianZhanStartPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "WeiMianZhanStartPanel";
        panel.intPanelId = PANEL_ID::WeiMianZhanStartPanel;
      }))
      .Children({
          Node("bg").Add(Sprite().Size(600, 500)).Add(BoxCollider({600, 500, 0})),
          Group("groupBaoMingQi", &P::groupBaoMingQi),
          Group("groupYuXuanSai", &P::groupYuXuanSai),
          Group("groupTaoTaiSai", &P::groupTaoTaiSai),
          Node("txtCountDown").At(0, 0).Add(Label().Size(300, 30), &P::txtCountDown),
          Node("btnGo")
              .At(0, -160)
              .Add(Sprite().Size(200, 70))
              .Add(BoxCollider({200, 70, 0}))
              .Add(Button())
              .Bind(&P::btnGo),
          Node("BtnClose")
              .At(270, 220)
              .Add(Sprite().Size(60, 60))
              .Add(BoxCollider({60, 60, 0}))
              .Add(Button())
              .Bind(&BasePanel::btnCloseBgs),
      });
}

void WeiMianZhanStartPanel::Start() {
  VEYRUN_HOTFIX(&WeiMianZhanStartPanel::Start, this);
  BasePanel::Start();
  GetTargetTime();
  // The handler keeps a Ref and tests it on each click, so a click does nothing once Get() gives
  // null.
  Engine::Ref<P> self(this);
  BindClick(btnGo.Get(), [self](Engine::GameObject* clicked) {
    if (P* panel = self.Get()) panel->BtnClick(clicked);
  });
}

void WeiMianZhanStartPanel::Update() {
  VEYRUN_HOTFIX(&WeiMianZhanStartPanel::Update, this);
  if (Ui::Label* label = txtCountDown.Get()) label->text = AITool::GetCountDownString5(targetTime);
}

void WeiMianZhanStartPanel::GetTargetTime() {
  VEYRUN_HOTFIX(&WeiMianZhanStartPanel::GetTargetTime, this);
  const WeiMianZhanModel* model = ModelOf(&ModelSet::weiMianZhanModel);
  if (!model) return;
  WeiMianZhanPhase::Choice choice = WeiMianZhanPhase::Choose(*model, Now());
  // The knockout deadline is worked out again through CheckTaoTaiTime. A result of 0 means the
  // round is over, so the loop stops at the first other value; when all the rounds are over, point
  // (2, 5) is used, as in Choose.
  if (choice.phase == Phase::Knockout) {
    choice.targetTime = 0;
    for (int32_t rank : WeiMianZhanPhase::kRounds) {
      choice.targetTime = CheckTaoTaiTime(rank);
      if (choice.targetTime != 0) break;
    }
    if (choice.targetTime == 0) choice.targetTime = model->GetTargetTime(2, 5);
  }
  targetTime = choice.targetTime;
  // In the rest phase all three conditions are false: no group shows while the countdown runs to
  // the opening of sign-up.
  ShowObject(groupBaoMingQi, choice.phase == Phase::SignUp);
  ShowObject(groupYuXuanSai, choice.phase == Phase::Preliminary);
  ShowObject(groupTaoTaiSai, choice.phase == Phase::Knockout);
}

int64_t WeiMianZhanStartPanel::CheckTaoTaiTime(int32_t rank) {
  VEYRUN_HOTFIX(&WeiMianZhanStartPanel::CheckTaoTaiTime, this, rank);
  const WeiMianZhanModel* model = ModelOf(&ModelSet::weiMianZhanModel);
  // This screen has no caption label, so nullptr is passed and only the time comes back.
  return model ? WeiMianZhanPhase::RoundDeadline(*model, rank, Now(), nullptr) : 0;
}

void WeiMianZhanStartPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&WeiMianZhanStartPanel::ShowView, this, unused);
}

void WeiMianZhanStartPanel::BtnClick(Engine::GameObject* button) {
  VEYRUN_HOTFIX(&WeiMianZhanStartPanel::BtnClick, this, button);
  UIManager* ui = UIManager::Instance();
  if (!ui || !button || button != btnGo.Get()) return;
  // Destroy stays the last call, so that no member of this panel is used after its removal is
  // asked for.
  ui->CreateAsync(PANEL_ID::WeiMianZhanPanel);
  ui->Destroy(PANEL_ID::WeiMianZhanStartPanel);
}

}  // namespace Veyrun
