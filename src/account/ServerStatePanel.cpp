/*
 * Shows a message over a 640 by 480 background with a close button: Describe lays out the nodes
 * and ties the label to txtDesc, and Create writes the message through it.
 */
#include "account/ServerStatePanel.h"

#include "base/HotFix.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"

namespace Veyrun {

void ServerStatePanel::Create(const std::string& msg) {
  VEYRUN_HOTFIX(&ServerStatePanel::Create, this, msg);
  // Without a label the message is dropped and not kept for later, so txtDesc must be tied before
  // this call for the text to show.
  if (Ui::Label* label = txtDesc.Get()) label->text = msg;
}

Prefab::Node ServerStatePanel::Describe() {
  VEYRUN_HOTFIX(&ServerStatePanel::Describe);
  using namespace Prefab;
  return Node("ServerStatePanel")
      .Add(Panel(0))
      .Add(Script<ServerStatePanel>([](ServerStatePanel& screen) {
        screen.panelIdString = "ServerStatePanel";
        screen.intPanelId = PANEL_ID::ServerStatePanel;
      }))
      .Children({
          Node("bg").Add(Sprite().Size(640, 480)),
          Node("lbDesc").At(0, 40).Add(Label(), &ServerStatePanel::txtDesc),
          Node("btnClose").At(0, -200).Add(Button()).Bind(&ServerStatePanel::btnCloseBgs),
      });
}

}  // namespace Veyrun
