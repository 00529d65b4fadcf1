#pragma once
// The objects a panel manager's root holds, as every scene with screens builds them: the UI root
// on the object itself, the two UI cameras ("Camera" on engine layer "UI", "Camera2" on "UI2"),
// "Center", where screens open, and "TipsTrans", where tips float.

namespace Veyrun::Engine {
class Camera;
class GameObject;
class Transform;
}  // namespace Veyrun::Engine
namespace Veyrun::Ui {
class Root;
}

namespace Veyrun {

class UIManager;

struct PanelManagerTree {
  Ui::Root* uiRoot = nullptr;
  Engine::Camera* camera = nullptr;
  Engine::Camera* camera2 = nullptr;
  Engine::Transform* center = nullptr;
  Engine::Transform* tipsTrans = nullptr;

  // Builds them on and under `root` (best while it is inactive, so nothing wakes half-built).
  static PanelManagerTree Build(Engine::GameObject& root);
  // The manager's authored fields from these objects.
  void Wire(UIManager& manager) const;
};

}  // namespace Veyrun
