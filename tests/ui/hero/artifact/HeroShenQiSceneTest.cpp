// The artifact scenes: the locked and open looks, the unlock show and its delayed step, turning
// within limits (and freely on the showcase scene), and the power-gain effect.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/TimeLine.h"
#include "framework/effects/MatPropChanger.h"
#include "framework/ui/_3DClickListener.h"
#include "framework/ui/_3DSceneManager.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/media/Timeline.h"
#include "platform/engine/objects/Transform.h"
#include "ui/hero/artifact/ShenQiFixture.h"

namespace Veyrun::Testing {
namespace {

// Each test opens a 3D scene by id, drives its component directly (Create, PlayUnlock, OnDrag or
// the click listener's onDrag) and then reads the scene's own objects, with no panel in between.
// Models and pictures arrive some frames after Create, so tests wait with RunUntil before they
// read them.
class HeroShenQiSceneTest : public ShenQiTest {
 protected:
  // CreateAsync hands the scene to a callback, which fills the local through a reference while
  // RunUntil pumps the frames. A null scene or one without the component S leaves the result null.
  // The EXPECT only records that, so callers assert on the pointer before they use it.
  template <class S>
  S* OpenScene(int32_t id) {
    S* found = nullptr;
    _3DSceneManager::Instance->CreateAsync(id, [&found](Engine::GameObject* scene) {
      found = scene ? scene->GetComponent<S>() : nullptr;
    });
    EXPECT_TRUE(RunUntil([&found] { return found != nullptr; }));
    RunFrames(1);  // its start step
    return found;
  }
  HeroShenQiScene* Page() { return OpenScene<HeroShenQiScene>(Scenes::HeroShenQiScene); }
  // Reads the first material only. With no materials it gives -1, which is neither look (1 is
  // grey, 0 is colour), so a missing material cannot pass for one of them.
  static float Grey(HeroShenQiScene* scene) {
    const std::vector<Engine::Material*> materials = scene->modelChanger.Get()->materials();
    return materials.empty() ? -1.0f : materials.front()->GetFloat(HeroShenQiScene::kGreyScale);
  }
  // Maps an angle above 180 to its negative twin, so a turn to the left reads as a small negative
  // number: 330 becomes -30 and 30 stays 30.
  static float Turn(Engine::Transform* t) {
    float y = t->localRotation().eulerAngles().y;
    return y > 180 ? y - 360 : y;
  }
  bool Listening(HeroShenQiScene* scene) const { return scene->clickListener.Get()->enabled(); }
};

TEST_F(HeroShenQiSceneTest, ALockedArtifactIsGreyBehindBothLocksAndAnOpenOneInColour) {
  struct Case {
    const char* name;
    int32_t shenqi;  // -1: the template alone
    bool unlocked;
  };
  const Case cases[] = {{"not open", 0, false}, {"open", 3, true}, {"template only", -1, false}};
  Start();
  HeroShenQiScene* scene = Page();
  ASSERT_NE(scene, nullptr);
  int32_t index = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The "template only" case has -1 as its level, so its record is built at level 0 and only its
    // static row goes to the scene. The index grows with each case, giving every hero its own
    // record.
    auto hero = Artifact(index++, c.shenqi < 0 ? 0 : c.shenqi);
    if (c.shenqi < 0)
      scene->Create(hero->staticHeroVo());
    else
      scene->Create(hero.get());
    ASSERT_TRUE(RunUntil([scene] { return scene->modelObj.Get() != nullptr; }));
    EXPECT_EQ(scene->modelObj.Get()->name(), "sq_h131");
    EXPECT_EQ(Grey(scene), c.unlocked ? 0.0f : 1.0f);
    EXPECT_EQ(On(scene->objLock1), !c.unlocked);
    EXPECT_EQ(On(scene->objLock2), !c.unlocked);
    EXPECT_EQ(On(scene->objUnlock), c.unlocked);
    EXPECT_EQ(scene->heroTrans.Get()->childCount(), 1) << "the earlier model is gone";
    // The name picture loads separately from the model, so it needs its own wait. Until then the
    // material may have no main picture to read a name from.
    ASSERT_TRUE(RunUntil([scene] {
      const auto materials = scene->matName.Get()->materials();
      return !materials.empty() && materials.front()->GetPicture(HeroShenQiScene::kMainTex) != nullptr;
    }));
    EXPECT_EQ(scene->matName.Get()->materials().front()->GetPicture(HeroShenQiScene::kMainTex)->name,
              "PicRes/ShenQiName/h131");
  }
}

TEST_F(HeroShenQiSceneTest, TheUnlockShowBlocksTurningUntilTheDelayedUnlockedLook) {
  auto hero = Artifact(1, 0);
  Start();
  HeroShenQiScene* scene = Page();
  ASSERT_NE(scene, nullptr);
  scene->Create(hero.get());
  ASSERT_TRUE(RunUntil([scene] { return scene->modelObj.Get() != nullptr; }));
  // 100 pixels turn the model by 10 degrees. Without this turn the zero after PlayUnlock would
  // prove nothing, as the model would have been at rest all along.
  scene->clickListener.Get()->onDrag({100, 0, 0});
  ASSERT_NE(Turn(scene->rotateTrans.Get()), 0);
  // Drops what was recorded before the show, because the whole list is compared below and must
  // hold the unlock sound alone.
  sounds.clear();
  scene->PlayUnlock();
  EXPECT_EQ(sounds, std::vector<std::string>{"UI/179-sqkq@1"});
  EXPECT_EQ(Turn(scene->rotateTrans.Get()), 0) << "back at rest";
  EXPECT_FALSE(Listening(scene));
  EXPECT_TRUE(scene->playableDirector.Get()->playing);
  EXPECT_FALSE(On(scene->objLock1));
  EXPECT_TRUE(On(scene->objLock2));
  EXPECT_FALSE(On(scene->objUnlock));
  EXPECT_EQ(Grey(scene), 1.0f);
  // At 60 frames a second these 54 frames make 0.9 s and the next 12 bring it to 1.1 s, so the two
  // groups of checks lie six frames on either side of the 1 s delay.
  RunFrames(54);  // 0.9 s
  EXPECT_FALSE(Listening(scene));
  RunFrames(12);  // past 1 s
  EXPECT_TRUE(Listening(scene));
  EXPECT_EQ(Grey(scene), 0.0f);
  EXPECT_TRUE(On(scene->objUnlock));
  EXPECT_FALSE(On(scene->objLock2));
  EXPECT_FALSE(On(scene->objLock1));
  // The timeline's end hands over to the idle state.
  Engine::Animator* animator = scene->anim.Get();
  // The test gives the animator a controller with an Idle01 clip, then checks that the clip is not
  // yet playing. Only the director's Stop can therefore account for the change that follows.
  animator->runtimeAnimatorController = std::make_shared<Engine::RuntimeAnimatorController>();
  animator->runtimeAnimatorController->animationClips = {{"Idle01", 1}};
  EXPECT_FALSE(animator->IsPlaying("Idle01"));
  scene->playableDirector.Get()->Stop();
  EXPECT_TRUE(animator->IsPlaying("Idle01"));
}

TEST_F(HeroShenQiSceneTest, DraggingNeverTurnsBeyondTheLimitAndEveryShowReturnsToRest) {
  auto hero = Artifact(1, 2);
  Start();
  HeroShenQiScene* scene = Page();
  ASSERT_NE(scene, nullptr);
  scene->Create(hero.get());
  Engine::Transform* turn = scene->rotateTrans.Get();
  // The expected turns below are worked out for a limit of 30, so a scene with another limit stops
  // here and not in the table.
  ASSERT_EQ(scene->rotateAngle, 30);
  struct Step {
    float dragX, turn;
  };
  // 0.1 degree per pixel, clamped to ±30.
  const Step steps[] = {{100, 10}, {150, 25}, {100, 30}, {1000, 30}, {-200, 10}, {-5000, -30}, {-10, -30}, {50, -25}};
  // The steps build on each other: 100 pixels give 10, 150 more give 25, and another 100 would
  // give 35 but stop at 30. What goes beyond the limit is not remembered: after the drag of 1000,
  // one of -200 starts from 30 and ends at 10.
  for (const Step& s : steps) {
    scene->OnDrag({s.dragX, 0, 0});
    EXPECT_NEAR(Turn(turn), s.turn, 1e-3) << s.dragX;
  }
  // Showing the same hero again must also reset the turn, which stands at -25 after the last step.
  scene->Create(hero.get());
  EXPECT_NEAR(Turn(turn), 0, 1e-3);
  // Turns the model by 20 degrees first, so that PlayUnlock has something to undo.
  scene->OnDrag({200, 0, 0});
  scene->PlayUnlock();
  EXPECT_NEAR(Turn(turn), 0, 1e-3);
}

TEST_F(HeroShenQiSceneTest, DestroyingDuringTheShowDropsThePendingStep) {
  auto hero = Artifact(1, 0);
  Start();
  HeroShenQiScene* scene = Page();
  ASSERT_NE(scene, nullptr);
  scene->Create(hero.get());
  TimeLine* timeLine = TimeLine::GetInstance();
  // Other entries may already be in the shared TimeLine, so the checks compare with this count and
  // not with zero.
  const size_t before = timeLine->Count();
  scene->PlayUnlock();
  EXPECT_EQ(timeLine->Count(), before + 1);
  // Destroying the scene must take its pending step out of the TimeLine. The two frames after it
  // let the destruction take effect before the count is read.
  _3DSceneManager::Instance->Destroy(Scenes::HeroShenQiScene);
  RunFrames(2);
  EXPECT_EQ(timeLine->Count(), before);
  // 90 frames are 1.5 s, well past the 1 s delay. A step left behind would now run on a scene that
  // no longer exists.
  RunFrames(90);  // past the delay: nothing runs
}

TEST_F(HeroShenQiSceneTest, ThePowerEffectPlaysOnlyOnAnActiveScene) {
  Start();
  HeroShenQiScene* scene = Page();
  ASSERT_NE(scene, nullptr);
  Engine::Transform* effects = scene->zhanliUpTrans.Get();
  scene->gameObject()->SetActive(false);
  scene->ShowZhanLiUp();
  // Ten frames leave time for an effect to load and appear, so a count of zero means that the call
  // on the inactive scene was dropped.
  RunFrames(10);
  EXPECT_EQ(effects->childCount(), 0);
  scene->gameObject()->SetActive(true);
  scene->ShowZhanLiUp();
  ASSERT_TRUE(RunUntil([effects] { return effects->childCount() == 1; }));
  EXPECT_EQ(effects->GetChild(0)->gameObject()->name(), "Fx_tisheng");
}

TEST_F(HeroShenQiSceneTest, TheShowcaseSceneShowsItsOwnModelAndTurnsFreely) {
  auto hero = Artifact(1, 0);
  Start();
  auto* scene = OpenScene<HeroShenQiGetScene>(Scenes::HeroShenQiGetScene);
  ASSERT_NE(scene, nullptr);
  scene->Create(hero.get());
  ASSERT_TRUE(RunUntil([scene] { return scene->modelObj.Get() != nullptr; }));
  EXPECT_EQ(scene->modelObj.Get()->name(), "get_h131");
  scene->clickListener.Get()->onDrag({1000, 0, 0});  // 100 degrees, no limit
  EXPECT_NEAR(Turn(scene->rotateTrans.Get()), 100, 1e-3);
  // Passes the static row this time, so both forms of Create are covered. The second show must
  // also bring the free turn of 100 degrees back to rest.
  scene->Create(hero->staticHeroVo());
  EXPECT_NEAR(Turn(scene->rotateTrans.Get()), 0, 1e-3);
  ASSERT_TRUE(RunUntil([scene] { return scene->modelObj.Get() != nullptr; }));
  // Still one child after two shows: the second model replaces the first and is not added beside
  // it.
  EXPECT_EQ(scene->heroTrans.Get()->childCount(), 1);
}

}  // namespace
}  // namespace Veyrun::Testing
