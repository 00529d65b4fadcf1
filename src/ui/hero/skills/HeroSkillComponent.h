#pragma once
// The skill strip: the hero's five skill icons (normal attack, active, two passives, artifact)
// in one centred row, 44 apart, leaving out the skills the hero does not have, with the
// artifact's red dot. It redraws on every hero update while it is shown.

#include <cstdint>
#include <vector>

#include "base/Payload.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Engine {
class GameObject;
}
namespace Veyrun::Ui {
class Widget;
}

namespace Veyrun {

class HeroSkillBodyCell;
class HeroVo;
struct StaticHeroVo;

class HeroSkillComponent : public Engine::Behaviour {
 public:
  static constexpr int kSpace = 44;

  Engine::Ref<Ui::Widget> skillContainer;
  std::vector<Engine::Ref<HeroSkillBodyCell>> heroSkillBodyCells;
  Engine::Ref<Engine::GameObject> redpoint;
  const StaticHeroVo* staticHeroVo = nullptr;  // the hero record keeps it
  Engine::Ref<HeroVo> heroVo;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  void Create(HeroVo* heroVo);
  void ShowView(const Payload& unused);
  void UpdateRedpoint(const Payload& unused);

 private:
  bool subscribed_ = false;
};

}  // namespace Veyrun
