#pragma once
// Keeps a particle or mesh effect drawn in step with the UI widget it belongs to: every frame
// the renderer on this object gets the widget's draw-call render queue plus an offset.

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Ui {
class Widget;
}

namespace Veyrun {

class UIEffectQueue : public Engine::Behaviour {
 public:
  // The widget followed; when empty, the widget on this object is taken and kept.
  Engine::Ref<Ui::Widget> basewidget;
  // Added to the widget's render queue.
  int rendererOffset = 0;
  // Disable after the first frame.
  bool runOnce = false;

  void Update() override;
};

}  // namespace Veyrun
