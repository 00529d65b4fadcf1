#pragma once
// The request a 3D map's cell or timeline raises for a talk bubble (AddTalkBubble, 100103): the
// screen that shows the map and answers requests of that type creates the bubble in its UI.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class Transform;
}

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

}  // namespace Veyrun
