#include "exploration/world/RouteArrow3DComponent.h"

#include "base/HotFix.h"
#include "exploration/world/TanSuo3DScene.h"

namespace Veyrun {

void RouteArrow3DComponent::Init(int32_t cellWidth, int32_t cellHeight, float speed, TanSuo3DScene* scene) {
  VEYRUN_HOTFIX(&RouteArrow3DComponent::Init, this, cellWidth, cellHeight, speed, scene);
}

void RouteArrow3DComponent::Clear(bool clearAll, bool clearPath) {
  VEYRUN_HOTFIX(&RouteArrow3DComponent::Clear, this, clearAll, clearPath);
}

}  // namespace Veyrun
