#pragma once
// The authored look of the settings screens' switches: a 60-unit box with its ticked and
// unticked sprites, bound to the screen's field.

#include "framework/prefab/Prefab.h"
#include "ui/common/widgets/SelfCheckBox.h"

namespace Veyrun::SettingsWidgets {

template <class Screen>
Prefab::Node CheckBox(const char* name, float x, float y, Engine::Ref<SelfCheckBox> Screen::*field) {
  using namespace Prefab;
  return Node(name)
      .At(x, y)
      .Add(Widget().Size(60, 60))
      .Add(BoxCollider({60, 60, 0}))
      .Add(Script<SelfCheckBox>(), field)
      .Children({
          Node("select").Add(Sprite().Size(60, 60)).Bind(&SelfCheckBox::select),
          Node("noSelect").Add(Sprite().Size(60, 60)).Bind(&SelfCheckBox::noSelect),
      });
}

}  // namespace Veyrun::SettingsWidgets
