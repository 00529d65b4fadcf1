#pragma once
// The home city's 3D scene (3D scene 17).

#include <string>

#include "framework/ui/BasePanel.h"
#include "platform/engine/math/MathTypes.h"

namespace Veyrun {

class HomeCityScene : public Base3DScene {
 public:
  // True while the camera flies to a building or back; the main screen's buttons ignore taps then.
  static bool playing;

  // A tap forwarded by the hub panel: the first building whose object name is `name`.
  void OnClick(const std::string& name);
  // Turns the view by delta's x and y (previous minus current pointer position, in pixels).
  void OnDrag(const Engine::Vector3& delta);
};

}  // namespace Veyrun
