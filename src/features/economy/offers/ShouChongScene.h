#pragma once
// 3D scene 20, the backdrop of the first-charge screen. Its content is authored; it lives
// exactly as long as that screen.

#include "framework/ui/BasePanel.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class ShouChongScene : public Base3DScene {
 public:
  static Prefab::Node Describe();
};

}  // namespace Veyrun
