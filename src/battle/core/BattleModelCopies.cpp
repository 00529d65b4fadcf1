/*
 * Builds a reduced duplicate of a battle model, with both line-ups, main skills, zhanLi values and
 * the winning camp, and registers one stateless copier for it with the scope.
 */
#include "battle/core/BattleModelCopies.h"

#include <memory>

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "battle/core/BattleModel.h"
#include "models/hero/HeroVo.h"
#include "models/services/IBattleModelCopies.h"

namespace Veyrun::Battle {
namespace {

class Copier final : public IBattleModelCopies {
 public:
  std::shared_ptr<BattleModel> Copy(const BattleModel& source) override {
    VEYRUN_HOTFIX(&Copier::Copy, this, source);
    auto copy = std::make_shared<BattleModel>();
    // Fields not assigned here, such as heroDic and battleMvpHeroId, keep a new model's defaults.
    copy->heroesCamp1 = source.heroesCamp1;
    copy->heroesCamp2 = source.heroesCamp2;
    copy->camp1Skills = source.camp1Skills;
    copy->camp2Skills = source.camp2Skills;
    copy->zhanLiCamp1 = source.zhanLiCamp1;
    copy->zhanLiCamp2 = source.zhanLiCamp2;
    copy->theWinCamp = source.theWinCamp;
    return copy;
  }
};

}  // namespace

void InstallBattleModelCopies(InstallScope& scope) {
  // Static, because the scope is handed its address.
  static Copier copier;
  scope.Set<ModelServices::BattleModelCopiesSeam>(&copier);
}

}  // namespace Veyrun::Battle
