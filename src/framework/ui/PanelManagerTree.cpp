/*
 * Builds the node tree a panel manager works on and hands it over in two steps. Build creates the
 * cameras and anchors under a root and returns plain pointers; Wire copies them into the manager's
 * fields. UIManager reads uiRoot in Awake and the cameras in OnEnable, so Wire has to come before
 * the manager wakes for those values to count.
 */
#include "framework/ui/PanelManagerTree.h"

#include "base/HotFix.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Layers.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/Widget.h"

namespace Veyrun {

namespace {

Engine::Camera* UiCamera(const char* name, const char* layer, Engine::Transform* parent) {
  Engine::GameObject* object = Engine::GameObject::Create(name, parent);
  object->SetLayer(Engine::LayerMask::NameToLayer(layer));
  Engine::Camera* camera = object->AddComponent<Engine::Camera>();
  // A starting value: once the camera is wired, UIManager::OnEnable sets Camera to 0 and Camera2
  // to 1.
  camera->depth = 5;
  object->AddComponent<Ui::UICamera>();
  return camera;
}

}  // namespace

PanelManagerTree PanelManagerTree::Build(Engine::GameObject& root) {
  VEYRUN_HOTFIX(&PanelManagerTree::Build, root);
  Engine::Transform* t = root.transform();
  PanelManagerTree tree;
  tree.uiRoot = root.AddComponent<Ui::Root>();
  tree.camera = UiCamera("Camera", "UI", t);
  tree.camera2 = UiCamera("Camera2", "UI2", t);
  tree.center = Engine::GameObject::Create("Center", t)->transform();
  tree.tipsTrans = Engine::GameObject::Create("TipsTrans", t)->transform();
  return tree;
}

void PanelManagerTree::Wire(UIManager& manager) const {
  VEYRUN_HOTFIX(&PanelManagerTree::Wire, this, manager);
  manager.uiRoot = uiRoot;
  manager.Camera = camera;
  manager.Camera2 = camera2;
  manager.center = center;
  manager.tipsTrans = tipsTrans;
}

}  // namespace Veyrun
