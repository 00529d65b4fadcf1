#pragma once
// One fighter's hero template as it would be fully grown: attributes, skills, header, portrait
// and a link to its biography. Reads the tables only.

#include <memory>
#include <vector>

#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"
#include "tables/hero/HeroTables.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class HeroIcon;
class HeroShuXingListComponent;
class HeroSkillBodyCell;
class HeroStaticInfoComponent;
class HeroVo;

class DravikCCCHeroInfoPanel : public BasePanel {
 public:
  static constexpr int32_t kStar = 50;
  static constexpr int kSkillSpace = 5;

  StaticHeroVo staticHeroVo;
  // The fully grown hero the components show.
  std::shared_ptr<HeroVo> heroVo;

  Engine::Ref<HeroShuXingListComponent> heroShuXingListComponent;
  std::vector<Engine::Ref<HeroSkillBodyCell>> heroSkillBodyCells;
  Engine::Ref<Ui::Widget> skillContainer;
  Engine::Ref<HeroStaticInfoComponent> heroStaticInfoComponent;
  Engine::Ref<HeroIcon> heroIcon;
  Engine::Ref<Engine::GameObject> btnZhuanJi;

  static Prefab::Node Describe();

  void Start() override;
  void Create(const StaticHeroVo& staticHeroVo);
  void ShowView();
  void BtnClick(Engine::GameObject* clicked);
};

}  // namespace Veyrun
