#pragma once
// The skill list (44): the hero's header over one bar per skill (active, passives, artifact),
// stacked without gaps; the artifact bar is filled only while the player owns the artifact, and
// its button leads to the artifact screen (83). The bars redraw on every hero update, the header
// does not. It does not run the common start step, so it is never marked as started.

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/items/CellAssets.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Engine {
class GameObject;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
class Texture;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class HeroSkillBar;
class HeroVo;

class HeroSkillPanel : public BasePanel {
 public:
  Engine::Ref<Ui::Texture> imgIcon;
  Engine::Ref<Ui::Sprite> imgColor1, imgColor2;
  Engine::Ref<Ui::Label> txtName;
  Engine::Ref<Ui::Sprite> imgWeiJie;
  Engine::Ref<Ui::Label> txtWeiJieLevel, txtWeiJie;
  Engine::Ref<Ui::Widget> widget;
  Engine::Ref<HeroSkillBar> heroSkillBar1, heroSkillBar2, heroSkillBar3, shenQiSkillBar;
  Engine::Ref<Engine::GameObject> objShenQiOpen, objShenQiClose;
  Engine::Ref<Engine::GameObject> btnShenQi;
  Engine::Ref<HeroVo> heroVo;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  void Create(HeroVo* heroVo);
  void ShowHero();
  void ShowView(const Payload& unused);
  void BtnClick(Engine::GameObject* clicked);

 private:
  bool subscribed_ = false;
  CellAssets portrait_;
};

}  // namespace Veyrun
