#pragma once
// One bond of a hero on the bonds screen: its name, its first bonus, one portrait per partner
// (greyed, with the name in the inactive colour, when not owned), and the activate button once
// every partner is owned, or the activated mark once the server counts the bond. A bond with more
// partners than the cell has portraits is never offered. Activating only asks; the cell changes
// when the screen redraws on the server's 1212.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "tables/hero/HeroTables.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Engine {
class GameObject;
}
namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

class HeroIcon;
class HeroVo;
class QingYiVo;

class HeroQingYiCell : public Engine::Behaviour {
 public:
  static constexpr int32_t kHeroIcons = 5;
  static constexpr const char* kSound = "UI/19-jssj";

  Engine::Color activeColor;
  Engine::Color inactiveColor;
  Engine::Ref<Engine::GameObject> grayObj;
  Engine::Ref<Ui::Label> txtName, txtAtt;
  std::vector<Engine::Ref<HeroIcon>> heroIcons;
  Engine::Ref<Engine::GameObject> btnActive;
  Engine::Ref<Engine::GameObject> objYiJiHuo;
  Engine::Ref<HeroVo> heroVo;
  std::shared_ptr<QingYiVo> qingYiVo;
  std::optional<StaticHeroQingYiChildVo> staticHeroQingYiChildVo;

  // The cell named `name`, as the screen lays it out.
  static Prefab::Node Describe(const char* name);

  void Start() override;
  void Create(HeroVo* heroVo, std::shared_ptr<QingYiVo> qingYiVo, const StaticHeroQingYiChildVo* bond);
  void ShowView();
  void BtnClick(Engine::GameObject* btn);

 private:
  // Partners not owned are shown from a record of their template id alone, kept while shown.
  std::vector<std::shared_ptr<HeroVo>> notOwned_;
};

}  // namespace Veyrun
