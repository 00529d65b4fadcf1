#pragma once

#include <cstdint>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun {

// The saved-formation list that slides open.
class BuZhenSaveList : public Engine::Behaviour {
 public:
  bool open = false;
  void PlayTween(bool open);
};

}  // namespace Veyrun
