/*
 * Takes the player from the loading scene into the target scene. LoadScene drives it as one
 * routine: the tables up to 50 percent, the world login, the bar to 100, the wait for the server's
 * start sequence, then the map, the preloaded screens and a download check. The end of the start
 * sequence arrives as a bus event and sets a flag that the routine polls, so it may come before
 * the routine asks for it. LoadMainScene ends the successful paths and takes effect once.
 */
#include "account/loading/LoadingPanel.h"

#include <algorithm>

#include "account/entry/LoginModels.h"
#include "account/loading/HeldSceneLoad.h"
#include "account/loading/ILoginReport.h"
#include "account/loading/LoadingBar.h"
#include "base/BoundCallback.h"
#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/ResponseSuccessData.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/packets/BasePacket.h"
#include "core/services/IUIManager.h"
#include "framework/assets/PackageDownloader.h"
#include "framework/assets/ResourceManager.h"
#include "framework/assets/YooAssetManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/panels/CheckDownloadPanel.h"
#include "framework/pathfinding/Map.h"
#include "framework/pools/ActivePool.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/DisplayComponents.h"
#include "framework/ui/IRewardDisplay.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/exploration/TanSuoModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Scene.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/StaticTableLoader.h"
#include "tables/exploration/MapTables.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {

using Engine::Debug;

Engine::Ref<LoadingPanel> LoadingPanel::instance;

LoadingPanel::LoadingPanel() : preloadPanel{PANEL_ID::GuideMaskPanel} {}

LoadingPanel::~LoadingPanel() = default;

int32_t LoadingPanel::ParseProgress(int32_t parsed, int32_t total) {
  VEYRUN_HOTFIX(&LoadingPanel::ParseProgress, parsed, total);
  if (total <= 0) return 50;
  // Parsing fills 25 to 50: 30 of 120 tables gives 25 + 750 / 120 = 31. The clamp holds an index
  // outside 0 to total within that range, and the 64-bit product can't overflow.
  return 25 + static_cast<int32_t>(static_cast<int64_t>(std::clamp(parsed, 0, total)) * 25 / total);
}

void LoadingPanel::Start() {
  VEYRUN_HOTFIX(&LoadingPanel::Start, this);
  // One loading screen at a time: an earlier one that survived its switch goes now.
  if (LoadingPanel* earlier = instance.Get(); earlier && earlier != this)
    Engine::Object::Destroy(earlier->gameObject());
  instance = Engine::Ref<LoadingPanel>(this);
  // The screen must live through the scene switch, so the change doesn't remove it; the next
  // screen's Start or the retry button destroys it.
  Engine::SceneManager::DontDestroyOnLoad(gameObject());
  ShowProgress(0);
  Engine::Ref<LoadingPanel> self(this);
  BindClick(btnRetry.Get(), [self](Engine::GameObject* clicked) {
    if (LoadingPanel* screen = self.Get()) screen->BtnClick(clicked);
  });
  ShowObject(btnRetry, false);
  // Both listeners are in place before StartLoad, since the login request that the routine sends
  // can bring their packets.
  EventCenter& bus = EventCenter::instance();
  bus.AddListener(Opcodes::RESPONSE_STARTPACKET_END,
                  CallBackFunctionWithObject::Make(this, &LoadingPanel::OnStartPacketEnd));
  bus.AddListener(Opcodes::RESPONSE_SUCCESS_PACKAGE,
                  CallBackFunctionWithObject::Make(this, &LoadingPanel::OnSuccessPackage));
  if (AudioManager* audio = AudioManager::instance.Get()) audio->StopAllYinXiao();
  StartLoad();
}

void LoadingPanel::OnDestroy() {
  VEYRUN_HOTFIX(&LoadingPanel::OnDestroy, this);
  EventCenter& bus = EventCenter::instance();
  bus.RemoveListener(Opcodes::RESPONSE_STARTPACKET_END,
                     CallBackFunctionWithObject::Make(this, &LoadingPanel::OnStartPacketEnd));
  bus.RemoveListener(Opcodes::RESPONSE_SUCCESS_PACKAGE,
                     CallBackFunctionWithObject::Make(this, &LoadingPanel::OnSuccessPackage));
  // When a newer screen has taken over `instance`, the old one must leave it alone.
  if (instance.Get() == this) instance = {};
}

void LoadingPanel::StartLoad() {
  VEYRUN_HOTFIX(&LoadingPanel::StartLoad, this);
  StartCoroutine(LoadScene());
}

void LoadingPanel::ShowProgress(int32_t value) {
  VEYRUN_HOTFIX(&LoadingPanel::ShowProgress, this, value);
  progress = value;
  if (RateBar* bar = rateBar.Get()) bar->UpdateViewNow(progress, 100);
}

// Maps the loader's step to the bar. A missing loader, Done and the steps not listed give 50, the
// end of the tables' share.
int32_t LoadingPanel::TableProgress() const {
  VEYRUN_HOTFIX(&LoadingPanel::TableProgress, this);
  const StaticTableLoader* loader = tables.Get();
  if (!loader) return 50;
  switch (loader->step()) {
    case StaticTableLoader::Step::Idle: return 0;
    case StaticTableLoader::Step::LoadingAssets: return static_cast<int32_t>(loader->progress());
    case StaticTableLoader::Step::Parsing:
      return ParseProgress(loader->loadIndex(), static_cast<int32_t>(loader->dataPool.size()));
    default: return 50;
  }
}

Engine::Routine LoadingPanel::LoadScene() {
  op = HeldSceneLoad::Begin(GameMain::CurLoadLevelName);
  ShowProgress(0);

  // The tables: asset batch, parse on the loader's worker, blocked words, IP-region database.
  if (StaticTableLoader* loader = tables.Get()) {
    loader->Begin();
    // `tables` is tested again after each frame because the loader may be destroyed while the
    // routine is suspended.
    while (tables && tables->step() != StaticTableLoader::Step::Done) {
      ShowProgress(TableProgress());
      co_await Engine::NextFrame{};
    }
  } else {
    Debug::LogError("LoadingPanel: no table loader; the tables stay as they are");
  }
  // Lifts the bar to 50 when the last frame showed less or there was no loader, and never lowers
  // it.
  ShowProgress(std::max(progress, 50));

  if (!dynamicAtlas.empty()) {
    if (ResourceManager* resources = ResourceManager::instance.Get()) resources->LoadDynamicAtlas(dynamicAtlas);
  }

  bool enteredWorld = false;
  DataPool* pool = DataPool::instance;
  if (pool && pool->callLogin) {
    // The retry clock starts with the request, so the frames spent counting the bar up to 100 are
    // part of the wait.
    waitFrom = Engine::Time::time();
    LoginWorldPacket packet;
    if (GameMain* main = GameMain::instance.Get()) main->Send(packet);
    // Cleared so that a later loading screen doesn't enter the world a second time.
    pool->callLogin = false;
    enteredWorld = true;
  }

  while (progress < 100) {
    ShowProgress(progress + 1);
    co_await Engine::NextFrame{};
  }

  // Without a world entered now, the wait is counted from here rather than from time 0.
  if (!enteredWorld) waitFrom = Engine::Time::time();
  while (!blStartPacketEnd) {
    // The retry button appears after kRetrySeconds, but the wait goes on: a late packet still
    // continues the load.
    if (Engine::Time::time() - waitFrom > kRetrySeconds) {
      if (Engine::GameObject* retry = btnRetry.Get(); retry && !retry->activeSelf()) retry->SetActive(true);
    }
    co_await Engine::NextFrame{};
  }

  co_await PrepareMap();
  co_await PreloadPanels();

  PackageDownloader* downloader = PackageDownloader::Instance();
  // With no downloader, or when its check returns true, the switch follows directly. Otherwise the
  // routine ends after asking for the download screen, and the callbacks make the switch.
  if (!downloader || downloader->CheckWhenLoadEnd()) {
    LoadMainScene();
    co_return;
  }
  Engine::Ref<LoadingPanel> self(this);
  UIManagerSeam::Get().CreateAsync(PANEL_ID::CheckDownloadPanel, [self](Engine::GameObject* go) {
    CheckDownloadPanel* screen = go ? go->GetComponent<CheckDownloadPanel>() : nullptr;
    if (!screen) {
      // Waiting on a screen that never came would hold the player here for good.
      Debug::LogError("LoadingPanel: the download screen did not open; going on");
      if (LoadingPanel* loading = self.Get()) loading->LoadMainScene();
      return;
    }
    screen->InitForce([self] {
      if (UIManager* ui = UIManager::Instance()) ui->Destroy(PANEL_ID::CheckDownloadPanel);
      if (LoadingPanel* loading = self.Get()) loading->LoadMainScene();
    });
  });
}

Engine::Routine LoadingPanel::PrepareMap() {
  DataPool* pool = DataPool::instance;
  StaticDataPool* store = StaticDataPool::instance;
  TanSuoModel* model = pool && pool->models ? pool->models->tanSuoModel.get() : nullptr;
  std::shared_ptr<StaticTanSuoMapPool> maps = store ? store->staticTanSuoMapPool : nullptr;
  const StaticTanSuoMapVo* found = model && maps ? maps->GetStaticDataVo(model->nowMapId) : nullptr;
  if (!found) {
    Debug::Log("LoadingPanel: no exploration map row for map " + std::to_string(model ? model->nowMapId : 0) +
               "; no map prepared");
    co_return;
  }
  // The routine sleeps across frames, so it holds the row by shared pointer instead of relying on
  // `found`.
  std::shared_ptr<const StaticTanSuoMapVo> row = maps->Hold(found);
  // Shared with the callback, which may fire at once or after the routine has gone; the flag lives
  // until both let go.
  auto prepared = std::make_shared<bool>(false);
  row->InitMapData([prepared] { *prepared = true; });
  const bool* ready = prepared.get();
  co_await Engine::WaitUntil{[ready] { return *ready; }};
  std::shared_ptr<AStarSpace::Map> map = model->GetMapData(*row, true);
  if (!map) co_return;
  const AStarSpace::Map* loading = map.get();
  co_await Engine::WaitUntil{[loading] { return loading->IsLoadFinish(); }};
}

Engine::Routine LoadingPanel::PreloadPanels() {
  YooAssetManager* loader = YooAssetManager::Instance.Get();
  if (!loader || preloadPanel.empty()) co_return;
  // Counts the screens still to come. It starts at the full number, so loads that finish at once
  // can't bring it to 0 early: with three ids, one of them without a path, it drops to 2 in the
  // loop and to 0 after two callbacks.
  auto remaining = std::make_shared<size_t>(preloadPanel.size());
  Engine::Ref<LoadingPanel> self(this);
  for (int32_t id : preloadPanel) {
    const std::string path = PanelCatalogue::GetPanelString(id);
    if (path.empty()) {
      Debug::LogError("LoadingPanel: screen " + std::to_string(id) + " has no asset path; not preloaded");
      --*remaining;
      continue;
    }
    loader->LoadAsync(
        path, Assets::AssetKind::Prefab,
        YooAssetManager::OnAssetHandle([self, remaining](const Assets::Asset*, YooAssetManager::HandlePtr handle) {
          if (LoadingPanel* screen = self.Get(); screen && handle) screen->preloadHandles.push_back(std::move(handle));
          // Counted down even without a screen or a handle, since a failed load would otherwise
          // leave the wait unfinished.
          --*remaining;
        }));
  }
  const size_t* left = remaining.get();
  co_await Engine::WaitUntil{[left] { return *left == 0; }};
}

void LoadingPanel::LoadMainScene() {
  VEYRUN_HOTFIX(&LoadingPanel::LoadMainScene, this);
  // The routine, a failed opening and the download screen's callback can all lead here; a second
  // pass would repeat the hand-back and the ChangeScene event.
  if (mainSceneLoaded) return;
  mainSceneLoaded = true;
  if (LoginModels* models = LoginModels::instance.Get()) models->HandBack();
  if (op) op->AllowActivation();
  if (ActivePool* pools = ActivePool::instance) pools->ClearRes(true);
  if (GameMain* main = GameMain::instance.Get()) main->forceOut = false;
  // The table loader holds the table assets' handles; it has done its work.
  if (StaticTableLoader* loader = tables.Get()) Engine::Object::DestroyImmediate(loader);
  // Comes after DestroyImmediate, since the loader's handles would otherwise still hold the table
  // assets.
  if (YooAssetManager* assets = YooAssetManager::Instance.Get()) assets->UnloadUnusedAssets();
  // The name comes from the load itself, because CurLoadLevelName is shared and may have changed
  // since Begin.
  const std::string scene = op ? op->scene() : GameMain::CurLoadLevelName;
  EventCenter::instance().CallEvent(GameEventTypeDefine::ChangeScene, Payload(scene));
}

void LoadingPanel::OnSuccessPackage(const Payload& obj) {
  VEYRUN_HOTFIX(&LoadingPanel::OnSuccessPackage, this, obj);
  const DataPool* pool = DataPool::instance;
  const ResponseSuccessData* tip = pool ? pool->tipData.get() : nullptr;
  // Reacts only to a success of type 1 for this one request; other success packets pass without
  // effect.
  if (tip && tip->successType == 1 && tip->requestId == Opcodes::REQUEST_SHOUCHONG)
    RewardDisplaySeam::Get().DropItem(3, 2);
}

void LoadingPanel::OnStartPacketEnd(const Payload& obj) {
  VEYRUN_HOTFIX(&LoadingPanel::OnStartPacketEnd, this, obj);
  Account::LoginReportSeam::Get().ReportLogin();
  // LoadScene may still be counting the bar; the flag keeps the news until its wait loop looks.
  blStartPacketEnd = true;
}

void LoadingPanel::BtnClick(Engine::GameObject* button) {
  VEYRUN_HOTFIX(&LoadingPanel::BtnClick, this, button);
  if (!button || button != btnRetry.Get()) return;
  if (GameMain* main = GameMain::instance.Get()) main->Quit({});
  // Logged out, nothing is left to wait for: the screen would otherwise outlive the logout.
  Engine::Object::Destroy(gameObject());
}

Prefab::Node LoadingPanel::Describe() {
  VEYRUN_HOTFIX(&LoadingPanel::Describe);
  using namespace Prefab;
  // The table loader sits on the screen's own object as a separate component, so LoadMainScene can
  // destroy it and leave the screen in place.
  return Node("LoadingPanel")
      .Add(Panel(0))
      .Add(Script<LoadingPanel>())
      .Add(Script<StaticTableLoader>(), &LoadingPanel::tables)
      .Children({
          Account::LoadingBar(&LoadingPanel::rateBar),
          Node("txtTip").At(0, -450).Add(Label(), &LoadingPanel::txtTip),
          Node("btnRetry").At(0, -350).Add(Button()).Bind(&LoadingPanel::btnRetry),
      });
}

}  // namespace Veyrun
