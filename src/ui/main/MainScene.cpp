#include "ui/main/MainScene.h"

#include "base/HotFix.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/SceneManagers.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Layers.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/Widget.h"
#include "ui/main/MainPanel.h"

namespace Veyrun::UiMain {

namespace {

Engine::Camera* UiCamera(const char* name, const char* layer, Engine::Transform* parent) {
  Engine::GameObject* object = Engine::GameObject::Create(name, parent);
  object->SetLayer(Engine::LayerMask::NameToLayer(layer));
  Engine::Camera* camera = object->AddComponent<Engine::Camera>();
  camera->depth = 5;
  object->AddComponent<Ui::UICamera>();
  return camera;
}

}  // namespace

MainPanel* PlaceMainPanel(MainSceneManager& manager, OnMainPanelStarted onStarted) {
  VEYRUN_HOTFIX(&UiMain::PlaceMainPanel, manager, onStarted);
  Engine::GameObject* object =
      Prefab::Build::Tree(MainPanel::kPrefabPath, MainPanel::Describe(), manager.gameObject()->transform());
  MainPanel* panel = object ? object->GetComponent<MainPanel>() : nullptr;
  if (!panel) {
    Engine::Debug::LogError("MainScene: the main panel could not be built; the main scene has no main screen");
    return nullptr;
  }
  panel->onStarted = std::move(onStarted);
  manager.mainPanel = panel;
  return panel;
}

MainPanel* BuildMainScene(OnMainPanelStarted onStarted) {
  VEYRUN_HOTFIX(&UiMain::BuildMainScene, onStarted);
  Engine::GameObject* root = Engine::GameObject::Create("MainUIRoot");
  root->SetActive(false);
  Engine::Transform* t = root->transform();
  Ui::Root* uiRoot = root->AddComponent<Ui::Root>();
  Engine::Camera* camera = UiCamera("Camera", "UI", t);
  Engine::Camera* camera2 = UiCamera("Camera2", "UI2", t);
  Engine::Transform* center = Engine::GameObject::Create("Center", t)->transform();
  Engine::Transform* tips = Engine::GameObject::Create("TipsTrans", t)->transform();
  MainSceneManager* manager = root->AddComponent<MainSceneManager>();
  manager->uiRoot = uiRoot;
  manager->Camera = camera;
  manager->Camera2 = camera2;
  manager->center = center;
  manager->tipsTrans = tips;
  MainPanel* panel = PlaceMainPanel(*manager, std::move(onStarted));
  root->SetActive(true);
  return panel;
}

}  // namespace Veyrun::UiMain
