/*
 * Checks how the battle view centre takes effects into allSkillFx, the list through which they
 * follow the battle speed. An object is listed through its effect base, or through a DeleteEft
 * added for the purpose. Entries pile up within a test, so the sizes compared are running totals.
 */
#include <gtest/gtest.h>

#include "battle/view/effects/FlightEffects.h"
#include "battle/view/effects/SceneEffects.h"
#include "battle/view/effects/ViewEffectsFixture.h"
#include "framework/effects/LifetimeEffects.h"

namespace Veyrun::Testing {
namespace {

using EffectRegisterTest = ViewEffectsTest;

TEST_F(EffectRegisterTest, AnEffectIsListedOnceAtTheBattleSpeedHoweverOftenItsPooledObjectReturns) {
  Engine::GameObject* go = Engine::GameObject::Create("Pooled");
  auto* bullet = go->AddComponent<BulletSkill>();
  for (int use = 0; use < 3; ++use) {
    // A wrong speed is set before every round, so the later rounds show that an effect already
    // listed is still brought to the battle speed.
    bullet->nowUseSpeed = 0.25f;
    centre->AddFxObjToSkillFxList(go);
    EXPECT_FLOAT_EQ(bullet->nowUseSpeed, centre->BattleSpeed());
  }
  EXPECT_EQ(centre->allSkillFx.size(), 1u);
  EXPECT_TRUE(Listed(bullet));
}

TEST_F(EffectRegisterTest, WhatEachRegistrationTakesAndSkips) {
  // Without an effect base the object gets a timed removal, which is what is listed.
  Engine::GameObject* bare = Engine::GameObject::Create("Bare");
  centre->AddFxObjToSkillFxList(bare);
  ASSERT_NE(bare->GetComponent<DeleteEft>(), nullptr);
  EXPECT_TRUE(Listed(bare->GetComponent<DeleteEft>()));

  // Main-skill effects follow the speed themselves.
  Engine::GameObject* main = Engine::GameObject::Create("Main");
  main->AddComponent<MainAboutAtbSkillFx>();
  centre->AddFxObjToSkillFxList(main);
  EXPECT_EQ(main->GetComponent<DeleteEft>(), nullptr);
  centre->AddFxObjToSkillFxList(nullptr);
  // The one entry is the bare object's; neither the main-skill effect nor the null added any.
  EXPECT_EQ(centre->allSkillFx.size(), 1u);

  // After a skip only the loaders' registration still lists effects.
  centre->ifUseModel = false;
  Engine::GameObject* made = Engine::GameObject::Create("Made");
  centre->MakeNormalFxCanChangeSpeed(made);
  EXPECT_EQ(made->GetComponent<DeleteEft>(), nullptr);
  centre->AddFxObjToSkillFxList(made);
  EXPECT_TRUE(Listed(made->GetComponent<DeleteEft>()));

  centre->ifUseModel = true;
  Engine::GameObject* other = Engine::GameObject::Create("Other");
  centre->MakeNormalFxCanChangeSpeed(other);
  EXPECT_TRUE(Listed(other->GetComponent<DeleteEft>()));
  // The bare, the made and the other object, one entry each.
  EXPECT_EQ(centre->allSkillFx.size(), 3u);
}

}  // namespace
}  // namespace Veyrun::Testing
