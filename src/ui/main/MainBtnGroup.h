#pragma once
// The feature buttons of the role info bar.

#include "platform/engine/objects/Component.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class MainBtnGroup : public Engine::Behaviour {
 public:
  static Prefab::Node Describe();
};

}  // namespace Veyrun
