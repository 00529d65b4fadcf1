#include "player/PlayerSetup.h"

#include <filesystem>
#include <system_error>

#include "account/AccountServices.h"
#include "account/loading/LoadingInstall.h"
#include "base/OutsideText.h"
#include "base/Settings.h"
#include "battle/BattleServices.h"
#include "battle/view/ViewServices.h"
#include "core/GameMain.h"
#include "exploration/ExplorationInstall.h"
#include "features/FeaturesInstall.h"
#include "scenes/ScenesInstall.h"
#include "tutorial/TutorialInstall.h"
#include "framework/FrameworkInstall.h"
#include "framework/assets/YooAssetManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/ui/SceneManagerTree.h"
#include "models/ModelFactory.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Journal.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Scene.h"
#include "platform/store/PrefsStore.h"
#include "player/LoginScene.h"
#include "player/SampleArt.h"
#include "tables/TablesInstall.h"
#include "ui/UiInstall.h"
#include "ui/main/MainScene.h"
#include "ui/main/UiMainInstall.h"
#if VEYRUN_DEV_TOOLS
#include "exploration/ui/tools/TanSuoDevTools.h"
#include "player/DevPackageKey.h"
#endif

namespace Veyrun::PlayerHost {

namespace {
constexpr const char* kDefaultConfig = "veyrun.conf";

// Ends the run once the main panel has started and the loads it asked for (the role info bar
// among them) have arrived, so that the scene the player leaves is whole.
class QuitWhenLoaded final : public Engine::Behaviour {
 public:
  void Update() override {
    if (YooAssetManager::Instance && YooAssetManager::Instance->LoadsInFlight()) return;
    Engine::Debug::Log("MainScene loaded; the main panel has started: the player ends");
    Engine::Application::Quit();
    SetEnabled(false);
  }
};

// Developer builds: the testers' task tool on an object of the first scene, kept across loads,
// for scripts to drive.
void PlaceDevTools() {
#if VEYRUN_DEV_TOOLS
  TanSuoDevTools::PlaceJumpTaskTool();
#endif
}

// The main scene's 3D scenes and sound: the 3D scene manager and the one player of music and
// sound effects.
void BuildSceneServices() {
  Build3DSceneManager();
  if (!AudioManager::instance) Engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
}
}  // namespace

void UseShippedPackages(Settings& settings) {
#if VEYRUN_DEV_TOOLS
  settings.Set("assets.shippedRoot", VEYRUN_PLAYER_PACKAGES);
  settings.Set("assets.publicKey", kDevPackagePublicKey);
  settings.Set("standIns.loginServer", VEYRUN_PLAYER_LOGIN_SERVER);
  settings.Set("standIns.logicServer", VEYRUN_PLAYER_LOGIC_SERVER);
#else
  (void)settings;
#endif
}

InstallScope InstallLayers() {
  // The layer order: each installs its answers in the seams of the layers before it.
  static constexpr InstallScope (*kLayers[])() = {
      &Framework::Install, &Tables::Install,  &Models::Install, &Battle::Install,      &BattleView::Install,
      &UiLayer::Install,   &Account::Install, &UiMain::Install, &Exploration::Install, &Scenes::Install,
      &Features::Install, &Tutorial::Install, &InstallSampleArt,
  };
  InstallScope layers;
  for (auto* install : kLayers) layers.Adopt(install());
  return layers;
}

void ConfigureEngine() { Engine::Journal::SetEnabled(false); }

bool LoadSettings(const Options& options, Settings& settings) {
  std::error_code ec;
  if (!options.config.empty()) return settings.LoadFile(options.config);
  if (std::filesystem::exists(kDefaultConfig, ec)) return settings.LoadFile(kDefaultConfig);
  return true;
}

std::unique_ptr<Store::PrefsStore> OpenPrefs(const Options& options, const Settings& settings) {
  std::string path = options.prefs.empty() ? settings.Get("prefs.path") : options.prefs;
  if (path.empty()) {
    Engine::Debug::LogError("veyrun-player: no preferences store: the prefs.path setting is empty");
    return nullptr;
  }
  auto store = Store::PrefsStore::Open(path);
  if (!store) Engine::Debug::LogError("veyrun-player: no preferences store at " + EscapeForLog(path));
  return store;
}

void RegisterScenes() {
  Engine::SceneManager::RegisterScene("StartScene", [](Engine::Scene&) {
    Engine::GameObject* entry = Engine::GameObject::Create("GameMain");
    entry->AddComponent<GameMain>();
    PlaceDevTools();
  });
  Engine::SceneManager::RegisterScene("RestartScene", [](Engine::Scene&) {
    Engine::Debug::Log("RestartScene loaded; the login screen comes with the account layer: the player ends");
    Engine::Application::Quit();
  });
  Engine::SceneManager::RegisterScene("PreLoadScene", [](Engine::Scene&) {
    Engine::Debug::Log("PreLoadScene loaded for " + GameMain::CurLoadLevelName +
                       "; the loading screen comes with the account layer");
  });
}

void RegisterLoginScenes(bool quitInMainScene) {
  Engine::SceneManager::RegisterScene("StartScene", [](Engine::Scene&) {
    GameMain::SceneSettings settings;
    // The player ships no server-list asset: the list comes from the update server.
    settings.loadServerFromServer = true;
    GameMain* main = Engine::GameObject::Create("GameMain")->AddComponent<GameMain>(settings);
    // On a phone the native layer names the application; the desktop has no such layer.
    main->OnSetApplicationId(Engine::Application::identifier());
    PlaceDevTools();
    BuildLoginScene();
  });
  Engine::SceneManager::RegisterScene("RestartScene", [](Engine::Scene&) { BuildLoginScene(); });
  Account::RegisterLoadingScenes();
  Engine::SceneManager::RegisterScene("MainScene", [quitInMainScene](Engine::Scene&) {
    UiMain::BuildMainScene([quitInMainScene](MainPanel&) {
      if (quitInMainScene) Engine::GameObject::Create("QuitWhenLoaded")->AddComponent<QuitWhenLoaded>();
    });
    // Before the main panel's first frame, which may open a tab with a 3D scene.
    BuildSceneServices();
  });
}

}  // namespace Veyrun::PlayerHost
