/*
 * Builds the node tree of a text-only screen, with `BasePanel` itself as the script and the panel
 * id as the one thing that differs between screens.
 */
#include "ui/common/dialogs/RulePanel.h"

#include <string>

#include "base/HotFix.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/BasePanel.h"
#include "framework/ui/PanelId.h"

namespace Veyrun {

Prefab::Node RulePanel::Describe(int32_t panelId) {
  VEYRUN_HOTFIX(&RulePanel::Describe, panelId);
  using namespace Prefab;
  const std::string name(PanelIds::Name(panelId));
  return Node(name)
      .Add(Panel(0))
      .Add(Script<BasePanel>([name, panelId](BasePanel& panel) {
        // The setup lambda owns copies of the name and id, so it does not depend on this
        // function's locals when it runs.
        panel.panelIdString = name;
        panel.intPanelId = panelId;
      }))
      .Children({
          Node("bg").Add(Sprite().Size(640, 720)).Add(BoxCollider({640, 720, 0})),
          Node("txtDesc").At(0, 40).Add(Label().Size(560, 560)),
          Node("BtnClose")
              .At(290, 330)
              .Add(Sprite().Size(60, 60))
              .Add(BoxCollider({60, 60, 0}))
              .Add(Button())
              .Bind(&BasePanel::btnCloseBgs),
      });
}

}  // namespace Veyrun
