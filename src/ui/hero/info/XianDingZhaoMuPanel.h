#pragma once
// The limited recruitment screen (110), as far as other screens read it today: the event model it
// shows. The screen itself comes with the recruitment features; until one is open, or once its
// model set has gone with a logout, `nowModel` reads as none.

#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun {

class XianDingZhaoMuModel;

class XianDingZhaoMuPanel : public BasePanel {
 public:
  // The event model of the open screen (modelId 1 for the first event), or none.
  static Engine::Ref<XianDingZhaoMuModel> nowModel;
};

}  // namespace Veyrun
