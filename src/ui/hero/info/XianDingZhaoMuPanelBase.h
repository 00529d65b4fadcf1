#pragma once
// What every screen of the limited recruitment event reads of the event screen (110): the event
// model it serves. The screen itself comes with the recruitment features and derives from this
// base; until one has been created, or once its model set has gone with a logout, `nowModel`
// reads as none.

#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun {

class XianDingZhaoMuModel;

class XianDingZhaoMuPanelBase : public BasePanel {
 public:
  // The event model of the last created screen (modelId 1 for the first event), or none; it is
  // not cleared when the screen closes.
  static Engine::Ref<XianDingZhaoMuModel> nowModel;
};

}  // namespace Veyrun
