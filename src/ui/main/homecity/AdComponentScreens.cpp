/*
 * Registers the carousel's row and selection dot under the paths AdComponent names, and describes
 * the dot here as two sprites of one size, the unselected one at half opacity.
 */
#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "framework/prefab/Prefab.h"
#include "framework/widgets/SelectGroup.h"
#include "ui/main/MainScreens.h"
#include "ui/main/homecity/AdCell.h"
#include "ui/main/homecity/AdComponent.h"

namespace Veyrun {
namespace {

constexpr int kDot = 16;

// One selection dot: its unselected and selected looks.
Prefab::Node DescribeSelect() {
  using namespace Prefab;
  // Both looks are bound into the SelectBtn. The selected one starts inactive, so a new dot shows
  // as unselected.
  return Node("AdSelect")
      .Add(Widget().Size(kDot, kDot))
      .Add(BoxCollider({kDot, kDot, 0}))
      .Add(Script<SelectBtn>())
      .Children({
          Node("ns").Add(Sprite().Size(kDot, kDot).Alpha(0.5f)).Bind(&SelectBtn::unselected),
          Node("s").Add(Sprite().Size(kDot, kDot)).Bind(&SelectBtn::selected).Inactive(),
      });
}

}  // namespace

void MainScreens::InstallAdComponent(InstallScope& scope) {
  VEYRUN_HOTFIX(&MainScreens::InstallAdComponent, scope);
  Prefab::Register(scope, AdComponent::kCellPath, AdCell::Describe);
  Prefab::Register(scope, AdComponent::kSelectPath, DescribeSelect);
}

}  // namespace Veyrun
