#pragma once
// The bar both loading screens carry: "RateBar" with its fill "bar" and label "txt".

#include "framework/prefab/Prefab.h"
#include "framework/ui/DisplayComponents.h"
#include "platform/ui/Widget.h"

namespace Veyrun::Account {

template <class Screen>
Prefab::Node LoadingBar(Engine::Ref<RateBar> Screen::*field) {
  using namespace Prefab;
  return Node("RateBar")
      .At(0, -500)
      .Add(Script<RateBar>(), field)
      .Children({
          Node("bar").Add(Sprite().Size(600, 24), &RateBar::bar),
          Node("txt").At(0, 30).Add(Label(), &RateBar::txt),
      });
}

}  // namespace Veyrun::Account
