/*
 * Builds the panel's prefab tree from a background, the subtrees that the two components describe
 * themselves, and a close button bound to a field of the base panel, so no click handler is needed
 * here.
 */
#include "account/settings/dev/QualityConfigPanel.h"

#if VEYRUN_DEV_TOOLS

#include "account/settings/dev/EffectChangeComponent.h"
#include "account/settings/dev/QualityConfigComponent.h"
#include "base/HotFix.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"

namespace Veyrun {

Prefab::Node QualityConfigPanel::Describe() {
  VEYRUN_HOTFIX(&QualityConfigPanel::Describe);
  using namespace Prefab;
  return std::move(
      Node("QualityConfigPanel")
          .Add(Panel(0))
          .Add(Script<QualityConfigPanel>([](QualityConfigPanel& panel) {
            // InstallQualityTools registers this tree under the name of the same id, and the
            // frame-rate meter opens the panel by it, so the three must change together.
            panel.intPanelId = PANEL_ID::QualityConfigPanel;
            panel.useDestroyTween = false;
          }))
          .Children({
              Node("bg").Add(Sprite().Size(1000, 1200)),
              QualityConfigComponent::Describe(),
              EffectChangeComponent::Describe(),
              Node("btnClose").At(460, 560).Add(Sprite().Size(70, 70)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          }));
}

}  // namespace Veyrun

#endif  // VEYRUN_DEV_TOOLS
