#pragma once

#include <cstdint>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun {

// The drawer at the bottom edge: tab 0 the hero list, tab 1 the main-skill list.
class BuZhenHeroSkillComponent : public Engine::Behaviour {
 public:
  bool open = false;
  int32_t tab = 0;

  void Show(int32_t tab);
  void Close();
  // Opens on that tab, or closes when it is open on it already.
  void CheckOpen(int32_t tab);
};

}  // namespace Veyrun
