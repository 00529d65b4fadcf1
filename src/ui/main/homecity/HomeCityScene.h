#pragma once
// The home city's 3D scene (3D scene 17).

#include "framework/ui/BasePanel.h"

namespace Veyrun {

class HomeCityScene : public Base3DScene {
 public:
  // True while the camera flies to a building or back; the main screen's buttons ignore taps then.
  static bool playing;
};

}  // namespace Veyrun
