#pragma once
// The limited-time activity entries on the home city hub.

#include "platform/engine/objects/Component.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class HomeCityActiveCompont : public Engine::Behaviour {
 public:
  // Nested in the hub panel's layout.
  static Prefab::Node Describe();
};

}  // namespace Veyrun
