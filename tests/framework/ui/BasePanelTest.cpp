/*
 * Checks the common behaviour of UI screens and 3D scenes: resolving ids, assigning panel depths,
 * hiding and resuming, tweens, close buttons and the release of resources. Screens are built from
 * a ScreenSpec plus an optional function that fills in fields, so that creation already finds them
 * set. Most tests then call one method and read the object tree. Tests that destroy something run
 * a frame before looking, since destruction has to be carried out first.
 */
#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "core/defines/GameEventTypeDefine.h"
#include "framework/tools/rendering/PostProcessingTool.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/objects/Layers.h"
#include "platform/engine/time/Player.h"
#include "platform/ui/EventListener.h"
#include "support/screens/ScreenFixture.h"

namespace Veyrun::Testing {
namespace {

class BasePanelTest : public ScreenTest {
 protected:
  // The type_identity_t wrapper keeps the author parameter out of template deduction. T comes from
  // the explicit argument or the default, and a lambda can convert to the std::function.
  template <class T = BasePanel>
  T* Build(ScreenSpec spec, std::type_identity_t<std::function<void(T&)>> author = {}) {
    Engine::GameObject* go = ScreenBuilder<T>(std::move(spec), std::move(author))(nullptr);
    return go->GetComponent<T>();
  }
};

// panelId always follows the name, while intPanelId takes that value only when the asset left it
// at 0. MainPanel with an authored 5 therefore keeps panelId 1032 and intPanelId 5. An empty name
// gives id 0 and is no error.
TEST_F(BasePanelTest, IdsComeFromTheNameUnlessTheAssetSetsOne) {
  struct Case {
    std::string panelIdString;
    int32_t authored;
    int32_t panelId;
    int32_t intPanelId;
  } cases[] = {
      {"MainPanel", 0, 1032, 1032},
      {"MainPanel", 5, 1032, 5},
      {"HomeCityPanel", 0, -96, -96},
      {"", 0, 0, 0},
      {"", 7, 0, 7},
  };
  for (const Case& c : cases) {
    BasePanel* p = Build({.panelIdString = c.panelIdString, .intPanelId = c.authored});
    EXPECT_TRUE(p->creationSucceeded());
    EXPECT_EQ(p->panelId, c.panelId) << c.panelIdString;
    EXPECT_EQ(p->intPanelId, c.intPanelId) << c.panelIdString << " " << c.authored;
    EXPECT_EQ(p->panel.Get(), p->gameObject()->GetComponent<Ui::Panel>());
  }
}

TEST_F(BasePanelTest, UnknownIdNameFailsTheCreationWithALogLine) {
  BasePanel* p = Build({.name = "BrokenPanel", .panelIdString = "NoSuchPanel"});
  EXPECT_FALSE(p->creationSucceeded());
  EXPECT_EQ(p->intPanelId, 0);
  bool named = false;
  // Both names must be in the same error line, so the log says which screen carries which bad id.
  for (const auto& line : log->Lines())
    if (line.type == Engine::LogType::Error && line.text.find("BrokenPanel") != std::string::npos &&
        line.text.find("NoSuchPanel") != std::string::npos)
      named = true;
  EXPECT_TRUE(named);
}

// Each panel gets the base plus ten times its authored depth: 1010 + 3 * 10 = 1040. The return
// value is the highest depth assigned.
TEST_F(BasePanelTest, AddDepthSpreadsAuthoredDepthsAboveTheBase) {
  BasePanel* two = Build({.panelDepths = {0, 3}});
  EXPECT_EQ(two->AddDepth(1010), 1040);
  std::vector<int> depths;
  for (auto& p : two->childPanels) depths.push_back(p->depth);
  EXPECT_EQ(depths, (std::vector<int>{1010, 1040}));
  EXPECT_EQ(two->GetMaxDepth(), 1040);
  // Authored depths are the base of every later assignment, not the current ones.
  EXPECT_EQ(two->AddDepth(10), 40);

  BasePanel* none = Build({.panelDepths = {}});
  // Without panels there is no highest depth, and both methods return -9999.
  EXPECT_EQ(none->AddDepth(1010), -9999);
  EXPECT_EQ(none->GetMaxDepth(), -9999);
}

TEST_F(BasePanelTest, AddDepthIncludesInactivePanels) {
  BasePanel* p = Build({.panelDepths = {0, 2}});
  // The highest panel is the inactive one: 100 + 2 * 10 = 120 can come only from it.
  p->transform()->Find("Panel1")->gameObject()->SetActive(false);
  EXPECT_EQ(p->AddDepth(100), 120);
}

// Screen id 2004 belongs to the layer that starts at 2000. The child's depth of 5 is lifted to
// 2000 + 5 = 2005, while 2100 is already above the base and stays. The inactive grandchild is
// handled as well and takes the UI layer too.
TEST_F(BasePanelTest, AddChildLiftsLowPanelsToTheLayerBaseAndTakesTheLayer) {
  BasePanel* screen = Build({.intPanelId = 2004});
  screen->gameObject()->SetLayer(Engine::LayerMask::NameToLayer("UI2"));
  Engine::GameObject* child = Engine::GameObject::Create("Child");
  child->AddComponent<Ui::Panel>()->depth = 5;
  Engine::GameObject* deep = Engine::GameObject::Create("Deep", child->transform());
  deep->AddComponent<Ui::Panel>()->depth = 2100;
  deep->SetActive(false);
  screen->AddChild(child);
  EXPECT_EQ(child->GetComponent<Ui::Panel>()->depth, 2005);
  EXPECT_EQ(deep->GetComponent<Ui::Panel>()->depth, 2100);
  EXPECT_EQ(child->layer(), Engine::LayerMask::NameToLayer("UI2"));
  EXPECT_EQ(deep->layer(), Engine::LayerMask::NameToLayer("UI2"));
}

// Each Hide needs its own ResumeActive: after two hides the first resume leaves the screen
// inactive. What comes back is the state found when hiding, so a screen that was already inactive
// stays so.
TEST_F(BasePanelTest, HideAndResumeNest) {
  BasePanel* p = Build({});
  p->ResumeActive();  // nothing pushed: nothing changes
  EXPECT_TRUE(p->gameObject()->activeSelf());
  p->Hide();
  p->Hide();
  p->ResumeActive();
  EXPECT_FALSE(p->gameObject()->activeSelf());
  p->ResumeActive();
  EXPECT_TRUE(p->gameObject()->activeSelf());

  BasePanel* inactive = Build({});
  inactive->gameObject()->SetActive(false);
  inactive->Hide();
  inactive->ResumeActive();
  EXPECT_FALSE(inactive->gameObject()->activeSelf());
}

TEST_F(BasePanelTest, UseTweenNeedsTheFlagAndATween) {
  EXPECT_FALSE(Build({.useDestroyTween = true, .destroyTweens = 0})->UseTween());
  EXPECT_FALSE(Build({.useDestroyTween = false, .destroyTweens = 1})->UseTween());
  BasePanel* tweened = Build({.useDestroyTween = true, .destroyTweens = 1});
  EXPECT_TRUE(tweened->UseTween());
  tweened->DestroyAnimation();
  // The closing animation is the tween played backwards.
  EXPECT_TRUE(tweened->destroyTweens[0]->isPlaying());
  EXPECT_FALSE(tweened->destroyTweens[0]->forward());
}

TEST_F(BasePanelTest, RemovePanelRaisesPnCloseWithTheScreen) {
  BasePanel* p = Build({});
  BasePanel* got = nullptr;
  int calls = 0;
  // The event carries a Ref to the screen, not a plain pointer, so the payload must be read as
  // that exact type.
  auto listener = CallBackFunctionWithObject::Named(nullptr, "test.PnClose", [&](const Payload& payload) {
    ++calls;
    if (const auto* ref = payload.As<Engine::Ref<BasePanel>>()) got = ref->Get();
  });
  EventCenter::instance().AddListener(GameEventTypeDefine::PnClose, listener);
  p->RemovePanel();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(got, p);
}

// The tween starts at the pointer's offset from the screen centre: 300 - 360 = -60 and 500 - 640 =
// -140. Odd screen sizes show that the halves are cut to whole numbers, where 360.5 would give
// -60.5.
TEST_F(BasePanelTest, OpenTweenFliesInFromThePointer) {
  Engine::Screen::SetResolution(721, 1281, false);
  Engine::Input::SetMousePosition({300, 500, 0});
  RunFrames(1);
  BasePanel* p =
      Build({}, [](BasePanel& screen) { screen.openTp = screen.gameObject()->AddComponent<Ui::TweenPosition>(); });
  // Whole-number halves: 360 and 640.
  EXPECT_FLOAT_EQ(p->openTp->from.x, -60);
  EXPECT_FLOAT_EQ(p->openTp->from.y, -140);
  EXPECT_TRUE(p->openTp->isPlaying());
  EXPECT_TRUE(p->openTp->forward());
}

TEST_F(BasePanelTest, CloseButtonsCallClickCloseBgWithTheButton) {
  // Overrides the click hook so that the test sees which button was passed and the screen is not
  // closed.
  struct Recording : BasePanel {
    std::vector<Engine::GameObject*> clicks;
    void ClickCloseBg(Engine::GameObject* goObj) override { clicks.push_back(goObj); }
  };
  Recording* p = Build<Recording>({.closeButtons = 2});
  // The second button is clicked, so a handler that passed the first one by mistake would show.
  Engine::GameObject* second = p->btnCloseBgs[1].Get();
  EXPECT_TRUE(Ui::Events::Click(second));
  ASSERT_EQ(p->clicks.size(), 1u);
  EXPECT_EQ(p->clicks[0], second);
  // The handler replaced what the button had.
  EXPECT_EQ(second->GetComponent<Ui::Button>()->handlerCount(), 1u);
}

// A screen holds its own handle, given through SetHandle, and a list of further ones. Destroying
// its object must release each of them, and the counter of 2 covers both.
TEST_F(BasePanelTest, DestructionReleasesTheHandles) {
  BasePanel* p = Build({});
  auto own = std::make_shared<Assets::AssetHandle>("own");
  auto extra = std::make_shared<Assets::AssetHandle>("extra");
  int released = 0;
  own->Succeed(std::make_shared<Assets::Asset>(), [&] { ++released; });
  extra->Succeed(std::make_shared<Assets::Asset>(), [&] { ++released; });
  p->SetHandle(own);
  p->assetHandles.push_back(extra);
  Engine::Object::Destroy(p->gameObject());
  RunFrames(1);
  EXPECT_EQ(released, 2);
}

// The snapshot is a temporary render texture that belongs to the screen. It is put on the
// background widget, which is moved from (5, 5) to the origin, and it must be given back when the
// screen goes.
TEST_F(BasePanelTest, BlurStepShowsABlurredSnapshotOwnedByTheScreen) {
  StartAssets(false);
  Engine::GameObject* camera = Engine::GameObject::Create("MainCamera");
  // The scene gets a main camera before the screen is built.
  camera->AddComponent<Engine::Camera>()->isMain = true;
  Engine::Ref<Ui::Texture> texture;
  BasePanel* p = Build({}, [&](BasePanel& screen) {
    Engine::GameObject* bg = Engine::GameObject::Create("Blur", screen.transform());
    bg->transform()->SetLocalPosition({5, 5, 0});
    texture = bg->AddComponent<Ui::Texture>();
    screen.blurBackground = texture;
    screen.blBlurBackground = true;
  });
  ASSERT_NE(p->blurTexture, nullptr);
  EXPECT_EQ(texture->renderTexture, p->blurTexture);
  EXPECT_EQ(texture->transform()->localPosition().x, 0);
  EXPECT_EQ(p->assetHandles.size(), 1u);  // the setting's load
  // Counted while the screen is alive, so that exactly one texture fewer is expected after its
  // destruction.
  const int live = Engine::RenderTexture::liveTemporaryCount();
  Engine::Object::Destroy(p->gameObject());
  RunFrames(1);
  EXPECT_EQ(Engine::RenderTexture::liveTemporaryCount(), live - 1);
}

TEST_F(BasePanelTest, ClickCloseDestroysItsObject) {
  Engine::GameObject* go = Engine::GameObject::Create("Popup");
  // The object is inactive while the button is assigned and activated only afterwards, so the
  // component finds the field filled when it starts.
  go->SetActive(false);
  Engine::GameObject* btn = Engine::GameObject::Create("Btn", go->transform());
  auto* cc = go->AddComponent<ClickClose>();
  cc->btnClose = btn;
  go->SetActive(true);
  RunFrames(1);
  // A Ref turns false once its object is destroyed, where a plain pointer would dangle.
  Engine::Ref<Engine::GameObject> ref(go);
  EXPECT_TRUE(Ui::Events::Click(btn));
  RunFrames(1);
  EXPECT_FALSE(ref);
}

// With an empty name, an authored -1 ends as 0 just like 0 itself, while 7 is kept. An unknown
// name fails the creation and is named in the log.
TEST_F(BasePanelTest, Base3DSceneIds) {
  struct Case {
    std::string sceneIdString;
    int32_t authored;
    int32_t intSceneId;
  } cases[] = {{"", -1, 0}, {"", 7, 7}, {"", 0, 0}};
  for (const Case& c : cases) {
    Engine::GameObject* go = Engine::GameObject::Create("Scene3D");
    go->SetActive(false);
    auto* scene = go->AddComponent<Base3DScene>();
    scene->sceneIdString = c.sceneIdString;
    scene->intSceneId = c.authored;
    go->SetActive(true);
    EXPECT_TRUE(scene->creationSucceeded());
    EXPECT_EQ(scene->sceneId, 0);
    EXPECT_EQ(scene->intSceneId, c.intSceneId) << c.authored;
  }
  Engine::GameObject* go = Engine::GameObject::Create("BadScene");
  go->SetActive(false);
  auto* bad = go->AddComponent<Base3DScene>();
  bad->sceneIdString = "NoSuchScene";
  go->SetActive(true);
  EXPECT_FALSE(bad->creationSucceeded());
  EXPECT_TRUE(log->Contains("NoSuchScene"));
}

}  // namespace
}  // namespace Veyrun::Testing
