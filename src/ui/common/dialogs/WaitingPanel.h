#pragma once
// The network waiting indicator, a component of every screen that sends numbered requests. While
// the connection is open it times the oldest unanswered request (DataPool's waitPktIndex against
// responsePktIndex): the spinner after `waitTime1`, and after `waitTime2` the logout question
// "服务器未响应,请重新登录！" (not on the test platform 0). An accepted reconnection (event
// StartRelink true) shows the reconnecting mark and must end with response 1139 within 20 s, or
// the same question opens on every platform. Time spent disconnected counts toward both limits.
// Every scene that sends numbered requests carries one (Place), beside its screens: children
// "objWait" (the spinner) and "objReLink" (the reconnecting mark), both hidden at start.

#include <cstdint>

#include "base/Payload.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class GameObject;
class Transform;
}  // namespace Veyrun::Engine

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class WaitingPanel : public Engine::Behaviour {
 public:
  static constexpr const char* kPrefabPath = "UI/PublicPanel/WaitingPanel";
  static constexpr const char* kNoResponse = "服务器未响应,请重新登录！";
  static constexpr float kRelinkTime = 20;
  // Above every screen layer and the confirm dialog's.
  static constexpr int32_t kDepth = 6000;
  static Prefab::Node Describe();
  // Builds one under `parent` (the scene's UI root; none: the scene's top); null (logged) when
  // the build failed.
  static WaitingPanel* Place(Engine::Transform* parent);

  Engine::Ref<Engine::GameObject> objReLink;
  Engine::Ref<Engine::GameObject> objWait;
  bool resetTime = true;
  float startTime = 0;
  float waitTime1 = 5;
  float waitTime2 = 60;
  bool blUpdate = false;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void OnStartRelink(const Payload& obj);
  void OnResponseStartPacketEnd(const Payload& obj);
  void ShowRelinkOut(const Payload& obj);

 private:
  static void AskQuit();
};

}  // namespace Veyrun
