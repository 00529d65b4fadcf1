#include "framework/effects/AttackLightConfig.h"

#include "base/HotFix.h"

namespace Veyrun {

void LightBase::StartPlay() {
  VEYRUN_HOTFIX(&LightBase::StartPlay, this);
  tempTime = 0;
  nowBfState = 0;
}

void AttackLightConfig::PlayLight(const std::string& state) {
  VEYRUN_HOTFIX(&AttackLightConfig::PlayLight, this, state);
  for (size_t i = 0; i < animationNames.size() && i < lights.size(); ++i) {
    if (animationNames[i] != state) continue;
    LightBase* light = lights[i].Get();
    if (!light) continue;
    tempNowAni = state;
    light->StartPlay();
  }
}

}  // namespace Veyrun
