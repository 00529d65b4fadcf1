/*
 * Exercises what the toolkit hooks into the platform UI: the gates and feedback around input
 * events, the dispatcher that tweens run on, font loading, and the sorters' place in a panel. The
 * fixture supplies the click effect, click sound and font as test assets, installs the toolkit,
 * and points its checks at one list of strings that the button handlers also write to, so the
 * order of handler and checks can be compared as text. The checks and the event listener's gate
 * are static, so TearDown must clear them. A separate test covers the blur settings without the
 * fixture.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/FrameCenterManager.h"
#include "base/InstallScope.h"
#include "framework/audio/AudioManager.h"
#include "framework/effects/GuassianBlur.h"
#include "framework/pools/ActivePool.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/media/Audio.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Renderer.h"
#include "platform/ui/Text.h"
#include "framework/prefab/Prefab.h"
#include "platform/engine/media/Rendering.h"
#include "platform/ui/Tween.h"
#include "support/screens/ScreenFixture.h"
#include "ui/common/toolkit/SelfNGUIRenderQueueSorter.h"
#include "ui/common/toolkit/UiToolkit.h"

namespace Veyrun::Testing {
namespace {

using Engine::GameObject;

class UiToolkitTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // Stands in for the real effect and counts how often it is instantiated, which is how the
    // click test sees the visual half of the feedback.
    AddPrefab(UiToolkit::kClickEffect, [this](Engine::Transform* parent) {
      ++effects;
      return GameObject::Create("pingmudianji", parent);
    });
    AddAsset(std::string("music/") + UiToolkit::kClickSound + ".clip", Assets::AssetKind::AudioClip, "1000 1 100\n");
    AddAsset("Font/arial.txt", Assets::AssetKind::Text, "veyrun-font 1\nsize 10\nadvance 7\n");
    StartAssets(false);
    CreateManager();
    pools = std::make_unique<ActivePool>();
    GameObject* root = GameObject::Create("AudioManager");
    // The object is inactive while the manager is added and its source list filled, so the manager
    // first wakes with a source to play on.
    root->SetActive(false);
    audio = root->AddComponent<AudioManager>();
    audio->yinxiaoSource1.emplace_back(
        GameObject::Create("yinxiao", root->transform())->AddComponent<Engine::AudioSource>());
    root->SetActive(true);
    RunFrames(1);
    UiToolkit::Install(toolkit);
    // A reference to the static set of checks; the lambdas capture this fixture and must not
    // outlive it.
    auto& c = UiToolkit::checks();
    c.muBiaoGuide = [this](Engine::Transform* t) { calls.push_back("muBiao:" + t->gameObject()->name()); };
    c.guideBreak = [this](GameObject* g) { calls.push_back("guideBreak:" + g->name()); };
    c.guideBattleFail = [this](Engine::Transform* t) { calls.push_back("battleFail:" + t->gameObject()->name()); };
    c.tanSuoSmallTask = [this](GameObject* g) { calls.push_back("tanSuo:" + g->name()); };
  }
  void TearDown() override {
    // Drops the lambdas holding this fixture's pointer before the fixture goes; a click in a later
    // test would otherwise call into a destroyed object.
    UiToolkit::checks() = {};
    toolkit.End();
    Ui::EventListener::blockClick = false;
    Ui::EventListener::guideBtns.clear();
    pools.reset();
    ScreenTest::TearDown();
  }
  // Each handler writes its event and the button's name. The press and hover handlers drop their
  // flag, so down and up would leave the same text.
  GameObject* MakeButton(const char* name) {
    GameObject* go = GameObject::Create(name);
    go->AddComponent<Engine::BoxCollider>();
    auto* l = Ui::EventListener::Get(go);
    l->onClick = [this](GameObject* g) { calls.push_back("click:" + g->name()); };
    l->onPress = [this](GameObject* g, bool) { calls.push_back("press:" + g->name()); };
    l->onHover = [this](GameObject* g, bool) { calls.push_back("hover:" + g->name()); };
    l->onDragStart = [this](GameObject* g) { calls.push_back("drag:" + g->name()); };
    return go;
  }
  // Not a plain query: it stops all effect sounds after looking, so the next case starts silent
  // and a second call would give false.
  bool SoundPlayed() {
    Engine::AudioSource* s = audio->yinxiaoSource1[0].Get();
    bool played = s->isPlaying() && s->clip() && s->clip()->name == "1-dj-ty-A";
    audio->StopAllYinXiao();
    return played;
  }

  std::unique_ptr<ActivePool> pools;
  AudioManager* audio = nullptr;
  std::vector<std::string> calls;
  int effects = 0;
  InstallScope toolkit;
};

// The gates act at different points. A blocking load or a disabled collider stops a click before
// anything happens, whereas the tutorial block comes after the feedback: a click on another button
// still plays sound and effect but reaches no handler. Under the block an allowed click runs its
// handler but none of the four checks, and hover and drag are dropped even for the allowed button.
TEST_F(UiToolkitTest, ClicksPlayFeedbackThenHandlerThenTheChecks) {
  using V = std::vector<std::string>;
  enum class Do { Click, Press, Hover, Drag };
  // `block` turns the tutorial gate on, `allowed` puts the button in the guide list, and
  // `feedback` stands for sound and effect together.
  struct Case {
    const char* what;
    Do event;
    bool loading;
    bool colliderOff;
    bool block;
    bool allowed;
    V calls;
    bool feedback;
  } cases[] = {
      {"a blocking load", Do::Click, true, false, false, false, {}, false},
      {"a disabled collider", Do::Click, false, true, false, false, {}, false},
      {"tutorial, allowed button", Do::Click, false, false, true, true, {"click:btn"}, true},
      {"tutorial, other button", Do::Click, false, false, true, false, {}, true},
      {"tutorial, drag", Do::Drag, false, false, true, true, {}, false},
      {"tutorial, hover", Do::Hover, false, false, true, true, {}, false},
      {"normal click",
       Do::Click,
       false,
       false,
       false,
       false,
       {"click:btn", "muBiao:btn", "guideBreak:btn", "battleFail:btn", "tanSuo:btn"},
       true},
      {"press", Do::Press, false, false, false, false, {"press:btn"}, false},
      {"press under a load", Do::Press, true, false, false, false, {}, false},
  };
  for (const auto& c : cases) {
    calls.clear();
    effects = 0;
    GameObject* btn = MakeButton("btn");
    btn->GetComponent<Engine::BoxCollider>()->enabled = !c.colliderOff;
    assets->loadingBlockCount = c.loading ? 1 : 0;
    Ui::EventListener::blockClick = c.block;
    Ui::EventListener::guideBtns.clear();
    // Listed and then destroyed before the event, this object leaves an empty reference at the
    // front of the guide list, as a guide button would that went away during a tutorial.
    GameObject* gone = GameObject::Create("gone");
    Ui::EventListener::guideBtns.emplace_back(gone);
    if (c.allowed) Ui::EventListener::guideBtns.emplace_back(btn);
    Engine::Object::DestroyImmediate(gone);
    switch (c.event) {
      case Do::Click: Ui::Events::Click(btn); break;
      case Do::Press: Ui::Events::Press(btn, true); break;
      case Do::Hover: Ui::Events::Hover(btn, true); break;
      case Do::Drag: Ui::Events::Drag(btn, {0, 1}); break;
    }
    EXPECT_EQ(calls, c.calls) << c.what;
    EXPECT_EQ(SoundPlayed(), c.feedback) << c.what;
    EXPECT_EQ(effects > 0, c.feedback) << c.what;
    // One empty entry goes with every click or press that the block let through or refused.
    bool gated = c.block && (c.event == Do::Click || c.event == Do::Press) && !c.loading && !c.colliderOff;
    // An allowed click under the block starts with two entries and ends with 2 − 1 = 1; a refused
    // one goes from one to none. A drag under the block removes nothing, so two remain.
    EXPECT_EQ(Ui::EventListener::guideBtns.size(), (c.allowed ? 2u : 1u) - (gated ? 1u : 0u)) << c.what;
    assets->loadingBlockCount = 0;
    Engine::Object::DestroyImmediate(btn);
  }
}

TEST_F(UiToolkitTest, TheEffectStandsAtThePointerOverTheScreenScale) {
  Engine::Screen::SetResolution(720, 1280, false);
  ui->uiScreenScale = 2;
  Engine::Input::SetMousePosition({460, 840, 6});
  GameObject* btn = MakeButton("btn");
  Ui::Events::Click(btn);
  Engine::Transform* center = ui->center.Get();
  ASSERT_EQ(center->childCount(), 1);
  Engine::Transform* effect = center->GetChild(0);
  // The pointer is taken from the screen's centre, (360, 640), and divided by the scale of 2: 100
  // / 2 = 50 across and 200 / 2 = 100 up. The depth is scaled too, 6 / 2 = 3.
  EXPECT_EQ(effect->localPosition(), Engine::Vector3((460 - 360) / 2.0f, (840 - 640) / 2.0f, 3));
  EXPECT_EQ(effect->localScale(), Engine::Vector3::one());
}

// The shipped effect goes by itself: clicks do not pile up copies under the screen's centre.
TEST_F(UiToolkitTest, TheShippedClickEffectRemovesItselfAfterItsTime) {
  GameObject* effect = Prefab::Build::Tree(UiToolkit::kClickEffect, UiToolkit::DescribeClickEffect(), ui->center.Get());
  ASSERT_NE(effect, nullptr);
  EXPECT_NE(effect->GetComponent<Engine::ParticleSystem>(), nullptr);
  // The reference turns false when the object is destroyed; the raw pointer would merely dangle.
  Engine::Ref<GameObject> alive(effect);
  const int frames = static_cast<int>(UiToolkit::kClickEffectSeconds * 60);
  // The two runs look from two frames before the expected time to two after it, which leaves room
  // for rounding and for a removal that takes effect at the end of a frame.
  RunFrames(frames - 2);
  EXPECT_TRUE(alive);
  RunFrames(4);
  EXPECT_FALSE(alive);
}

TEST_F(UiToolkitTest, TweensWithFrameCenterRunOnTheGamesDispatchers) {
  GameObject* go = GameObject::Create("tween");
  // Kept inactive until the flags are set, so the tween reads them when it first starts and picks
  // its dispatcher accordingly.
  go->SetActive(false);
  auto* t = go->AddComponent<Ui::TweenScale>();
  t->to = {3, 3, 3};
  t->useFrameCenter = true;
  t->useFixedUpdate = true;
  // Other objects may already be registered, so the test compares against these counts rather than
  // against fixed numbers.
  size_t fixedBefore = FrameCenterManager::fixInstance->Count();
  size_t frameBefore = FrameCenterManager::instance->Count();
  go->SetActive(true);
  RunFrames(1);
  EXPECT_EQ(FrameCenterManager::fixInstance->Count(), fixedBefore + 1);
  EXPECT_EQ(FrameCenterManager::instance->Count(), frameBefore);
  // The entry object runs the fixed dispatcher every fixed step: the tween moves on them only.
  RunFrames(120);
  EXPECT_FLOAT_EQ(t->tweenFactor(), 1);
  // Destroy is deferred, so frames must pass before the tween has left the dispatcher; a
  // registration left behind would keep calling a destroyed tween.
  Engine::Object::Destroy(go);
  RunFrames(2);
  EXPECT_EQ(FrameCenterManager::fixInstance->Count(), fixedBefore);
}

TEST_F(UiToolkitTest, FontsLoadByLowerCaseNameFromThePackages) {
  Ui::Label* label = GameObject::Create("label")->AddComponent<Ui::Label>();
  label->SetFontName("Arial");
  ASSERT_NE(label->trueTypeFont, nullptr);
  // The advance grows with the size: 7 at size 10 gives 7 · 20 / 10 = 14 at size 20.
  EXPECT_FLOAT_EQ(label->trueTypeFont->Advance(U'x', 20), 14);
  log->Clear();
  // A failed load clears the font set before instead of keeping Arial, and the log shows the
  // lower-case path that was tried.
  label->SetFontName("NoSuchFont");
  EXPECT_EQ(label->trueTypeFont, nullptr);
  EXPECT_TRUE(log->Contains("Font/nosuchfont"));
}

TEST_F(UiToolkitTest, SortersRegisterAtTheirDepthAndLeaveOnDestroy) {
  GameObject* screen = GameObject::Create("screen");
  auto* panel = screen->AddComponent<Ui::Panel>();
  for (int depth : {5, 10}) {
    auto* s = GameObject::Create("w", screen->transform())->AddComponent<Ui::Sprite>();
    s->depth = depth;
    s->atlas = "a" + std::to_string(depth);
  }
  // The extra holder puts the panel two levels above the effect, so the sorter has to search
  // upwards beyond its direct parent.
  GameObject* fx = GameObject::Create("fx", GameObject::Create("holder", screen->transform())->transform());
  auto* renderer = GameObject::Create("ps", fx->transform())->AddComponent<Ui::Renderer>();
  renderer->SetSharedMaterial(std::make_shared<Ui::Material>());
  renderer->sortingOrder = 2;
  fx->AddComponent<ChangeRenderQ>();
  auto* sorter = fx->AddComponent<SelfNGUIRenderQueueSorter>();
  sorter->SetDepth(7);
  // No frame has run yet, so this is the provisional queue: depth plus sorting order, 9.
  EXPECT_EQ(renderer->sharedMaterial()->renderQueue, 7 + 2);
  RunFrames(1);
  ASSERT_EQ(panel->selfRenderQueueList.size(), 1u);
  Ui::Panel::DrawAll();
  // Between the draw calls of depths 5 and 10, on a block of three queues.
  EXPECT_EQ(renderer->sharedMaterial()->renderQueue, panel->startingRenderQueue + 1 + 2);
  EXPECT_EQ(panel->selfRenderQueueCount, 3);
  // The call at depth 5 takes the base and the effect the next three, so the call at depth 10
  // lands on base + 4. The block is three long because the only renderer has order 2, although its
  // first two places stay empty.
  EXPECT_EQ(panel->drawCalls[1]->renderQueue, panel->startingRenderQueue + 4);
  // The panel lists sorters by pointer, so the sorter must take itself off the list as it is
  // destroyed.
  Engine::Object::Destroy(fx);
  RunFrames(1);
  EXPECT_TRUE(panel->selfRenderQueueList.empty());
}

TEST(GuassianBlurTest, DefaultsAndRanges) {
  GuassianBlur blur;
  EXPECT_FALSE(blur.IsActive());
  EXPECT_EQ(blur.BlurTime(), 2);
  EXPECT_FLOAT_EQ(blur.BlurSize(), 0.002f);
  EXPECT_FALSE(blur.IsTileCompatible());
  // Values out of range are clamped rather than refused: 11 becomes 10 and −1 becomes 0.
  blur.SetBlurTime(11);
  blur.SetBlurSize(-1);
  EXPECT_EQ(blur.BlurTime(), 10);
  EXPECT_FLOAT_EQ(blur.BlurSize(), 0);
}

}  // namespace
}  // namespace Veyrun::Testing
