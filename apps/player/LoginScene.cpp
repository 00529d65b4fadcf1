#include "player/LoginScene.h"

#include "account/LoginManager.h"
#include "account/entry/NewLoginPanel.h"
#include "account/first/FirstPanel.h"
#include "framework/assets/YooAssetManager.h"
#include "framework/ui/PanelManagerTree.h"
#include "framework/ui/SceneManagerTree.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Scene.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Tween.h"
#include "ui/common/dialogs/WaitingPanel.h"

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

void MakePanelManager() {
  Engine::GameObject* root = Engine::GameObject::Create("UIRoot");
  root->SetActive(false);
  const PanelManagerTree tree = PanelManagerTree::Build(*root);
  Engine::Transform* t = root->transform();
  Engine::GameObject* entry = Engine::GameObject::Create("NewLoginPanel", t);
  Engine::GameObject* channelLogin = Engine::GameObject::Create("btnQuDaoLogin", entry->transform());
  channelLogin->AddComponent<Ui::Button>();
  entry->AddComponent<NewLoginPanel>()->btnQuDaoLogin = channelLogin;
  LoginManager* manager = root->AddComponent<LoginManager>();
  tree.Wire(*manager);
  manager->newLoginPanel = entry;
  WaitingPanel::Place(t);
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
  // The first screen's device test draws its scene under the 3D scene manager, over its camera.
  Build3DSceneManager();
  MakeFirstScreen();
}

}  // namespace Veyrun::PlayerHost
