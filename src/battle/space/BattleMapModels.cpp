/*
 * Creates a separate BattleMapModel for each model set and registers its creator with the model
 * layer through the scope.
 */
#include "battle/space/BattleMapModels.h"

#include <memory>

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "battle/space/BattleMapModel.h"
#include "models/ModelSet.h"
#include "models/services/IBattleModels.h"

namespace Veyrun::Battle {
namespace {

class BattleMapModelCreator final : public IBattleModels {
 public:
  void CreateModels(ModelSet& set) override {
    VEYRUN_HOTFIX(&BattleMapModelCreator::CreateModels, this, set);
    set.battleBZMapModel = std::make_shared<BattleMapModel>();
  }
};

}  // namespace

void InstallBattleMapModels(InstallScope& scope) {
  // The seam receives a bare address, so the creator is static and outlives every scope; it holds
  // no state to share.
  static BattleMapModelCreator creator;
  scope.Set<ModelServices::BattleModelsSeam>(&creator);
}

}  // namespace Veyrun::Battle
