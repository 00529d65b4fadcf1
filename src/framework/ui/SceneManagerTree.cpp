/*
 * Assembles a 3D scene manager with its camera, scene container and overlay markers under a new
 * root, and returns the manager component, not the root.
 */
#include "framework/ui/SceneManagerTree.h"

#include "base/HotFix.h"
#include "framework/ui/_3DSceneManager.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"

namespace Veyrun {

_3DSceneManager* Build3DSceneManager(const std::string& name) {
  VEYRUN_HOTFIX(&Build3DSceneManager, name);
  Engine::GameObject* root = Engine::GameObject::Create(name);
  // Kept inactive until the fields below are filled, so the manager does not wake with a null
  // camera or container.
  root->SetActive(false);
  auto* scenes = root->AddComponent<_3DSceneManager>();
  scenes->_3DCamera = Engine::GameObject::Create("3DCamera", root->transform())->AddComponent<Engine::Camera>();
  scenes->sceneContainerTrans = Engine::GameObject::Create("Scenes", root->transform())->transform();
  for (const char* marker : {"UICamera", "UICamera2"})
    scenes->_3DCamera->cameraStack.emplace_back(
        Engine::GameObject::Create(marker, root->transform())->AddComponent<Engine::Camera>());
  root->SetActive(true);
  return scenes;
}

}  // namespace Veyrun
