// The dialog scene (3D scene 101) from its registered template: speakers sliding in and swapping
// models, the close with its slide-out and vignette fade, the root following the UI root, the
// models' layer and the handles released with the scene.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/FrameCenterManager.h"
#include "base/InstallScope.h"
#include "exploration/ExplorationScreens.h"
#include "exploration/world/TanSuoDialogScene.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/_3DSceneManager.h"
#include "platform/assets/AssetHandle.h"
#include "platform/engine/media/PostProcessing.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Layers.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "support/screens/ScreenFixture.h"
#include "tables/exploration/MapTables.h"

namespace Veyrun::Testing {
namespace {

// Another kind of post-processing setting, for a profile without a vignette.
class OtherSetting final : public Engine::VolumeComponent {};

// Drives the two speaker places of the dialog scene through the scene manager and checks tweens,
// model children, asset handles and frame hooks. SetUp installs the scene's screens and registers
// the prefabs before assets and the managers start. A test then takes the scene from OpenScene,
// calls Create on a place and runs frames until the model arrives or the tweens end. A place keeps
// the address of the art row it was given, so the rows are fixture members that outlive the scene,
// which TearDown destroys first.
class DialogSceneTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    ExplorationScreens::InstallTanSuoScene(screens);
    UsePrefab(SceneIds::GetSceneString(Scenes::TanSuoDialogScene));
    for (const char* hero : {"heroA", "heroB", "heroC"}) {
      using namespace Prefab;
      // Each hero gets a child node so that the layer test can tell a model moved with its
      // children from one where just the top object moved.
      AddPrefab(std::string(TanSuoDialogCell::kModelPrefix) + hero, Node(hero).Children({Node("mesh")}));
    }
    artA = {.id = 1, .uiResource = "heroA", .name = "A"};
    artB = {.id = 2, .uiResource = "heroB", .name = "B"};
    artC = {.id = 3, .uiResource = "heroC", .name = "C"};
    StartAssets();
    CreateManager();
    CreateSceneManager();
  }
  // The scene goes while the screens, assets and models it uses are still up; the null check
  // covers a test whose SetUp did not get as far as the scene manager.
  void TearDown() override {
    if (_3DSceneManager* scenes = _3DSceneManager::Instance.Get()) scenes->Destroy(Scenes::TanSuoDialogScene);
    RunFrames(1);
    screens.End();
    ScreenTest::TearDown();
  }

  // Scene 101 opened through the manager and past its first frame; null (the test failed) otherwise.
  TanSuoDialogScene* OpenScene() {
    // The callback shares ownership of both results, so an answer that comes after RunUntil has
    // given up still writes to live memory and not to this function's dead locals.
    auto got = std::make_shared<Engine::Ref<Engine::GameObject>>();
    auto done = std::make_shared<bool>(false);
    _3DSceneManager::Instance->CreateAsync(Scenes::TanSuoDialogScene, [got, done](Engine::GameObject* go) {
      *got = go;
      *done = true;
    });
    EXPECT_TRUE(RunUntil([done] { return *done; }));
    auto* scene = got->Get() ? got->Get()->GetComponent<TanSuoDialogScene>() : nullptr;
    EXPECT_NE(scene, nullptr);
    RunFrames(1);
    return scene;
  }

  // The scene open with one place showing the speaker, its model there and its slide done; null
  // (the test failed) otherwise.
  TanSuoDialogCell* ShowSpeaker(bool leftSide, const StaticTanSuoArtResourceVo& art) {
    TanSuoDialogScene* scene = OpenScene();
    if (!scene) return nullptr;
    TanSuoDialogCell* cell = leftSide ? scene->cellLeft.Get() : scene->cellRight.Get();
    cell->Create(&art);
    EXPECT_TRUE(ModelArrives(cell, art.uiResource));
    EXPECT_TRUE(RunUntilTweensEnd());
    return cell;
  }

  // Frames until the place holds a model of that speaker (and only it).
  bool ModelArrives(TanSuoDialogCell* cell, const std::string& hero) {
    // Asks for exactly one child, so the wait goes on while the old model still stands beside the
    // new one. The name is searched, not compared, so an addition to the instance's name does no
    // harm.
    return RunUntil([cell, hero] {
      const auto& children = cell->tsModel->gameObject()->children();
      return children.size() == 1 && children[0]->name().find(hero) != std::string::npos;
    });
  }

  // The model under the place's holder; null without exactly one.
  static Engine::GameObject* Model(TanSuoDialogCell* cell) {
    const auto& children = cell->tsModel->gameObject()->children();
    return children.size() == 1 ? children[0].get() : nullptr;
  }

  // The close plays the same tween backwards, so isPlaying alone would not tell a slide in from a
  // slide out.
  static bool Sliding(TanSuoDialogCell* cell) { return cell->tp->isPlaying() && cell->tp->forward(); }

  InstallScope screens;
  StaticTanSuoArtResourceVo artA, artB, artC;
};

TEST_F(DialogSceneTest, TheTemplateStartsWithBothPlacesHiddenAndFollowsTheUiRoot) {
  // Set before the scene opens, with x and y different, so a root that copied one factor to both
  // axes or kept its own scale would fail the comparison.
  ui->uiRoot->transform()->SetLocalScale({0.5f, 0.25f, 1});
  TanSuoDialogScene* scene = OpenScene();
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->root->localScale(), Engine::Vector3(0.5f, 0.25f, 1));
  EXPECT_FALSE(scene->cellLeft->gameObject()->activeSelf());
  EXPECT_FALSE(scene->cellRight->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(scene->tweenCloseTime, 0.2f);
  EXPECT_FLOAT_EQ(scene->vigCloseTime, 0.3f);
  // Its camera draws the speakers' layer only.
  const int32_t layer = Engine::LayerMask::NameToLayer(TanSuoDialogCell::kModelLayer);
  // Guards the shift below, which is undefined for a negative layer. With layer 8, for instance,
  // the mask would be 256 and no other bit.
  ASSERT_GE(layer, 0);
  EXPECT_EQ(scene->overlayCamera->cullingMask, 1 << layer);
  ASSERT_NE(scene->volume->profile, nullptr);
  EXPECT_NE(scene->volume->profile->Find<Engine::Vignette>(), nullptr);
}

TEST_F(DialogSceneTest, TheSameSpeakerTwiceNeitherReloadsNorSlides) {
  TanSuoDialogCell* left = ShowSpeaker(true, artA);
  ASSERT_NE(left, nullptr);
  Engine::Ref<Engine::GameObject> model(Model(left));
  ASSERT_EQ(left->assetHandles.size(), 1u);

  left->Create(&artA);
  EXPECT_FALSE(left->tp->isPlaying());
  EXPECT_FLOAT_EQ(left->tp->tweenFactor(), 1);
  // Time for a wrongly started second load to arrive; the same object and a single handle then
  // show that none was started.
  RunFrames(30);
  EXPECT_EQ(Model(left), model.Get());
  EXPECT_EQ(left->assetHandles.size(), 1u);
}

TEST_F(DialogSceneTest, ANewSpeakerOnTheSameSideOnlySwapsTheModel) {
  TanSuoDialogCell* left = ShowSpeaker(true, artA);
  ASSERT_NE(left, nullptr);
  left->Create(&artB);
  // The place was already visible, and it is becoming visible that starts a slide, not a change of
  // speaker.
  EXPECT_FALSE(left->tp->isPlaying());
  ASSERT_TRUE(ModelArrives(left, "heroB"));
  EXPECT_EQ(left->staticTanSuoArtResourceVo, &artB);
}

TEST_F(DialogSceneTest, AlternatingSidesSlideEachTimeAPlaceIsShownAgain) {
  TanSuoDialogScene* scene = OpenScene();
  ASSERT_NE(scene, nullptr);
  TanSuoDialogCell* left = scene->cellLeft.Get();
  TanSuoDialogCell* right = scene->cellRight.Get();
  // As the panels play lines: show one place, hide the other.
  struct Line {
    TanSuoDialogCell* shown;
    TanSuoDialogCell* hidden;
    const StaticTanSuoArtResourceVo* art;
    const char* hero;
  };
  const Line lines[] = {{left, right, &artA, "heroA"},
                        {right, left, &artB, "heroB"},
                        {left, right, &artA, "heroA"},
                        {right, left, &artC, "heroC"}};
  size_t index = 0;
  for (const Line& line : lines) {
    SCOPED_TRACE("line " + std::to_string(index++));
    // The previous slide must be over, or Sliding could be answered by the old movement instead of
    // the one Create starts.
    ASSERT_TRUE(RunUntilTweensEnd());
    line.shown->Create(line.art);
    line.hidden->gameObject()->SetActive(false);
    // No frame runs between Create and these checks, so the tween factor is still exactly 0.
    EXPECT_TRUE(Sliding(line.shown));
    EXPECT_FLOAT_EQ(line.shown->tp->tweenFactor(), 0);
    ASSERT_TRUE(ModelArrives(line.shown, line.hero));
  }
  // The left place kept speaker A while hidden: one load in all.
  EXPECT_EQ(left->assetHandles.size(), 1u);
  // The right place showed B and then C: two handles, since the earlier one is kept when the
  // speaker changes.
  EXPECT_EQ(right->assetHandles.size(), 2u);
}

TEST_F(DialogSceneTest, AQuickSwapLeavesOnlyTheLatestSpeakersModel) {
  TanSuoDialogScene* scene = OpenScene();
  ASSERT_NE(scene, nullptr);
  TanSuoDialogCell* left = scene->cellLeft.Get();
  // Three speakers before any model arrives, the first one again last.
  left->Create(&artA);
  left->Create(&artB);
  left->Create(&artA);
  ASSERT_TRUE(ModelArrives(left, "heroA"));
  // The answers to the overtaken requests may come after the wanted model, so frames go on before
  // the single child and the single handle are checked.
  RunFrames(30);
  EXPECT_NE(Model(left), nullptr);
  EXPECT_EQ(left->assetHandles.size(), 1u);
}

TEST_F(DialogSceneTest, ModelsGoOnTheSpeakersLayerWithTheirChildren) {
  TanSuoDialogCell* right = ShowSpeaker(false, artB);
  ASSERT_NE(right, nullptr);
  const int32_t layer = Engine::LayerMask::NameToLayer("3DObject_3");
  Engine::GameObject* model = Model(right);
  EXPECT_EQ(model->layer(), layer);
  ASSERT_EQ(model->children().size(), 1u);
  EXPECT_EQ(model->children()[0]->layer(), layer);
  EXPECT_EQ(model->transform()->localPosition(), Engine::Vector3::zero());
  EXPECT_EQ(model->transform()->localScale(), Engine::Vector3::one());
}

TEST_F(DialogSceneTest, NoArtRowIsLoggedAndChangesNothing) {
  TanSuoDialogScene* scene = OpenScene();
  ASSERT_NE(scene, nullptr);
  TanSuoDialogCell* left = scene->cellLeft.Get();
  left->Create(nullptr);
  EXPECT_FALSE(left->gameObject()->activeSelf());
  EXPECT_TRUE(log->Contains("TanSuoDialogCell: cellLeft was given no art row"));
}

TEST_F(DialogSceneTest, CloseSlidesBothOutAndFadesTheVignetteOverItsTime) {
  TanSuoDialogScene* scene = OpenScene();
  ASSERT_NE(scene, nullptr);
  scene->cellLeft->Create(&artA);
  scene->cellRight->Create(&artB);
  ASSERT_TRUE(RunUntilTweensEnd());
  std::shared_ptr<Engine::Vignette> vignette = scene->volume->profile->Find<Engine::Vignette>();
  vignette->intensity = 0.6f;
  // Other code may have hooks of its own, so the test compares against this count and not against
  // zero.
  const size_t hooks = FrameCenterManager::instance->Count();

  scene->CloseScene();
  const float start = Engine::Time::time();
  for (TanSuoDialogCell* cell : {scene->cellLeft.Get(), scene->cellRight.Get()}) {
    EXPECT_FLOAT_EQ(cell->tp->duration, 0.2f);
    EXPECT_TRUE(cell->tp->isPlaying());
    EXPECT_FALSE(cell->tp->forward());
  }
  EXPECT_EQ(scene->vig, vignette);
  EXPECT_FLOAT_EQ(scene->originIntensity, 0.6f);
  EXPECT_FLOAT_EQ(scene->startLerpTime, start);
  EXPECT_EQ(FrameCenterManager::instance->Count(), hooks + 1);

  // Half the fade time (9 frames of 1/60 s = 0.15 s of 0.3 s): half the intensity, 0.3.
  RunFrames(9);
  // Checks the clock first: the expected 0.6 * (1 - 0.15 / 0.3) = 0.3 holds just when nine frames
  // really made 0.15 s.
  ASSERT_NEAR(Engine::Time::time() - start, 0.15f, 1e-4f);
  EXPECT_NEAR(vignette->intensity, 0.3f, 1e-4f);
  // Just past 0.2 s: the slides are back at their start.
  RunFrames(4);
  // 13 frames make about 0.217 s, past the slide's 0.2 s but short of the fade's 0.3 s.
  for (TanSuoDialogCell* cell : {scene->cellLeft.Get(), scene->cellRight.Get()}) {
    EXPECT_FALSE(cell->tp->isPlaying());
    EXPECT_FLOAT_EQ(cell->tp->tweenFactor(), 0);
  }
  // 0.3 s and after: nothing left, and the hook went.
  RunFrames(7);
  // 20 frames make about 0.333 s; the intensity has to stop at 0 and not run below it.
  EXPECT_FLOAT_EQ(vignette->intensity, 0);
  RunFrames(2);
  EXPECT_EQ(FrameCenterManager::instance->Count(), hooks);
}

TEST_F(DialogSceneTest, AVolumeWithoutAVignetteOnlySlidesOut) {
  struct Case {
    const char* name;
    std::function<void(Engine::Volume&)> profile;
  };
  const Case cases[] = {
      {"no profile", [](Engine::Volume& v) { v.profile = nullptr; }},
      {"empty profile", [](Engine::Volume& v) { v.profile->components.clear(); }},
      {"another setting only",
       [](Engine::Volume& v) {
         v.profile->components.clear();
         v.profile->Add<OtherSetting>();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TanSuoDialogScene* scene = OpenScene();
    ASSERT_NE(scene, nullptr);
    // The profile is changed before CloseScene, which looks up the vignette and adds a hook when
    // it finds one.
    c.profile(*scene->volume);
    scene->cellLeft->Create(&artA);
    ASSERT_TRUE(RunUntilTweensEnd());
    const size_t hooks = FrameCenterManager::instance->Count();
    scene->CloseScene();
    EXPECT_TRUE(scene->cellLeft->tp->isPlaying());
    EXPECT_FALSE(scene->cellLeft->tp->forward());
    EXPECT_EQ(scene->vig, nullptr);
    EXPECT_EQ(FrameCenterManager::instance->Count(), hooks);
    ASSERT_TRUE(RunUntilTweensEnd());
    EXPECT_FLOAT_EQ(scene->cellLeft->tp->tweenFactor(), 0);
    // Each case needs a freshly opened scene, so the one with the changed profile is destroyed
    // before the next round opens another.
    _3DSceneManager::Instance->Destroy(Scenes::TanSuoDialogScene);
    RunFrames(1);
  }
}

TEST_F(DialogSceneTest, DestroyingTheSceneReleasesItsModelsAndStopsTheFade) {
  TanSuoDialogScene* scene = OpenScene();
  ASSERT_NE(scene, nullptr);
  scene->cellLeft->Create(&artA);
  ASSERT_TRUE(ModelArrives(scene->cellLeft.Get(), "heroA"));
  scene->cellLeft->Create(&artB);
  ASSERT_TRUE(ModelArrives(scene->cellLeft.Get(), "heroB"));
  // The copied pointers keep the handle objects alive past the place, so their validity can still
  // be asked after the scene has gone.
  std::vector<Assets::AssetHandlePtr> handles = scene->cellLeft->assetHandles;
  ASSERT_EQ(handles.size(), 2u);
  for (const Assets::AssetHandlePtr& handle : handles) EXPECT_TRUE(handle->IsValid());
  const size_t hooks = FrameCenterManager::instance->Count();
  scene->CloseScene();
  ASSERT_EQ(FrameCenterManager::instance->Count(), hooks + 1);

  _3DSceneManager::Instance->Destroy(Scenes::TanSuoDialogScene);
  // Two frames are about 0.033 s, far short of the 0.3 s fade, so the hook is gone because of the
  // destruction and not because the fade ended.
  RunFrames(2);
  for (const Assets::AssetHandlePtr& handle : handles) EXPECT_FALSE(handle->IsValid());
  EXPECT_EQ(FrameCenterManager::instance->Count(), hooks);
}

// The load's answer must not reach the destroyed place (the sanitizer build catches a use).
TEST_F(DialogSceneTest, AModelArrivingAfterTheSceneWentIsThrownAway) {
  TanSuoDialogScene* scene = OpenScene();
  ASSERT_NE(scene, nullptr);
  scene->cellRight->Create(&artC);
  // No frame runs after Create, so the model is still on its way when the scene is destroyed.
  _3DSceneManager::Instance->Destroy(Scenes::TanSuoDialogScene);
  RunFrames(30);
  EXPECT_EQ(_3DSceneManager::Instance->Get3DScene(Scenes::TanSuoDialogScene), nullptr);
}

}  // namespace
}  // namespace Veyrun::Testing
