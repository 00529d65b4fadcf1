// The announcement of a success notice's rewards: tips, the hero show before the reward panel,
// and the title panels; the notices arrive from a logic-server stand-in on a real socket or are
// stored by the test.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "base/Seam.h"
#include "core/ResponseSuccessData.h"
#include "core/defines/GameEventTypeDefine.h"
#include "framework/ui/IRewardDisplay.h"
#include "framework/ui/SceneManagers.h"
#include "models/collections/ChengHaoModel.h"
#include "models/hero/HeroModel.h"
#include "models/hero/HeroVo.h"
#include "models/services/IHeroGetScreens.h"
#include "support/ScriptedLogicServer.h"
#include "ui/common/rewards/GetRewardLightPanel.h"
#include "ui/common/rewards/GetRewardPanel.h"
#include "ui/common/rewards/GetRewardTips.h"
#include "ui/common/rewards/RewardWindowsSupport.h"

namespace Veyrun::Testing {
namespace {

using ModelServices::HeroGetScreensSeam;
using Entries = std::vector<std::tuple<int32_t, int32_t, int64_t>>;

Entries Of(const std::vector<DropVo>& list) {
  Entries out;
  for (const DropVo& vo : list) out.emplace_back(vo.itemType, vo.itemId, vo.itemNum);
  return out;
}

// Gives the tests an empty notice, a recorder in place of the hero screens and helpers that store
// what the role owns. NewHero and OwnTitle decide how an entry is announced, so they must be
// called before Announce.
class GetRewardTipsTest : public RewardWindowsTest {
 protected:
  void SetUp() override {
    RewardWindowsTest::SetUp();
    HeroGetScreensSeam::standIn().Reset();
    StartAssets();
    CreateManager<MainSceneManager>();
    RunFrames(1);
    DataPool::instance->tipData = std::make_shared<ResponseSuccessData>();
  }
  void TearDown() override {
    server.reset();
    HeroGetScreensSeam::standIn().Reset();
    RewardWindowsTest::TearDown();
  }

  // Stores the reward text in the notice, calls the display through its seam and lets five frames
  // pass for tips and panels. Entries are split by '#', their fields by '|' as type, id and count:
  // "1|0|100#5|2|3" is 100 of type 1 and three of item 2.
  void Announce(const std::string& rewards, int32_t type, int32_t layer = 2) {
    DataPool::instance->tipData->param2 = rewards;
    RewardDisplaySeam::Get().DropItem(type, layer);
    RunFrames(5);
  }
  // Marks the hero as new. Without it the same entry "8|10|1" is announced as 20 fragments instead
  // of the hero.
  void NewHero(int32_t templateId) {
    auto hero = std::make_shared<HeroVo>();
    hero->templateId = templateId;
    models().heroModel->newHeros.push_back(hero);
  }
  // Level 1 leads to the reward panel, level 3 to the level-up panel; a title absent from this
  // list opens neither.
  void OwnTitle(int32_t id, int32_t level) {
    auto title = std::make_shared<ChengHaoVo>();
    title->id = id, title->level = level;
    models().chengHaoModel->chengHaoVos.push_back(title);
  }
  static ModelServices::HeroGetScreensStandIn& shows() { return HeroGetScreensSeam::standIn(); }
  GetRewardPanel* Window(int32_t id = GetRewardTips::kGetRewardPanel) {
    return ui->GetPanelComponentById<GetRewardPanel>(id);
  }
  std::vector<int32_t> OpenPanels() const {
    std::vector<int32_t> ids;
    for (const auto& ref : ui->goList)
      if (ref)
        if (auto* panel = ref->GetComponent<BasePanel>()) ids.push_back(panel->intPanelId);
    return ids;
  }

  // Set by the one test that needs a socket; TearDown drops it before the base fixture is taken
  // down.
  std::unique_ptr<ScriptedLogicServer> server;
};

// Empty text, too few fields and an entry of zeros must stay silent for the four types. The rounds
// share one fixture, so something left open by one also fails the next.
TEST_F(GetRewardTipsTest, NoRewardsAnnounceNothing) {
  for (const char* none : {"", "0|0", "0#0", "0|0|0"})
    for (int32_t type : {1, 2, 3, 4}) {
      SCOPED_TRACE(std::string(none) + " type " + std::to_string(type));
      Announce(none, type);
      EXPECT_TRUE(Tips().empty());
      EXPECT_TRUE(OpenPanels().empty());
    }
}

TEST_F(GetRewardTipsTest, OtherTypesAnnounceNothing) {
  for (int32_t type : {0, 5}) {
    Announce("1|0|100", type);
    EXPECT_TRUE(Tips().empty());
    EXPECT_TRUE(OpenPanels().empty());
  }
}

TEST_F(GetRewardTipsTest, OneTipPerMergedEntry) {
  // The two gold entries of 100 become one of 200 in the place of the first, so seven entries
  // leave six, and five of them give a tip.
  Announce("1|0|100#5|2|3#1|0|100#8|10|1#28|7|1#5|999|1#3|0|5", 1);
  EXPECT_EQ(Tips(), (std::vector<std::string>{"获得金币+200", "获得物品:物品2x3", "获得伙伴[伙伴10]", "获得称号[勇者]",
                                              "获得钻石+5"}))
      << "item 999 has no row: no tip";
  EXPECT_TRUE(OpenPanels().empty());
}

// NewHero is not called, so hero 10 counts as owned and turns into 20 fragments, which take its
// place before the gold in the window.
TEST_F(GetRewardTipsTest, AnOwnedHeroBecomesItsFragments) {
  Announce("8|10|1#1|0|5", 3);
  ASSERT_EQ(shows().items.size(), 1u);
  EXPECT_EQ(Of(shows().items[0].dropHeros), (Entries{{5, kHeroFragment, 20}}));
  EXPECT_EQ(shows().items[0].layer, 2);
  EXPECT_EQ(Window(), nullptr) << "the reward window waits for the hero show";
  ASSERT_TRUE(shows().ClosePanel());
  ASSERT_TRUE(RunUntil([&] { return Window() != nullptr; }));
  EXPECT_EQ(Of(Window()->dropVos), (Entries{{5, kHeroFragment, 20}, {1, 0, 5}}));
}

// Of three copies one stays a hero and the other two give 2 x 20 = 40 fragments. The window lists
// both where the hero stood, between the gold and item 1.
TEST_F(GetRewardTipsTest, ANewHeroGrantedThreeTimesShowsOnceWithTheFragmentsOfTheOthers) {
  NewHero(kHero);
  Announce("1|0|5#8|10|3#5|1|1", 3);
  ASSERT_EQ(shows().items.size(), 1u);
  EXPECT_EQ(Of(shows().items[0].dropHeros), (Entries{{8, kHero, 1}, {5, kHeroFragment, 40}}));
  EXPECT_TRUE(models().heroModel->newHeros.empty());
  shows().ClosePanel();
  ASSERT_TRUE(RunUntil([&] { return Window() != nullptr; }));
  EXPECT_EQ(Of(Window()->dropVos), (Entries{{1, 0, 5}, {8, kHero, 1}, {5, kHeroFragment, 40}, {5, 1, 1}}));
}

// Hero 10 is new and comes three times: one hero and 40 fragments. Hero 11 was not marked new, so
// it becomes 20 of item 911. Neither reaches the light panel, whose list keeps just the gold.
TEST_F(GetRewardTipsTest, TheLightAnnouncementShowsHeroesOnlyInTheHeroShow) {
  NewHero(kHero);
  Announce("8|10|3#8|11|1#1|0|5", 2);
  ASSERT_EQ(shows().items.size(), 1u);
  EXPECT_EQ(Of(shows().items[0].dropHeros), (Entries{{8, kHero, 1}, {5, kHeroFragment, 40}, {5, 911, 20}}));
  GetRewardLightPanel* light = nullptr;
  // The slot has to be filled before the show closes, because the panel's Create runs after that.
  // The lambda keeps the panel and its list for the check below.
  VEYRUN_HOTFIX_SLOT_(&GetRewardLightPanel::Create).Fill([&](GetRewardLightPanel* panel, const std::vector<DropVo>& l) {
    light = panel;
    panel->dropVos = l;
  });
  shows().ClosePanel();
  ASSERT_TRUE(RunUntil([&] { return light != nullptr; }));
  EXPECT_EQ(Of(light->dropVos), (Entries{{1, 0, 5}}));
}

// The single entry goes entirely to the show, yet Create is still called, with an empty list.
TEST_F(GetRewardTipsTest, AfterTheHeroShowTheLightPanelOpensEvenWithNothingLeft) {
  Announce("8|10|1", 2);
  bool created = false;
  VEYRUN_HOTFIX_SLOT_(&GetRewardLightPanel::Create).Fill([&](GetRewardLightPanel*, const std::vector<DropVo>& l) {
    created = true;
    EXPECT_TRUE(l.empty());
  });
  shows().ClosePanel();
  EXPECT_TRUE(RunUntil([&] { return created; }));
}

// The title is left out of the window's list and, with a new hero in the same notice, gets no
// panel of its own.
TEST_F(GetRewardTipsTest, ANewHeroAndANewTitleShowTheHeroThenTheWindowButNoTitlePanel) {
  NewHero(kHero);
  OwnTitle(kTitle, 1);
  Announce("8|10|1#28|7|1", 3);
  ASSERT_EQ(shows().items.size(), 1u);
  shows().ClosePanel();
  ASSERT_TRUE(RunUntil([&] { return Window() != nullptr; }));
  RunFrames(5);
  EXPECT_EQ(Of(Window()->dropVos), (Entries{{8, kHero, 1}}));
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::ChengHaoRewardPanel));
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::ChengHaoLevelUpPanel));
}

// Without a hero there is no show to wait for: the window and the title panel both open, the title
// is flagged as new in the model and one event without payload is raised.
TEST_F(GetRewardTipsTest, ATitleWithGoldOpensBothPanelsAndTheTitleIsNotListed) {
  OwnTitle(kTitle, 1);
  int tipEvents = 0;
  auto listener = CallBackFunctionWithObject::Named(nullptr, "tip", [&](const Payload& p) {
    ++tipEvents;
    EXPECT_TRUE(p.IsNone());
  });
  // The listener is removed right after the announcement, because its lambda refers to the local
  // tipEvents.
  EventCenter::instance().AddListener(GameEventTypeDefine::ChengHaoTip, listener);
  Announce("28|7|1#1|0|100", 3, 1);
  EventCenter::instance().RemoveListener(GameEventTypeDefine::ChengHaoTip, listener);
  ASSERT_TRUE(RunUntil([&] { return Window() && ui->HadOpenPanel(PANEL_ID::ChengHaoRewardPanel); }));
  EXPECT_TRUE(shows().items.empty());
  EXPECT_EQ(Of(Window()->dropVos), (Entries{{1, 0, 100}}));
  EXPECT_EQ(ui->GetPanelComponentById<RecordingTitleReward>(PANEL_ID::ChengHaoRewardPanel)->ids,
            std::vector<int32_t>{kTitle});
  EXPECT_TRUE(models().chengHaoModel->GetChengHaoVo(kTitle)->newChengHao);
  EXPECT_EQ(tipEvents, 1);
}

// Both titles are owned at level 1, so either could open the panel. The recorded ids must still be
// title 7 alone after five further frames.
TEST_F(GetRewardTipsTest, OfTwoTitlesTheFirstIsAnnounced) {
  OwnTitle(kTitle, 1);
  OwnTitle(8, 1);
  Announce("1|0|5#28|7|1#28|8|1", 2);
  ASSERT_TRUE(RunUntil([&] { return ui->HadOpenPanel(PANEL_ID::ChengHaoRewardPanel); }));
  RunFrames(5);
  EXPECT_EQ(ui->GetPanelComponentById<RecordingTitleReward>(PANEL_ID::ChengHaoRewardPanel)->ids,
            std::vector<int32_t>{kTitle});
}

// Calls the title step directly. Title 7 is owned at level 3 and opens the level-up panel, which
// gets the model's own object, still without the new flag. Title 8 is missing from the model and
// is passed over.
TEST_F(GetRewardTipsTest, ATitleAboveLevelOneOpensTheLevelUpPanelAndAnUnownedOneNothing) {
  OwnTitle(kTitle, 3);
  GetRewardTips::ShowChengHaoPanel({28, kTitle, 1}, 2);
  GetRewardTips::ShowChengHaoPanel({28, 8, 1}, 2);
  ASSERT_TRUE(RunUntil([&] { return ui->HadOpenPanel(PANEL_ID::ChengHaoLevelUpPanel); }));
  RunFrames(5);
  auto* levelUp = ui->GetPanelComponentById<RecordingTitleLevelUp>(PANEL_ID::ChengHaoLevelUpPanel);
  ASSERT_EQ(levelUp->records.size(), 1u);
  EXPECT_EQ(levelUp->records[0], models().chengHaoModel->GetChengHaoVo(kTitle));
  EXPECT_FALSE(levelUp->records[0]->newChengHao);
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::ChengHaoRewardPanel));
}

// Type 4 opens its window under another id and leaves the title in the list at its original place,
// so no title panel follows and the ordinary window stays closed.
TEST_F(GetRewardTipsTest, TheTowerWindowKeepsTitlesAsBadges) {
  OwnTitle(kTitle, 1);
  Announce("28|7|1#1|0|100", 4);
  ASSERT_TRUE(RunUntil([&] { return Window(GetRewardTips::kWuJinGuaJiRewardPanel) != nullptr; }));
  RunFrames(5);
  EXPECT_EQ(Of(Window(GetRewardTips::kWuJinGuaJiRewardPanel)->dropVos), (Entries{{28, kTitle, 1}, {1, 0, 100}}));
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::ChengHaoRewardPanel));
  EXPECT_FALSE(ui->HadOpenPanel(GetRewardTips::kGetRewardPanel));
}

// In the notices "c" carries the reward text and "d" the request, which picks the kind of
// announcement. The first sums 100 + 100 around a malformed item; the second merges 2 + 3 of item
// 1 into five, ahead of the diamonds.
TEST_F(GetRewardTipsTest, NoticesFromTheServerAnnounceByRequest) {
  server = std::make_unique<ScriptedLogicServer>();
  LinkTo(*server);
  // An unlisted request: tips; request 18: the reward window in layer 2; malformed items are skipped.
  server->Send(0, R"({"pd":1004,"a":1,"b":0,"c":"1|0|100#x|y#1|0|100","d":9999})");
  ASSERT_TRUE(EntryTest::RunUntil([&] { return !Tips().empty(); }));
  EXPECT_EQ(Tips(), std::vector<std::string>{"获得金币+200"});
  EXPECT_TRUE(log->Contains("DropVo.GetList: skipped"));
  server->Send(0, R"({"pd":1004,"a":1,"b":0,"c":"5|1|2#3|0|50#5|1|3","d":18})");
  ASSERT_TRUE(EntryTest::RunUntil([&] { return Window() != nullptr; }));
  EXPECT_EQ(Of(Window()->dropVos), (Entries{{5, 1, 5}, {3, 0, 50}}));
  EXPECT_EQ(Window()->nowLayer, 2);
}

}  // namespace
}  // namespace Veyrun::Testing
