#pragma once
// The test bench's settings: level, star, strength, toughness and main skills of both camps.

#if VEYRUN_DEV_TOOLS

#include "platform/engine/objects/Component.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class CeShiSetDataComponent : public Engine::Behaviour {
 public:
  // The component as a child of the bench screen.
  static Prefab::Node Describe();

  // Called by the bench's settings button after showing the component.
  void InitWhenPanelOpen();
};

}  // namespace Veyrun

#endif
