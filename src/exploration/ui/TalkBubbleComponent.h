#pragma once
// Talk bubbles over the exploration world's cells, drawn through the camera the screen gives.
// For now it only keeps that camera and the kind of requests it answers; the bubbles themselves
// come later.

#include <cstdint>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class Camera;
}

namespace Veyrun {

// Which screen a bubble request is meant for.
enum class TalkBubbleType : int32_t {
  TanSuo = 1,  // the exploration world
  Battle = 2,  // the battle tutorial
  Normal = 3,  // the small walkable maps
};

class TalkBubbleComponent : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Camera> nowCamera;
  TalkBubbleType bubbleType = TalkBubbleType::TanSuo;

  // Bubbles are placed through `cam` from now on.
  void InitCamera(Engine::Camera* cam);
};

}  // namespace Veyrun
