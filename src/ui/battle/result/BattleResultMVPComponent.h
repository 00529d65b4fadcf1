#pragma once
// The part of other modes' result panels that shows the last battle's MVP as the player's own
// hero and a button to the MVP display setting (screen 2037). Children: "btnShowSetting",
// "heroIconMVP".

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class HeroIcon;

class BattleResultMVPComponent : public Engine::Behaviour {
 public:
  // The component's subtree, for a result panel to place among its children.
  static Prefab::Node Describe();

  void Start() override;
  // The owned hero of BattlePlayModel's MVP template; the portrait hides when there is none.
  void ShowView();

  Engine::Ref<Engine::GameObject> btnShowSetting;
  Engine::Ref<HeroIcon> heroIconMVP;
};

}  // namespace Veyrun
