/*
 * Answers battle view reads with normal speed and no parent transform, and instantiates the seam
 * that carries these answers.
 */
#include "framework/effects/IBattleViewReads.h"

#include "base/SeamStandIn.h"

namespace Veyrun::StandIns {

class BattleViewReads final : public IBattleViewReads {
 public:
  float PlaySpeed() override { return 1; }
  Engine::Transform* EffectRoot() override { return nullptr; }
};

}  // namespace Veyrun::StandIns

namespace Veyrun {
template class Seam<IBattleViewReads, StandIns::BattleViewReads>;
}
