#pragma once
// The post-processing switch of a 3D scene, in its least form: the Gaussian blur flag and the
// configurations applied. There is no renderer behind it; each ChangeConfig records the blur it
// applied, so the scenes that toggle it can be checked.

#include <vector>

#include "platform/engine/objects/Component.h"

namespace Veyrun {

class VolumeConfigComponent : public Engine::Behaviour {
 public:
  bool checkGuassianBlur = false;

  // Applies the configuration: the blur as it is set now.
  void ChangeConfig();

  // The blur flag of every ChangeConfig, oldest first.
  std::vector<bool> appliedBlur;
};

}  // namespace Veyrun
