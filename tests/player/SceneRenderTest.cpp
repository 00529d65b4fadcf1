// What the player's scenes and screens carry for rendering: every family of the render and
// quality components sits on a template the player's layers register, the blur feature sits in
// the pipeline's renderer, and the graphics settings screen reaches them in the scenes it shows.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/Settings.h"
#include "core/DataPool.h"
#include "exploration/world/TanSuo3DScene.h"
#include "framework/effects/ChangeRenderQ.h"
#include "framework/effects/QualityConfig.h"
#include "framework/effects/SceneQualityComponents.h"
#include "framework/effects/VolumeConfigComponent.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/_3DSceneManager.h"
#include "models/ModelSet.h"
#include "models/economy/PayModel.h"
#include "platform/assets/PrefabRegistry.h"
#include "platform/engine/Application.h"
#include "platform/engine/media/RenderPipeline.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/media/SceneLighting.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Renderer.h"
#include "player/PlayerSetup.h"
#include "scenes/render/Adapt3DCamera.h"
#include "scenes/render/ChangeSortingOrder.h"
#include "scenes/render/LoadLightMap.h"
#include "scenes/render/MirrorReflection.h"
#include "scenes/render/PostProcessRenderFeature.h"
#include "scenes/render/RenderSettingCongfig.h"
#include "support/screens/ScreenFixture.h"
#include "ui/common/toolkit/SelfNGUIRenderQueueSorter.h"
#include "ui/common/tweens/MeTweenPostion.h"

namespace Veyrun::Testing {
namespace {

using Engine::GameObject;

// Each test starts with the player's layers installed and the asset manager initialised in its
// simulate mode, but without screens. A test that opens a screen or a scene calls StartScreens
// first, since OpenScene goes through `scenes`, which is null until then.
class SceneRenderTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // The quality config is one shared instance, so a choice tapped in one test would carry into
    // the next. It goes back to its defaults here, before the layers and scenes are made, and
    // again in TearDown.
    Config() = QualityConfig();
    layers = PlayerHost::InstallLayers();
    DataPool::instance->Init();  // the models of the installed layers
    PlayerHost::UseShippedPackages(Settings::Current());
    YooAssetManager::SceneSettings settings;
    settings.PlayMode = EPlayMode::EditorSimulateMode;
    assets = GameObject::Create("YooAsset")->AddComponent<YooAssetManager>(settings);
    // Stays empty until the callback runs, so the wait below can tell "no answer yet" from an
    // answer of false, which the second assertion then rejects.
    std::optional<bool> status;
    assets->Init([&](bool ok) { status = ok; });
    ASSERT_TRUE(RunUntil([&] { return status.has_value(); }));
    ASSERT_EQ(status, std::optional<bool>(true));
  }
  // The layers end last, the reverse of SetUp, so the base fixture is taken down while their
  // registrations are still in place.
  void TearDown() override {
    Config() = QualityConfig();
    ScreenTest::TearDown();
    layers.End();
  }
  static QualityConfig& Config() { return QualityConfig::Instance(); }

  // Left to the tests rather than done in SetUp, so that a test can change the screen size before
  // the managers exist.
  void StartScreens() {
    CreateManager();
    scenes = CreateSceneManager();
  }
  // The scene of that id, opened as its screen opens it; null when it does not come.
  Base3DScene* OpenScene(int32_t id) {
    GameObject* got = nullptr;
    // Kept apart from `got`, because the callback may come with a null scene: that ends the wait
    // as well, and the caller then gets null.
    bool done = false;
    scenes->CreateAsync(id, [&](GameObject* scene) {
      got = scene;
      done = true;
    });
    if (!RunUntil([&] { return done; })) return nullptr;
    RunFrames(1);  // the scene's first frame
    // Null also stands for an object that came without a Base3DScene on it.
    return got ? got->GetComponent<Base3DScene>() : nullptr;
  }
  // The graphics settings screen; a tap on one of its choices.
  bool Tap(const std::string& choice) {
    // The screen is opened on the first tap and kept for later ones, so several taps in a test act
    // on the same open screen. False means that it did not open or that the click did not land.
    if (!settingsScreen) settingsScreen = Open(PANEL_ID::QualitySettingPanel);
    return settingsScreen && settingsScreen.Find(choice).Click();
  }
  // The blur draws of one frame of `camera` through the pipeline's renderer.
  static size_t BlurDraws(Engine::Camera* camera) {
    // The blit list keeps what earlier frames drew, so counting starts at its present size: with 5
    // entries before and 8 after, entries 5 to 7 are looked at.
    const size_t before = Engine::Graphics::blits().size();
    Engine::ScriptableRenderContext context;
    std::vector<Engine::Camera*> cameras{camera};
    Engine::UniversalRenderPipeline::Render(context, cameras);
    size_t draws = 0;
    const auto& blits = Engine::Graphics::blits();
    for (size_t i = before; i < blits.size(); ++i)
      if (blits[i].commandBufferName() == PostProcessRenderPass::CUSTOM_PASS_TAG && blits[i].material) ++draws;
    return draws;
  }

  InstallScope layers;
  _3DSceneManager* scenes = nullptr;
  UiObject settingsScreen;
};

// The `true` takes in inactive objects too. The trees are built under a switched-off holder, so a
// search of active objects alone would miss what they carry.
template <class T>
bool Carries(GameObject& root) {
  return !root.GetComponentsInChildren<T>(true).empty();
}

// Each registered template is built once and asked for each family in turn; a family passes when
// at least one path was noted for it.
TEST_F(SceneRenderTest, EveryRenderComponentFamilyIsCarriedByATemplateThePlayerRegisters) {
  struct Family {
    const char* name;
    // A plain function pointer lets one loop ask for component types that are fixed at compile
    // time.
    bool (*carries)(GameObject&);
  };
  const Family families[] = {
      {"RenderSettingCongfig", &Carries<RenderSettingCongfig>},
      {"LoadLightMap", &Carries<LoadLightMap>},
      {"ReflectionConfigComponent", &Carries<ReflectionConfigComponent>},
      {"VolumeConfigComponent", &Carries<VolumeConfigComponent>},
      {"EftQualityComponent", &Carries<EftQualityComponent>},
      {"MirrorReflection", &Carries<MirrorReflection>},
      {"Adapt3DCamera", &Carries<Adapt3DCamera>},
      {"SelfNGUIRenderQueueSorter", &Carries<SelfNGUIRenderQueueSorter>},
      {"ChangeRenderQ", &Carries<ChangeRenderQ>},
      {"ChangeSortingOrder", &Carries<ChangeSortingOrder>},
      {"MeTweenPostion", &Carries<MeTweenPostion>},
  };
  // Built under a switched-off holder: the trees are made and looked at, and nothing in them wakes.
  GameObject* holder = GameObject::Create("holder");
  holder->SetActive(false);
  std::map<std::string, std::vector<std::string>> carriers;
  for (const std::string& path : Assets::PrefabRegistry::Paths()) {
    GameObject* tree = Assets::PrefabRegistry::Instantiate(path, holder->transform());
    if (!tree) continue;
    for (const Family& family : families)
      if (family.carries(*tree)) carriers[family.name].push_back(path);
    // No frame runs inside this loop, so the tree is destroyed on the spot instead of piling up
    // under the holder until the loop ends.
    Engine::Object::DestroyImmediate(tree);
  }
  // For a family that no tree carried, operator[] makes an empty list, which the check then
  // reports.
  for (const Family& family : families)
    EXPECT_FALSE(carriers[family.name].empty()) << "no template the player registers carries " << family.name;

  // Exactly one is wanted: zero means that the layers did not add the feature, two that it was
  // added twice.
  int blurFeatures = 0;
  for (const auto& feature : Engine::UniversalRenderPipeline::renderer().rendererFeatures())
    if (dynamic_cast<const PostProcessRenderFeature*>(feature.get())) ++blurFeatures;
  EXPECT_EQ(blurFeatures, 1) << "the renderer holds the blur feature once";
}

TEST_F(SceneRenderTest, TheLayersScopeTakesTheBlurFeatureOutOfTheRenderer) {
  layers.End();
  EXPECT_TRUE(Engine::UniversalRenderPipeline::renderer().rendererFeatures().empty());
  // The new scope replaces the ended one, so TearDown has a live scope to end. A size of one shows
  // that installing again adds the feature afresh and leaves no second copy.
  layers = PlayerHost::InstallLayers();
  EXPECT_EQ(Engine::UniversalRenderPipeline::renderer().rendererFeatures().size(), 1u);
}

TEST_F(SceneRenderTest, TheFirstChargeStageBringsItsLightItsBakeItsMirrorAndItsFraming) {
  StartScreens();
  Base3DScene* stage = OpenScene(Scenes::ShouChongScene);
  ASSERT_NE(stage, nullptr);
  // A reference, not a copy: the checks further down read the same object again after another
  // scene has come and gone.
  const Engine::RenderSettings& light = Engine::RenderSettings::current();
  EXPECT_TRUE(light.fog);
  EXPECT_EQ(light.ambientMode, Engine::AmbientMode::Flat);
  EXPECT_EQ(Engine::RenderPipelineAsset::current().shadowCascadeCount, 2);

  ASSERT_EQ(Engine::LightmapSettings::lightmaps().size(), 1u);
  Engine::Transform* floor = stage->transform()->Find("floor");
  ASSERT_NE(floor, nullptr);
  // Index 0 points at the single lightmap checked above.
  EXPECT_EQ(floor->gameObject()->GetComponent<Engine::MeshRenderer>()->lightmapIndex, 0);
  ASSERT_FALSE(Engine::StaticBatchingUtility::batches().empty());
  EXPECT_EQ(Engine::StaticBatchingUtility::batches().back().root.Get(), floor->gameObject());

  auto* mirror = stage->gameObject()->GetComponentInChildren<MirrorReflection>();
  ASSERT_NE(mirror, nullptr);
  EXPECT_EQ(mirror->currnetCamera.Get(), stage->overlayCamera.Get());
  ASSERT_NE(mirror->reflectionTexture, nullptr);
  EXPECT_EQ(mirror->reflectionTexture->width, Engine::Screen::width());
  // The scene's camera renders: the mirror draws the reflected view first.
  BlurDraws(stage->overlayCamera.Get());
  // BlurDraws is called here for its one render of the camera, and its result is dropped. A count
  // of one also shows that the frames run while the scene opened drew no reflection.
  EXPECT_EQ(mirror->reflectionCamera->renderCount, 1);

  // A 9:16 screen takes the short framing as authored.
  EXPECT_FLOAT_EQ(stage->overlayCamera->fieldOfView, 30);

  // Another scene shown over it brings its own light; when it goes, the stage's comes back.
  Base3DScene* hall = OpenScene(Scenes::ZhaoMuScene);
  ASSERT_NE(hall, nullptr);
  EXPECT_EQ(light.ambientMode, Engine::AmbientMode::Trilight);
  scenes->Destroy(Scenes::ZhaoMuScene);
  RunFrames(2);
  EXPECT_EQ(light.ambientMode, Engine::AmbientMode::Flat);
}

TEST_F(SceneRenderTest, ALongScreenFramesTheFirstChargeStageFromFurtherBack) {
  // 720 by 1560 is about 2.17 times as high as wide, against 1.78 for 9:16. It is set before the
  // scene opens, so the stage is framed for it from the start.
  Engine::Screen::SetResolution(720, 1560, false);
  StartScreens();
  Base3DScene* stage = OpenScene(Scenes::ShouChongScene);
  ASSERT_NE(stage, nullptr);
  EXPECT_FLOAT_EQ(stage->overlayCamera->fieldOfView, 34);
  EXPECT_FLOAT_EQ(stage->overlayCamera->transform()->localPosition().z, -11.5f);
}

TEST_F(SceneRenderTest, TheSettingsScreensReflectionChoiceReachesTheStageFloor) {
  StartScreens();
  Base3DScene* stage = OpenScene(Scenes::ShouChongScene);
  ASSERT_NE(stage, nullptr);
  auto* floor = stage->gameObject()->GetComponentInChildren<Engine::PlanarReflectionRenderer>();
  ASSERT_NE(floor, nullptr);
  EXPECT_FLOAT_EQ(floor->renderOutputResolutionMultiplier, 1.0f) << "the stored factor on its first frame";

  ASSERT_TRUE(Tap("selectReflection/btn1"));
  EXPECT_FLOAT_EQ(floor->renderOutputResolutionMultiplier, 0.5f);
  // One application for the one tap; a choice applied twice would show here.
  EXPECT_EQ(floor->settingsApplied, 1);

  // Off: the floor stops reflecting, and a stage made now starts without its reflection.
  Config().SetReflectionQuality(0);
  // No frame runs between the config change and this check, so the open floor has to follow at
  // once.
  EXPECT_FALSE(floor->enabled());
  // `floor` belongs to the stage destroyed here and must not be used afterwards; the last check
  // looks the component up again in the new stage.
  scenes->Destroy(Scenes::ShouChongScene);
  RunFrames(2);
  stage = OpenScene(Scenes::ShouChongScene);
  ASSERT_NE(stage, nullptr);
  EXPECT_FALSE(stage->gameObject()->GetComponentInChildren<Engine::PlanarReflectionRenderer>()->enabled());
}

TEST_F(SceneRenderTest, TheSettingsScreensEffectLevelShapesTheClaimGlowOfScreensOpenedAfter) {
  StartScreens();
  struct Case {
    const char* choice;
    bool glow;
    bool spark;
  };
  // The order makes the glow go on, off and on again, so a level left over from the round before
  // would fail the next one.
  const Case cases[] = {
      {"selectEft/btn1", true, false},
      {"selectEft/btn0", false, false},
      {"selectEft/btn2", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice);
    ASSERT_TRUE(Tap(c.choice));
    UiObject screen = Open(PANEL_ID::ShouChongPanel);
    ASSERT_TRUE(screen);
    // activeSelf reads the object's own flag, whatever its parents do, so the claim button need
    // not be showing here.
    EXPECT_EQ(screen.Find("btnLingQu/Fx_lingqu").get()->activeSelf(), c.glow);
    EXPECT_EQ(screen.Find("btnLingQu/Fx_lingqu/spark").get()->activeSelf(), c.spark);
    // The level shapes a screen when it opens, so each round closes this one and lets two frames
    // pass before the next is made.
    ui->DestroyInt(PANEL_ID::ShouChongPanel);
    RunFrames(2);
  }
}

TEST_F(SceneRenderTest, TheClaimGlowSitsBetweenTheScreensDrawCallsInItsSortingOrder) {
  StartScreens();
  DataPool::instance->models->payModel->rmb = 6;  // recharged, not claimed: the claim button shows
  UiObject screen = Open(PANEL_ID::ShouChongPanel);
  ASSERT_TRUE(screen);
  GameObject* glow = screen.Find("btnLingQu/Fx_lingqu").get();
  ASSERT_NE(glow, nullptr);
  auto* sorter = glow->GetComponent<SelfNGUIRenderQueueSorter>();
  ASSERT_NE(sorter->panel(), nullptr) << "registered with the screen's panel";
  // The parts are placed relative to this queue: were it 3010, the glow would draw at 3010 and the
  // spark at 3011, one step being the maximum checked below.
  const int base = glow->GetComponent<ChangeRenderQ>()->RenderQueue();
  EXPECT_EQ(glow->GetComponent<ChangeRenderQ>()->MaxRenderQueue, 1);
  auto queue = [&](const char* part) {
    return glow->transform()->Find(part)->gameObject()->GetComponent<Ui::Renderer>()->sharedMaterial()->renderQueue;
  };
  EXPECT_EQ(queue("glow"), base);
  EXPECT_EQ(queue("spark"), base + 1);

  // The rewards rise into place as the screen opens.
  Engine::Transform* rewards = screen.Find("dropItems").get()->transform();
  // The position is read after the tweens end; before that it would be a point somewhere along the
  // way.
  EXPECT_TRUE(RunUntilTweensEnd());
  EXPECT_FLOAT_EQ(rewards->localPosition().y, -120);
}

TEST_F(SceneRenderTest, TheSettingsScreensSwitchesReachTheWorldsBlurInTheRenderer) {
  StartScreens();
  // The cast of a null scene is null too, so the assertion below covers both a scene that did not
  // come and one of another type.
  auto* world = dynamic_cast<TanSuo3DScene*>(OpenScene(Scenes::TanSuo3DScene));
  ASSERT_NE(world, nullptr);
  Engine::Camera* camera = world->overlayCamera.Get();
  ASSERT_NE(camera, nullptr);
  // As while its dialog is open: this volume allows the blur.
  world->volumeConfigComponent->checkGuassianBlur = true;
  world->volumeConfigComponent->ChangeConfig();
  // The volume's permission is not enough by itself: the player's own blur switch must be on as
  // well.
  EXPECT_EQ(BlurDraws(camera), 0u) << "the blur switch is off";

  ASSERT_TRUE(Tap("checkGuassianBlurPost"));
  EXPECT_GT(BlurDraws(camera), 0u);

  ASSERT_TRUE(Tap("checkPostProcessing"));
  EXPECT_FALSE(camera->renderPostProcessing);
  // The blur switch is still on and the volume still allows it, so it is post-processing going off
  // on the camera that stops the draws.
  EXPECT_EQ(BlurDraws(camera), 0u);
}

}  // namespace
}  // namespace Veyrun::Testing
