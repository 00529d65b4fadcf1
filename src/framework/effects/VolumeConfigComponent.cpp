#include "framework/effects/VolumeConfigComponent.h"

#include "base/HotFix.h"

namespace Veyrun {

void VolumeConfigComponent::ChangeConfig() {
  VEYRUN_HOTFIX(&VolumeConfigComponent::ChangeConfig, this);
  appliedBlur.push_back(checkGuassianBlur);
}

}  // namespace Veyrun
