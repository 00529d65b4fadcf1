#pragma once
// What the effect and animation components read of the battle library: the sprite of a
// floating state text by buff type (BatTool.GetNumberFxStrById) and the run-time state of a
// battle actor (StateVo.state). The battle library installs its implementation with
// Veyrun::Battle::Install(); until then the stand-in answers "ZT_BINGDONG" (the battle's
// fallback) and -1, saying so in the log once.

#include <cstdint>
#include <memory>
#include <string>

#include "base/Seam.h"

namespace Veyrun {

// A battle actor as the framework holds it: opaque, and only ever made from the battle
// library's own shared pointer to the actor, so its implementation can read it back.
using BattleActorHandle = std::shared_ptr<const void>;

class IBattleFxReads {
 public:
  virtual ~IBattleFxReads() = default;
  virtual std::string GetNumberFxStrById(int32_t id) = 0;
  // The actor's StateVo.state; -1 for none.
  virtual int32_t ActorState(const BattleActorHandle& actor) = 0;
};

namespace StandIns {
class BattleFxReads;
}
using BattleFxReadsSeam = Seam<IBattleFxReads, StandIns::BattleFxReads>;
extern template class Seam<IBattleFxReads, StandIns::BattleFxReads>;

}  // namespace Veyrun
