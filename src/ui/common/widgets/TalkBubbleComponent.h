#pragma once
// Talk bubbles over the cells of a 3D map: a screen that shows the map answers the map's bubble
// requests (AddTalkBubble, 100103) of its own type, creating each bubble in its UI and binding it
// to the 3D anchor through the map's camera. It keeps no list of bubbles: each request makes a
// new one, which its requester fills, plays and removes; a map change and a skipped story clear
// every bubble under the component.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "framework/widgets/TalkBubbleRequest.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Assets {
class AssetHandle;
}
namespace Veyrun::Engine {
class Camera;
class Transform;
}  // namespace Veyrun::Engine

namespace Veyrun {

class TalkBubbleComponent : public Engine::Behaviour {
 public:
  // Bubble templates are named under this folder.
  static constexpr const char* kBubbleFolder = "UI/PublicPanel/TalkBubble/";

  Engine::Ref<Engine::Camera> nowCamera;
  TalkBubbleType bubbleType = TalkBubbleType::TanSuo;
  int32_t lastMapId = 0;
  std::vector<std::shared_ptr<Assets::AssetHandle>> assetHandles;
  // The 3D scene whose overlay camera is awaited; 0 while none is.
  int32_t sceneID = 0;

  // Bubbles are placed through `cam` from now on.
  void InitCamera(Engine::Camera* cam);
  // Waits for the 3D scene `sceneID`, then places bubbles through its overlay camera; bubbles
  // made before then follow the 3D stack's main camera.
  void InitCamera(int32_t sceneID);

  void OnAddTalkBubble(const Payload& obj);
  // A new exploration map clears every bubble.
  void OnWorld(const Payload& obj);
  // A skipped story clears every bubble.
  void OnSkip(const Payload& obj);

  // The rendered-frame check of the awaited scene: takes its overlay camera once it is open.
  void CheckCamera();

  void Start() override;
  void OnDestroy() override;

  // TalkBubbleComponent.cpp
 private:
  void Subscribe(bool on);
  void ClearBubbles();
  bool subscribed_ = false;
};

}  // namespace Veyrun
