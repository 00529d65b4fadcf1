#pragma once
// The hero viewer (306): a read-only view of one hero record that need not be the player's (the
// contest screens pass a hero of another player's team): rank, stars, power, main attributes,
// attack range, speed and skills, and the way to its full attribute list (9). It shows the
// record as it was when opened and listens to nothing.
//
// An attribute the record lacks leaves its label empty.

#include <vector>

#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Engine {
class GameObject;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
}  // namespace Veyrun::Ui

namespace Veyrun {

class HeroIcon;
class HeroSkillComponent;
class HeroStaticInfoComponent;
class HeroVo;

class HeroChaKanPanel : public BasePanel {
 public:
  Engine::Ref<HeroIcon> heroIcon;
  Engine::Ref<HeroStaticInfoComponent> heroStaticInfoComponent;
  Engine::Ref<HeroSkillComponent> skillComponent;
  Engine::Ref<Engine::GameObject> btnShuXing;
  Engine::Ref<Ui::Label> txtZhanLi;
  Engine::Ref<Ui::Label> txtShengMing, txtGongJi, txtWuFang, txtFaFang;
  Engine::Ref<Ui::Label> txtJuLi, txtSuDu;
  Engine::Ref<Ui::Label> txtWeiJie, txtWeiJieLevel;
  Engine::Ref<Ui::Sprite> imgWeiJie;
  std::vector<Engine::Ref<Ui::Sprite>> imgStars;
  // Not owned: the opener keeps the record.
  Engine::Ref<HeroVo> heroVo;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  void Create(HeroVo* heroVo);
  void ShowView(const Payload& unused);
  void BtnClick(Engine::GameObject* clicked);
};

}  // namespace Veyrun
