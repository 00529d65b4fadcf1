#include "ui/common/widgets/TalkBubbleComponent.h"

#include "base/HotFix.h"
#include "platform/engine/media/Rendering.h"

namespace Veyrun {

void TalkBubbleComponent::InitCamera(Engine::Camera* cam) {
  VEYRUN_HOTFIX(&TalkBubbleComponent::InitCamera, this, cam);
  nowCamera = cam;
}

}  // namespace Veyrun
