#pragma once
// The first-charge pack button on the exploration screen. It shows and hides itself (later) and
// then calls `activeCallBack`, so the screen lays its row out again.

#include <functional>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Ui {
class Widget;
}

namespace Veyrun {

class ShouChongLiBaoButton : public Engine::Behaviour {
 public:
  // Laid out in the screen's row of shop buttons.
  Engine::Ref<Ui::Widget> widget;
  std::function<void()> activeCallBack;
};

}  // namespace Veyrun
