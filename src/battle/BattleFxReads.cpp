/*
 * Answers the framework's effect and animation queries from battle data through one stateless
 * object, which InstallFxReads publishes in a seam.
 */
#include "battle/BattleFxReads.h"

#include "base/InstallScope.h"
#include "battle/fighter/BaseActive.h"
#include "battle/fighter/StateVo.h"
#include "battle/space/BatTool.h"

namespace Veyrun::Battle {
namespace {

class FxReads final : public IBattleFxReads {
 public:
  std::string GetNumberFxStrById(int32_t id) override { return BatTool::GetNumberFxStrById(id); }
  // Handles come only from AnimationActorOf, so the pointer is a battle actor.
  int32_t ActorState(const BattleActorHandle& actor) override {
    const auto* active = static_cast<const BaseActive*>(actor.get());
    // An empty handle or an actor without a stateVo reads as -1.
    return active && active->stateVo ? active->stateVo->state : -1;
  }
};

}  // namespace

BattleActorHandle AnimationActorOf(const std::shared_ptr<BaseActive>& actor) { return actor; }

void InstallFxReads(InstallScope& scope) {
  // Static, because the seam keeps a pointer to it after this function returns.
  static FxReads reads;
  scope.Set<BattleFxReadsSeam>(&reads);
}

}  // namespace Veyrun::Battle
