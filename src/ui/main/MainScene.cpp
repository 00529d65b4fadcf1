/*
 * Assembles the main scene under one root object: the panel manager tree first, then the scene
 * manager wired to it, the main panel and the waiting panel. BuildMainScene leaves the panel to
 * PlaceMainPanel, which also works alone with a manager that already has a game object. A failed
 * panel build leaves the rest of the scene standing and hands back null.
 */
#include "ui/main/MainScene.h"

#include "base/HotFix.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelManagerTree.h"
#include "framework/ui/SceneManagers.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "ui/common/dialogs/WaitingPanel.h"
#include "ui/main/MainPanel.h"

namespace Veyrun::UiMain {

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
  // Stays inactive until the manager is wired and its mainPanel is set; activation comes last.
  root->SetActive(false);
  const PanelManagerTree tree = PanelManagerTree::Build(*root);
  MainSceneManager* manager = root->AddComponent<MainSceneManager>();
  tree.Wire(*manager);
  MainPanel* panel = PlaceMainPanel(*manager, std::move(onStarted));
  WaitingPanel::Place(root->transform());
  root->SetActive(true);
  return panel;
}

}  // namespace Veyrun::UiMain
