#pragma once
// One footprint of the tracking line: a left or a right foot, a direction part turned toward the
// next footprint (none on the last), and a fade-in on game time.

#include <cstdint>
#include <vector>

#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace Veyrun::Engine

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class TrackingStepCell : public Engine::Behaviour {
 public:
  static constexpr const char* kPrefabPath = "3DScene/TanSuo3DScene/TrackingStepCell";
  // CheckState's answers.
  static constexpr int32_t kReached = 0;
  static constexpr int32_t kStrayed = 1;
  static constexpr int32_t kAhead = 2;

  // ---- Fields, in the order of their table.
  float lerpTime = 0.2f;
  std::vector<Engine::Ref<Engine::SpriteRenderer>> sprites;  // template
  float disappearDistance = 64;
  float retrackDistance = 256;
  Engine::Ref<Engine::GameObject> objLeft;     // template
  Engine::Ref<Engine::GameObject> objRight;    // template
  Engine::Ref<Engine::Transform> rotateTrans;  // template
  float targetTime = 0;
  float startDelay = 0;

  // The footprint template: both feet and the direction part, each a sprite.
  static Prefab::Node Describe();

  void OnDestroy() override;

  // Left on even counts, right on odd; turned toward `next`, or without direction part when
  // there is none; transparent when it is to fade in.
  virtual void Init(Engine::Transform* next, int32_t count, bool resetAlpha);
  // kReached nearer than disappearDistance to `position`, kStrayed beyond retrackDistance, else kAhead.
  virtual int32_t CheckState(Engine::Vector3 position);
  // Fades in over lerpTime, starting startDelay seconds from now.
  virtual void StartLerp(float startDelay);

 private:
  // The fade's frame hook.
  void OnLerp();
  void SetAlpha(float alpha);
};

}  // namespace Veyrun
