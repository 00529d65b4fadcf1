#include "ui/main/chat/PersonalInfoPanel.h"

#include "base/HotFix.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "platform/ui/Panel.h"

namespace Veyrun {

Prefab::Node PersonalInfoPanel::Describe() {
  VEYRUN_HOTFIX(&PersonalInfoPanel::Describe);
  using namespace Prefab;
  using P = PersonalInfoPanel;
  return Node("PersonalInfoPanel").Add(Panel(0)).Add(Script<P>([](P& panel) {
    panel.panelIdString = "PersonalInfoPanel";
    panel.intPanelId = PANEL_ID::PersonalInfoPanel;
  }));
}

void PersonalInfoPanel::Create(const std::string& roleName) {
  VEYRUN_HOTFIX(&PersonalInfoPanel::Create, this, roleName);
}

}  // namespace Veyrun
