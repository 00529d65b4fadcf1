#pragma once
// Another player's public card (screen 3006), asked from the server by role name.

#include <string>

#include "framework/ui/BasePanel.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class PersonalInfoPanel : public BasePanel {
 public:
  static constexpr const char* kPrefabPath = "UI/ChatPanel/PersonalInfoPanel";

  static Prefab::Node Describe();

  // Asks for the card of `roleName`; runs in the opening callback, before the card starts.
  void Create(const std::string& roleName);
};

}  // namespace Veyrun
