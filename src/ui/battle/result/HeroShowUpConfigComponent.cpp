/*
 * Defines the component's reset hook, which assigns none of its fields.
 */
#include "ui/battle/result/HeroShowUpConfigComponent.h"

#include "base/HotFix.h"
#include "platform/engine/media/Timeline.h"
#include "platform/engine/media/VirtualCamera.h"

namespace Veyrun {

void HeroShowUpConfigComponent::Reset() { VEYRUN_HOTFIX(&HeroShowUpConfigComponent::Reset, this); }

}  // namespace Veyrun
