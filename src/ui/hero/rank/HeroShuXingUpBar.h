#pragma once
// One row of the attribute gain popup: an attribute icon and "name+amount" that rise and fade.
// The row stops counting as rising after `finishTime` and destroys itself after `destroyTime`
// (game time); both, and the tweens, are values of the row layout.

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "platform/ui/Tween.h"
#include "tables/hero/AttributeVo.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class Payload;

// Fades a widget (the one on the tween's object when none is set); the toolkit has no alpha tween.
class HeroTweenAlpha final : public Ui::Tweener {
 public:
  float from = 1;
  float to = 0;
  Engine::Ref<Ui::Widget> target;

 protected:
  void OnUpdate(float factor) override;
};

class HeroShuXingUpBar : public Engine::Behaviour {
 public:
  // How far a row rises over its position tween.
  static constexpr float kRise = 1000;

  float finishTime = 0;
  float destroyTime = 0;
  Engine::Ref<Ui::TweenPosition> tweenPosition;
  Engine::Ref<HeroTweenAlpha> tweenAlpha;
  Engine::Ref<Ui::Widget> fitWidgets;
  std::vector<Engine::Ref<Ui::Widget>> fitList;
  Engine::Ref<Ui::Sprite> imgIcon;
  Engine::Ref<Ui::Label> txtAtt;
  AttributeVo attributeVo;
  std::function<void()> onDisappear;
  std::function<void()> onDestroy;
  std::string strAdd;

  // The row layout the popup builds its rows from.
  static Prefab::Node Describe();

  void Create(const AttributeVo& attributeVo, std::function<void()> onDisappear, std::function<void()> onDestroy,
              const std::string& strAdd);
  void ShowView();
  void OnDestroy() override;

 private:
  void Disappear(const Payload& unused);
  void DestroyRow(const Payload& unused);
};

}  // namespace Veyrun
