#include "exploration/world/events/TanSuoVirtualCameraCenter.h"

#include "base/HotFix.h"
#include "exploration/world/TanSuo3DScene.h"
#include "platform/engine/media/VirtualCamera.h"

namespace Veyrun {

void TanSuoVirtualCameraFit::Fit(Engine::Vector3 position, Engine::Quaternion rotation, float fieldOfView,
                                 float orthographicSize, float nearClipPlane, float farClipPlane) {
  VEYRUN_HOTFIX(&TanSuoVirtualCameraFit::Fit, this, position, rotation, fieldOfView, orthographicSize, nearClipPlane,
                farClipPlane);
}

void TanSuoVirtualCameraCenter::Init() { VEYRUN_HOTFIX(&TanSuoVirtualCameraCenter::Init, this); }

void TanSuoVirtualCameraCenter::Finish() { VEYRUN_HOTFIX(&TanSuoVirtualCameraCenter::Finish, this); }

}  // namespace Veyrun
