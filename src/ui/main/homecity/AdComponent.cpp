#include "ui/main/homecity/AdComponent.h"

#include "base/HotFix.h"
#include "framework/prefab/Prefab.h"

namespace Veyrun {

Prefab::Node AdComponent::Describe(std::vector<Prefab::Node> banners) {
  using namespace Prefab;
  Node container("objContainer");
  for (Node& banner : banners) container.Children({banner.Bind(&AdComponent::btnList)});
  return Node("AdComponent").Add(Script<AdComponent>()).Children({container});
}

int32_t AdComponent::Show() {
  VEYRUN_HOTFIX(&AdComponent::Show, this);
  return 0;
}

}  // namespace Veyrun
