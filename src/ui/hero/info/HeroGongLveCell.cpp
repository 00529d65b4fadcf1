/*
 * Builds a list row of 600 by 120 with a picture on the left and a text beside it; Create
 * overrides the list's entry point and hands on to ShowView.
 */
#include "ui/hero/info/HeroGongLveCell.h"

#include "base/HotFix.h"
#include "framework/prefab/Prefab.h"
#include "platform/ui/Widget.h"

namespace Veyrun {

Prefab::Node HeroGongLveCell::Describe() {
  VEYRUN_HOTFIX(&HeroGongLveCell::Describe);
  using namespace Prefab;
  using C = HeroGongLveCell;
  // The widget goes into the field inherited from EndlessScrollBar, the picture and text into this
  // cell's own.
  return Node("HeroGongLveCell")
      .Add(Prefab::Widget().Size(600, 120), &EndlessScrollBar::widget)
      .Add(Script<C>())
      .Children({
          Node("texIcon").At(-240, 0).Add(Prefab::Texture().Size(100, 100), &C::texIcon),
          Node("txtReason").At(60, 0).Add(Prefab::Label().Size(440, 100), &C::txtReason),
      });
}

void HeroGongLveCell::Create(const Payload& data) {
  VEYRUN_HOTFIX(&HeroGongLveCell::Create, this, data);
  ShowView();
}

void HeroGongLveCell::ShowView() {
  VEYRUN_HOTFIX(&HeroGongLveCell::ShowView, this);
  // No entry source is defined: nothing to show.
}

}  // namespace Veyrun
