/*
 * Passes the component's stored settings to the scene camera's shaker, and does nothing when that
 * reference yields null.
 */
#include "features/recruit/smithing/DaTieCameraShake.h"

#include "base/HotFix.h"
#include "battle/view/effects/CameraShake.h"

namespace Veyrun {

void DaTieCameraShake::ShakeCamera() {
  VEYRUN_HOTFIX(&DaTieCameraShake::ShakeCamera, this);
  if (SC_shakeCamera* shaker = shakeCamera.Get())
    shaker->ShakeCamera(shakeTime, fps, frameTime, shakeX, shakeY, delayTime, animationCurve);
}

}  // namespace Veyrun
