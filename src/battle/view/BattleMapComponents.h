#pragma once
// Two small components of the battle map assets: a floor tile's cell label and the map's
// (stateless) show view.

#include <cstdint>

#include "base/Payload.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun {

namespace Ui {
class Label;
}

class BattleMapFloor : public Engine::Behaviour {
 public:
  Engine::Ref<Ui::Label> showTxt;
  // The label reads "(x,y)".
  void Create(int32_t x, int32_t y);
};

class BattleMapShowView : public Engine::Behaviour {
 public:
  void Create();
  void ShowView(const Payload& obj);
};

}  // namespace Veyrun
