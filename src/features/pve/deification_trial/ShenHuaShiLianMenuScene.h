#pragma once
// 3D scene 21 behind the deification list screen: one object per trial type, the selected
// type's boss making its entrance. Showing a type hides the others, so a change of selection
// never leaves the previous boss standing.

#include <cstdint>
#include <vector>

#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class HeroAnimator;

class ShenHuaShiLianMenuScene : public Base3DScene {
 public:
  static constexpr const char* kSceneName = "ShenHuaShiLianMenuScene";
  static constexpr const char* kShowUpState = "ShowUp01";
  static constexpr const char* kIdleState = "ShowUpIdle01";

  // Authored: type t is element t − 1.
  std::vector<Engine::Ref<Engine::GameObject>> objScene;
  Engine::Ref<HeroAnimator> heroAnimator;

  static Prefab::Node Describe();

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;
  void Create(int32_t type);

 private:
  bool started_ = false;
};

}  // namespace Veyrun
