#include "player/LoginScene.h"

#include "account/LoginManager.h"
#include "account/entry/NewLoginPanel.h"
#include "account/first/FirstPanel.h"
#include "framework/assets/YooAssetManager.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Layers.h"
#include "platform/engine/objects/Scene.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Tween.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/Widget.h"

namespace Veyrun::PlayerHost {

namespace {

void MakeAssetSystem() {
  // The loaded packages and their handles outlive every scene; the first screen starts it.
  if (YooAssetManager::Instance) return;
  YooAssetManager::SceneSettings settings;
#if VEYRUN_DEV_TOOLS
  // The packages this build ships, read from the local folders.
  settings.PlayMode = EPlayMode::EditorSimulateMode;
#endif
  Engine::GameObject* object = Engine::GameObject::Create("YooAsset");
  object->AddComponent<YooAssetManager>(settings);
  Engine::SceneManager::DontDestroyOnLoad(object);
}

Engine::Camera* UiCamera(const char* name, const char* layer, Engine::Transform* parent) {
  Engine::GameObject* object = Engine::GameObject::Create(name, parent);
  object->SetLayer(Engine::LayerMask::NameToLayer(layer));
  Engine::Camera* camera = object->AddComponent<Engine::Camera>();
  camera->depth = 5;
  object->AddComponent<Ui::UICamera>();
  return camera;
}

void MakePanelManager() {
  Engine::GameObject* root = Engine::GameObject::Create("UIRoot");
  root->SetActive(false);
  Engine::Transform* t = root->transform();
  Ui::Root* uiRoot = root->AddComponent<Ui::Root>();
  Engine::Camera* camera = UiCamera("Camera", "UI", t);
  Engine::Camera* camera2 = UiCamera("Camera2", "UI2", t);
  Engine::Transform* center = Engine::GameObject::Create("Center", t)->transform();
  Engine::Transform* tips = Engine::GameObject::Create("TipsTrans", t)->transform();
  Engine::GameObject* entry = Engine::GameObject::Create("NewLoginPanel", t);
  Engine::GameObject* channelLogin = Engine::GameObject::Create("btnQuDaoLogin", entry->transform());
  channelLogin->AddComponent<Ui::Button>();
  entry->AddComponent<NewLoginPanel>()->btnQuDaoLogin = channelLogin;
  LoginManager* manager = root->AddComponent<LoginManager>();
  manager->uiRoot = uiRoot;
  manager->Camera = camera;
  manager->Camera2 = camera2;
  manager->center = center;
  manager->tipsTrans = tips;
  manager->newLoginPanel = entry;
  root->SetActive(true);
}

void MakeFirstScreen() {
  Engine::GameObject* object = Engine::GameObject::Create("FirstPanel");
  object->SetActive(false);
  Engine::GameObject* logo = Engine::GameObject::Create("objQuilo", object->transform());
  FirstPanel* first = object->AddComponent<FirstPanel>();
  first->objQuilo = logo->AddComponent<Ui::TweenScale>();
  object->SetActive(true);
}

}  // namespace

void BuildLoginScene() {
  MakeAssetSystem();
  MakePanelManager();
  MakeFirstScreen();
}

}  // namespace Veyrun::PlayerHost
