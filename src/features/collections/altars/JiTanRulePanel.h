#pragma once
// The hero-spirit altar's rules page: authored text, no logic.

#include "framework/ui/BasePanel.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class JiTanRulePanel : public BasePanel {
 public:
  static Prefab::Node Describe();
};

}  // namespace Veyrun
