#include "ui/battle/formation/BuZhenGuideComponent.h"

#include "base/HotFix.h"
#include "ui/battle/formation/scene/BuZhenScene.h"

namespace Veyrun {

void BuZhenGuideComponent::Init(BuZhenScene* shown) {
  VEYRUN_HOTFIX(&BuZhenGuideComponent::Init, this, shown);
  scene = Engine::Ref<BuZhenScene>(shown);
}

}  // namespace Veyrun
