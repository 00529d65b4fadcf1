#pragma once
// A mask with a rectangular hole: four strips around it and a border on it. No guide step
// places it; scripts do, through the functions registered for them.

#include <cstdint>

#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Lua {
class State;
}
namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Widget;
}

namespace Veyrun {

class GuideAreaMask : public Engine::Behaviour {
 public:
  // The border stands this much wider and taller than the hole.
  static constexpr int32_t kBorder = 15;

  static Prefab::Node Describe();
  // SetPosition and IfInArea for scripts.
  static void RegisterScripts(Lua::State& state);

  // Stores the hole (centre in local coordinates, size) and lays the mask out.
  void SetPosition(Engine::Vector3 position, int32_t width, int32_t height);
  void ShowView();
  // Whether a local position lies strictly inside the hole; false without a border.
  bool IfInArea(Engine::Vector3 pos) const;

  // Authored; `texC` may be absent.
  Engine::Ref<Ui::Widget> texL, texR, texU, texD, texC;
  Engine::Vector3 position;
  int32_t height = 0;
  int32_t width = 0;
};

}  // namespace Veyrun
