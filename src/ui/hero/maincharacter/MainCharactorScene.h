#pragma once
// 3D scene 7 behind the main character screen: the main character's model in its idle pose,
// turned about its up axis by horizontal drags, without limit; taps do nothing.

#include <cstdint>
#include <vector>

#include "framework/ui/BasePanel.h"
#include "platform/assets/AssetHandle.h"
#include "platform/engine/math/MathTypes.h"

namespace Veyrun::Engine {
class Animator;
class GameObject;
class Transform;
}  // namespace Veyrun::Engine
namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class _3DClickListener;

class MainCharactorScene : public Base3DScene {
 public:
  static constexpr const char* kModelPath = "Model/HeroScene/MainCharactor";
  static constexpr const char* kIdleState = "Idle02";

  Engine::Ref<Engine::Transform> rotateTrans;
  Engine::Ref<Engine::Transform> heroTrans;
  Engine::Ref<Engine::Transform> sceneTrans;
  Engine::Ref<_3DClickListener> clickListener;
  float rotateSpeed = 0.1f;
  Engine::Ref<Engine::Animator> animator;
  std::vector<Assets::AssetHandlePtr> assetHandles;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;

  void OnClick(Engine::GameObject* clicked);
  void OnDragStart(Engine::Vector3 at);
  void OnDrag(Engine::Vector3 delta);
  void OnDragEnd(Engine::Vector3 at);
};

}  // namespace Veyrun
