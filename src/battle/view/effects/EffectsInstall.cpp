/*
 * Connects the framework to the shown battle by offering it the play speed and the effect root,
 * and registers the script classes of one effect, all through the given scope.
 */
#include "battle/view/effects/EffectsInstall.h"

#include "base/InstallScope.h"
#include "battle/view/BattleFxCenter.h"
#include "battle/view/effects/PlaySpeed.h"
#include "battle/view/effects/TimedFlights.h"
#include "framework/effects/IBattleViewReads.h"
#include "framework/lua/XluaCallCsTool.h"
#include "platform/engine/objects/Transform.h"

namespace Veyrun::BattleView {
namespace {

// What the framework's lights and dropped effects read of the shown battle.
class ViewReads final : public IBattleViewReads {
 public:
  float PlaySpeed() override { return BattlePlaySpeed(); }
  Engine::Transform* EffectRoot() override {
    return BattleFxCenter::instance ? BattleFxCenter::instance->tsShipParent.Get() : nullptr;
  }
};

}  // namespace

void InstallEffects(InstallScope& scope) {
  // The scope receives only a pointer, so the object must outlive it; a function static does, and
  // it carries no state between battles.
  static ViewReads reads;
  scope.Set<BattleViewReadsSeam>(&reads);
  AddScriptClasses(scope, &FuChouHuoQiuEft::RegisterScripts);
}

}  // namespace Veyrun::BattleView
