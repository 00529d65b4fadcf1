#pragma once
// The smithing event's button on the exploration screen. For now the screen only lays it out.

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Ui {
class Widget;
}

namespace Veyrun {

class DaTieTanSuoButton : public Engine::Behaviour {
 public:
  // Laid out in the screen's row of shop buttons.
  Engine::Ref<Ui::Widget> widget;
};

}  // namespace Veyrun
