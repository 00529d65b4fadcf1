/*
 * Builds the world a screen test runs in and drives it frame by frame. SetUp boots the entry scene
 * and points the settings at a temporary folder; the Add methods then collect prefabs and assets,
 * which StartAssets writes into signed packages before it starts the asset manager. Whatever is
 * added later is not in the package. After that the test creates a manager, opens screens and
 * steps time through RunFrames and RunUntil, which the other waits are built on. TearDown resets
 * the engine and takes back the test's prefab registrations.
 */
#include "support/screens/ScreenFixture.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

#include "base/Settings.h"
#include "core/DataPool.h"
#include "framework/effects/QualityConfig.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/SceneManagerTree.h"
#include "framework/ui/_3DSceneManager.h"
#include "platform/assets/PackageWriter.h"
#include "platform/engine/objects/Layers.h"
#include "platform/engine/objects/Scene.h"
#include "platform/engine/time/Player.h"
#include "platform/ui/Button.h"
#include "platform/ui/UICamera.h"

namespace Veyrun::Testing {

namespace fs = std::filesystem;

namespace {
constexpr const char* kDefaultRoot = "Assets/PackageResources/";
constexpr const char* kHotfixRoot = "Assets/HotfixResources2/Plat_Test/1/";
}  // namespace

void TestConfirmPanel::Awake() {
  ConfirmPanelBase::Awake();
  // As the game's dialog: both buttons answer through BtnClick, so a tap on cancel runs the
  // cancel callback rather than only closing the dialog.
  Engine::Ref<TestConfirmPanel> self(this);
  for (Engine::GameObject* button : {btnOK.Get(), btnCancel.Get()}) {
    // A dialog without one of the buttons is accepted, and a Button already on the object is
    // reused rather than doubled.
    if (!button) continue;
    Ui::Button* clickable = button->GetComponent<Ui::Button>();
    if (!clickable) clickable = button->AddComponent<Ui::Button>();
    clickable->SetOnClick([self](Engine::GameObject* clicked) {
      if (TestConfirmPanel* dialog = self.Get()) dialog->BtnClick(clicked);
    });
  }
}

void TestConfirmPanel::Create(const ConfirmRequest& r) {
  request = r;
  ++createCount;
}

// The dialog is closed before its callback runs, so a callback that opens the next confirm dialog
// does not have it closed by this same tap. The request is copied first, as the callbacks and
// their parameters are needed after the close. Whatever is not btnOK, null included, counts as
// cancel.
void TestConfirmPanel::BtnClick(Engine::GameObject* button) {
  ConfirmRequest r = request;
  if (UIManager* m = UIManager::Instance()) m->DestroyInt(intPanelId);
  if (button && button == btnOK.Get()) {
    r.OK(r.paramOK);
  } else {
    r.Cancel(r.paramCancel);
  }
}

void TestConfirmPanel::SetOneButton() {
  oneButton = true;
  if (btnCancel) btnCancel->SetActive(false);
}

void TestPaoMaDengPanel::Create(const std::string& d, std::function<void()> cb) {
  desc = d;
  done = std::move(cb);
}

void TestPaoMaDengPanel::Finish() {
  // Taken out of the panel first, so that the call at the end does not depend on a member of the
  // object being destroyed.
  auto cb = std::move(done);
  Engine::Object::Destroy(gameObject());
  if (UIManager* m = UIManager::Instance()) m->RemovePaoMaDeng();
  if (cb) cb();
}

void ScreenTest::SetUp() {
  EntryTest::SetUp();
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "_" + info->name();
  // Parameterised tests have slashes in their names: suite "Sizes/MyTest" with test "Opens/0"
  // becomes the single folder "Sizes_MyTest_Opens_0" rather than nested ones.
  for (char& c : name)
    if (c == '/') c = '_';
  // The process id keeps test processes that run side by side out of each other's folders. The
  // folder is emptied first, since a repeated test in one process comes back to the same path.
  temp = fs::temp_directory_path() / ("veyrun-screens-" + std::to_string(::getpid())) / name;
  fs::remove_all(temp);
  fs::create_directories(temp);
  // One key pair serves the whole test: StartAssets signs the packages with the private half, and
  // the settings below carry the public half.
  key = *Assets::GenerateKeyPair();
  log = std::make_unique<Engine::LogRecorder>();
  // The graphics settings are the process's: each test starts from their defaults.
  QualityConfig::Instance() = QualityConfig();
  Boot();
  main->platId = 0;
  main->packageVersion = 1;
  Settings& s = Settings::Current();
  s.Set("assets.publicKey", key.publicKeyHex);
  s.Set("assets.shippedRoot", (temp / "shipped").string());
  s.Set("assets.cacheRoot", (temp / "cache").string());
}

void ScreenTest::TearDown() {
  // Both point at components of engine objects, so they are cleared before the reset rather than
  // left dangling.
  ui = nullptr;
  assets = nullptr;
  Engine::Player::ResetEngine();
  // The registry is shared by the whole process, so the paths are given back for the next test to
  // register anew.
  for (const auto& path : registered_) Assets::PrefabRegistry::Unregister(path);
  registered_.clear();
  log.reset();
  std::error_code ec;
  fs::remove_all(temp, ec);
  // The process's folder goes with its last case (each test process would otherwise leave one).
  fs::remove(temp.parent_path(), ec);
  // The base fixture was set up first and is torn down last.
  EntryTest::TearDown();
}

std::string ScreenTest::PathOf(int32_t panelId) { return PanelCatalogue::GetPanelString(panelId); }

// The path is kept in two lists: registered_ is what TearDown unregisters, prefabs_ is what
// StartAssets writes into the package.
void ScreenTest::AddPrefab(const std::string& path, PrefabBuilder builder) {
  Assets::PrefabRegistry::Register(path, std::move(builder));
  registered_.push_back(path);
  prefabs_.emplace_back(path, path);
}

void ScreenTest::AddScreen(int32_t panelId, PrefabBuilder builder) {
  std::string path = PathOf(panelId);
  ASSERT_FALSE(path.empty()) << "no asset path for panel " << panelId;
  AddPrefab(path, std::move(builder));
}

void ScreenTest::AddPrefab(const std::string& path, Prefab::Node description) {
  // A refused description leaves this method here, so it is neither unregistered later nor listed
  // in the package.
  ASSERT_TRUE(Prefab::Register(path, std::move(description))) << "the description of " << path << " was refused";
  registered_.push_back(path);
  prefabs_.emplace_back(path, path);
}

// Only listed, not added to registered_: the registration belongs to other code, and TearDown
// leaves it in place.
void ScreenTest::UsePrefab(const std::string& path) {
  ASSERT_TRUE(Assets::PrefabRegistry::Contains(path)) << "no prefab registered at " << path;
  prefabs_.emplace_back(path, path);
}

void ScreenTest::AddScreen(int32_t panelId, Prefab::Node description) {
  std::string path = PathOf(panelId);
  ASSERT_FALSE(path.empty()) << "no asset path for panel " << panelId;
  AddPrefab(path, std::move(description));
}

void ScreenTest::AddAsset(const std::string& file, Assets::AssetKind kind, std::string data) {
  // The root is put in front here, so "music/bgm1.clip" is stored as
  // "Assets/PackageResources/music/bgm1.clip".
  extraEntries_.push_back({kDefaultRoot + file, kind, std::move(data)});
}

void ScreenTest::AddPublicPanels() {
  using namespace Prefab;
  AddScreen(
      kConfirmPanelId,
      Node("ConfirmPanel")
          .Add(Panel(0))
          .Add(Script<TestConfirmPanel>([](TestConfirmPanel& dialog) { dialog.panelIdString = "ConfirmPanel"; }))
          .Children({
              Node("BtnOK").Add(Button()).Bind(&TestConfirmPanel::btnOK),
              Node("BtnCancel").Add(Button()).Bind(&TestConfirmPanel::btnCancel),
          }));
  AddPrefab(kTipsPath, Node("TipsPanel").Add(Script<TestTipsPanel>()));
  AddPrefab(kPaoMaDengPath, Node("PaoMaDengPanel").Add(Script<TestPaoMaDengPanel>()));
}

// Writes both packages, the default one with the test's content and the hotfix one with a single
// text, then runs frames until the asset manager reports its result.
void ScreenTest::StartAssets(bool asyncLoads) {
  auto write = [&](const std::string& package, const std::vector<Assets::BundleEntry>& entries) {
    Assets::PackageSource source;
    source.packageName = package;
    source.version = "1";
    source.offset = 32;
    // The filler is exactly as long as the offset above, 32 bytes.
    source.leading = std::string(32, '\xA5');
    Assets::BundleSource bundle;
    bundle.name = package + "_main.bundle";
    bundle.entries = entries;
    source.bundles.push_back(std::move(bundle));
    std::string error;
    ASSERT_TRUE(Assets::WritePackage(source, temp / "shipped" / package, key.privateKeyHex, &error)) << error;
  };
  std::vector<Assets::BundleEntry> entries;
  for (const auto& [path, prefab] : prefabs_)
    entries.push_back({kDefaultRoot + path + ".prefab", Assets::AssetKind::Prefab, prefab});
  entries.insert(entries.end(), extraEntries_.begin(), extraEntries_.end());
  // Keeps the default package from being empty when a test adds nothing.
  entries.push_back({std::string(kDefaultRoot) + "ScreenFixture.txt", Assets::AssetKind::Text, "default"});
  write(YooAssetManager::kDefaultPackageName, entries);
  write(YooAssetManager::kHotfixPackageName,
        {{std::string(kHotfixRoot) + "ScreenFixture.txt", Assets::AssetKind::Text, "hotfix"}});

  YooAssetManager::SceneSettings settings;
  settings.PlayMode = EPlayMode::EditorSimulateMode;
  settings.asyncOn = asyncLoads;
  assets = Engine::GameObject::Create("YooAsset")->AddComponent<YooAssetManager>(settings);
  // Empty until the callback runs, which tells an initialisation that never answers from one that
  // reports failure.
  std::optional<bool> status;
  assets->Init([&](bool ok) { status = ok; });
  ASSERT_TRUE(RunUntil([&] { return status.has_value(); }));
  ASSERT_EQ(status, std::optional<bool>(true));
}

// CreateManager calls this while the root is inactive and activates it only after WireManager, so
// the manager's fields are set before the tree goes live. The child names are the ones WireManager
// looks up, so they change together.
void ScreenTest::BuildManagerTree(Engine::GameObject* root) {
  root->AddComponent<Ui::Root>();
  Engine::GameObject* camera = Engine::GameObject::Create("Camera", root->transform());
  camera->SetLayer(Engine::LayerMask::NameToLayer("UI"));
  camera->AddComponent<Engine::Camera>()->depth = 5;
  camera->AddComponent<Ui::UICamera>();
  Engine::GameObject* camera2 = Engine::GameObject::Create("Camera2", root->transform());
  camera2->SetLayer(Engine::LayerMask::NameToLayer("UI2"));
  camera2->AddComponent<Engine::Camera>()->depth = 5;
  camera2->AddComponent<Ui::UICamera>();
  Engine::GameObject::Create("Center", root->transform());
  Engine::GameObject::Create("TipsTrans", root->transform());
}

void ScreenTest::WireManager(UIManager& m, Engine::GameObject* root) {
  Engine::Transform* t = root->transform();
  m.uiRoot = root->GetComponent<Ui::Root>();
  m.Camera = t->Find("Camera")->gameObject()->GetComponent<Engine::Camera>();
  m.Camera2 = t->Find("Camera2")->gameObject()->GetComponent<Engine::Camera>();
  m.center = t->Find("Center");
  m.tipsTrans = t->Find("TipsTrans");
}

_3DSceneManager* ScreenTest::CreateSceneManager() { return Build3DSceneManager(); }

namespace {

// A bundle check on a package's worker is given the wall-clock time it needs (10 s at most)
// before a frame, so that a load takes the same frames on a loaded machine as on an idle one and
// in a fast build as in a slow one.
void AwaitBundleChecks() {
  const YooAssetManager* assets = YooAssetManager::Instance.Get();
  if (!assets) return;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // When the time is up the wait ends without an error and the frame runs anyway; a load that is
  // really stuck then shows in the caller's own frame limit.
  while (assets->ChecksInFlight() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

}  // namespace

void ScreenTest::RunFrames(int frames) {
  for (int i = 0; i < frames; ++i) {
    AwaitBundleChecks();
    Engine::Player::Step(1.0 / 60.0);
  }
}

// The condition is tested before each frame and once more after the last. One that already holds
// costs no frame, and with maxFrames 2 there are at most two steps and three tests.
bool ScreenTest::RunUntil(const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    AwaitBundleChecks();
    Engine::Player::Step(1.0 / 60.0);
  }
  return done();
}

Engine::GameObject* ScreenTest::OpenAsync(int32_t panelId, bool change3DPanel, int32_t layerid) {
  struct Result {
    bool finished = false;
    Engine::Ref<Engine::GameObject> go;
  };
  // Shared with the callback, which may still run after the 60 frames are over and this call has
  // returned. The separate flag ends the wait even when the callback delivers null.
  auto result = std::make_shared<Result>();
  ui->CreateAsync(
      panelId,
      [result](Engine::GameObject* go) {
        result->finished = true;
        result->go = go;
      },
      change3DPanel, layerid);
  RunUntil([&] { return result->finished; }, 60);
  return result->go.Get();
}

}  // namespace Veyrun::Testing

namespace Veyrun::Testing {

UiObject ScreenTest::Open(int32_t panelId, int32_t layerid) {
  Engine::GameObject* go = OpenAsync(panelId, false, layerid);
  if (!go) {
    ADD_FAILURE() << "screen " << panelId << " did not open";
    return {};
  }
  RunFrames(1);
  return UiObject(go);
}

UiObject ScreenTest::Shown(int32_t panelId, int maxFrames) {
  bool open = RunUntil(
      [&] {
        // Looked up afresh on each test, so a manager or panel that appears only during the wait
        // is found. An inactive parent also counts as not shown.
        Engine::GameObject* go = ui ? ui->GetPanelByIntId(panelId) : nullptr;
        return go && go->activeInHierarchy();
      },
      maxFrames);
  if (!open) {
    ADD_FAILURE() << "screen " << panelId << " was not shown within " << maxFrames << " frames";
    return {};
  }
  RunFrames(1);
  // Asked for again, because the screen may have changed in the frame just run.
  return UiObject(ui->GetPanelByIntId(panelId));
}

bool ScreenTest::RunUntilTweensEnd(int maxFrames) {
  return RunUntil(
      [] {
        // The scene is walked anew before each frame, so tweens started meanwhile are waited for
        // as well. Paused or disabled tweens do not hold up the wait, and without an active scene
        // it ends at once.
        Engine::Scene* scene = Engine::SceneManager::GetActiveScene();
        if (!scene) return true;
        for (Engine::GameObject* root : scene->GetRootGameObjects())
          for (Ui::Tweener* tween : root->GetComponentsInChildren<Ui::Tweener>())
            if (tween->isPlaying() && tween->isActiveAndEnabled() && tween->style == Ui::Tweener::Style::Once)
              return false;
        return true;
      },
      maxFrames);
}

void ScreenTest::Respond(const std::string& message) {
  main->dataPool->AddServerData(message);
  RunFrames(1);
}

std::vector<std::string> ScreenTest::Tips() const {
  std::vector<std::string> texts;
  Engine::Transform* slots = ui ? ui->tipsTrans.Get() : nullptr;
  // Without a manager or tips container the list is empty. Children that carry no TestTipsPanel
  // are passed over, and the order is that of the container's children.
  for (int i = 0; slots && i < slots->childCount(); ++i)
    if (auto* tip = slots->GetChild(i)->gameObject()->GetComponent<TestTipsPanel>()) texts.push_back(tip->desc);
  return texts;
}

void ScreenTest::ExpectDump(const UiObject& object, const std::string& golden) {
  ASSERT_TRUE(object) << "nothing to dump for " << golden;
  const char* root = std::getenv("VEYRUN_FIXTURES");
  ASSERT_NE(root, nullptr) << "VEYRUN_FIXTURES names the fixtures folder";
  const fs::path file = fs::path(root) / "ui" / golden;
  const std::string dump = object.Dump();
  // Only the exact value "1" writes. Such a run returns before the comparison, so it passes
  // whatever the dump holds.
  if (const char* write = std::getenv("VEYRUN_WRITE_GOLDENS"); write && std::string(write) == "1") {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << dump;
    return;
  }
  // Binary here and in the write above, so line ends are not translated and the comparison is byte
  // for byte.
  std::ifstream in(file, std::ios::binary);
  ASSERT_TRUE(in) << "no golden " << file;
  // The extra parentheses keep this from being parsed as a function declaration.
  const std::string expected((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(dump, expected) << "the dump differs from " << file;
}

}  // namespace Veyrun::Testing
