#pragma once
// The two tweens the review rows unfold with that the toolkit has no class for: the alpha and
// the height of a target widget (the widget of the tween's own object when none is set).

#include "platform/engine/objects/Trackable.h"
#include "platform/ui/Tween.h"

namespace Veyrun::Ui {
class Widget;
}

namespace Veyrun {

class TanSuoTweenAlpha final : public Ui::Tweener {
 public:
  float from = 0;
  float to = 1;
  Engine::Ref<Ui::Widget> target;

 protected:
  void OnUpdate(float factor) override;
};

class TanSuoTweenHeight final : public Ui::Tweener {
 public:
  int from = 0;
  int to = 0;
  Engine::Ref<Ui::Widget> target;

 protected:
  void OnUpdate(float factor) override;
};

}  // namespace Veyrun
