#include "battle/space/BattleMapModels.h"

#include <memory>

#include "base/HotFix.h"
#include "battle/space/BattleMapModel.h"
#include "core/DataPool.h"
#include "core/services/IModelFactory.h"

namespace Veyrun::Battle {
namespace {

// Forwards everything to the installed factory and adds the battle map model to each new set.
class BattleMapModelFactory final : public IModelFactory {
 public:
  std::unique_ptr<ConfigVoBase> CreateConfigVo() override {
    VEYRUN_HOTFIX(&BattleMapModelFactory::CreateConfigVo, this);
    return inner->CreateConfigVo();
  }
  void CreateModels(DataPool& pool) override {
    VEYRUN_HOTFIX(&BattleMapModelFactory::CreateModels, this, pool);
    inner->CreateModels(pool);
    pool.battleBZMapModel = std::make_shared<BattleMapModel>();
  }
  const ResponseTable& Responses() override {
    VEYRUN_HOTFIX(&BattleMapModelFactory::Responses, this);
    return inner->Responses();
  }
  void BeforeStartPackets(DataPool& pool) override {
    VEYRUN_HOTFIX(&BattleMapModelFactory::BeforeStartPackets, this, pool);
    inner->BeforeStartPackets(pool);
  }
  void AfterStartPackets(DataPool& pool) override {
    VEYRUN_HOTFIX(&BattleMapModelFactory::AfterStartPackets, this, pool);
    inner->AfterStartPackets(pool);
  }

  IModelFactory* inner = nullptr;
};

}  // namespace

void InstallBattleMapModels() {
  static BattleMapModelFactory factory;
  IModelFactory& installed = ModelFactorySeam::Get();
  if (&installed == &factory) return;
  factory.inner = &installed;
  ModelFactorySeam::Set(&factory);
}

}  // namespace Veyrun::Battle
