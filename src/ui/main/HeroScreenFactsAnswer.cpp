// The hero screens' view of this layer: the goal guide's row and the gem-synthesis dot.

#include <cstdint>
#include <memory>

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "ui/hero/IHeroScreenFacts.h"
#include "ui/main/MainScreens.h"
#include "ui/main/guide/MuBiaoGuidePanel.h"
#include "ui/main/reddot/RedPointManager.h"

namespace Veyrun {

class HeroScreenFactsAnswer final : public IHeroScreenFacts {
 public:
  int32_t GoalGuideId() override {
    VEYRUN_HOTFIX(&HeroScreenFactsAnswer::GoalGuideId, this);
    return MuBiaoGuidePanel::GetNowGuideId();
  }
  int32_t GoalGuideParam(int32_t guideId, int32_t index) override {
    VEYRUN_HOTFIX(&HeroScreenFactsAnswer::GoalGuideParam, this, guideId, index);
    return MuBiaoGuidePanel::GetParam(guideId, index);
  }
  bool CanSynthesiseGem() override {
    VEYRUN_HOTFIX(&HeroScreenFactsAnswer::CanSynthesiseGem, this);
    return RedPointManager::Instance().blBaoShi;
  }
};

void MainScreens::InstallHeroScreenFacts(InstallScope& scope) {
  VEYRUN_HOTFIX(&MainScreens::InstallHeroScreenFacts, scope);
  auto facts = std::make_shared<HeroScreenFactsAnswer>();
  scope.OnEnd([facts] {});  // keeps the answer alive while the seam points at it
  scope.Set<HeroScreenFactsSeam>(facts.get());
}

}  // namespace Veyrun
