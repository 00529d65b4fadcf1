/*
 * Supplies the fallback answers for battle effect reads and instantiates the seam that carries
 * them.
 */
#include "framework/effects/IBattleFxReads.h"

#include "base/SeamStandIn.h"
#include "platform/engine/Debug.h"

namespace Veyrun::StandIns {

class BattleFxReads final : public IBattleFxReads {
 public:
  void HandedOut() {
    if (warned_) return;
    warned_ = true;
    Engine::Debug::LogError(
        "battle effect reads: the battle library is not installed (Veyrun::Battle::Install); state texts show "
        "\"ZT_BINGDONG\" and no actor state is known");
  }
  std::string GetNumberFxStrById(int32_t /*id*/) override { return "ZT_BINGDONG"; }
  int32_t ActorState(const BattleActorHandle& /*actor*/) override { return -1; }

 private:
  bool warned_ = false;
};

}  // namespace Veyrun::StandIns

namespace Veyrun {
template class Seam<IBattleFxReads, StandIns::BattleFxReads>;
}
