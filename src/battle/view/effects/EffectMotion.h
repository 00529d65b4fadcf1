#pragma once
// Small steps the flying and link effects share: fighter anchors that never fail, facing a
// point, clamped interpolation and the removal delay on the rendered-frame timeline.

#include <cstdint>
#include <string_view>

#include "base/BoundCallback.h"
#include "platform/engine/math/MathTypes.h"

namespace Veyrun::Engine {
class GameObject;
class Transform;
}  // namespace Veyrun::Engine

namespace Veyrun {

class BaseActive;

namespace EffectMotion {

// The fighter's anchor world position (GetActivePosV3ByType); zero for a fighter without a
// logic position.
Engine::Vector3 Anchor(const BaseActive& fighter, int32_t type);
// Turns the transform's +z toward a world point; a point on the transform keeps the rotation.
void Face(Engine::Transform* trs, Engine::Vector3 worldPoint);
// From a to b at t clamped to [0, 1].
Engine::Vector3 Lerp(Engine::Vector3 a, Engine::Vector3 b, float t);
// `call` after `seconds` of game time on the rendered-frame timeline, owned by `owner`. Without
// that timeline the call runs at once, logged, so nothing is left behind.
void Schedule(const TimeLineCall& call, float seconds, Engine::GameObject* owner, std::string_view who);
void Unschedule(const TimeLineCall& call);
// `templ` copied under `parent` at a local position with the given local rotation, scale one.
Engine::GameObject* SpawnUnder(Engine::GameObject* templ, Engine::Transform* parent, Engine::Vector3 localPos,
                               Engine::Quaternion localRot = Engine::Quaternion::identity());

}  // namespace EffectMotion
}  // namespace Veyrun
