#pragma once
// One buff icon slot of a bar: the buff's id, its stack count and a gain/loss colour.

#include <cstdint>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun::Ui {
class Label;
class Sprite;
}  // namespace Veyrun::Ui

namespace Veyrun {

class HadeBuffCell : public Engine::Behaviour {
 public:
  static Prefab::Node Describe();

  Engine::Ref<Ui::Label> labelId;
  Engine::Ref<Ui::Label> labelNum;
  Engine::Ref<Ui::Sprite> sprite_Col;

  // Slot `id` of the row; buffId -1 hides the cell; a count of 0 shows none.
  void UpdateBuffVo(int32_t id, int32_t buffId, bool ifZengYi, int32_t ceng);
};

}  // namespace Veyrun
