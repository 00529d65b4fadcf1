#pragma once
// The authored look the graphics test panel's parts share: a settings switch with its caption to
// the right, and a 120 by 50 button. Developer builds only.

#if VEYRUN_DEV_TOOLS

#include <string>

#include "account/settings/SettingsWidgets.h"
#include "framework/prefab/Prefab.h"

namespace Veyrun::QualityToolWidgets {

template <class Screen>
Prefab::Node CaptionedBox(const char* name, const std::string& caption, float x, float y,
                          Engine::Ref<SelfCheckBox> Screen::*field) {
  using namespace Prefab;
  return std::move(SettingsWidgets::CheckBox(name, x, y, field)
                       .Children({
                           Node("Label").At(160, 0).Add(Label(caption).Size(220, 40)),
                       }));
}

template <class Screen>
Prefab::Node Button(const char* name, const std::string& caption, float x, float y,
                    Engine::Ref<Engine::GameObject> Screen::*field) {
  using namespace Prefab;
  return std::move(Node(name)
                       .At(x, y)
                       .Add(Sprite().Size(120, 50))
                       .Add(BoxCollider({120, 50, 0}))
                       .Bind(field)
                       .Children({Node("Label").Add(Label(caption).Size(110, 40))}));
}

}  // namespace Veyrun::QualityToolWidgets

#endif  // VEYRUN_DEV_TOOLS
