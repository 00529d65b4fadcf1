#pragma once
// The smith: turns towards the ore it swings at (a short tween for turns wider than turnAngle,
// at once otherwise), plays the swing, and holds the "Happy" pose through the bonus round.

#include <vector>

#include "platform/assets/AssetHandle.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class Animator;
class Transform;
}  // namespace Veyrun::Engine
namespace Veyrun::Ui {
class TweenRotation;
}

namespace Veyrun {

class DaTieCharactor : public Engine::Behaviour {
 public:
  static constexpr const char* kSwingState = "Datie01";
  static constexpr const char* kHappy = "Happy";

  Engine::Ref<Engine::Transform> tsModel;
  Engine::Ref<Engine::Animator> animator;
  Engine::Ref<Ui::TweenRotation> tweenRotation;
  float turnAngle = 5;
  float turnDuration = 0.3f;
  Engine::Vector3 facing{0, -1, 0};
  std::vector<Assets::AssetHandlePtr> assetHandles;

  void OnDestroy() override;

  void Hit(Engine::Transform* target);
  // A turn about the vertical axis towards the (x, z) of `targetDir`.
  virtual void Rotate(Engine::Vector3 targetDir);
  void HappyTime(bool bl);
};

}  // namespace Veyrun
