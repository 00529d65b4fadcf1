#include "exploration/ui/progress/TanSuoTaskHuiGuComponent.h"

#include "base/HotFix.h"

namespace Veyrun {

Prefab::Node TanSuoTaskHuiGuComponent::Describe() {
  using namespace Prefab;
  return Node("TanSuoTaskHuiGuComponent").Add(Script<TanSuoTaskHuiGuComponent>());
}

void TanSuoTaskHuiGuComponent::Create(int32_t mapId) {
  VEYRUN_HOTFIX(&TanSuoTaskHuiGuComponent::Create, this, mapId);
  (void)mapId;
}

}  // namespace Veyrun
