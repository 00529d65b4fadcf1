#pragma once
// Talk bubbles over the cells of a 3D map: a screen that shows the map answers the map's bubble
// requests (AddTalkBubble, 100103) of its own type, creating each bubble in its UI and binding it
// to the 3D anchor through the map's camera.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class Camera;
class Transform;
}  // namespace Veyrun::Engine

namespace Veyrun {

// Which screen a bubble request is meant for.
enum class TalkBubbleType : int32_t {
  TanSuo = 1,  // the exploration world
  Battle = 2,  // the battle tutorial
  Normal = 3,  // the small walkable maps
};

class TalkBubble;

// Receives the bubble the bubble layer made for a request.
using AddTalkBubbleDelegate = std::function<void(TalkBubble*)>;

// The request of AddTalkBubble (100103): where the bubble hangs, which bubble, who gets it, its
// offset, the line's voice (not read by the bubble layer) and the screen it is meant for.
struct AddTalkBubbleArgs {
  Engine::Ref<Engine::Transform> anchor;
  std::string bubblePath;
  AddTalkBubbleDelegate onGetTalkBubble;
  Engine::Vector3 offset;
  std::string voicePath;
  TalkBubbleType type = TalkBubbleType::TanSuo;
};

class TalkBubbleComponent : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Camera> nowCamera;
  TalkBubbleType bubbleType = TalkBubbleType::TanSuo;

  // Bubbles are placed through `cam` from now on.
  void InitCamera(Engine::Camera* cam);
};

}  // namespace Veyrun
