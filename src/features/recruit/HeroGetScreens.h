#pragma once
// The hero-obtained screens as the models and the reward notices reach them: the hero-obtained
// panel (1003) opened through the panel manager, the one-hero show (scene 102) through the 3D
// scene manager.

#include "models/services/IHeroGetScreens.h"

namespace Veyrun {

class HeroGetScreens final : public IHeroGetScreens {
 public:
  bool IsPanelOpen(int32_t panelId) override;
  void OpenHeroGetPanel(std::shared_ptr<const StaticHeroVo> staticHeroVo, std::function<void()> destroyCallBack,
                        bool showHuoDe, bool showSuiPian, std::function<void()> created) override;
  void CreateRewardScene(std::shared_ptr<const StaticHeroVo> staticHeroVo) override;
  void DestroyRewardScene() override;
  void CreateItem(std::vector<DropVo> dropHeros, std::function<void()> destroyCallBack, int32_t layer) override;
};

}  // namespace Veyrun
