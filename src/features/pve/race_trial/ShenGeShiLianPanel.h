#pragma once
// The screen over the race trial's walkable map (424, 3D scene 10): joystick, talk bubbles,
// task markers, rush button and the two marker layers (menu map and stage map), all bound to
// the scene once it is ready, and the scene handed to its map with the type to show (0, the
// menu map, unless Init named one). The formation button edits the open type's formation; with
// no open type it tips the time until the next type opens and opens nothing.

#include <cstdint>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class Normal3DScene;
class NormalMapTrackingComponent;
class NormalTaskStateComponent;
class SelfJoyStick;
class ShenGeShiLianMap;
class TalkBubbleComponent;
class TanSuoRushButton;

class ShenGeShiLianPanel : public BasePanel {
 public:
  static constexpr const char* kFormationMap = "Model/BattleMap/xuedi";

  Engine::Ref<Engine::GameObject> groupUI;
  Engine::Ref<SelfJoyStick> joyStick;
  Engine::Ref<TalkBubbleComponent> talkBubbleComponent;
  Engine::Ref<NormalTaskStateComponent> normalTaskStateComponent;
  Engine::Ref<TanSuoRushButton> tanSuoRushButton;
  Engine::Ref<NormalMapTrackingComponent> menuTracking, fubenTracking;
  Engine::Ref<Engine::GameObject> btnBuZhen, btnBack;
  Engine::Ref<Normal3DScene> scene;
  Engine::Ref<ShenGeShiLianMap> shenGeShiLianMap;
  int32_t nowType = 0;

  static Prefab::Node Describe();

  // Before the screen starts: the race type whose stage map is shown first.
  void Init(int32_t type);
  void Start() override;
  void OnDestroy() override;
  void LockView(const Payload& flag);
  void JoyStickShow(const Payload& flag);
  void BtnClick(Engine::GameObject* button);

 private:
  void OnSceneLoaded(Engine::GameObject* root);
  bool listening_ = false;
};

}  // namespace Veyrun
