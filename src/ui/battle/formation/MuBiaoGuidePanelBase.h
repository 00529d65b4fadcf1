#pragma once
// What the formation screen asks of the goal guide's pointer screen (4005): one pointer at a
// button with its tip at a screen point. The main screen's guide derives it; until it does, the
// screen opened at that id is configured with nothing.

#include <string>

#include "framework/ui/BasePanel.h"
#include "platform/engine/math/MathTypes.h"

namespace Veyrun {

namespace Engine {
class Transform;
}

class MuBiaoGuidePanelBase : public BasePanel {
 public:
  virtual void Create(Engine::Transform* button, Engine::Vector3 screenPoint, const std::string& text) = 0;
};

}  // namespace Veyrun
