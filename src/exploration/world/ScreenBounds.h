#pragma once
// The exploration map's screen test: four bound points (left, right, up, down) in world space,
// projected by the overlay camera, are off the screen when the up point is below it, the right
// point left of it, the left point right of it or the down point above it.

#include "platform/engine/math/MathTypes.h"

namespace Veyrun::Engine {
class Camera;
class Transform;
}  // namespace Veyrun::Engine

namespace Veyrun {

// The bounds around a centre: left and right ∓(halfWidth + outline), up and down ±(halfHeight + outline).
void BoundsAround(float halfWidth, float halfHeight, float outline, float& leftX, float& rightX, float& upY,
                  float& downY);

// True without a camera (nothing to cull against). `origin` is added to the local points before
// `space` (when given) places them in the world.
bool BoundsOnScreen(const Engine::Camera* camera, const Engine::Transform* space, Engine::Vector3 origin, float leftX,
                    float rightX, float upY, float downY, int screenWidth, int screenHeight);

}  // namespace Veyrun
