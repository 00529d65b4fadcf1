#pragma once
// The walking-speed button of the exploration screen. It finds the exploration scene itself when
// pressed, so the screen only lays it out; its taps come later.

#include <cstdint>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Ui {
class Label;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class TanSuoSpeedUpButton : public Engine::Behaviour {
 public:
  // Laid out in the screen's top row.
  Engine::Ref<Ui::Widget> widget;
  Engine::Ref<Ui::Label> txtSpeed;
  int32_t maxSpeed = 2;
  int32_t nowSpeed = 1;
};

}  // namespace Veyrun
