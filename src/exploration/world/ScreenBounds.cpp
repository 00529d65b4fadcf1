#include "exploration/world/ScreenBounds.h"

#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/Transform.h"

namespace Veyrun {

void BoundsAround(float halfWidth, float halfHeight, float outline, float& leftX, float& rightX, float& upY,
                  float& downY) {
  leftX = -(halfWidth + outline);
  rightX = -leftX;
  upY = halfHeight + outline;
  downY = -upY;
}

bool BoundsOnScreen(const Engine::Camera* camera, const Engine::Transform* space, Engine::Vector3 origin, float leftX,
                    float rightX, float upY, float downY, int screenWidth, int screenHeight) {
  if (!camera) return true;
  auto project = [&](Engine::Vector3 local) {
    const Engine::Vector3 p = origin + local;
    return camera->WorldToScreenPoint(space ? space->TransformPoint(p) : p);
  };
  const Engine::Vector3 left = project({leftX, 0, 0});
  const Engine::Vector3 right = project({rightX, 0, 0});
  const Engine::Vector3 up = project({0, upY, 0});
  const Engine::Vector3 down = project({0, downY, 0});
  return !(up.y < 0 || right.x < 0 || left.x > static_cast<float>(screenWidth) ||
           down.y > static_cast<float>(screenHeight));
}

}  // namespace Veyrun
