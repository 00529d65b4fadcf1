#pragma once
// The popup of a newly opened altar slot: it has no data; the altar screen opens it by id.

#include "framework/ui/BasePanel.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class JiTanOpenResultPanel : public BasePanel {
 public:
  static Prefab::Node Describe();
};

}  // namespace Veyrun
