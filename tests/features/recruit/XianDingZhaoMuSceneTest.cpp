// The event's hero scene (19), with the loader synchronous and asynchronous: the same template
// kept, only the latest target placed, voices in turn, turning after the show-up, and the hero
// idling when shown again.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "features/recruit/XianDingZhaoMuFixture.h"
#include "framework/ui/_3DClickListener.h"
#include "platform/assets/Package.h"

namespace Veyrun::Testing {
namespace {

// Names come in child order, and a null transform gives an empty list, so the result can be
// compared directly with the expected names.
std::vector<std::string> ChildNames(Engine::Transform* t) {
  std::vector<std::string> out;
  for (int i = 0; t && i < t->childCount(); ++i) out.push_back(t->GetChild(i)->gameObject()->name());
  return out;
}

// The bool parameter goes to Start() and picks the loader, so each test runs once with immediate
// loads and once with loads that arrive later. The expectations must therefore hold in both, or
// ask GetParam() as the reference count check does.
class XianDingZhaoMuSceneTest : public XianDingZhaoMuTest, public ::testing::WithParamInterface<bool> {
 protected:
  XianDingZhaoMuScene* OpenScene() {
    Start(GetParam());
    bool done = false;
    _3DSceneManager::Instance->CreateAsync(Scenes::XianDingZhaoMuScene, [&done](Engine::GameObject*) { done = true; });
    // With immediate loads the callback may already have run inside CreateAsync. Polling a flag
    // covers that case and the later arrival alike.
    EXPECT_TRUE(RunUntil([&] { return done; }));
    RunFrames(1);
    return HeroScene();
  }
  // The lookup is dereferenced unchecked, so the id must be one the hero table holds.
  const StaticHeroVo& Row(int32_t id) const { return *tables->staticHeroPool->GetStaticDataVo(id); }
  bool AwaitModel(XianDingZhaoMuScene* scene) {
    return RunUntil([scene] { return scene->modelObj.Get() != nullptr; });
  }
  // The turn of the turntable around the vertical axis, in degrees.
  static float Turned(XianDingZhaoMuScene* scene) { return scene->rotateTrans.Get()->localRotation().eulerAngles().y; }
};

TEST_P(XianDingZhaoMuSceneTest, TheSameTemplateTwiceKeepsTheModelAndItsShowUp) {
  XianDingZhaoMuScene* scene = OpenScene();
  ASSERT_NE(scene, nullptr);
  scene->Create(Row(kHero));
  ASSERT_TRUE(AwaitModel(scene));
  Engine::GameObject* model = scene->modelObj.Get();
  // The request number stands for the load under way. If it is unchanged after the second Create,
  // no new load was begun, and the single voice below shows that the entrance was not played
  // again.
  const uint64_t request = scene->request();
  RunFrames(10);
  scene->Create(Row(kHero));
  RunFrames(10);
  EXPECT_EQ(scene->modelObj.Get(), model);
  EXPECT_EQ(scene->request(), request);
  EXPECT_EQ(voices, std::vector<std::string>{"Talk/v1@2"});
}

TEST_P(XianDingZhaoMuSceneTest, ATargetChangeDuringALoadKeepsOnlyTheLatestModel) {
  XianDingZhaoMuScene* scene = OpenScene();
  ASSERT_NE(scene, nullptr);
  scene->Create(Row(kHero));
  scene->Create(Row(kOtherHero));  // before 301 and its effect arrived, when loads are asynchronous
  ASSERT_TRUE(AwaitModel(scene));
  // Twenty frames leave time for the load of 301 to arrive late, so that the test would see it
  // placed beside 302.
  RunFrames(20);
  EXPECT_EQ(ChildNames(scene->heroTrans.Get()), std::vector<std::string>{"h302"});
  EXPECT_EQ(scene->modelObj.Get()->name(), "h302");
  EXPECT_EQ(scene->objShowUpEffect.Get(), nullptr) << "301's effect is not 302's";
  // The package counts references by full asset path, so the folder and the scene's prefix are put
  // in front of the model's name.
  const std::string late = std::string("Assets/PackageResources/") + XianDingZhaoMuScene::kModelPrefix + "h301";
  // A late 301 was released on arrival; one that arrived in time stays held until the scene goes.
  EXPECT_EQ(assets->resourcePackage->ReferenceCount(late), GetParam() ? 0 : 1);
  // The turntable is turned by hand to 30 degrees first; without that, the 0 below would prove
  // nothing about a reset.
  scene->rotateTrans.Get()->SetLocalRotation(Engine::Quaternion::Euler(0, 30, 0));
  scene->Create(Row(kHero));
  EXPECT_NEAR(Turned(scene), 0, 1e-3) << "a new target resets the turntable";
  // The Create above has just asked for 301 again. Destroying the scene must give back that load
  // too, whether it has arrived or not, so both counts end at 0.
  _3DSceneManager::Instance->Destroy(Scenes::XianDingZhaoMuScene);
  RunFrames(20);
  for (const char* icon : {"h301", "h302"})
    EXPECT_EQ(assets->resourcePackage->ReferenceCount(std::string("Assets/PackageResources/") +
                                                      XianDingZhaoMuScene::kModelPrefix + icon),
              0)
        << icon;
}

// The order is 301, 302, 301. The first 301 speaks v1, 302 has no line, and the second 301 goes on
// with v2, so the silent hero between them does not reset the turn. It also makes the second 301 a
// real change, since the same template twice in a row is ignored.
TEST_P(XianDingZhaoMuSceneTest, VoicesTakeTurnsAndAHeroWithoutLinesIsSilent) {
  XianDingZhaoMuScene* scene = OpenScene();
  ASSERT_NE(scene, nullptr);
  for (int32_t id : {kHero, kOtherHero, kHero}) {
    scene->Create(Row(id));
    ASSERT_TRUE(AwaitModel(scene));
    RunFrames(2);
  }
  EXPECT_EQ(voices, (std::vector<std::string>{"Talk/v1@2", "Talk/v2@2"}));
}

TEST_P(XianDingZhaoMuSceneTest, DragsTurnTheHeroOnlyAfterTheShowUp) {
  XianDingZhaoMuScene* scene = OpenScene();
  ASSERT_NE(scene, nullptr);
  scene->Create(Row(kHero));
  ASSERT_TRUE(AwaitModel(scene));
  EXPECT_TRUE(scene->showingUp());
  Engine::Animator* animator = scene->heroAnimator.Get()->animator.Get();
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName(XianDingZhaoMuScene::kShowUpState));
  // This drag comes during the show-up and must be dropped, not kept for later: the equal drag
  // afterwards ends at 5 degrees and not at 10.
  scene->clickListener.Get()->onDrag({50, 0, 0});
  EXPECT_NEAR(Turned(scene), 0, 1e-3);
  ASSERT_TRUE(RunUntil([scene] { return !scene->showingUp(); }, 120));  // the 1 s clip
  scene->clickListener.Get()->onDrag({50, 0, 0});
  EXPECT_NEAR(Turned(scene), 5, 1e-3);  // 50 × 0.1
}

TEST_P(XianDingZhaoMuSceneTest, ShownAgainTheHeroIdlesAndTheShowUpEffectIsGone) {
  XianDingZhaoMuScene* scene = OpenScene();
  ASSERT_NE(scene, nullptr);
  scene->Create(Row(kHero));
  ASSERT_TRUE(AwaitModel(scene));
  // The effect must have been there once, or its absence after the scene is shown again would say
  // nothing.
  ASSERT_TRUE(RunUntil([scene] { return scene->objShowUpEffect.Get() != nullptr; }));
  // The show-up's voice is removed from the list, so anything found at the end was spoken because
  // the scene came back.
  voices.clear();
  scene->gameObject()->SetActive(false);
  scene->gameObject()->SetActive(true);
  RunFrames(2);
  Engine::Animator* animator = scene->heroAnimator.Get()->animator.Get();
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName(XianDingZhaoMuScene::kIdleState));
  EXPECT_EQ(scene->objShowUpEffect.Get(), nullptr);
  // The model is kept through hiding and showing; a second copy of it or a leftover effect would
  // add a name here.
  EXPECT_EQ(ChildNames(scene->heroTrans.Get()), std::vector<std::string>{"h301"});
  EXPECT_TRUE(voices.empty());
}

INSTANTIATE_TEST_SUITE_P(Loads, XianDingZhaoMuSceneTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Async" : "Sync"; });

}  // namespace
}  // namespace Veyrun::Testing
