/*
 * Runs the start-up of the login scene as a chain of callbacks and routines, from the logo to the
 * server list. After a short delay it fetches the clock and review flags, starts the asset system,
 * then loads the UI and tests the device. Splash and quality test meet in CheckSplashFinish, which
 * leads through consent to the SDKs and the hot update. The package version follows, and
 * UpdateFinish waits until both it and the UI are there. Flags on the panel keep the joined steps
 * from running twice; a repeat visit to the scene takes a shorter path.
 */
#include "account/first/FirstPanel.h"

#include <cctype>
#include <charconv>

#include <nlohmann/json.hpp>

#include "account/LoginGet.h"
#include "account/LoginManager.h"
#include "account/LoginService.h"
#include "account/first/CheckUpdatePanel.h"
#include "account/first/FirstPanelUI.h"
#include "account/first/IFirstSdkCalls.h"
#include "account/notice/PrivateRulePanel.h"
#include "account/notice/SystemGongGaoPanel.h"
#include "base/HotFix.h"
#include "base/LocalStorage.h"
#include "base/OutsideText.h"
#include "base/Settings.h"
#include "base/TimeLine.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/UrlTool.h"
#include "core/defines/PlatDefine.h"
#include "framework/assets/BundleResManager.h"
#include "framework/assets/YooAssetManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/effects/QualityTestComponent.h"
#include "framework/lua/LuaHotFix.h"
#include "framework/native/MobileMessageTool.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/_3DSceneManager.h"
#include "models/role/ConfigVo.h"
#include "models/services/IFangChenMiHelper.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/net/WebRequest.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Tween.h"
#include "tables/StaticDataPool.h"
#include "tables/login/ServerListLoader.h"

namespace Veyrun {

using Engine::Debug;
using Store::PlayerPrefs;

namespace {

// Written to "maxVersion" by GetNewVersion when the installed package differs from the one that
// ran last.
constexpr const char* kLegacyShippedVersion = "version1558669527754";

// Size limit for the review-flag and version texts: 1 << 20, that is 1048576 bytes, when the
// setting is absent.
std::size_t FileCap() {
  return static_cast<std::size_t>(Settings::Current().GetInt("tables.maxServerFileBytes", 1 << 20));
}

// The query changes with the clock, so a cache that goes by the full address does not answer with
// an older copy of the text.
std::string CacheBust() { return "?a=" + std::to_string(AITool::GetLocalTimeStamp(0)); }

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // The casts to unsigned char matter: std::tolower is undefined for negative values, which plain
  // char can hold for bytes above 127.
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// The result is a view into `text` and must not outlive it. For " 12\r\n" the first kept index is
// 1 and the last is 2, which gives "12"; a text of nothing but spaces gives an empty view.
std::string_view Trim(std::string_view text) {
  const char* space = " \t\r\n";
  std::size_t begin = text.find_first_not_of(space);
  if (begin == std::string_view::npos) return {};
  return text.substr(begin, text.find_last_not_of(space) - begin + 1);
}

// Splits at "\n" and drops each line's "\r".
std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // The comparison is <= so that a text ending in a newline still yields its last, empty line:
  // "a\n" gives "a" and "". An empty text gives one empty line, so the result is never empty.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    std::string line(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    std::erase(line, '\r');
    lines.push_back(std::move(line));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return lines;
}

// Null when there is no GameMain, no data pool, or the pool's configVo is unset or of another
// type; callers must test it.
ConfigVo* Record(GameMain* main) {
  return main && main->dataPool ? dynamic_cast<ConfigVo*>(main->dataPool->configVo.get()) : nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Texts from the servers

std::optional<FirstPanel::ReviewFlags> FirstPanel::ParseReviewFlags(std::string_view text) {
  // Reads the first two comma-separated fields of the second line; the first line is skipped.
  // "x\ntrue, False,9" gives true for the first flag and false for the second, since case and
  // surrounding spaces do not count. Any word other than "true" reads as false, while a missing
  // second line or comma gives no flags at all.
  VEYRUN_HOTFIX(&FirstPanel::ParseReviewFlags, text);
  if (text.size() <= 3) return std::nullopt;
  std::vector<std::string> lines = Lines(text);
  if (lines.size() < 2) return std::nullopt;
  const std::string& second = lines[1];
  std::size_t comma = second.find(',');
  if (comma == std::string::npos) return std::nullopt;
  std::string_view rest = std::string_view(second).substr(comma + 1);
  std::string_view field2 = rest.substr(0, rest.find(','));
  return ReviewFlags{EqualsNoCase(Trim(std::string_view(second).substr(0, comma)), "true"),
                     EqualsNoCase(Trim(field2), "true")};
}

int32_t FirstPanel::ParsePackageVersion(std::string_view text) {
  VEYRUN_HOTFIX(&FirstPanel::ParsePackageVersion, text);
  std::string_view digits = Trim(text);
  int32_t value = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The number must fill the whole trimmed text. " 12\r\n" gives 12; "12a" stops early at the "a"
  // and "3000000000" does not fit an int32_t, so both are logged and become 1. A leading minus is
  // accepted, a leading plus is not.
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
    Debug::LogError("FirstPanel: packageVersion.txt holds no whole number (\"" +
                    EscapeForLog(std::string(digits.substr(0, 40))) + "\"); version 1 is used");
    return 1;
  }
  return value;
}

// ---------------------------------------------------------------------------------------------
// The sequence

void FirstPanel::Awake() {
  VEYRUN_HOTFIX(&FirstPanel::Awake, this);
  BasePanel::Awake();
  // Moves the model to the top of the scene, so it no longer follows this panel's transform.
  if (Engine::GameObject* model = loginModel.Get()) model->transform()->SetParent(nullptr);
}

void FirstPanel::Start() {
  VEYRUN_HOTFIX(&FirstPanel::Start, this);
  BasePanel::Start();
  GameMain* main = GameMain::instance.Get();
  if (main && !main->firstInit) {
    // The login scene again in this process: only what a new login needs.
    if (Ui::Tweener* logo = objQuilo.Get()) logo->gameObject()->SetActive(false);
    // The UI load and the version request run side by side and may end in either order;
    // UpdateFinish copes with both. This path skips the splash, the quality test, the consent, the
    // SDK start and the hot update.
    CreateUI();
    StartCoroutine(SendServerTimePkt());
    StartCoroutine(GetNewVersion());
    return;
  }
  if (Ui::Tweener* logo = objQuilo.Get()) logo->gameObject()->SetActive(true);
  Later("FirstPanel.StartGame", 0.5f, [](FirstPanel& screen, const Payload&) { screen.StartGame(); });
}

// Queues a step of the sequence on the shared timeline. `step` is a plain function pointer, so the
// lambdas passed in cannot capture anything and get the panel and the payload as arguments.
// Without a timeline the step never runs, and neither does what follows it.
void FirstPanel::Later(std::string_view operation, float delay, void (*step)(FirstPanel&, const Payload&)) {
  TimeLine* timeline = TimeLine::GetInstance();
  if (!timeline) {
    Debug::LogError("FirstPanel: no timeline for " + std::string(operation) + "; the start-up stops");
    return;
  }
  timeline->AddTimeEvent(
      CallBackFunctionWithObject::Named(this, operation, [this, step](const Payload& obj) { step(*this, obj); }), delay,
      {}, gameObject());
}

void FirstPanel::Tip(const std::string& text) {
  if (UIManager* manager = UIManager::Instance()) manager->CreateTipsPanel(text);
}

void FirstPanel::StartGame() {
  VEYRUN_HOTFIX(&FirstPanel::StartGame, this);
  // A missing key counts as a first launch. The flag is cleared before the platform is tested, so
  // the extra wait comes only once: there GoOnline runs about 2 seconds after Start, 0.5 plus 1.5,
  // instead of 0.5.
  bool firstLaunch = PlayerPrefs::GetString("firstInit", "true") == "true";
  PlayerPrefs::SetString("firstInit", "false");
  if (firstLaunch && Engine::Application::platform() == Engine::RuntimePlatform::IPhone) {
    Later("FirstPanel.StartGame.Delayed", 1.5f, [](FirstPanel& screen, const Payload&) {
      Debug::Log("首次启动，延迟加载网络");
      screen.GoOnline();
    });
    return;
  }
  GoOnline();
}

// Of the requests started here only CheckInReView carries the sequence on; a slow or failed clock
// request does not hold up the start-up.
void FirstPanel::GoOnline() {
  StartCoroutine(SendServerTimePkt());
  StartCoroutine(CheckInReView());
  if (Settings::Current().GetBool("login.fixedUrl")) {
    Debug::Log("FirstPanel: login server fixed at " + EscapeForLog(Settings::Current().Get("login.url")) +
               "; loginurl.txt is not read");
  } else if (LoginManager* manager = LoginManager::Instance()) {
    manager->SetLoginUrl();
  } else {
    Debug::LogError("FirstPanel: no login manager to read the login address");
  }
}

Engine::Routine FirstPanel::SendServerTimePkt() {
  LoginManager* manager = LoginManager::Instance();
  if (!manager) {
    Debug::LogError("FirstPanel: no login manager; the server clock keeps its local seed");
    co_return;
  }
  std::unique_ptr<Net::WebRequest> request = LoginGet::Start(manager->GetServerTimeUrl() + "/ServerTime");
  // The routine's frame owns the request across the wait, so the raw pointer in the wait condition
  // stays valid until the routine ends.
  Net::WebRequest* pending = request.get();
  co_await Engine::WaitUntil{[pending] { return pending->isDone(); }};
  std::optional<Json> reply = LoginGet::Read(*pending, "FirstPanel", "/ServerTime");
  // An unusable reply, or one with another code, ends the routine without touching the clock.
  if (!reply || LoginService::TextOf(*reply, "code") != "GetServerTime") co_return;
  std::optional<int64_t> time = LoginService::IntegerOf(*reply, "serverTime");
  GameMain* main = GameMain::instance.Get();
  if (!time || !main || !main->dataPool) {
    Debug::LogError("FirstPanel: the server-time reply has no whole \"serverTime\"; the local clock stays");
    co_return;
  }
  main->dataPool->SetServerTime(*time);
  Debug::Log("FirstPanel: server time " + std::to_string(*time));
}

Engine::Routine FirstPanel::CheckInReView() {
  GameMain* main = GameMain::instance.Get();
  // Only the iOS store build has a review file, named after its small version: iosSmallVersion 7
  // asks for "inReview7.txt". Other builds go straight to the asset system.
  if (main && main->platId == PlatDefine::Plat_IOS_NONE) {
    std::string url =
        UrlTool::GetUpdateUrl() + "inReview" + std::to_string(main->iosSmallVersion) + ".txt" + CacheBust();
    std::unique_ptr<Net::WebRequest> request = LoginGet::Start(url, FileCap());
    Net::WebRequest* pending = request.get();
    co_await Engine::WaitUntil{[pending] { return pending->isDone(); }};
    // Looked up again because GameMain may have gone while the request was pending; the pointer
    // from before the wait must not be used.
    main = GameMain::instance.Get();
    if (!pending->error().empty()) {
      Debug::LogError("FirstPanel: the review flag was not fetched (" + pending->error() + ")");
      // A failed fetch shows the network tip but does not stop the start-up; the flags keep their
      // values and the asset system starts next.
      Tip(kNetworkTip);
    } else if (std::optional<ReviewFlags> flags = ParseReviewFlags(pending->bytes()); flags && main) {
      main->inReview = flags->inReview;
      main->if18 = flags->if18;
      // The real-name check is the exact opposite of the review flag: off during review, on
      // otherwise. It changes only when the text was parsed.
      ModelServices::FangChenMiHelperSeam::Get().realNameEnable = !flags->inReview;
    } else {
      Debug::LogWarning("FirstPanel: the review-flag text names no two flags; nothing changes");
    }
  }
  YooAssetManager* assets = YooAssetManager::Instance.Get();
  if (!assets) {
    Debug::LogError("FirstPanel: no asset manager in the login scene; the start-up stops");
    co_return;
  }
  // With the assets already started, go on at once; otherwise the Init callback below goes on, and
  // only when it reports success.
  if (assets->inited) {
    AfterAssets();
    co_return;
  }
  Engine::Ref<FirstPanel> self(this);
  assets->Init([self](bool ok) {
    FirstPanel* screen = self.Get();
    if (!screen) return;
    if (!ok) {
      Debug::LogError("FirstPanel: the asset system did not start; the start-up stops");
      return;
    }
    screen->AfterAssets();
  });
}

// Starts three things that finish independently. The splash is reported done with no delay and the
// quality test begins a second later; whichever ends last gets past the test in CheckSplashFinish.
// The UI may arrive before or after both.
void FirstPanel::AfterAssets() {
  CreateUI();
  Later("FirstPanel.OnSplashFinish", 0, [](FirstPanel& screen, const Payload& obj) { screen.OnSplashFinish(obj); });
  Later("FirstPanel.CheckQuality", 1.0f, [](FirstPanel& screen, const Payload&) { screen.CheckQuality(); });
}

void FirstPanel::CreateUI() {
  VEYRUN_HOTFIX(&FirstPanel::CreateUI, this);
  YooAssetManager* assets = YooAssetManager::Instance.Get();
  if (!assets) {
    Debug::LogError("FirstPanel: no asset manager to load " + std::string(FirstPanelUI::kPrefabPath));
    return;
  }
  Engine::Ref<FirstPanel> self(this);
  assets->LoadAsync(
      FirstPanelUI::kPrefabPath, Assets::AssetKind::Prefab,
      YooAssetManager::OnAssetHandle([self](const Assets::Asset* asset, YooAssetManager::HandlePtr handle) {
        FirstPanel* screen = self.Get();
        // The panel may be gone by the time the load ends. The handle is then released here, as no
        // one else would do it; otherwise it goes into assetHandles and is held with the panel.
        if (!screen) {
          if (handle) handle->Release();
          return;
        }
        if (handle) screen->assetHandles.push_back(handle);
        const Assets::PrefabAsset* prefab = asset ? asset->As<Assets::PrefabAsset>() : nullptr;
        Engine::GameObject* go = prefab ? prefab->Instantiate(screen->transform()) : nullptr;
        // Each step passes a null on, so this one test covers a failed load, an asset that is no
        // prefab and a prefab without the UI component.
        FirstPanelUI* ui = go ? go->GetComponent<FirstPanelUI>() : nullptr;
        if (!ui) {
          Debug::LogError("FirstPanel: " + std::string(FirstPanelUI::kPrefabPath) +
                          " did not load; the first screen has no buttons");
          return;
        }
        go->transform()->SetLocalPosition({});
        go->transform()->SetLocalScale({1, 1, 1});
        ui->Start();  // bound and hidden before anything shows its buttons
        screen->firstPanelUI = ui;
        // UpdateFinish was called before the UI existed and left this flag, so it is run again
        // now. firstPanelUI must be set first, or the call would only raise the flag again.
        if (screen->updateWaitsForUi_) {
          screen->updateWaitsForUi_ = false;
          screen->UpdateFinish({});
        }
      }));
}

void FirstPanel::OnSplashFinish(const Payload& obj) {
  VEYRUN_HOTFIX(&FirstPanel::OnSplashFinish, this, obj);
  splashFinished = true;
  CheckSplashFinish();
}

void FirstPanel::CheckQuality() {
  VEYRUN_HOTFIX(&FirstPanel::CheckQuality, this);
  YooAssetManager* assets = YooAssetManager::Instance.Get();
  Engine::Ref<FirstPanel> self(this);
  // Shared by the test itself and by both skip paths, so the start-up goes on even when the test
  // cannot run.
  auto finished = [self](int32_t level, bool firstRun) {
    FirstPanel* screen = self.Get();
    if (!screen) return;
    screen->qualityCheckFinish = true;
    screen->nowQuality = level;
    // The change is offered only for a low result on a first run: level 1 with firstRun true sets
    // it, level 2 or a later run does not. The skip paths pass false and the current level, so
    // they never lead to an offer.
    screen->changeQuality = level <= 1 && firstRun;
    screen->CheckSplashFinish();
  };
  if (!assets) {
    Debug::LogError("FirstPanel: no asset manager for the quality test; it is skipped");
    finished(nowQuality, false);
    return;
  }
  assets->LoadAsync(
      kQualityTestPath, Assets::AssetKind::Prefab,
      YooAssetManager::OnAssetHandle([self, finished](const Assets::Asset* asset, YooAssetManager::HandlePtr handle) {
        FirstPanel* screen = self.Get();
        if (!screen) {
          if (handle) handle->Release();
          return;
        }
        if (handle) screen->assetHandles.push_back(handle);
        _3DSceneManager* scenes = _3DSceneManager::Instance.Get();
        const Assets::PrefabAsset* prefab = asset ? asset->As<Assets::PrefabAsset>() : nullptr;
        Engine::GameObject* go = prefab ? prefab->Instantiate(scenes ? scenes->transform() : nullptr) : nullptr;
        QualityTestComponent* test = go ? go->GetComponent<QualityTestComponent>() : nullptr;
        if (!test) {
          Debug::LogError("FirstPanel: " + std::string(kQualityTestPath) +
                          " did not load; the quality test is skipped");
          // A prefab that was created but lacks the test component is removed again, so it does
          // not stay in the scene.
          if (go) Engine::Object::Destroy(go);
          finished(screen->nowQuality, false);
          return;
        }
        screen->qualityTestComponent = test;
        test->Init(screen->gameObject(), scenes ? scenes->_3DCamera.Get() : nullptr);
        test->StartQualityTest(finished);
      }));
}

void FirstPanel::CheckSplashFinish() {
  VEYRUN_HOTFIX(&FirstPanel::CheckSplashFinish, this);
  // Both the splash and the quality test call this; the first caller returns here because the
  // other flag is still unset. consentAsked_ keeps any further call from asking again.
  if (!qualityCheckFinish || !splashFinished || consentAsked_) return;
  consentAsked_ = true;
  if (Ui::Tweener* logo = objQuilo.Get()) logo->PlayForward();
  GameMain* main = GameMain::instance.Get();
  UIManager* manager = UIManager::Instance();
  // Consent is asked only on the iOS store build, and only while nothing is stored under
  // "privateRule". On other builds the next step follows directly.
  if (localStorage::getItem("privateRule").empty() && main && main->platId == PlatDefine::Plat_IOS_NONE && manager) {
    Engine::Ref<FirstPanel> self(this);
    manager->CreateAsync(PANEL_ID::PrivateRulePanel, [self](Engine::GameObject* screen) {
      if (!screen) {
        Debug::LogError("FirstPanel: the consent screen did not open; the start-up waits");
        return;
      }
      PrivateRulePanel* consent = screen->GetComponent<PrivateRulePanel>();
      if (!consent) {
        Debug::LogError("FirstPanel: screen 1038 is no consent screen; the start-up waits");
        return;
      }
      // The sequence resumes from this callback, so until the consent screen calls it neither the
      // SDKs nor the hot update start.
      consent->Create([self] {
        if (FirstPanel* first = self.Get()) first->OnPrivateRulePanelClose();
      });
    });
    return;
  }
  OnPrivateRulePanelClose();
}

void FirstPanel::OnPrivateRulePanelClose() {
  VEYRUN_HOTFIX(&FirstPanel::OnPrivateRulePanelClose, this);
  // Lets the SDKs and the hot update start only once, even if the consent screen reports its
  // closing again.
  if (startedSdks_) return;
  startedSdks_ = true;
  MobileMessageTool::SendMessage("InitSDK", "");
  MobileMessageTool::SendMessage("getOAID", "");
  if (YooAssetManager* assets = YooAssetManager::Instance.Get()) {
    Engine::Ref<FirstPanel> self(this);
    // Both callbacks go through `self`, since the download can outlast the panel. The finish
    // callback is what leads on to the version check, whereas the SDK calls below do not wait for
    // the download.
    assets->CheckHotfixUpdateDate(
        [self](int totalCount, int currentCount, int64_t totalBytes, int64_t currentBytes) {
          if (FirstPanel* screen = self.Get())
            screen->OnHotfixUpdateProgress(totalCount, currentCount, totalBytes, currentBytes);
        },
        [self] {
          if (FirstPanel* screen = self.Get()) screen->OnHotfixUpdateFinish();
        });
  } else {
    Debug::LogError("FirstPanel: no asset manager for the hot update; the start-up stops");
  }
  IFirstSdkCalls& sdks = Account::FirstSdkCallsSeam::Get();
  sdks.TapTapInit();
  sdks.QuickInit();
  sdks.ADInit();
  sdks.HuaWeiADTestInit();
  sdks.TapADTestInit();
}

void FirstPanel::OnHotfixUpdateProgress(int totalDownloadCount, int currentDownloadCount, int64_t totalDownloadBytes,
                                        int64_t currentDownloadBytes) {
  VEYRUN_HOTFIX(&FirstPanel::OnHotfixUpdateProgress, this, totalDownloadCount, currentDownloadCount, totalDownloadBytes,
                currentDownloadBytes);
  // Progress that arrives before the UI has loaded is dropped.
  if (FirstPanelUI* ui = firstPanelUI.Get())
    ui->OnHotfixUpdateProgress(totalDownloadCount, currentDownloadCount, totalDownloadBytes, currentDownloadBytes);
}

void FirstPanel::OnHotfixUpdateFinish() {
  VEYRUN_HOTFIX(&FirstPanel::OnHotfixUpdateFinish, this);
  if (FirstPanelUI* ui = firstPanelUI.Get()) ui->OnHotfixUpdateFinish();
  // Runs with or without a UI: the version request does not depend on the buttons, and
  // UpdateFinish waits for them later.
  StartCoroutine(GetNewVersion());
}

Engine::Routine FirstPanel::GetNewVersion() {
  std::unique_ptr<Net::WebRequest> request =
      LoginGet::Start(UrlTool::GetPackageUrl() + "packageVersion.txt" + CacheBust(), FileCap());
  Net::WebRequest* pending = request.get();
  co_await Engine::WaitUntil{[pending] { return pending->isDone(); }};
  if (!pending->error().empty()) {
    // The sequence stops here until the login scene is loaded again.
    Debug::LogError("FirstPanel: packageVersion.txt was not fetched (" + pending->error() + "); the start-up stops");
    Tip(kNetworkTip);
    co_return;
  }
  // `version` is the number from the server and is later given to the server-list loader;
  // packageVersion below is the installed build's own number. The two must not be mixed up.
  version = ParsePackageVersion(pending->bytes());
  GameMain* main = GameMain::instance.Get();
  const std::string packageVersion = std::to_string(main ? main->packageVersion : 1);
  std::string lastVersion = PlayerPrefs::GetString("lastVersion");
  // Compares the installed package with the one that ran last. Stored "5" and now "6" resets both
  // version keys; an empty value, as on a first run, resets nothing. In either case the current
  // number is stored afterwards for the next start.
  if (!lastVersion.empty() && lastVersion != packageVersion) {
    PlayerPrefs::SetString("maxVersion", kLegacyShippedVersion);
    PlayerPrefs::SetString("streamVersion", "");
  }
  PlayerPrefs::SetString("lastVersion", packageVersion);
  Init({});
}

void FirstPanel::Init(const Payload& obj) {
  VEYRUN_HOTFIX(&FirstPanel::Init, this, obj);
  GameMain* main = GameMain::instance.Get();
  // The manifest and the scripts are loaded only while firstInit is set, and before UpdateFinish;
  // a later visit to the login scene in this process goes straight to UpdateFinish.
  if (main && main->firstInit) {
    BundleResManager::LoadManifest();
    // The script loader, then the scripts of the verified packages, in list order.
    LuaHotFix::Run();
    UpdateFinish({});
    if (StaticDataPool::instance) StaticDataPool::instance->InitFirtTable();
  } else {
    UpdateFinish({});
  }
  if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayYinYue(kMusic);
}

void FirstPanel::UpdateFinish(const Payload& obj) {
  VEYRUN_HOTFIX(&FirstPanel::UpdateFinish, this, obj);
  // Reached from Init and, when the UI came later, from the load callback in CreateUI. Whichever
  // comes second does the work.
  if (!firstPanelUI) {
    // The version came before the UI: the UI's arrival runs this step.
    updateWaitsForUi_ = true;
    return;
  }
  // Without this a second call would open the notice again and add another server-list loader.
  if (updateOk) return;
  updateOk = true;
  CheckGongGao();
  GameMain* main = GameMain::instance.Get();
  if (ConfigVo* record = Record(main)) record->LoadLoginConfig();
  firstPanelUI->UpdateFinish();
  InitServerList();
  ChangeQuality();
}

void FirstPanel::CheckGongGao() {
  VEYRUN_HOTFIX(&FirstPanel::CheckGongGao, this);
  UIManager* manager = UIManager::Instance();
  if (!manager) return;
  manager->CreateAsync(PANEL_ID::SystemGongGaoPanel, [](Engine::GameObject* screen) {
    // A screen that did not open, or has no notice component, is passed over; the start-up does
    // not depend on the notice.
    if (SystemGongGaoPanel* notice = screen ? screen->GetComponent<SystemGongGaoPanel>() : nullptr)
      notice->Create(true);
  });
}

void FirstPanel::InitServerList() {
  ServerListLoader* loader = gameObject()->AddComponent<ServerListLoader>();
  serverListLoader_ = loader;
  // The expected version and onFinish are both set before Begin, so a load that ends at once still
  // finds them.
  loader->expectedPackageVersion = version;
  Engine::Ref<FirstPanel> self(this);
  loader->onFinish = [self] {
    if (FirstPanel* screen = self.Get()) screen->AfterServerList();
  };
  loader->Begin();
}

void FirstPanel::AfterServerList() {
  ServerListLoader* loader = serverListLoader_.Get();
  if (!loader) return;
  staticServerListPool = loader->serverListPool();
  LoginManager* manager = LoginManager::Instance();
  if (manager) {
    manager->TakeServerList(staticServerListPool);
    manager->CheckServerState();
  }
  // The row is taken before the loader is destroyed; the shared pointer, copied into the callback
  // below, keeps it alive until the prompt has opened and received it.
  std::shared_ptr<const StaticUpdateUrlVo> row = loader->forceUpdate();
  Engine::Object::Destroy(loader);
  // No row means no forced update, and the prompt is not opened.
  if (!row) return;
  if (UIManager* ui = UIManager::Instance())
    ui->CreateAsync(PANEL_ID::CheckUpdatePanel, [row](Engine::GameObject* screen) {
      if (CheckUpdatePanel* prompt = screen ? screen->GetComponent<CheckUpdatePanel>() : nullptr) prompt->Create(row);
    });
}

void FirstPanel::ChangeQuality() {
  VEYRUN_HOTFIX(&FirstPanel::ChangeQuality, this);
  // Set by the quality test's result, so this does nothing unless a first run ended at level 1 or
  // below.
  if (!changeQuality) return;
  UIManager* manager = UIManager::Instance();
  if (!manager) return;
  static constexpr const char* kNames[] = {"低画质", "中画质", "高画质"};
  const char* name = nowQuality >= 0 && nowQuality <= 2 ? kNames[nowQuality] : "高画质";
  ConfirmRequest request;
  request.desc = std::string("当前设备建议使用") + name + "，是否修改？";
  // The level is copied into the handler, so the answer applies the level named in the question
  // even if nowQuality changes while the prompt is open.
  const int32_t level = nowQuality;
  request.OK = CallBackFunctionWithObject::Named(this, "FirstPanel.ChangeQuality.OK",
                                                 [level](const Payload&) { QualityTestComponent::SetQuality(level); });
  // Declining is not neutral: it sets level 2, the one named last in kNames, instead of leaving
  // the setting as it was.
  request.Cancel = CallBackFunctionWithObject::Named(this, "FirstPanel.ChangeQuality.Cancel",
                                                     [](const Payload&) { QualityTestComponent::SetQuality(2); });
  request.exceptGuide = true;
  manager->CreateConfirmPanel(std::move(request));
}

#if VEYRUN_DEV_TOOLS
void FirstPanel::TestLogin() {
  VEYRUN_HOTFIX(&FirstPanel::TestLogin, this);
  GameMain* main = GameMain::instance.Get();
  if (!main) return;
  // One id serves as user name, login name and open id. GameMain and the saved record are both
  // filled before the login screen is requested; the record also takes the platform password from
  // the settings.
  main->userName = main->loginName = main->openId = userName;
  if (ConfigVo* record = Record(main)) {
    record->userName = userName;
    record->loginPassword = Settings::Current().Get("login.platformPassword");
    record->openId = userName;
  }
  if (UIManager* manager = UIManager::Instance()) manager->CreateAsync(PANEL_ID::LoginPanel2);
}
#endif

}  // namespace Veyrun
