#pragma once
// The small popup (426) that announces a newly reachable daily dungeon level.

#include <cstdint>

#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

class EverydayFuBenLevelUpPanel : public BasePanel {
 public:
  Engine::Ref<Ui::Label> txtLevel;
  int32_t nowLevel = 0;

  static Prefab::Node Describe();
  void Create(int32_t level);
};

}  // namespace Veyrun
