/*
 * Writes a linear blend between from and to into a widget's alpha or height, looking the widget up
 * again on every update.
 */
#include "exploration/ui/progress/TanSuoHuiGuTweens.h"

#include <cmath>

#include "base/HotFix.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"

namespace Veyrun {
namespace {

Ui::Widget* TargetOf(const Engine::Ref<Ui::Widget>& target, Engine::GameObject* own) {
  if (Ui::Widget* w = target.Get()) return w;
  return own ? own->GetComponent<Ui::Widget>() : nullptr;
}

}  // namespace

void TanSuoTweenAlpha::OnUpdate(float factor) {
  VEYRUN_HOTFIX(&TanSuoTweenAlpha::OnUpdate, this, factor);
  if (Ui::Widget* w = TargetOf(target, gameObject())) w->color.a = from + (to - from) * factor;
}

void TanSuoTweenHeight::OnUpdate(float factor) {
  VEYRUN_HOTFIX(&TanSuoTweenHeight::OnUpdate, this, factor);
  // Rounded to the nearest whole unit, not cut off: from 10 to 15 at factor 0.5 gives 12.5, which
  // becomes 13.
  if (Ui::Widget* w = TargetOf(target, gameObject()))
    w->height = static_cast<int>(std::lround(from + static_cast<float>(to - from) * factor));
}

}  // namespace Veyrun
