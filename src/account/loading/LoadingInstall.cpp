#include "account/loading/LoadingInstall.h"

#include <memory>

#include "account/loading/HeldSceneLoad.h"
#include "account/loading/LoadingBattlePanel.h"
#include "account/loading/LoadingPanel.h"
#include "base/InstallScope.h"
#include "core/SceneName.h"
#include "framework/prefab/Prefab.h"
#include "platform/engine/objects/Scene.h"
#include "ui/common/dialogs/WaitingPanel.h"

namespace Veyrun::Account {
namespace {

Engine::SceneManager::Builder SceneOf(const char* prefab, Prefab::Node description) {
  auto tree = std::make_shared<const Prefab::Node>(std::move(description));
  return [prefab, tree](Engine::Scene&) {
    Prefab::Build::Tree(prefab, *tree, nullptr);
    // The loading screen enters the world: its numbered requests wait here. Not a child of the
    // screen, which outlives the scene.
    WaitingPanel::Place(nullptr);
  };
}

}  // namespace

void InstallLoading(InstallScope& scope) {
  Prefab::Register(scope, kLoadingPanelPath, LoadingPanel::Describe);
  Prefab::Register(scope, kLoadingBattlePanelPath, LoadingBattlePanel::Describe);
  // A starter a host or test set for the held loads goes with the loading screens.
  scope.OnEnd([] { HeldSceneLoad::SetStarter(nullptr); });
}

void RegisterLoadingScenes() {
  Engine::SceneManager::RegisterScene(std::string(SceneName::PreLoadScene),
                                      SceneOf(kLoadingPanelPath, LoadingPanel::Describe()));
  Engine::SceneManager::RegisterScene(std::string(SceneName::BattleLoadScene),
                                      SceneOf(kLoadingBattlePanelPath, LoadingBattlePanel::Describe()));
}

}  // namespace Veyrun::Account
