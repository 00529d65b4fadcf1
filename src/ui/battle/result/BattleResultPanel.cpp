/*
 * Shows one of three outcome groups and, on its button, closes itself together with the battle
 * screen. Create picks the group and Start only binds the button, so the two don't depend on each
 * other's order.
 */
#include "ui/battle/result/BattleResultPanel.h"

#include "base/HotFix.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/objects/GameObject.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {

Prefab::Node BattleResultPanel::Describe() {
  VEYRUN_HOTFIX(&BattleResultPanel::Describe);
  using namespace Prefab;
  using P = BattleResultPanel;
  // All three groups sit at the same spot, so their labels would overlap if Create did not leave
  // at most one visible.
  auto group = [](const char* name, const char* text) {
    return std::move(Node(name).At(0, 80).Children({Node("Label").Add(Label(text).Size(300, 60))}));
  };
  return Node("BattleResultPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "BattleResultPanel";
        panel.intPanelId = PANEL_ID::BattleResultPanel;
      }))
      .Children({
          Node("bg").Add(Sprite().Size(480, 360)),
          group("groupWin", "胜利").Bind(&P::groupWin),
          group("groupDef", "失败").Bind(&P::groupDef),
          group("groupPing", "平局").Bind(&P::groupPing),
          Node("btnOk").At(0, -100).Add(Sprite().Size(200, 70)).Add(Button()).Bind(&P::btnOk).Children({
              Node("Label").Add(Label("确定")),
          }),
      });
}

void BattleResultPanel::Start() {
  VEYRUN_HOTFIX(&BattleResultPanel::Start, this);
  BasePanel::Start();
  BindClick(btnOk.Get(), [this](Engine::GameObject* clicked) { BtnClick(clicked); });
  Show();
}

void BattleResultPanel::Show() { VEYRUN_HOTFIX(&BattleResultPanel::Show, this); }

// Each group is switched on or off explicitly, so a second call replaces the first outcome: 0 then
// 2 hides groupWin and shows groupPing.
void BattleResultPanel::Create(int32_t resType) {
  VEYRUN_HOTFIX(&BattleResultPanel::Create, this, resType);
  ShowObject(groupWin, resType == 0);
  ShowObject(groupDef, resType == 1);
  ShowObject(groupPing, resType == 2);
}

void BattleResultPanel::BtnClick(Engine::GameObject* goObj) {
  VEYRUN_HOTFIX(&BattleResultPanel::BtnClick, this, goObj);
  // The null test matters when btnOk is unbound: a null goObj would otherwise equal it and close
  // the panel.
  if (!goObj || goObj != btnOk.Get()) return;
  ClosePanel(this);
  if (UIManager* ui = UIManager::Instance()) ui->Destroy(PANEL_ID::BattlePanel);
}

}  // namespace Veyrun
