/*
 * Describes a plain win screen with a fixed text and a full-size close area, and ties the life of
 * the battle screen to its own.
 */
#include "ui/hero/guardian/ShenGeBattleWinPanel.h"

#include <utility>

#include "base/HotFix.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "platform/ui/Widget.h"

namespace Veyrun {

Prefab::Node ShenGeBattleWinPanel::Describe() {
  VEYRUN_HOTFIX(&ShenGeBattleWinPanel::Describe);
  using namespace Prefab;
  return std::move(
      Node("ShenGeBattleWinPanel")
          .Add(Panel(0))
          .Add(Script<ShenGeBattleWinPanel>([](ShenGeBattleWinPanel& panel) {
            panel.panelIdString = "ShenGeBattleWinPanel";
            panel.intPanelId = PANEL_ID::ShenGeBattleWinPanel;
          }))
          .Children({
              Node("BtnCloseBg").Add(Prefab::Widget().Size(1280, 720)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
              Node("txtWin").At(0, 200).Add(Prefab::Label("挑战成功").Size(300, 60)),
          }));
}

void ShenGeBattleWinPanel::Start() {
  VEYRUN_HOTFIX(&ShenGeBattleWinPanel::Start, this);
  BasePanel::Start();
}

void ShenGeBattleWinPanel::OnDestroy() {
  VEYRUN_HOTFIX(&ShenGeBattleWinPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  // This hangs on destruction and not on a click, so the battle screen goes whichever way this
  // panel is destroyed. The manager is checked because it may no longer exist at that point.
  if (UIManager* ui = UIManager::Instance()) ui->Destroy(PANEL_ID::BattlePanel);
}

}  // namespace Veyrun
