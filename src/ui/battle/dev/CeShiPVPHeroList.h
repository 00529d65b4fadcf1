#pragma once
// The test bench's list of every hero of the hero table, filtered by race and duty.

#if VEYRUN_DEV_TOOLS

#include "platform/engine/objects/Component.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class CeShiPVPHeroList : public Engine::Behaviour {
 public:
  // The list as a child of the bench screen.
  static Prefab::Node Describe();

  // Sets whether the rows are sorted, then rebuilds.
  void UpdateView(bool sort);
};

}  // namespace Veyrun

#endif
