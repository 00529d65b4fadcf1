#pragma once
// The strip along the top of the main screen (asset "UI/MainPanel/RoleInfoBar").

#include <cstdint>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class MainBtnGroup;

class RoleInfoBar : public Engine::Behaviour {
 public:
  static constexpr const char* kPrefabPath = "UI/MainPanel/RoleInfoBar";
  static Prefab::Node Describe();

  // The main panel names the screen shown after each tab switch (a PANEL_ID member).
  void SetNowPanel(int32_t panelId);

  // Authored.
  Engine::Ref<MainBtnGroup> mainBtnGroup;
};

}  // namespace Veyrun
