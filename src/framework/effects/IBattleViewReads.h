#pragma once
// What the attack lights read of the battle being shown: its play speed (pfbPlaySpeed: 1 at
// normal speed, 0 while paused) and the transform that dropped effects go under (the view
// centre's tsShipParent). The battle view installs its implementation; until then the
// stand-in answers as when no battle is shown: speed 1 and no transform (the scene root).

#include "base/Seam.h"

namespace Veyrun::Engine {
class Transform;
}

namespace Veyrun {

class IBattleViewReads {
 public:
  virtual ~IBattleViewReads() = default;
  virtual float PlaySpeed() = 0;
  // nullptr puts dropped effects at the scene root.
  virtual Engine::Transform* EffectRoot() = 0;
};

namespace StandIns {
class BattleViewReads;
}
using BattleViewReadsSeam = Seam<IBattleViewReads, StandIns::BattleViewReads>;
extern template class Seam<IBattleViewReads, StandIns::BattleViewReads>;

}  // namespace Veyrun
