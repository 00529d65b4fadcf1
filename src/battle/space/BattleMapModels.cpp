#include "battle/space/BattleMapModels.h"

#include <memory>

#include "base/HotFix.h"
#include "battle/space/BattleMapModel.h"
#include "models/ModelSet.h"
#include "models/services/BattleModels.h"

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

void InstallBattleMapModels() {
  static BattleMapModelCreator creator;
  ModelServices::BattleModels::Set(&creator);
}

}  // namespace Veyrun::Battle
