/*
 * Builds the pause dialog and turns its three buttons into actions on the battle it was opened
 * over. Describe lays the buttons out, Awake routes their clicks to BtnClick, and Create hands
 * over the battle and the restart callback that BtnClick uses later. Whichever button was pressed,
 * the click ends by closing the dialog.
 */
#include "ui/battle/BattleSuspendPanel.h"

#include <utility>

#include "base/HotFix.h"
#include "battle/core/BattleControl.h"
#include "battle/core/BattleModel.h"
#include "core/defines/GameDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {

Prefab::Node BattleSuspendPanel::Describe() {
  VEYRUN_HOTFIX(&BattleSuspendPanel::Describe);
  using namespace Prefab;
  using P = BattleSuspendPanel;
  // Returns a Node by value, so moving out of the builder chain's temporary leaves no dangling
  // reference.
  auto button = [](const char* name, const char* text, float y) {
    return std::move(Node(name).At(0, y).Add(Sprite().Size(220, 80)).Add(Button()).Children({
        Node("Label").Add(Label(text)),
    }));
  };
  return Node("BattleSuspendPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "BattleSuspendPanel";
        panel.intPanelId = PANEL_ID::BattleSuspendPanel;
        panel.useDestroyTween = false;
      }))
      .Children({
          Node("bg").Add(Sprite().Size(420, 460)),
          button("btnFangQi", "放弃", 60).Bind(&P::btnFangQi),
          button("btnChongShi", "重试", -50).Bind(&P::btnChongShi),
          button("btnJiXu", "继续", -160).Bind(&P::btnJiXu),
      });
}

void BattleSuspendPanel::Awake() {
  VEYRUN_HOTFIX(&BattleSuspendPanel::Awake, this);
  BasePanel::Awake();
  for (Engine::GameObject* button : {btnFangQi.Get(), btnChongShi.Get(), btnJiXu.Get()})
    BindClick(button, [this](Engine::GameObject* clicked) { BtnClick(clicked); });
}

void BattleSuspendPanel::Create(std::function<void()> remAction, BattleControl* batControl) {
  VEYRUN_HOTFIX(&BattleSuspendPanel::Create, this, remAction, batControl);
  onRestart = std::move(remAction);
  battleControl = batControl;
  const BattleModel* model = batControl ? batControl->battleModel.get() : nullptr;
  // Without a battle or a model, and in the other battle types, the layout from Describe stays as
  // it is.
  if (!model || model->battleType != BattleTypeDefine::JINJIESHILIAN) return;
  ShowObject(btnChongShi, false);
  // With retry hidden, give up drops from y 60 to -50, the height retry had, which closes the gap
  // above continue at -160.
  if (Engine::GameObject* giveUp = btnFangQi.Get()) giveUp->transform()->SetLocalPosition({-31, -50, 0});
  if (Engine::GameObject* resume = btnJiXu.Get()) resume->transform()->SetLocalPosition({-31, -160, 0});
}

void BattleSuspendPanel::BtnClick(Engine::GameObject* goObj) {
  VEYRUN_HOTFIX(&BattleSuspendPanel::BtnClick, this, goObj);
  // The null test keeps a null click from matching a button reference that is itself empty.
  if (goObj && goObj == btnFangQi.Get()) {
    GiveUp();
  } else if (goObj && goObj == btnChongShi.Get()) {
    // The old battle and its screen are torn down before the callback runs, so the teardown cannot
    // hit what the callback starts.
    GiveUp();
    // Taken first: the dialog closes after the restart has begun.
    std::function<void()> restart = onRestart;
    if (restart) restart();
  } else if (goObj && goObj == btnJiXu.Get()) {
    BattleControl* control = battleControl.Get();
    // Resumes only while the speed multiple is 0; otherwise the click just closes the dialog.
    if (control && control->battleModel && control->battleModel->jiaSuBeiShu == 0) control->MakeBattleResume();
  }
  ClosePanel(this);
}

void BattleSuspendPanel::GiveUp() {
  VEYRUN_HOTFIX(&BattleSuspendPanel::GiveUp, this);
  // The battle is ended before its screen is destroyed, and either step is skipped when its object
  // is gone.
  if (BattleControl* control = battleControl.Get()) control->BattleEndInterrupt();
  if (UIManager* ui = UIManager::Instance()) ui->Destroy(PANEL_ID::BattlePanel);
}

}  // namespace Veyrun
