/*
 * Builds the forced-update screen in code and routes its button either to a web page or to the
 * platform's own updater. Describe lays out the nodes and binds btnOK, Start attaches the click to
 * it, and Create stores the table row. BtnClick needs that row only when neither platform branch
 * applies, so Create must have run before such a click.
 */
#include "account/first/CheckUpdatePanel.h"

#include "account/first/IFirstSdkCalls.h"
#include "base/HotFix.h"
#include "base/Settings.h"
#include "core/GameMain.h"
#include "core/UrlTool.h"
#include "core/defines/PlatDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "platform/engine/Debug.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "tables/login/ServerTables.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {

void CheckUpdatePanel::Start() {
  VEYRUN_HOTFIX(&CheckUpdatePanel::Start, this);
  BasePanel::Start();
  Engine::Ref<CheckUpdatePanel> self(this);
  // The handler reaches the panel through a checked reference, so a click that arrives after the
  // panel is gone does nothing.
  BindClick(btnOK.Get(), [self](Engine::GameObject* clicked) {
    if (CheckUpdatePanel* prompt = self.Get()) prompt->BtnClick(clicked);
  });
}

void CheckUpdatePanel::Create(std::shared_ptr<const StaticUpdateUrlVo> row) {
  VEYRUN_HOTFIX(&CheckUpdatePanel::Create, this, row);
  staticUpdateUrlVo = std::move(row);
}

void CheckUpdatePanel::BtnClick(Engine::GameObject* button) {
  VEYRUN_HOTFIX(&CheckUpdatePanel::BtnClick, this, button);
  if (!button || button != btnOK.Get()) return;
  GameMain* main = GameMain::instance.Get();
  // Without a GameMain the build counts as 1; the "taptap" branch tests main again because it
  // reads adTag through it.
  const int32_t platId = main ? main->platId : 1;
  if (platId == PlatDefine::Plat_IOS_NONE) {
    UrlTool::OpenURL(Settings::Current().Get("service.iosStoreUrl"));
  } else if (platId == PlatDefine::Plat_Android_NONE && main && main->adTag == "taptap") {
    Account::FirstSdkCallsSeam::Get().TapTapForceUpdate();
  } else if (staticUpdateUrlVo) {
    UrlTool::OpenURL(staticUpdateUrlVo->url);
  } else {
    // A click before Create, or after Create was given a null row, ends here and leaves the screen
    // open.
    Engine::Debug::LogError("CheckUpdatePanel: no forced-update row; nothing to open");
  }
}

Prefab::Node CheckUpdatePanel::Describe() {
  VEYRUN_HOTFIX(&CheckUpdatePanel::Describe);
  using namespace Prefab;
  return Node("CheckUpdatePanel")
      .Add(Panel(0))
      .Add(Script<CheckUpdatePanel>([](CheckUpdatePanel& screen) {
        screen.panelIdString = "CheckUpdatePanel";
        screen.intPanelId = PANEL_ID::CheckUpdatePanel;
        screen.closeable = false;
      }))
      .Children({
          Node("bg").Add(Sprite().Size(640, 400)),
          Node("lbDesc").At(0, 60).Add(Label("发现新版本，请更新后进入游戏。")),
          Node("btnOK").At(0, -120).Add(Sprite().Size(240, 80)).Add(Button()).Bind(&CheckUpdatePanel::btnOK),
      });
}

}  // namespace Veyrun
