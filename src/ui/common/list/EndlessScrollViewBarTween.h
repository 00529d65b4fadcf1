#pragma once
// The enter animation of a list row, placed on its template: `tp` moves the row in from its
// authored start position, read as an offset from the row's resting place, while the other
// tweeners (fades, scales) play with it. The list starts the rows one after another.

#include <vector>

#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Ui {
class TweenPosition;
class Tweener;
}  // namespace Veyrun::Ui

namespace Veyrun {

class EndlessScrollViewBarTween : public Engine::Behaviour {
 public:
  Engine::Ref<Ui::TweenPosition> tp;
  std::vector<Engine::Ref<Ui::Tweener>> tweens;
  Engine::Vector3 tpOffset;

  // The row at its start state at once.
  void Init();
  void PlayForward();
  // Every tweener at its end, stopped.
  void Finish();

  void Awake() override;
};

}  // namespace Veyrun
