// The deification show scene behind page 4: the glow on load, its slides on hero replies, one
// frame hook whatever the slides, a change of hero, the power-up effect and the idle on return.

#include <memory>
#include <string>

#include "base/FrameCenterManager.h"
#include "framework/effects/MatPropChanger.h"
#include "platform/engine/objects/Transform.h"
#include "ui/hero/deify/ShenHuaFixture.h"

namespace Veyrun::Testing {
namespace {

class HeroShenHuaSceneTest : public ShenHuaTest {
 protected:
  // "_GodRange" on the model's material copy; -1 before a model is there.
  float Glow() const {
    HeroShenHuaScene* scene = Scene();
    Engine::GameObject* model = scene ? scene->modelObj.Get() : nullptr;
    auto* renderer = model ? model->GetComponentInChildren<Engine::MeshRenderer>(true) : nullptr;
    return renderer && renderer->material() ? renderer->material()->GetFloat(HeroShenHuaScene::kGlow) : -1.0f;
  }
  bool ModelReady() const { return Scene() && Scene()->modelObj.Get() != nullptr; }
  static size_t Hooks() { return FrameCenterManager::instance ? FrameCenterManager::instance->Count() : 0; }
};

TEST_F(HeroShenHuaSceneTest, TheGlowStartsAtTheProgressAndSlidesOnReplies) {
  auto hero = Deifiable(1, 9);  // stage 3 of 10
  Start();
  ASSERT_NE(ShowPage(hero), nullptr);
  ASSERT_TRUE(RunUntil([this] { return ModelReady(); }));
  HeroShenHuaScene* scene = Scene();
  EXPECT_FLOAT_EQ(Glow(), 0.3f) << "set directly on load";
  EXPECT_FLOAT_EQ(scene->lastPercent, 0.0f) << "the load does not move the baseline";
  const float duration = scene->duration;
  ASSERT_GT(duration, 0.2f);
  // The first reply still at 0.3 slides from 0.
  Raise(Opcodes::RESPONSE_ROLE_HERO_INFO);
  RunFrames(1);
  EXPECT_LT(Glow(), 0.1f);
  RunFrames(static_cast<int>(duration * 60 / 2));
  EXPECT_NEAR(Glow(), 0.15f, 0.03f) << "half way";
  RunFrames(static_cast<int>(duration * 60));
  EXPECT_FLOAT_EQ(Glow(), 0.3f);
  EXPECT_FLOAT_EQ(scene->lastPercent, 0.3f);
  // Stage 4: 0.3 → 0.4.
  hero->shenhua = 12;
  Raise(Opcodes::RESPONSE_ROLE_HERO_INFO);
  RunFrames(static_cast<int>(duration * 60 / 2));
  EXPECT_NEAR(Glow(), 0.35f, 0.03f);
  RunFrames(static_cast<int>(duration * 60));
  EXPECT_FLOAT_EQ(Glow(), 0.4f);
  // A reply without a change starts nothing.
  const size_t hooks = Hooks();
  Raise(Opcodes::RESPONSE_ROLE_HERO_INFO);
  EXPECT_EQ(Hooks(), hooks);
}

TEST_F(HeroShenHuaSceneTest, ASecondSlideTakesOverWithoutASecondHook) {
  auto hero = Deifiable(1, 9);
  Start();
  ASSERT_NE(ShowPage(hero), nullptr);
  ASSERT_TRUE(RunUntil([this] { return ModelReady(); }));
  HeroShenHuaScene* scene = Scene();
  const size_t before = Hooks();
  scene->Play(0.0f, 0.3f);
  EXPECT_EQ(Hooks(), before + 1);
  RunFrames(5);
  scene->Play(0.8f, 1.0f);
  EXPECT_EQ(Hooks(), before + 1) << "one hook";
  RunFrames(1);
  EXPECT_GE(Glow(), 0.8f) << "from its own start";
  RunFrames(static_cast<int>(scene->duration * 60) + 2);
  EXPECT_FLOAT_EQ(Glow(), 1.0f);
  RunFrames(1);
  EXPECT_EQ(scene->from, 0.8f);
  // The hook is gone: a later change of the glow is not overwritten.
  scene->matPropChanger.Get()->SetFloat(HeroShenHuaScene::kGlow, 0.5f);
  RunFrames(3);
  EXPECT_FLOAT_EQ(Glow(), 0.5f);
}

TEST_F(HeroShenHuaSceneTest, AnotherHeroStopsTheSlideAndStartsAtItsOwnValue) {
  auto first = Deifiable(1, 9);
  auto second = Deifiable(2, 21, 132);  // stage 7
  HeroListPanel::nowList = {first, second};
  Start();
  ASSERT_NE(ShowPage(first), nullptr);
  ASSERT_TRUE(RunUntil([this] { return ModelReady(); }));
  HeroShenHuaScene* scene = Scene();
  Raise(Opcodes::RESPONSE_ROLE_HERO_INFO);  // slides 0 → 0.3
  RunFrames(3);
  Engine::GameObject* oldModel = scene->modelObj.Get();
  ShowPage(second);
  ASSERT_TRUE(RunUntil([&] { return scene->modelObj.Get() && scene->modelObj.Get() != oldModel; }));
  EXPECT_EQ(scene->heroVo, second.get());
  EXPECT_FLOAT_EQ(Glow(), 0.7f);
  RunFrames(40);
  EXPECT_FLOAT_EQ(Glow(), 0.7f) << "the old slide was stopped";
  EXPECT_EQ(scene->heroTrans.Get()->childCount(), 1);
  // The same hero again changes nothing.
  scene->Create(second.get());
  RunFrames(3);
  EXPECT_EQ(scene->heroTrans.Get()->childCount(), 1);
}

TEST_F(HeroShenHuaSceneTest, PowerUpEffectOnlyWhileShownAndIdleOnReturn) {
  auto hero = Deifiable(1, 9);
  Start();
  ASSERT_NE(ShowPage(hero), nullptr);
  ASSERT_TRUE(RunUntil([this] { return ModelReady(); }));
  HeroShenHuaScene* scene = Scene();
  Engine::Animator* animator = scene->heroAnimator.Get()->animator.Get();
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName(HeroShenHuaScene::kIdleState));
  animator->Play("Stand", 0, 0);
  panel->ChangePage(0);
  RunFrames(2);
  ASSERT_FALSE(scene->gameObject()->activeSelf());
  scene->ShowZhanLiUp();
  RunFrames(10);
  EXPECT_EQ(scene->tsEft.Get()->childCount(), 0) << "switched off: nothing placed";
  panel->ChangePage(HeroPanel::kShenHuaPage);
  RunFrames(2);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName(HeroShenHuaScene::kIdleState));
  // The detail screen's power gain reaches the scene.
  hero->zhanli = 1500;
  Raise(Opcodes::RESPONSE_ROLE_HERO_INFO);
  Engine::Transform* effects = scene->tsEft.Get();
  ASSERT_TRUE(RunUntil([effects] { return effects->childCount() == 1; }));
  EXPECT_EQ(effects->GetChild(0)->gameObject()->name(), "Fx_shenhuatisheng");
}

TEST_F(HeroShenHuaSceneTest, AHeroLevelWithoutARowKeepsTheGlow) {
  auto hero = Deifiable(6, 9);
  Start();
  ASSERT_NE(ShowPage(hero), nullptr);
  ASSERT_TRUE(RunUntil([this] { return ModelReady(); }));
  Raise(Opcodes::RESPONSE_ROLE_HERO_INFO);
  RunFrames(60);
  ASSERT_FLOAT_EQ(Glow(), 0.3f);
  const size_t hooks = Hooks();
  hero->shenhua = 99;
  Raise(Opcodes::RESPONSE_ROLE_HERO_INFO);
  RunFrames(60);
  EXPECT_FLOAT_EQ(Glow(), 0.3f);
  EXPECT_FLOAT_EQ(Scene()->lastPercent, 0.3f);
  EXPECT_EQ(Hooks(), hooks);
  EXPECT_TRUE(log->Contains("hero 6 has deification level 99"));
}

TEST_F(HeroShenHuaSceneTest, ModelNamesAreOnlyPackageKeys) {
  // A template icon that climbs out of the model folder names no packaged model, though the
  // folder it climbs to holds one ("Model/Heros/h133", a fixture model).
  for (StaticHeroVo& row : tables->staticHeroPool->datapool)
    if (row.id == 133) row.icon = "../Heros/h133";
  auto hero = Deifiable(1, 9, 133);
  Start();
  ASSERT_NE(ShowPage(hero), nullptr);
  RunFrames(30);
  EXPECT_EQ(Scene()->modelObj.Get(), nullptr);
  EXPECT_EQ(Scene()->heroTrans.Get()->childCount(), 0);
}

}  // namespace
}  // namespace Veyrun::Testing
