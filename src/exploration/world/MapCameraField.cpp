#include "exploration/world/MapCameraField.h"

#include <algorithm>

namespace Veyrun {
namespace {

// The floor's stretch along z (1 / cos 40°) and its inverse, as the camera sees it.
constexpr float kDepthScale = 1.3054f;
constexpr float kDepthScaleInverse = 0.76604444f;

}  // namespace

Engine::Vector4 MapCameraField(float cameraScale, float designWidth, float activeHeight, Engine::Vector2 realSize) {
  const float w = cameraScale * designWidth * 0.5f;
  const float h = activeHeight / kDepthScaleInverse * cameraScale * 0.5f;
  return {w, h, realSize.x - w, realSize.y * kDepthScale - h};
}

Engine::Vector3 LimitToCameraField(const Engine::Vector4& field, Engine::Vector3 position) {
  return {std::min(field.z, std::max(field.x, position.x)), position.y,
          std::min(field.w, std::max(field.y, position.z))};
}

}  // namespace Veyrun
