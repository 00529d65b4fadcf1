#pragma once
// The small chat strip the battle screen carries. The strip belongs to the chat screens, a layer
// above this one: they hand its description here when they install, and the battle screen builds
// it under its anchor when it wakes. While nothing is handed the screen has no strip.

#include <functional>

namespace Veyrun {

class InstallScope;
namespace Prefab {
class Node;
}
namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

class BattleChatStrip {
 public:
  using Describe = std::function<Prefab::Node()>;

  // The strip's description, until `scope` ends.
  static void Set(InstallScope& scope, Describe describe);
  // The strip built under `parent`; null when none was handed or it could not be built.
  static Engine::GameObject* Build(Engine::Transform* parent);
};

}  // namespace Veyrun
