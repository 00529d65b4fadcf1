#pragma once
// Screens over a test package: the login scene with the entry object, an asset manager over a
// signed package whose prefabs are the screens a test registers, and a panel manager object
// with its cameras, `center` and `tipsTrans`. Time and frames are driven by the test.
//
//   class MyTest : public ScreenTest {};
//   TEST_F(MyTest, Opens) {
//     AddScreen(2004, ScreenBuilder({.name = "ItemInfoPanel", .panelDepths = {0, 3}}));
//     StartAssets();                       // package written, asset manager initialised
//     CreateManager();                     // UIManager (or a subclass: CreateManager<Sub>())
//     Engine::GameObject* go = OpenAsync(2004);
//   }

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/assets/YooAssetManager.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/BasePanel.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/PublicPanels.h"
#include "framework/ui/UIManager.h"
#include "platform/assets/Bundle.h"
#include "platform/assets/Crypto.h"
#include "platform/assets/PrefabRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "support/EntryFixture.h"
#include "support/screens/UiObject.h"

namespace Veyrun {
class _3DSceneManager;
}  // namespace Veyrun

namespace Veyrun::Testing {

using PrefabBuilder = Assets::PrefabRegistry::Builder;

// GCC 12 warns about members left out of designated initializers even when they have
// defaults; specs name only what a test changes.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

// The authored values of a test screen prefab (designated initializers: {.intPanelId = 3}).
struct ScreenSpec {
  std::string name = "TestPanel";  // the root object's name
  std::string panelIdString;       // "" leaves the id to intPanelId
  int32_t intPanelId = 0;
  // Authored depths of the UI-toolkit panels: the first on the root (the screen's own panel),
  // the others on children "Panel1", "Panel2", …; empty for a screen without panels.
  std::vector<int> panelDepths = {0};
  int closeButtons = 0;  // children "BtnClose0", "BtnClose1", … with a button, listed in btnCloseBgs
  bool bl3dPanel = false;
  bool hideWhenShow3D = true;
  bool closeable = true;
  bool useDestroyTween = true;
  int destroyTweens = 0;  // children "Tween0", … with a scale tween, listed in destroyTweens
  float destroyTime = 0.6f;
  float minZ = 0;
};

// The description of a test screen: the authored values, then `author` for subclass fields.
template <class T = BasePanel>
Prefab::Node ScreenDescription(ScreenSpec spec, std::type_identity_t<std::function<void(T&)>> author = {}) {
  using namespace Prefab;
  Node root(spec.name);
  if (!spec.panelDepths.empty()) root.Add(Panel(spec.panelDepths[0]));
  root.Add(Script<T>([spec, author](T& screen) {
    screen.panelIdString = spec.panelIdString;
    screen.intPanelId = spec.intPanelId;
    screen.bl3dPanel = spec.bl3dPanel;
    screen.hideWhenShow3D = spec.hideWhenShow3D;
    screen.closeable = spec.closeable;
    screen.useDestroyTween = spec.useDestroyTween;
    screen.destroyTime = spec.destroyTime;
    screen.minZ = spec.minZ;
    if (author) author(screen);
  }));
  std::vector<Node> children;
  for (size_t i = 1; i < spec.panelDepths.size(); ++i)
    children.push_back(Node("Panel" + std::to_string(i)).Add(Panel(spec.panelDepths[i])));
  for (int i = 0; i < spec.closeButtons; ++i)
    children.push_back(Node("BtnClose" + std::to_string(i)).Add(Button()).Bind(&BasePanel::btnCloseBgs));
  for (int i = 0; i < spec.destroyTweens; ++i)
    children.push_back(Node("Tween" + std::to_string(i)).Add(TweenScale().Paused(), &BasePanel::destroyTweens));
  root.Children(std::move(children));
  return root;
}

// The builder of a test screen's description.
template <class T = BasePanel>
PrefabBuilder ScreenBuilder(ScreenSpec spec, std::type_identity_t<std::function<void(T&)>> author = {}) {
  auto tree = std::make_shared<const Prefab::Node>(ScreenDescription<T>(std::move(spec), std::move(author)));
  return [tree](Engine::Transform* parent) { return Prefab::Build::Tree(tree->name(), *tree, parent); };
}

// The confirm dialog of the tests: records what it was configured with; its buttons are
// children "BtnOK" and "BtnCancel".
class TestConfirmPanel : public ConfirmPanelBase {
 public:
  ConfirmRequest request;
  int createCount = 0;
  bool oneButton = false;
  void Awake() override;
  void Create(const ConfirmRequest& r) override;
  void BtnClick(Engine::GameObject* button) override;
  void SetOneButton() override;
};

// The floating tip of the tests: records its text.
class TestTipsPanel : public TipsPanelBase {
 public:
  std::string desc;
  void Create(const std::string& d) override { desc = d; }
};

// The marquee of the tests: runs until Finish() is called.
class TestPaoMaDengPanel : public PaoMaDengPanelBase {
 public:
  std::string desc;
  std::function<void()> done;
  void Create(const std::string& d, std::function<void()> cb) override;
  // The text has run: RemovePaoMaDeng on the current manager, the done callback, and the
  // marquee object goes.
  void Finish();
};

class ScreenTest : public EntryTest {
 public:
  static constexpr const char* kTipsPath = "UI/PublicPanel/TipsPanel";
  static constexpr const char* kPaoMaDengPath = "UI/PublicPanel/PaoMaDengPanel";
  static constexpr int32_t kConfirmPanelId = PANEL_ID::ConfirmPanel;

  void SetUp() override;
  void TearDown() override;

  // Registers the builder under `path` and lists it as a prefab of the test package (before StartAssets).
  void AddPrefab(const std::string& path, PrefabBuilder builder);
  // Registers the description (the test fails when it is refused) and lists it.
  void AddPrefab(const std::string& path, Prefab::Node description);
  // Lists a prefab registered elsewhere (a layer's Install) in the test package.
  void UsePrefab(const std::string& path);
  // A screen at the catalogue's asset path of the id (UIManager::GetPanelString).
  void AddScreen(int32_t panelId, PrefabBuilder builder);
  void AddScreen(int32_t panelId, Prefab::Node description);
  // Another asset of the default package (before StartAssets): `file` below its root with the
  // extension, e.g. "music/bgm1.clip" with Assets::AssetKind::AudioClip.
  void AddAsset(const std::string& file, Assets::AssetKind kind, std::string data);
  // TestConfirmPanel (5009), TestTipsPanel and TestPaoMaDengPanel at their paths.
  void AddPublicPanels();
  // Writes the package, creates the asset manager (desktop simulation over the package) and
  // initialises it. asyncLoads false: loads complete within the call.
  void StartAssets(bool asyncLoads = true);

  // The manager object: "UIRoot" (Ui::Root) with "Camera" (engine layer "UI", depth 5 before
  // enabling), "Camera2" ("UI2"), "Center" and "TipsTrans"; M is UIManager or a subclass.
  template <class M = UIManager>
  M* CreateManager(const std::string& name = "UIRoot") {
    Engine::GameObject* root = Engine::GameObject::Create(name);
    root->SetActive(false);
    BuildManagerTree(root);
    M* m = root->AddComponent<M>();
    WireManager(*m, root);
    root->SetActive(true);
    ui = m;
    return m;
  }

  // The 3D scene manager: its main 3D camera, whose stack holds "UICamera" and "UICamera2", and
  // the container "Scenes" of the scenes it opens.
  _3DSceneManager* CreateSceneManager();

  void RunFrames(int frames = 1);
  // Frames of 1/60 s until `done`, at most `maxFrames`; whether it became true.
  bool RunUntil(const std::function<bool()>& done, int maxFrames = 600);
  // CreateAsync on the manager and frames until onFinish ran; what it got (null also when it
  // never ran).
  Engine::GameObject* OpenAsync(int32_t panelId, bool change3DPanel = false, int32_t layerid = kLayerOfId);

  // The asset path the manager uses for an id.
  static std::string PathOf(int32_t panelId);

  // The screen test driver. Open: CreateAsync, then frames until the screen is placed and has
  // had its first frame. Shown: frames until a screen opened otherwise (CreateConfirmPanel…) is
  // open and has had its first frame. Both fail the test and return an empty object when the
  // screen does not come.
  UiObject Open(int32_t panelId, int32_t layerid = kLayerOfId);
  UiObject Shown(int32_t panelId, int maxFrames = 60);
  // Frames until no tween of the active scene plays (looping ones aside); whether that happened.
  bool RunUntilTweensEnd(int maxFrames = 600);
  // A server message through DataPool's inbound queue, dispatched by the frame run after it.
  void Respond(const std::string& message);
  // The object's UiDump against tests/fixtures/ui/<golden>; VEYRUN_WRITE_GOLDENS=1 writes the
  // file instead (review the difference before committing it).
  void ExpectDump(const UiObject& object, const std::string& golden);
  // The texts of the toasts shown (TestTipsPanel), oldest first.
  std::vector<std::string> Tips() const;

  std::filesystem::path temp;
  Assets::KeyPair key;
  std::unique_ptr<Engine::LogRecorder> log;
  YooAssetManager* assets = nullptr;
  UIManager* ui = nullptr;

 private:
  void BuildManagerTree(Engine::GameObject* root);
  void WireManager(UIManager& m, Engine::GameObject* root);
  std::vector<std::pair<std::string, std::string>> prefabs_;  // package path, registry path
  std::vector<Assets::BundleEntry> extraEntries_;
  std::vector<std::string> registered_;
};

}  // namespace Veyrun::Testing
