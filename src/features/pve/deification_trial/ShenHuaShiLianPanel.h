#pragma once
// The deification trial's map screen (423): the controls over the walkable hub (3D scene 13),
// with the joystick, talk bubbles, task marks and the entrance markers following the scene's
// overlay camera. The formation button edits the open type's formation; with no open type it
// only logs, as there is no boss row to edit it for.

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
class TalkBubbleComponent;

class ShenHuaShiLianPanel : public BasePanel {
 public:
  static constexpr int32_t kTypes = 4;

  // Authored.
  Engine::Ref<Engine::GameObject> groupUI;
  Engine::Ref<SelfJoyStick> joyStick;
  Engine::Ref<TalkBubbleComponent> talkBubbleComponent;
  Engine::Ref<NormalMapTrackingComponent> menuTracking;
  Engine::Ref<NormalTaskStateComponent> normalTaskStateComponent;
  Engine::Ref<Engine::GameObject> btnBuZhen;
  Engine::Ref<Engine::GameObject> btnRanking;
  Engine::Ref<Engine::GameObject> btnBack;
  Engine::Ref<Normal3DScene> scene;

  static Prefab::Node Describe();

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
