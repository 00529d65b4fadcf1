/*
 * Fills one BattleModel by hand and has WeiMianZhanBattleModel keep copies of it in numbered
 * slots, to show which parts a copy holds. The copier has to be installed before the first
 * CloneBattleModel that should keep anything; the last step takes it out of the seam and finds the
 * slot left empty. The lists are copied, while the skill objects behind their pointers stay shared
 * with the source.
 */
#include <memory>

#include <gtest/gtest.h>

#include "base/InstallScope.h"
#include "battle/core/BattleModel.h"
#include "battle/core/BattleModelCopies.h"
#include "models/contest/WeiMianZhanBattleModel.h"
#include "models/hero/HeroVo.h"
#include "models/services/IBattleModelCopies.h"

namespace Veyrun {
namespace {

TEST(BattleModelCopies, AContestFightKeepsCopiesOfItsBattlesSharingTheirEntries) {
  InstallScope copies;
  Battle::InstallBattleModelCopies(copies);
  BattleModel source;
  source.battleType = 27;
  HeroBattleDataVo hero;
  hero.templateId = 1001;
  hero.skills.push_back(std::make_shared<SkillLevelVo>());
  source.heroesCamp1.push_back(hero);
  source.heroesCamp2.resize(2);
  source.camp2Skills.resize(3);
  // More than 32 bits can hold, so a copy through a narrower integer would show.
  source.zhanLiCamp1 = 5'000'000'000;
  source.zhanLiCamp2 = 7;
  source.theWinCamp = 2;

  WeiMianZhanBattleModel model;
  // Slots run from 1 to 3; a number on either side is ignored, not clamped.
  model.CloneBattleModel(4, source);
  model.CloneBattleModel(0, source);
  EXPECT_FALSE(model.battleModel1 || model.battleModel2 || model.battleModel3);

  model.CloneBattleModel(2, source);
  ASSERT_TRUE(model.battleModel2);
  EXPECT_FALSE(model.battleModel1 || model.battleModel3);
  const BattleModel& copy = *model.battleModel2;
  EXPECT_NE(&copy, &source);
  ASSERT_EQ(copy.heroesCamp1.size(), 1u);
  EXPECT_EQ(copy.heroesCamp1[0].templateId, 1001);
  EXPECT_EQ(copy.heroesCamp1[0].skills[0], source.heroesCamp1[0].skills[0]);
  EXPECT_EQ(copy.heroesCamp2.size(), 2u);
  EXPECT_EQ(copy.camp2Skills.size(), 3u);
  EXPECT_EQ(copy.zhanLiCamp1, 5'000'000'000);
  EXPECT_EQ(copy.zhanLiCamp2, 7);
  EXPECT_EQ(copy.theWinCamp, 2);
  EXPECT_EQ(copy.battleType, BattleModel().battleType) << "only the lists, powers and winner are copied";

  // A later change of the source reaches the new copy in slot 3 but not the earlier one in slot 2.
  source.theWinCamp = 1;
  model.CloneBattleModel(3, source);
  EXPECT_EQ(model.battleModel3->theWinCamp, 1);
  EXPECT_EQ(model.battleModel2->theWinCamp, 2);

  model.ResetBattleModel();
  EXPECT_FALSE(model.battleModel1 || model.battleModel2 || model.battleModel3);

  // Without the battle layer's copier nothing is kept.
  ModelServices::BattleModelCopiesSeam::Set(nullptr);
  model.CloneBattleModel(1, source);
  EXPECT_FALSE(model.battleModel1);
}

}  // namespace
}  // namespace Veyrun
