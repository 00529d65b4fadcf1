#pragma once
// The bonus round's tap target: its model with the "Happy" pose, a coin burst at each counted
// tap, and the end burst. Everything it makes goes under its own parent (the bonus group).

#include <cstdint>
#include <vector>

#include "platform/assets/AssetHandle.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class Animator;
class GameObject;
class Transform;
struct RaycastHit;
}  // namespace Veyrun::Engine
namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class DaTieHappyTimeCell : public Engine::Behaviour {
 public:
  static constexpr const char* kAssetPath = "3DScene/DaTieScene/DaTieHappyTimeCell";
  static constexpr const char* kModel = "Model/DaTie/hero098";
  static constexpr const char* kCoinEffect = "Effects/3DEft/datie/Fx_datie_dianji_jinbi";
  static constexpr const char* kEndEffect = "Effects/3DEft/datie/Fx_datie_dianji_jinbi_end";
  static constexpr const char* kHappy = "Happy";

  int32_t hitTime = 0;
  Engine::Ref<Engine::GameObject> objHappy;
  std::vector<Engine::Ref<Engine::Animator>> animators;
  std::vector<Assets::AssetHandlePtr> assetHandles;

  static Prefab::Node Describe();

  void Awake() override;
  void OnDestroy() override;

  void OnEnter();
  void OnHit(int32_t hitTime, const Engine::RaycastHit& hit);
  void OnFinish(int32_t finalPoint);
  void SetSpeed(float speed);

 private:
  Engine::Transform* Group() const;
  void Hold(Assets::AssetHandlePtr handle);
};

}  // namespace Veyrun
