#pragma once
// A small screen (158) showing one amount of smithing coins as an item. The game opens it
// nowhere; it is there by its id.

#include <cstdint>

#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class DropItem;

class DaTieHappyTimeResultPanel : public BasePanel {
 public:
  Engine::Ref<DropItem> dropItem;
  bool mWin = false;
  int32_t mPoint = 0;

  static Prefab::Node Describe();

  void Create(bool win, int32_t point);
};

}  // namespace Veyrun
