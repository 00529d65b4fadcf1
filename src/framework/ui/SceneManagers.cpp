/*
 * Specialises the panel manager for the main scene and two battle scenes. Each class records
 * itself as the current manager and in its own static handle while waking, subscribes to response
 * 1004 in Start and unsubscribes when destroyed. The main scene also counts open 3D screens to
 * hide and restore its widget group. BattleSceneManager replaces the base's Awake, Start and
 * OnDestroy outright, while BattleUIManager plugs into the base's hooks and keeps its sequence.
 */
#include "framework/ui/SceneManagers.h"

#include <string>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/LoadManager.h"
#include "core/SceneName.h"
#include "core/services/IUIManager.h"
#include "framework/assets/ResourceManager.h"
#include "framework/ui/PublicPanels.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"

namespace Veyrun {
namespace {

constexpr int32_t kSuccessTipCode = 1004;
constexpr int32_t kBattlePanel = 4;

// Adding and removing both build the callback here from the same manager and method, so the
// removal can match the registration.
CallBackFunctionWithObject SuccessTipListener(UIManager* manager) {
  return CallBackFunctionWithObject::Make(manager, &UIManager::SuccessTip);
}

// The destruction steps of these managers replace the base's, but the entry object's handle on
// the current manager is a plain pointer: it must not outlive the manager.
void ReleaseCurrent(UIManager* manager) {
  // When another manager has already taken over, the old one must leave that registration alone.
  if (UIManager::instance.Get() != manager) return;
  UIManager::instance.Reset();
  UIManagerSeam::Set(nullptr);
}

}  // namespace

Engine::Ref<MainSceneManager> MainSceneManager::mainSceneInstance;
Engine::Ref<BattleSceneManager> BattleSceneManager::nowInstance;
Engine::Ref<BattleUIManager> BattleUIManager::battleInstance;

void MainSceneManager::Awake() {
  VEYRUN_HOTFIX(&MainSceneManager::Awake, this);
  UIManager::Awake();
  instance = this;
  mainSceneInstance = this;
}

void MainSceneManager::Start() {
  VEYRUN_HOTFIX(&MainSceneManager::Start, this);
  UIManager::Start();
  EventCenter::instance().AddListener(kSuccessTipCode, SuccessTipListener(this));
}

void MainSceneManager::OnDestroy() {
  VEYRUN_HOTFIX(&MainSceneManager::OnDestroy, this);
  EventCenter::instance().RemoveListener(kSuccessTipCode, SuccessTipListener(this));
  ReleaseCurrent(this);
}

void MainSceneManager::Init3DPanel(BasePanel* panel) {
  VEYRUN_HOTFIX(&MainSceneManager::Init3DPanel, this, panel);
  UIManager::Init3DPanel(panel);
  if (mainPanel && mainPanel->groupUI) mainPanel->groupUI->SetActive(false);
  ++_3dCount;
}

void MainSceneManager::Destroy3DPanel(BasePanel* panel) {
  VEYRUN_HOTFIX(&MainSceneManager::Destroy3DPanel, this, panel);
  UIManager::Destroy3DPanel(panel);
  // Uses the count before the decrement: with two 3D screens open, closing one sees 2 and keeps
  // the group hidden, closing the next sees 1 and shows it.
  const int32_t before = _3dCount--;
  if (before == 1 && mainPanel && mainPanel->groupUI) mainPanel->groupUI->SetActive(true);
}

// UIManager::Awake is not called, so its steps, becoming current and installing the input blocker,
// are repeated here.
void BattleSceneManager::Awake() {
  VEYRUN_HOTFIX(&BattleSceneManager::Awake, this);
  instance = this;
  nowInstance = this;
  UIManagerSeam::Set(this);
  InstallInputBlocker();
  // Features divide pixel offsets by the scale, so it is computed here too (never left at 0).
  const float adjustment = uiRoot ? uiRoot->pixelSizeAdjustment() : 0.0f;
  // An adjustment of 2 gives 0.5; a missing root or a value of 0 or less gives 1.
  uiScreenScale = adjustment > 0 ? 1.0f / adjustment : 1.0f;
}

void BattleSceneManager::Start() {
  VEYRUN_HOTFIX(&BattleSceneManager::Start, this);
  Create(kBattlePanel, false, kLayerOfId);
  EventCenter::instance().AddListener(kSuccessTipCode, SuccessTipListener(this));
}

void BattleSceneManager::OnDestroy() {
  VEYRUN_HOTFIX(&BattleSceneManager::OnDestroy, this);
  EventCenter::instance().RemoveListener(kSuccessTipCode, SuccessTipListener(this));
  ReleaseCurrent(this);
}

// Runs inside UIManager::Awake, so battleInstance is already set when Start comes.
void BattleUIManager::StartUIManager() {
  VEYRUN_HOTFIX(&BattleUIManager::StartUIManager, this);
  UIManager::StartUIManager();
  instance = this;
  battleInstance = this;
}

void BattleUIManager::Start() {
  VEYRUN_HOTFIX(&BattleUIManager::Start, this);
  UIManager::Start();
  EventCenter::instance().AddListener(kSuccessTipCode, SuccessTipListener(this));
}

// Called from UIManager::OnDestroy, which afterwards clears the current manager itself;
// ReleaseCurrent is therefore not needed here.
void BattleUIManager::OnDestroyManager() {
  VEYRUN_HOTFIX(&BattleUIManager::OnDestroyManager, this);
  EventCenter::instance().RemoveListener(kSuccessTipCode, SuccessTipListener(this));
}

void BattleUIManager::ShowResult(bool win) {
  VEYRUN_HOTFIX(&BattleUIManager::ShowResult, this, win);
  const std::string path = win ? "UI/BattleUI/BattleResult/WinEft" : "UI/BattleUI/BattleResult/LoseEft";
  // A built-in resource of the application, never from the asset packages.
  auto asset = BuiltinResources::Load(path);
  const Assets::PrefabAsset* prefab = asset ? asset->As<Assets::PrefabAsset>() : nullptr;
  // Covers both a missing resource and one that is not a prefab.
  if (!prefab) {
    Engine::Debug::LogError("BattleUIManager.ShowResult: no built-in prefab " + path);
    return;
  }
  Engine::GameObject* effect = prefab->Instantiate(center.Get());
  if (!effect) return;
  effect->transform()->SetLocalPosition(Engine::Vector3::zero());
  effect->transform()->SetLocalScale(Engine::Vector3::one());
}

void BattleUIManager::BtnClick(Engine::GameObject* goObj) {
  VEYRUN_HOTFIX(&BattleUIManager::BtnClick, this, goObj);
  if (goObj && goObj->name() == "btnDelete") LoadManager::LoadSceen(SceneName::MainScene);
}

}  // namespace Veyrun
