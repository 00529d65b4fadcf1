#pragma once
// The artifact showcase (127): the artifact's name, texts and first skill level over the
// showcase scene (16), which it creates and destroys with itself.

#include "framework/ui/BasePanel.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

class HeroVo;
struct StaticShenQiVo;

class HeroShenQiGetPanel : public BasePanel {
 public:
  HeroVo* heroVo = nullptr;
  const StaticShenQiVo* staticShenQiVo = nullptr;
  Engine::Ref<Ui::Label> txtName, txtShotDesc, txtDesc, txtSkillName, txtSkillDesc;
  Engine::Color color1{1, 1, 1, 1};
  Engine::Color color2{0.3f, 0.9f, 0.3f, 1};

  static Prefab::Node Describe();

  // Not the base start step: the screen is never marked as started.
  void Start() override;
  void OnDestroy() override;
  void Create(HeroVo* heroVo, const StaticShenQiVo* staticShenQiVo);
  void ShowStatic();
};

}  // namespace Veyrun
