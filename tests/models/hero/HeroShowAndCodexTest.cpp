// The hero model's queue of newly got heroes shown one after another, and the codex's share of the
// power of the strongest heroes.

#include "HeroModelFixture.h"

namespace Veyrun {
namespace {

// SetUp sends two messages because the first one a model gets queues nothing: hero 1 counts as
// already owned, while heroes 2 and 3, new in the second message, are queued. Each test starts
// with these two waiting, in that order.
class HeroShowTest : public HeroModelTest {
 protected:
  void SetUp() override {
    HeroModelTest::SetUp();
    ASSERT_TRUE(model->Update(Message({HeroJson(1, 10)})));
    ASSERT_TRUE(model->Update(Message({HeroJson(2, 20, kHero), HeroJson(3, 30, kOtherHero)})));
    ASSERT_EQ(model->newHeros.size(), 2u);
  }
};

TEST_F(HeroShowTest, QueuedHeroesAreShownOneAfterAnother) {
  model->CheckFirstGet();
  EXPECT_TRUE(model->playingFirstGet);
  ASSERT_EQ(screens().panels.size(), 1u);
  EXPECT_EQ(screens().panels[0].staticHeroVo->id, kHero);
  EXPECT_TRUE(screens().panels[0].showHuoDe);
  EXPECT_FALSE(screens().panels[0].showSuiPian);
  ASSERT_EQ(screens().scenes.size(), 1u);
  EXPECT_EQ(screens().scenes[0]->id, kHero);
  // A second start while the show runs does nothing.
  model->CheckFirstGet();
  EXPECT_EQ(screens().panels.size(), 1u);

  // Closing the panel is what moves the show on: the second panel opens within this call, without
  // another CheckFirstGet.
  ASSERT_TRUE(screens().ClosePanel());
  ASSERT_EQ(screens().panels.size(), 2u);
  EXPECT_EQ(screens().panels[1].staticHeroVo->id, kOtherHero);
  EXPECT_TRUE(model->playingFirstGet);

  ASSERT_TRUE(screens().ClosePanel());
  EXPECT_FALSE(model->playingFirstGet);
  EXPECT_TRUE(model->newHeros.empty());
  // The second scene is created without a destroy in between; the one destroy comes when the queue
  // has run out.
  EXPECT_EQ(screens().calls, (std::vector<std::string>{"OpenHeroGetPanel", "CreateRewardScene", "OpenHeroGetPanel",
                                                       "CreateRewardScene", "DestroyRewardScene"}));
}

TEST_F(HeroShowTest, RecruitmentScreenClearsTheQueue) {
  for (int32_t panel : {int32_t(PANEL_ID::ZhaoMuPanel), int32_t(PANEL_ID::XianDingZhaoMuPanel)}) {
    SCOPED_TRACE(panel);
    HeroModel fresh;
    // The empty list serves as the first message, so that both heroes of the next one count as
    // new.
    ASSERT_TRUE(fresh.Update(Message({})));
    ASSERT_TRUE(fresh.Update(Message({HeroJson(2, 20), HeroJson(3, 30)})));
    screens().Reset();
    screens().openPanels = {panel};
    fresh.CheckFirstGet();
    EXPECT_TRUE(fresh.newHeros.empty());
    EXPECT_FALSE(fresh.playingFirstGet);
    EXPECT_TRUE(screens().calls.empty());
  }
}

TEST_F(HeroShowTest, HeroWithoutTemplateIsSkipped) {
  // The template changes after the hero was queued and the show still notices, so it is looked up
  // when the hero's turn comes. Skipping hero 2 goes straight on to hero 3 in the same call.
  model->GetHeroVoByIndex(2)->templateId = kMissingHero;
  Engine::LogRecorder log;
  model->CheckFirstGet();
  EXPECT_TRUE(log.Contains("has template 9999, not in the hero table; not shown"));
  ASSERT_EQ(screens().panels.size(), 1u);
  EXPECT_EQ(screens().panels[0].staticHeroVo->id, kOtherHero);
}

TEST_F(HeroShowTest, ClosingAfterLogoutDoesNothing) {
  model->CheckFirstGet();
  // Hero 3 is still waiting at this point; closing the panel must not show it from the replaced
  // model. Do not use the model pointer after this line.
  root->Init();  // a logout replaces the models
  EXPECT_TRUE(screens().ClosePanel());
  EXPECT_EQ(screens().panels.size(), 1u);
}

class CodexPowerTest : public HeroModelTest {
 protected:
  void SetUp() override {
    HeroModelTest::SetUp();
    auto obtain = std::make_shared<StaticTuJianHeroPool>();
    obtain->datapool.push_back(StaticTuJianHeroVo{.heroId = kHero, .rewardType = 1, .rewardAtts = {{13, 50}}});
    store->staticTuJianHeroPool = obtain;
    auto ranks = std::make_shared<StaticTuJianHeroWeiJiePool>();
    ranks->datapool.push_back(
        StaticTuJianHeroWeiJieVo{.heroId = kHero, .level = 2, .rewardType = 1, .rewardAtts = {{12, 30}}});
    // Item rewards add no attributes, whatever the row carries.
    ranks->datapool.push_back(
        StaticTuJianHeroWeiJieVo{.heroId = kHero, .level = 3, .rewardType = 2, .rewardAtts = {{12, 999}}});
    // Rank 4 is not claimed in SetUp, so its 777 would appear in a sum that counted unclaimed
    // rows.
    ranks->datapool.push_back(
        StaticTuJianHeroWeiJieVo{.heroId = kHero, .level = 4, .rewardType = 1, .rewardAtts = {{12, 777}}});
    store->staticTuJianHeroWeiJiePool = ranks;
    auto stars = std::make_shared<StaticTuJianHeroXingJiPool>();
    stars->datapool.push_back(
        StaticTuJianHeroXingJiVo{.heroId = kHero, .level = 5, .rewardType = 1, .rewardAtts = {{12, 10}}});
    store->staticTuJianHeroXingJiPool = stars;

    tuJian = root->models->tuJianModel.get();
    ASSERT_NE(tuJian, nullptr);
    tuJian->SetHero(TuJianHeroVo{.templateId = kHero, .newReward = true, .weijieList = {2, 3}, .xingList = {5}});
  }
  TuJianModel* tuJian = nullptr;
};

TEST_F(CodexPowerTest, ClaimedAttributeRewardsMerge) {
  // Code 13 comes from obtaining the hero; code 12 is 30 from rank 2 plus 10 from star 5, merged
  // into one entry.
  EXPECT_EQ(tuJian->GetAllAtts(), (std::vector<AttributeVo>{{13, 50}, {12, 40}}));
  // Four of the five entries of the hero are claimed.
  EXPECT_FLOAT_EQ(tuJian->GetTuJianHeroVo(kHero)->GetWanChengDu(), 0.8f);
  // SetHero replaces the held entry of the same template instead of merging into it, so the
  // earlier rewards are gone and rank 4 alone counts.
  tuJian->SetHero(TuJianHeroVo{.templateId = kHero, .weijieList = {4}});
  EXPECT_EQ(tuJian->GetAllAtts(), (std::vector<AttributeVo>{{12, 777}}));
  EXPECT_EQ(tuJian->heroList.size(), 1u);
}

TEST_F(CodexPowerTest, StrongestHeroesRankAttributesWithTheCodex) {
  // Rank attack 100 × 2 with the codex's 50 percent gives 100, plus the codex's own 40 attack.
  const int64_t perHero = 140;
  Json missingRank = HeroJson(3, 5);
  missingRank["c"] = 9;  // no rank row
  ASSERT_TRUE(model->Update(Message({HeroJson(1, 50), HeroJson(2, 40), missingRank, HeroJson(4, 1, kMissingHero)})));
  // Hero 3 without a rank row and hero 4 without a template add nothing, which leaves 2 × 140 =
  // 280.
  EXPECT_EQ(model->GetTuJianZhanLi(), 2 * perHero);

  VEYRUN_HOTFIX_FILL(&ChenLiePinModel::GetZhanLi, [](ChenLiePinModel*) { return int64_t{1000}; });
  // With the replaced GetZhanLi this is 21 × (1000 + 280) + 96 = 26976.
  EXPECT_EQ(model->GetAllZhanLi(), 21 * (1000 + 2 * perHero) + model->totalZhanLi);
  // The plain total does include heroes 3 and 4: 50 + 40 + 5 + 1.
  EXPECT_EQ(model->totalZhanLi, 96);
}

TEST_F(CodexPowerTest, OnlyTheStrongest21Count) {
  std::vector<Json> list;
  // Power equals the index, so heroes 5 to 25 are the strongest 21. Taking the first 21 in list
  // order would give 17 × 140 instead.
  for (int32_t i = 1; i <= 25; ++i) list.push_back(HeroJson(i, i, i <= 4 ? kMissingHero : kHero));
  ASSERT_TRUE(model->Update(Message(list)));
  // The four weakest have no template; they fall outside the 21 anyway.
  EXPECT_EQ(model->GetTuJianZhanLi(), 21 * 140);
}

TEST_F(CodexPowerTest, DispatchedThroughTheStateRoot) {
  Json msg = Message({HeroJson(1, 50)}, 2);
  msg["pd"] = 1025;
  root->UpdateModels(msg.dump());
  EXPECT_EQ(root->models->heroModel->chongzhiTime, 2);
  EXPECT_EQ(root->models->heroModel->totalZhanLi, 50);
}

}  // namespace
}  // namespace Veyrun
